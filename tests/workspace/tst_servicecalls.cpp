// Nothing held while a save waits for its answer, and signing in again after a 401.
#include "workspacefixture.h"

#include "service/session.h"
#include "session/formsession.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QToolButton>

#include <algorithm>
#include <chrono>

namespace {

// A 401 answer with a JSON detail. Installed directly on a route it refuses every request there;
// sessionExpired and expiredAtStart wrap it in a counting handler so that only the first request
// is refused.
const FakeServer::Reply kExpired =
    FakeServer::Reply::json(QJsonObject{{"detail", "Not signed in."}}, 401);

// What the user does to the middle question row: typing, clicks, the wheel, keys.
void giveRowInput(MainWindow& window, const QString& input) {
    // Rows count from 0, so this is the second of the three rows busyCallHoldsBackQuestionRows
    // sets up. It has a neighbour below, which "move down" needs to change anything.
    const int row = 1;
    if (input == "type") {
        // Real mouse and key events are used because a disabled widget ignores them. setText()
        // would change the field even while disabled and so could not show that input is held
        // back.
        auto* label = rowChild<QLineEdit>(window, row, "labelEdit");
        QTest::mouseClick(label, Qt::LeftButton);
        QTest::keyClicks(label, "x");
    } else if (input == "remove") {
        QTest::mouseClick(rowChild<QPushButton>(window, row, "removeButton"), Qt::LeftButton);
    } else if (input == "move down") {
        QTest::mouseClick(rowChild<QPushButton>(window, row, "moveDownButton"), Qt::LeftButton);
    } else if (input == "space on required") {
        auto* required = rowChild<QCheckBox>(window, row, "requiredCheck");
        required->setFocus();
        QTest::keyClick(required, Qt::Key_Space);
    } else if (input == "wheel on focused type") {
        // The rows start as short_text, and one turn has to reach another type: the last check of
        // busyCallHoldsBackQuestionRows relies on this input changing the fields.
        auto* type = rowChild<QComboBox>(window, row, "typeCombo");
        type->setFocus();
        turnWheel(type, 1);
    }
}

// Short, so that a save the peer never answers ends soon.
constexpr int kSilenceMs = 1000;

const QString kOffline =
    QStringLiteral("Offline — your changes are kept and will be saved when the service is back.");

FormSession& sessionOf(MainWindow& window) {
    return *window.findChild<FormSession*>(QStringLiteral("formSession"));
}

QString feedbackOf(MainWindow& window) {
    return window.findChild<QLabel*>(QStringLiteral("feedbackLabel"))->text();
}

bool offlineShown(MainWindow& window) {
    return window.findChild<QLabel*>(QStringLiteral("offlineStatus"))->isVisible();
}

void activate(MainWindow& window) {
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// A window whose saves, once offline, are not tried again on their own while the test runs.
std::unique_ptr<MainWindow> showQuietWindow() {
    auto window = showWindow();
    window->setRetryIntervals({std::chrono::minutes(10), std::chrono::minutes(10)});
    return window;
}

} // namespace

class ServiceCallsTest : public QObject {
    Q_OBJECT
private slots:
    // The token is shared by the whole program and signing in replaces it with "fresh-token".
    // Setting it before each data row keeps one row's sign-in from leaking into the next.
    void init() { Session::token = QStringLiteral("stored-token"); }
    // An answer still waiting here means that an expected dialog never came, so the tests need no
    // separate check that each prepared box was shown.
    void cleanup() { QVERIFY(!modalAnswersPending()); }

