// The busy guard while a call waits, and signing in again after a 401.
#include "workspacefixture.h"

#include "service/session.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

#include <algorithm>

namespace {

const FakeServer::Reply kExpired =
    FakeServer::Reply::json(QJsonObject{{"detail", "Not signed in."}}, 401);

// What the user does to the middle question row: typing, clicks, the wheel, keys.
void giveRowInput(MainWindow& window, const QString& input) {
    const int row = 1;
    if (input == "type") {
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
        auto* type = rowChild<QComboBox>(window, row, "typeCombo");
        type->setFocus();
        turnWheel(type, 1);
    }
}

} // namespace

class ServiceCallsTest : public QObject {
    Q_OBJECT
private slots:
    void init() { Session::token = QStringLiteral("stored-token"); }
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

    void busyCallHoldsBackQuestionRows_data() {
        QTest::addColumn<QString>("input");
        for (const char* input :
             {"type", "remove", "move down", "space on required", "wheel on focused type"})
            QTest::newRow(input) << QString(input);
    }
    void busyCallHoldsBackQuestionRows() {
        QFETCH(QString, input);
        FormsPeer peer;
        QJsonArray questions;
        for (const char* id : {"q1", "q2", "q3"})
            questions.append(QJsonObject{{"id", id}, {"label", id}, {"type", "short_text"}});
        peer.addForm("f1", "Survey", 0, questions);
        auto window = showWindow();
        window->refresh("f1");
        settle(*window);
        const QJsonArray shown = fieldsOf(*window);
        peer.server.on("PUT", "/api/forms/f1", FakeServer::Reply::never());

        bool given = false;
        auto connection = connect(&peer.server, &FakeServer::requestReceived, this, [&] {
            if (given)
                return;
            given = true;
            giveRowInput(*window, input);
            QCOMPARE(fieldsOf(*window), shown);
        });
        window->save(-1);
        settle(*window);
        disconnect(connection);
        QVERIFY(given);
        QCOMPARE(fieldsOf(*window), shown);

        // Once the call has ended, the same input reaches the row.
        giveRowInput(*window, input);
        QVERIFY(fieldsOf(*window) != shown);
    }

    void busyCallHoldsBackEveryOtherCall() {
        FormsPeer peer;
        peer.addForm("f1", "Survey");
        peer.addForm("f2", "Poll");
        auto window = showWindow();
        window->refresh("f1");
        settle(*window);
        window->findChild<QLineEdit*>("titleEdit")->setFocus();
        peer.server.on("PUT", "/api/forms/f1", FakeServer::Reply::never());
        peer.server.clearRequests();

        // Runs while the save waits for its answer.
        bool checked = false;
        QStringList disabled;
        bool busyCursor = false;
        auto connection = connect(&peer.server, &FakeServer::requestReceived, this, [&] {
            if (checked)
                return;
            checked = true;
            for (const char* name :
                 {"newFormButton", "saveButton", "publishButton", "deleteButton", "duplicateButton",
                  "responsesButton", "addQuestionButton", "retryButton"}) {
                if (!child<QPushButton>(window.get(), name)->isEnabled())
                    disabled << name;
            }
            if (!window->findChild<QListView*>("formList")->isEnabled())
                disabled << "formList";
            if (!window->findChild<QLineEdit*>("titleEdit")->isEnabled())
                disabled << "titleEdit";
            busyCursor = QGuiApplication::overrideCursor() &&
                         QGuiApplication::overrideCursor()->shape() == Qt::BusyCursor;
            // Everything that would call the service is refused meanwhile.
            window->doNew();
            settle(*window);
            window->doDuplicate();
            settle(*window);
            window->doDelete();
            settle(*window);
            window->openForm("f2");
            settle(*window);
            window->refresh("f2");
            settle(*window);
            window->save(1);
            settle(*window);
            window->doPublishToggle();
            settle(*window);
            QTest::keySequence(window.get(), QKeySequence::New);
            // The account menu's entries that would call the service or sign out wait too.
            for (const char* name : {"checkUpdatesAction", "signOutAction"}) {
                if (!child<QAction>(window.get(), name)->isEnabled())
                    disabled << name;
            }
            // Signing out or closing meanwhile is refused, and the user is told why.
            SeenBox signOutWait;
            SeenBox closeWait;
            answerBox(QMessageBox::Ok, &signOutWait);
            QVERIFY(!readyToSignOut(*window));
            answerBox(QMessageBox::Ok, &closeWait);
            QVERIFY(!window->close());
            for (const SeenBox* told : {&signOutWait, &closeWait})
                QCOMPARE(told->text, QString("Vellora is waiting for the server. Please try "
                                             "again once it has answered."));
        });
        window->save(-1);
        settle(*window);
        disconnect(connection);

        QVERIFY(checked);
        QCOMPARE(disabled, QStringList({"newFormButton", "saveButton", "publishButton",
                                        "deleteButton", "duplicateButton", "responsesButton",
                                        "addQuestionButton", "retryButton", "formList", "titleEdit",
                                        "checkUpdatesAction", "signOutAction"}));
        QVERIFY(busyCursor);
        for (const auto& request : peer.server.requests())
            QCOMPARE(request.method + ' ' + request.path.toUtf8(), QByteArray("PUT /api/forms/f1"));
        QCOMPARE(documentOf(*window).id(), QString("f1"));
        QVERIFY(window->isVisible());

        // Released when the call ends: enabled, the usual cursor, the focus back.
        QVERIFY(child<QPushButton>(window.get(), "newFormButton")->isEnabled());
        QVERIFY(window->findChild<QListView*>("formList")->isEnabled());
        QVERIFY(window->findChild<QLineEdit*>("titleEdit")->isEnabled());
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        // The window's focus is back (the application's follows once the window is active again
        // after the messages).
        QCOMPARE(window->focusWidget(), window->findChild<QLineEdit*>("titleEdit"));
        QVERIFY(child<QAction>(window.get(), "signOutAction")->isEnabled());
        QVERIFY(child<QAction>(window.get(), "checkUpdatesAction")->isEnabled());
        // An answer that never came: the save waits for the service.
        QCOMPARE(window->findChild<QLabel*>("feedbackLabel")->text(),
                 QString("Offline — your changes are kept and will be saved when the service is "
                         "back."));
    }
};

WORKSPACE_TEST(ServiceCallsTest)
#include "tst_servicecalls.moc"