    void sessionExpired_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("signIn");
        const QList<std::tuple<const char*, QByteArray, const char*>> calls = {
            {"save", "PUT", "/api/forms/f1"},
            {"open", "GET", "/api/forms/f2"},
            {"new", "POST", "/api/forms"},
            {"duplicate", "POST", "/api/forms"},
            {"delete", "DELETE", "/api/forms/f1"},
            {"retry list", "GET", "/api/forms"},
            // The copy was created; saving it was refused.
            {"duplicate", "PUT", "/api/forms/new1"},
        };
        for (const auto& [action, method, path] : calls) {
            QTest::addRow("%s %s, signed in", action, method.constData())
                << action << method << path << true;
            QTest::addRow("%s %s, cancelled", action, method.constData())
                << action << method << path << false;
        }
    }
    void sessionExpired() {
        QFETCH(QString, action);
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(bool, signIn);
        FormsPeer peer;
        peer.addForm("f1", "Survey", 0, QJsonArray{QJsonObject{{"id", "q1"}, {"label", "Name"}}});
        peer.addForm("f2", "Poll");
        auto window = showWindow();
        window->refresh("f1");
        settle(*window);
        QListView* list = window->findChild<QListView*>("formList");
        if (action == "retry list") {
            peer.server.on("GET", "/api/forms", failing("500"));
            click(*window, "retryButton");
            QVERIFY(child<QPushButton>(window.get(), "retryButton")->isVisible());
        }
        // Unsaved edits that must survive whatever happens.
        window->findChild<QLineEdit*>("titleEdit")->setText("Survey, edited");
        rowAt(*window, 0).labelEdit->setText("Full name");
        // Refused once; after that the service answers again.
        int refused = 0;
        peer.server.on(method, path, [&](const FakeServer::Request& request) {
            return refused++ == 0 ? kExpired : peer.serve(request);
        });
        peer.server.clearRequests();

        if (action == "open" || action == "new")
            answerBox(QMessageBox::Discard);
        if (action == "delete")
            answerBox(QMessageBox::Yes);
        QString message;
        answerSignIn(signIn ? "ann@example.com" : QString(), &message);
        // The copy can't be taken back under a sign-in that may be another account's: said.
        const bool copyLeft = action == "duplicate" && method == "PUT";
        SeenBox left;
        if (copyLeft)
            answerBox(QMessageBox::Ok, &left);
        if (action == "save")
            click(*window, "saveButton");
        else if (action == "open")
            clickRow(*window, 1);
        else if (action == "new")
            click(*window, "newFormButton");
        else if (action == "duplicate")
            click(*window, "duplicateButton");
        else if (action == "delete")
            click(*window, "deleteButton");
        else
            click(*window, "retryButton");

        QCOMPARE(message, QString("Your session has expired. Please sign in again."));
        if (copyLeft)
            QVERIFY(left.text.startsWith("Couldn't duplicate the form. An empty copy named "
                                         "“Survey, edited (copy)” was left.\n"));
        QCOMPARE(countRequests(peer.server, "DELETE", "/api/forms/new1"), 0);
        QCOMPARE(countRequests(peer.server, "POST", "/api/auth/native-login"), signIn ? 1 : 0);
        QCOMPARE(Session::token, signIn ? QString("fresh-token") : QString("stored-token"));
        // Signed in, the list reloads; cancelled, nothing more is sent.
        if (action != "retry list")
            QCOMPARE(countRequests(peer.server, "GET", "/api/forms"), signIn ? 1 : 0);
        if (signIn) {
            // Asking who is now signed in (for the drafts) may follow the list.
            const QList<FakeServer::Request>& sent = peer.server.requests();
            const auto last = std::find_if(sent.rbegin(), sent.rend(), [](const auto& request) {
                return request.path != QLatin1String("/api/me");
            });
            QCOMPARE(last->path, QString("/api/forms"));
            QCOMPARE(last->header("Authorization"), QByteArray("Bearer fresh-token"));
        } else {
            QCOMPARE(peer.server.requests().last().path, path);
        }

        // The editor and its unsaved edits stay, on the form's own row.
        QCOMPARE(documentOf(*window).id(), QString("f1"));
        QCOMPARE(editorStackIndex(*window), 1);
        QCOMPARE(window->findChild<QLineEdit*>("titleEdit")->text(), QString("Survey, edited"));
        QCOMPARE(rowAt(*window, 0).labelEdit->text(), QString("Full name"));
        QVERIFY(window->isWindowModified());
        if (action != "retry list" || signIn)
            QCOMPARE(list->currentIndex().row(), 0);
        QVERIFY(window->findChild<QLabel*>("feedbackLabel")->text() != "Saved");
        QVERIFY(child<QPushButton>(window.get(), "saveButton")->isEnabled());
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

    // Signed in again as an account without the open form: nothing more goes out for it (no
    // repeated call either), its text stays to be copied, and its actions wait for another form.
    void anotherAccountAfterSignIn_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::newRow("save") << "saveButton" << QByteArray("PUT") << "/api/forms/f1";
        QTest::newRow("responses")
            << "responsesButton" << QByteArray("GET") << "/api/forms/f1/responses";
    }
    void anotherAccountAfterSignIn() {
        QFETCH(QString, action);
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        FormsPeer peer;
        peer.addForm("f1", "Survey", 0, QJsonArray{QJsonObject{{"id", "q1"}, {"label", "Name"}}});
        peer.addForm("b1", "Bob");
        // Each account lists its own form.
        peer.server.on("GET", "/api/forms", [](const FakeServer::Request& request) {
            if (request.header("Authorization") == "Bearer fresh-token")
                return FakeServer::Reply::json(R"({"forms":[{"id":"b1","title":"Bob"}]})");
            return FakeServer::Reply::json(R"({"forms":[{"id":"f1","title":"Survey"}]})");
        });
        peer.server.on("GET", "/api/me", [](const FakeServer::Request& request) {
            if (request.header("Authorization") == "Bearer fresh-token")
                return FakeServer::Reply::json(R"({"user":{"email":"bob@example.com"}})");
            return FakeServer::Reply::json(
                R"({"user":{"name":"Ann Lee","email":"ann@example.com"}})");
        });
        auto window = showWindow();
        window->refresh("f1");
        settle(*window);
        window->findChild<QLineEdit*>("titleEdit")->setText("Survey, edited");
        peer.server.on(method, path, kExpired);

        answerSignIn("bob@example.com");
        click(*window, qPrintable(action));
        // The responses are fetched apart from the window's calls: done once signed in again.
        QTRY_VERIFY(!modalAnswersPending());
        settle(*window);
        QCOMPARE(countRequests(peer.server, method, path), 1);
        QCOMPARE(window->findChild<QLabel*>("feedbackLabel")->text(),
                 QString("This form isn't in the account now signed in. Copy what you need, then "
                         "open another form."));
        QCOMPARE(window->findChild<QLineEdit*>("titleEdit")->text(), QString("Survey, edited"));
        QCOMPARE(editorStackIndex(*window), 1);
        QCOMPARE(listText(*window, 0), QString("Bob\n0 responses"));
        // The account menu follows the account now signed in.
        QTRY_COMPARE(child<QLabel>(window.get(), "emailLabel")->text(), QString("bob@example.com"));
        QCOMPARE(child<QLabel>(window.get(), "nameLabel")->text(), QString("<b>User</b>"));
        for (const char* name :
             {"saveButton", "publishButton", "duplicateButton", "deleteButton", "responsesButton"})
            QVERIFY2(!child<QPushButton>(window.get(), name)->isEnabled(), name);
        QTest::keySequence(window.get(), QKeySequence::Save);
        window->save(-1);
        settle(*window);
        window->doDelete();
        settle(*window);
        window->doDuplicate();
        settle(*window);
        int aboutTheForm = 0;
        for (const auto& request : peer.server.requests())
            aboutTheForm += request.path.startsWith("/api/forms/f1") ? 1 : 0;
        QCOMPARE(aboutTheForm, 2); // the open, then the refused call
        QVERIFY(!window->isWindowModified());

        // Another form opened: its actions are back.
        clickRow(*window, 0);
        QCOMPARE(documentOf(*window).id(), QString("b1"));
        QVERIFY(child<QPushButton>(window.get(), "saveButton")->isEnabled());
        QVERIFY(window->findChild<QLabel*>("feedbackLabel")->text().isEmpty());
    }

    void signInIsNeverAskedTwice() {
        FormsPeer peer;
        peer.addForm("f1", "Survey");
        auto window = showWindow();
        window->refresh("f1");
        settle(*window);
        // The save is refused, and so is the list right after signing in again.
        peer.server.on("PUT", "/api/forms/f1", kExpired);
        peer.server.on("GET", "/api/forms", kExpired);

        answerSignIn("ann@example.com");
        window->save(-1);
        settle(*window);
        QCOMPARE(countRequests(peer.server, "POST", "/api/auth/native-login"), 1);
        QCOMPARE(child<QLabel>(window.get(), "listMessage")->text(),
                 QString("Couldn't load your forms."));
        QCOMPARE(documentOf(*window).id(), QString("f1"));
    }

    // Signed in again but the list didn't load: nothing goes out for the open form until a list
    // shows whose it is.
    void unconfirmedFormWaitsForTheList_data() {
        QTest::addColumn<bool>("listed");
        QTest::newRow("listed for the new account") << true;
        QTest::newRow("not listed") << false;
    }
    void unconfirmedFormWaitsForTheList() {
        QFETCH(bool, listed);
        FormsPeer peer;
        peer.addForm("f1", "Survey");
        auto window = showWindow();
        window->refresh("f1");
        settle(*window);
        peer.server.on("PUT", "/api/forms/f1", kExpired);
        peer.server.on("GET", "/api/forms", FakeServer::Reply::json(QJsonObject{}, 500));

        answerSignIn("bob@example.com");
        window->save(-1);
        settle(*window);
        QCOMPARE(documentOf(*window).id(), QString("f1"));
        QVERIFY(!child<QPushButton>(window.get(), "saveButton")->isEnabled());
        window->save(-1);
        settle(*window);
        QCOMPARE(countRequests(peer.server, "PUT", "/api/forms/f1"), 1);

        peer.server.on("GET", "/api/forms", [&](const FakeServer::Request& request) {
            return listed ? peer.serve(request)
                          : FakeServer::Reply::json(R"({"forms":[{"id":"b1","title":"Bob"}]})");
        });
        click(*window, "retryButton");
        QCOMPARE(child<QPushButton>(window.get(), "saveButton")->isEnabled(), listed);
        QCOMPARE(documentOf(*window).id(), listed ? QString("f1") : QString());
        QCOMPARE(window->findChild<QLabel*>("feedbackLabel")->text().isEmpty(), listed);
    }

    void expiredAtStart_data() {
        QTest::addColumn<bool>("signIn");
        QTest::newRow("signed in") << true;
        QTest::newRow("cancelled") << false;
    }
    void expiredAtStart() {
        QFETCH(bool, signIn);
        FormsPeer peer;
        peer.addForm("f1", "Survey", 2);
        int listed = 0;
        peer.server.on("GET", "/api/forms", [&](const FakeServer::Request& request) {
            return ++listed == 1 ? kExpired : peer.serve(request);
        });
        answerSignIn(signIn ? "ann@example.com" : QString());
        auto window = showWindow();
        auto* retry = child<QPushButton>(window.get(), "retryButton");
        if (!signIn) {
            // Not an empty account: the list failed, and can be tried again.
            QCOMPARE(child<QLabel>(window.get(), "listMessage")->text(),
                     QString("Couldn't load your forms."));
            QVERIFY(retry->isVisible());
            click(*window, "retryButton");
        }
        QCOMPARE(listText(*window, 0), QString("Survey\n2 responses"));
        QVERIFY(!retry->isVisible());
        QCOMPARE(editorStackIndex(*window), 0);
    }

    // Whatever the user does to a question while the save is under way reaches the row; the
    // save sends the form as it was when it went, and the edit stays unsaved after it ended,
    // saved or not.
    void rowInputDuringSave_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("answered");
        for (const char* input :
             {"type", "remove", "move down", "space on required", "wheel on focused type"}) {
            QTest::addRow("%s, save answered", input) << QString(input) << true;
            QTest::addRow("%s, never answered", input) << QString(input) << false;
        }
    }
    void rowInputDuringSave() {
        QFETCH(QString, input);
        QFETCH(bool, answered);
        const QScopedValueRollback<int> silence(Session::transferTimeoutMs, kSilenceMs);
        FormsPeer peer;
        QJsonArray questions;
        for (const char* id : {"q1", "q2", "q3"})
            questions.append(QJsonObject{{"id", id}, {"label", id}, {"type", "short_text"}});
        peer.addForm("f1", "Survey", 0, questions);
        auto window = showQuietWindow();
        window->refresh("f1");
        settle(*window);
        const QJsonArray shown = fieldsOf(*window);
        if (!answered)
            peer.server.on("PUT", "/api/forms/f1", FakeServer::Reply::never());

        // Given as the save arrives at the peer, before the window can have heard back.
        bool given = false;
        bool savingThen = false;
        auto connection = connect(&peer.server, &FakeServer::requestReceived, this, [&] {
            if (given || peer.server.requests().last().method != "PUT")
                return;
            given = true;
            savingThen = sessionOf(*window).isSaving();
            giveRowInput(*window, input);
        });
        click(*window, "saveButton");
        disconnect(connection);
        QVERIFY(given);
        QVERIFY(savingThen);

        const QJsonArray edited = fieldsOf(*window);
        QVERIFY(edited != shown);
        const QList<FakeServer::Request> saves = peer.server.requestsTo("PUT", "/api/forms/f1");
        QCOMPARE(saves.size(), 1);
        QCOMPARE(saves.first().json().value("fields").toArray(), shown);
        QVERIFY(window->isWindowModified());
        QCOMPARE(feedbackOf(*window), answered ? QString("Saved") : kOffline);
        if (answered)
            QCOMPARE(peer.form("f1").value("fields").toArray(), shown);

        // The next save takes the edit.
        peer.server.on("PUT", "/api/forms/f1",
                       [&peer](const FakeServer::Request& request) { return peer.serve(request); });
        click(*window, "saveButton");
        QCOMPARE(peer.form("f1").value("fields").toArray(), edited);
        QVERIFY(!window->isWindowModified());
    }

    // Keys typed into the form while its save waits all reach the fields, undo and redo work
    // meanwhile, and once the silence deadline has passed the form is offline with every key
    // kept, unsaved.
    void keysDuringUnansweredSave() {
        const QScopedValueRollback<int> silence(Session::transferTimeoutMs, kSilenceMs);
        FormsPeer peer;
        peer.addForm("f1", "Survey", 0, numberedQuestions(3, [](int) { return "short_text"; }));
        auto window = showQuietWindow();
        window->refresh("f1");
        settle(*window);
        activate(*window);
        peer.server.on("PUT", "/api/forms/f1", FakeServer::Reply::never());
        auto* title = child<QLineEdit>(window.get(), "titleEdit");
        QLineEdit* label = rowAt(*window, 1).labelEdit;
        QTest::mouseClick(label, Qt::LeftButton);
        QTest::keyClick(label, Qt::Key_End);

        QTest::keySequence(window.get(), QKeySequence::Save);
        QTRY_COMPARE(countRequests(peer.server, "PUT", "/api/forms/f1"), 1);
        QTest::keyClicks(label, ", typed while saving");
        QTest::mouseClick(title, Qt::LeftButton);
        QTest::keyClick(title, Qt::Key_End);
        QTest::keyClicks(title, " (edited)");
        QVERIFY(sessionOf(*window).isSaving());
        QCOMPARE(label->text(), QString("Question number 2, typed while saving"));
        QCOMPARE(title->text(), QString("Survey (edited)"));
        QCOMPARE(documentOf(*window).content().title, QString("Survey (edited)"));
        QCOMPARE(fieldsOf(*window).at(1)["label"].toString(),
                 QString("Question number 2, typed while saving"));

        // Undo takes back the title's run of typing, redo brings it back.
        QTest::keySequence(window.get(), QKeySequence::Undo);
        QCOMPARE(title->text(), QString("Survey"));
        QCOMPARE(label->text(), QString("Question number 2, typed while saving"));
        QTest::keySequence(window.get(), QKeySequence::Redo);
        QCOMPARE(title->text(), QString("Survey (edited)"));
        QVERIFY(sessionOf(*window).isSaving());
        QVERIFY(!offlineShown(*window));

        settle(*window);
        QTRY_VERIFY(offlineShown(*window));
        QCOMPARE(feedbackOf(*window), kOffline);
        QCOMPARE(title->text(), QString("Survey (edited)"));
        QCOMPARE(label->text(), QString("Question number 2, typed while saving"));
        QVERIFY(window->isWindowModified());
        QCOMPARE(peer.server.requestsTo("PUT", "/api/forms/f1").first().json().value("title"),
                 QJsonValue("Survey"));
        QCOMPARE(peer.form("f1").value("title").toString(), QString("Survey"));
        // Not held: the same keys go on reaching the fields.
        QTest::keyClicks(title, "!");
        QCOMPARE(title->text(), QString("Survey (edited)!"));
    }

    // While a save waits the list reloads, filters and takes the user's pick; the form picked
    // opens once the save has ended, and takes edits.
    void listAndAnotherFormDuringSave() {
        const QScopedValueRollback<int> silence(Session::transferTimeoutMs, kSilenceMs);
        FormsPeer peer;
        peer.addForm("f1", "Survey");
        peer.addForm("f2", "Poll");
        peer.addForm("f3", "Quiz");
        auto window = showQuietWindow();
        window->refresh("f1");
        settle(*window);
        peer.server.on("PUT", "/api/forms/f1", FakeServer::Reply::never());
        child<QLineEdit>(window.get(), "titleEdit")->setText("Survey, edited");
        window->save(-1);
        QTRY_COMPARE(countRequests(peer.server, "PUT", "/api/forms/f1"), 1);

        auto* list = child<QListView>(window.get(), "formList");
        peer.changeForm("f2", QJsonObject{{"title", "Poll, renamed elsewhere"}});
        QTest::mouseClick(child<QToolButton>(window.get(), "refreshListButton"), Qt::LeftButton);
        QTRY_COMPARE(listText(*window, 1), QString("Poll, renamed elsewhere\n0 responses"));
        QTest::keyClicks(child<QLineEdit>(window.get(), "listFilter"), "poll");
        QVERIFY(list->isRowHidden(0));
        QVERIFY(!list->isRowHidden(1));
        QVERIFY(list->isRowHidden(2));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(1, 0)).center());
        // The row picked stays current; the form being saved is left once its save has ended.
        QCOMPARE(list->currentIndex().row(), 1);
        QCOMPARE(documentOf(*window).id(), QString("f1"));
        QVERIFY(sessionOf(*window).isSaving());

        // Ended unanswered: asked about the waiting save, which waits for the service.
        whenModal([](QWidget* modal) { pressIn(modal, "saveWhenBackButton"); });
        settle(*window);
        QVERIFY(!modalAnswersPending());
        QCOMPARE(documentOf(*window).id(), QString("f2"));
        QCOMPARE(list->currentIndex().row(), 1);
        // Not saved yet: its row keeps the stored title and says it waits.
        QCOMPARE(listText(*window, 0), QString("Survey\n0 responses · waiting to save"));
        auto* title = child<QLineEdit>(window.get(), "titleEdit");
        QCOMPARE(title->text(), QString("Poll, renamed elsewhere"));
        QTest::keyClicks(title, "!");
        QCOMPARE(documentOf(*window).content().title, QString("Poll, renamed elsewhere!"));
        QVERIFY(window->isWindowModified());
    }

    // Deleting the form while it is being saved would race the save: Delete is off, says why,
    // and neither the button's action nor Delete on its row asks or sends anything meanwhile.
    void deleteWaitsForTheSave() {
        const QScopedValueRollback<int> silence(Session::transferTimeoutMs, kSilenceMs);
        FormsPeer peer;
        peer.addForm("f1", "Survey");
        auto window = showQuietWindow();
        window->refresh("f1");
        settle(*window);
        activate(*window);
        auto* remove = child<QPushButton>(window.get(), "deleteButton");
        QVERIFY(remove->isEnabled());
        QCOMPARE(remove->toolTip(), QString());
        peer.server.on("PUT", "/api/forms/f1", FakeServer::Reply::never());

        window->save(-1);
        QVERIFY(sessionOf(*window).isSaving());
        QVERIFY(!remove->isEnabled());
        QCOMPARE(remove->toolTip(), QString("Wait until the save has finished"));
        window->doDelete();
        auto* list = child<QListView>(window.get(), "formList");
        list->setFocus();
        QCOMPARE(list->currentIndex().row(), 0);
        QTest::keyClick(list, Qt::Key_Delete);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QVERIFY(sessionOf(*window).isSaving());

        settle(*window);
        QVERIFY(offlineShown(*window));
        QVERIFY(remove->isEnabled());
        QCOMPARE(remove->toolTip(), QString());
        QCOMPARE(countRequests(peer.server, "DELETE", "/api/forms/f1"), 0);
        // Once the save has ended, Delete goes as ever.
        answerBox(QMessageBox::Yes);
        click(*window, "deleteButton");
        QCOMPARE(countRequests(peer.server, "DELETE", "/api/forms/f1"), 1);
        QVERIFY(!peer.hasForm("f1"));
        QCOMPARE(editorStackIndex(*window), 0);
    }

    // Saving again while a save is under way: one more save follows the first, with the content
    // as it is then; none when nothing is left to save.
    void saveAgainDuringSave_data() {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<int>("saves");
        QTest::newRow("edited, first saved") << "edit" << true << 2;
        QTest::newRow("edited, first never answered") << "edit" << false << 2;
        QTest::newRow("nothing edited, first saved") << "nothing" << true << 1;
        QTest::newRow("nothing edited, first never answered") << "nothing" << false << 2;
        // A publish asked for meanwhile is not forgotten by the plain save before it.
        QTest::newRow("published, first saved") << "publish" << true << 2;
    }
    void saveAgainDuringSave() {
        QFETCH(QString, meanwhile);
        QFETCH(bool, answered);
        QFETCH(int, saves);
        const QScopedValueRollback<int> silence(Session::transferTimeoutMs, kSilenceMs);
        FormsPeer peer;
        peer.addForm("f1", "Survey", 0, QJsonArray{QJsonObject{{"id", "q1"}, {"label", "Name"}}});
        auto window = showQuietWindow();
        window->refresh("f1");
        settle(*window);
        activate(*window);
        // The first save is answered or not; every later one is.
        int put = 0;
        peer.server.on("PUT", "/api/forms/f1", [&](const FakeServer::Request& request) {
            return ++put == 1 && !answered ? FakeServer::Reply::never() : peer.serve(request);
        });
        auto* title = child<QLineEdit>(window.get(), "titleEdit");
        title->setText("Survey, first");

        // Asked for as the first save arrives at the peer, twice: still one more save.
        bool asked = false;
        auto connection = connect(&peer.server, &FakeServer::requestReceived, this, [&] {
            if (asked || peer.server.requests().last().method != "PUT")
                return;
            asked = true;
            QVERIFY(sessionOf(*window).isSaving());
            if (meanwhile == "edit") {
                title->setText("Survey, second");
                QTest::keySequence(window.get(), QKeySequence::Save);
                rowAt(*window, 0).labelEdit->setText("Name, later");
                QTest::keySequence(window.get(), QKeySequence::Save);
            } else if (meanwhile == "publish") {
                QTest::mouseClick(child<QPushButton>(window.get(), "publishButton"),
                                  Qt::LeftButton);
            } else {
                QTest::keySequence(window.get(), QKeySequence::Save);
                QTest::keySequence(window.get(), QKeySequence::Save);
            }
            QCOMPARE(countRequests(peer.server, "PUT", "/api/forms/f1"), 1);
        });
        QTest::keySequence(window.get(), QKeySequence::Save);
        settle(*window);
        disconnect(connection);
        QVERIFY(asked);

        const QList<FakeServer::Request> sent = peer.server.requestsTo("PUT", "/api/forms/f1");
        QCOMPARE(sent.size(), saves);
        QCOMPARE(sent.first().json().value("title").toString(), QString("Survey, first"));
        QCOMPARE(sent.first().json().value("fields")[0]["label"].toString(), QString("Name"));
        QVERIFY(!sent.first().json().contains("published"));
        if (saves == 2) {
            const QJsonObject second = sent.last().json();
            const bool edited = meanwhile == "edit";
            QCOMPARE(second.value("title").toString(),
                     edited ? QString("Survey, second") : QString("Survey, first"));
            QCOMPARE(second.value("fields")[0]["label"].toString(),
                     edited ? QString("Name, later") : QString("Name"));
            QCOMPARE(second.contains("published"), meanwhile == "publish");
        }
        // The last save went through: stored as the window shows it, nothing left unsaved.
        QCOMPARE(peer.form("f1").value("title").toString(), title->text());
        QCOMPARE(peer.form("f1").value("published").toBool(), meanwhile == "publish");
        QVERIFY(!window->isWindowModified());
        QVERIFY(!offlineShown(*window));
        QCOMPARE(feedbackOf(*window), meanwhile == "publish" ? QString("Published") : "Saved");
    }

    // Closing or signing out while a save is under way would end the program under it: the user
    // is told to wait, and the save goes on.
    void leavingDuringSaveAsksToWait_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("close") << "close";
        QTest::newRow("Ctrl+Q") << "Ctrl+Q";
        QTest::newRow("sign out") << "sign out";
    }
    void leavingDuringSaveAsksToWait() {
        QFETCH(QString, how);
        const QScopedValueRollback<int> silence(Session::transferTimeoutMs, kSilenceMs);
        FormsPeer peer;
        peer.addForm("f1", "Survey");
        auto window = showQuietWindow();
        window->refresh("f1");
        settle(*window);
        activate(*window);
        peer.server.on("PUT", "/api/forms/f1", FakeServer::Reply::never());
        child<QLineEdit>(window.get(), "titleEdit")->setText("Survey, edited");
        window->save(-1);
        QTRY_COMPARE(countRequests(peer.server, "PUT", "/api/forms/f1"), 1);

        SeenBox told;
        answerBox(QMessageBox::Ok, &told);
        bool signedOut = false;
        if (how == "close")
            QVERIFY(!window->close());
        else if (how == "Ctrl+Q")
            QTest::keySequence(window.get(), QKeySequence(Qt::CTRL | Qt::Key_Q));
        else
            window->whenReadyToSignOut([&signedOut] { signedOut = true; });
        QVERIFY(told.shown);
        QCOMPARE(told.text, QString("Vellora is waiting for the server. Please try again once it "
                                    "has answered."));
        QVERIFY(sessionOf(*window).isSaving());

        settle(*window);
        QVERIFY(!signedOut);
        QVERIFY(window->isVisible());
        QVERIFY(offlineShown(*window));
        QCOMPARE(child<QLineEdit>(window.get(), "titleEdit")->text(), QString("Survey, edited"));
        QVERIFY(window->isWindowModified());
    }
};

WORKSPACE_TEST(ServiceCallsTest)
#include "tst_servicecalls.moc"
