// Saving a form that changed on the service since it was opened: merged, never overwritten, and
// nothing sent while a conflict waits for the user's choice; a service that can't be reached
// keeps the save waiting and takes it on its own once it answers.
#include "editortesting.h"
#include "workspacefixture.h"

#include "modalanswers.h"
#include "service/draftstore.h"
#include "service/serviceconnection.h"
#include "service/session.h"

#include <QApplication>
#include <QDialog>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

namespace {

const QJsonArray kFields = QJsonDocument::fromJson(R"([
    {"id":"q1","type":"short_text","label":"Name","required":false,"options":[]},
    {"id":"q2","type":"number","label":"Age","required":false,"options":[]}])")
                               .array();

QJsonArray withLabel(QJsonArray fields, int index, const QString& label) {
    QJsonObject question = fields[index].toObject();
    question.insert("label", label);
    fields[index] = question;
    return fields;
}

// Replaces the text of a line edit as typing would.
void retype(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

QJsonObject lastPut(const FakeServer& server, const QString& path) {
    const auto puts = server.requestsTo("PUT", path);
    return puts.isEmpty() ? QJsonObject() : puts.last().json();
}

QString feedback(MainWindow& window) {
    return window.findChild<QLabel*>("feedbackLabel")->text();
}

// A window with form f1 open that tries a waiting save again within milliseconds.
std::unique_ptr<MainWindow> openWithQuickRetries() {
    auto window = showWindow();
    window->setRetryIntervals({std::chrono::milliseconds(20), std::chrono::milliseconds(80)});
    window->refresh("f1");
    settle(*window);
    return window;
}

// Saves of the forms find no service while down is set (of f1 unless told).
void dropSavesWhile(FormsPeer& peer, const bool& down, const QStringList& ids = {"f1"}) {
    for (const QString& id : ids)
        peer.server.on("PUT", "/api/forms/" + id,
                       [&peer, &down](const FakeServer::Request& request) {
                           return down ? failing("no connection") : peer.serve(request);
                       });
}

// Leaves the open form for list row, answering "Save when back".
void leaveSavingWhenBack(MainWindow& window, int row) {
    whenModal([](QWidget* modal) { pressIn(modal, "saveWhenBackButton"); });
    clickRow(window, row);
    QVERIFY(!modalAnswersPending());
}

// Offline: edits f1 and leaves it saving when back, then edits f2 and saves; f2 is left open
// with its save waiting.
void leaveTwoSavesWaiting(FormsPeer& peer, MainWindow& window, const bool& down) {
    dropSavesWhile(peer, down, {"f1", "f2"});
    retype(window.findChild<QLineEdit*>("titleEdit"), "Staff survey");
    window.save(-1);
    settle(window);
    leaveSavingWhenBack(window, 1);
    retype(window.findChild<QLineEdit*>("titleEdit"), "Staff poll");
    window.save(-1);
    settle(window);
}

} // namespace

class ChangedElsewhereTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        Session::token = QStringLiteral("stored-token");
        // Each test's peer tells its own account: none is known from the test before.
        ServiceConnection::reset();
    }

    // Different things changed in the two places: both reach the service, nobody is asked.
    void disjointChangesAreCombined_data() {
        QTest::addColumn<bool>("revisions");
        QTest::newRow("service with revisions") << true;
        QTest::newRow("service without") << false;
    }
    void disjointChangesAreCombined() {
        QFETCH(bool, revisions);
        FormsPeer peer;
        peer.keepsRevisions = revisions;
        peer.addForm("f1", "Survey", 0, kFields);
        auto window = showWindow();
        window->refresh("f1");
        settle(*window);
        peer.changeForm("f1", {{"fields", withLabel(kFields, 1, "Age in years")}});

        retype(window->findChild<QLineEdit*>("titleEdit"), "Staff survey");
        // A dialog here would wait for an answer that never comes.
        window->save(-1);
        settle(*window);

        const QJsonObject sent = lastPut(peer.server, "/api/forms/f1");
        QCOMPARE(sent["title"].toString(), QString("Staff survey"));
        QCOMPARE(sent["fields"].toArray()[1].toObject()["label"].toString(),
                 QString("Age in years"));
        // The merge is told, naming what came from elsewhere.
        QCOMPARE(feedback(*window),
                 QString("Saved, with 1 change made elsewhere: question 2's text"));
        // The editor shows the combined form.
        QCOMPARE(rowAt(*window, 1).labelEdit->text(), QString("Age in years"));
    }

    // The same question's text changed in both places: the dialog asks, and nothing is sent
    // until the user chooses; Cancel sends nothing and keeps the edit.
    void conflictWaitsForTheUsersChoice_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("expected"); // sent label; empty: nothing sent
        QTest::newRow("cancel") << "cancelButton" << QString();
        QTest::newRow("keep mine") << "conflict0Mine"
                                   << "Age in full years";
        QTest::newRow("take theirs") << "conflict0Theirs"
                                     << "Your age";
    }
    void conflictWaitsForTheUsersChoice() {
        QFETCH(QString, answer);
        QFETCH(QString, expected);
        FormsPeer peer;
        peer.addForm("f1", "Survey", 0, kFields);
        auto window = showWindow();
        window->refresh("f1");
        settle(*window);
        peer.changeForm("f1", {{"fields", withLabel(kFields, 1, "Your age")}});
        retype(rowAt(*window, 1).labelEdit, "Age in full years");

        int putsWhileAsked = -1;
        QString dialogTitle;
        const QJsonObject theirs = peer.form("f1");
        whenModal([&](QWidget* modal) {
            // Refused PUTs change nothing; what counts is that nothing was stored.
            putsWhileAsked = peer.form("f1") == theirs ? 0 : 1;
            dialogTitle = modal->windowTitle();
            // A missing button is a failure the watchdog reports, not a crash.
            if (answer == "cancelButton") {
                if (auto* cancel = modal->findChild<QPushButton*>(answer))
                    QTest::mouseClick(cancel, Qt::LeftButton);
                return;
            }
            pressIn(modal, qPrintable(answer));
            if (auto* save = modal->findChild<QPushButton*>("saveMergedButton"))
                QTest::mouseClick(save, Qt::LeftButton);
        });
        window->save(-1);
        settle(*window);
        QVERIFY(!modalAnswersPending());
        QCOMPARE(dialogTitle, QString("Form changed on the service"));
        QCOMPARE(putsWhileAsked, 0);

        if (expected.isEmpty()) {
            QCOMPARE(peer.form("f1"), theirs);
            QCOMPARE(rowAt(*window, 1).labelEdit->text(), QString("Age in full years"));
            QVERIFY(window->isWindowModified());
            QVERIFY(feedback(*window).startsWith("Not saved"));
            return;
        }
        QCOMPARE(peer.form("f1")["fields"].toArray()[1].toObject()["label"], QJsonValue(expected));
        QCOMPARE(rowAt(*window, 1).labelEdit->text(), expected);
        QVERIFY(!window->isWindowModified());
    }

    // A service that keeps revisions: the save says which one it was based on, and a 412 with
    // the current record is merged and sent again on the new revision.
    void revisionMismatchIsMergedAndSentAgain() {
        FormsPeer peer;
        peer.addForm("f1", "Survey", 0, kFields);
        auto window = showWindow();
        window->refresh("f1");
        settle(*window);
        peer.changeForm("f1", {{"fields", withLabel(kFields, 0, "Full name")}});
        peer.server.clearRequests();
        retype(window->findChild<QLineEdit*>("titleEdit"), "Staff survey");
        window->save(-1);
        settle(*window);

        const auto sent = peer.server.requestsTo("PUT", "/api/forms/f1");
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent[0].header("If-Match"), QByteArray("0"));
        QCOMPARE(sent[1].header("If-Match"), QByteArray("1"));
        QCOMPARE(peer.form("f1")["title"].toString(), QString("Staff survey"));
        QCOMPARE(peer.form("f1")["fields"].toArray()[0].toObject()["label"].toString(),
                 QString("Full name"));
        // With revisions no look is needed before the save, and the stored reply is the new
        // base: no GET at all.
        QCOMPARE(countRequests(peer.server, "GET", "/api/forms/f1"), 0);
        QVERIFY(!window->isWindowModified());
        QCOMPARE(feedback(*window),
                 QString("Saved, with 1 change made elsewhere: question 1's text"));
    }

    // A question added above the one being typed in: after the merge and the save the cursor is
    // still in that question, not in the one now at its place.
    void mergeKeepsTheCursorInItsQuestion() {
        FormsPeer peer;
        peer.addForm("f1", "Survey", 0, kFields);
        auto window = showWindow();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        window->refresh("f1");
        settle(*window);
        QJsonArray added = kFields;
        added.prepend(QJsonObject{{"id", "q0"},
                                  {"type", "short_text"},
                                  {"label", "Email"},
                                  {"required", false},
                                  {"options", QJsonArray()}});
        peer.changeForm("f1", {{"fields", added}});

        QLineEdit* age = rowAt(*window, 1).labelEdit;
        age->setFocus();
        QTest::keyClicks(age, " now");
        window->save(-1);
        settle(*window);
        QCOMPARE(feedback(*window),
                 QString("Saved, with 1 change made elsewhere: question 1 added"));
        QCOMPARE(rowCount(*window), 3);
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused);
        QCOMPARE(editorOf(*window).questionIdOf(focused), QString("q2"));
        QCOMPARE(qobject_cast<QLineEdit*>(focused)->text(), QString("Age now"));
    }

    // A 412 without the current record is not a dead end: the form is fetched, merged and sent
    // on its new revision; one that keeps coming says so and keeps the edit.
    void revisionMismatchWithoutTheRecord() {
        FormsPeer peer;
        peer.addForm("f1", "Survey", 0, kFields);
        auto window = showWindow();
        window->refresh("f1");
        settle(*window);
        bool keepChanging = false;
        peer.server.on("PUT", "/api/forms/f1", [&](const FakeServer::Request& request) {
            if (keepChanging)
                peer.changeForm("f1", {{"description", "Changed again"}});
            FakeServer::Reply reply = peer.serve(request);
            if (reply.status == 412)
                reply = FakeServer::Reply::json(QJsonObject{{"detail", "Changed."}}, 412);
            return reply;
        });
        peer.changeForm("f1", {{"fields", withLabel(kFields, 0, "Full name")}});
        retype(window->findChild<QLineEdit*>("titleEdit"), "Staff survey");
        window->save(-1);
        settle(*window);
        QCOMPARE(feedback(*window),
                 QString("Saved, with 1 change made elsewhere: question 1's text"));
        QCOMPARE(peer.form("f1")["title"].toString(), QString("Staff survey"));
        QCOMPARE(peer.form("f1")["fields"].toArray()[0].toObject()["label"].toString(),
                 QString("Full name"));

        keepChanging = true;
        retype(window->findChild<QLineEdit*>("titleEdit"), "Staff survey 2");
        window->save(-1);
        settle(*window);
        QCOMPARE(feedback(*window), QString("Not saved: the form keeps changing on the service. "
                                            "Your edits are kept; save again in a moment."));
        QVERIFY(window->isWindowModified());
        QCOMPARE(window->findChild<QLineEdit*>("titleEdit")->text(), QString("Staff survey 2"));
        QVERIFY(!window->findChild<QLabel*>("offlineStatus")->isVisible());
    }

    // Without revisions the record is compared before each save; one that changes every time
    // is never reported as saved.
    void formThatKeepsChangingWithoutRevisions() {
        FormsPeer peer;
        peer.keepsRevisions = false;
        peer.addForm("f1", "Survey", 0, kFields);
        auto window = showWindow();
        window->refresh("f1");
        settle(*window);
        int looks = 0;
        peer.server.on("GET", "/api/forms/f1", [&](const FakeServer::Request& request) {
            peer.changeForm("f1", {{"description", QStringLiteral("Look %1").arg(++looks)}});
            return peer.serve(request);
        });
        retype(window->findChild<QLineEdit*>("titleEdit"), "Staff survey");
        window->save(-1);
        settle(*window);
        QCOMPARE(feedback(*window), QString("Not saved: the form keeps changing on the service. "
                                            "Your edits are kept; save again in a moment."));
        QCOMPARE(countRequests(peer.server, "PUT", "/api/forms/f1"), 0);
        QVERIFY(window->isWindowModified());
        QCOMPARE(window->findChild<QLineEdit*>("titleEdit")->text(), QString("Staff survey"));
    }

    // Unreachable: the edit stays, the header says so, and the save goes through on its own
    // once the service answers; a 401 or a 500 is not "offline".
    void offlineSaveIsTakenWhenTheServiceIsBack() {
        FormsPeer peer;
        peer.addForm("f1", "Survey", 0, kFields);
        auto window = openWithQuickRetries();
        bool down = true;
        dropSavesWhile(peer, down);
        retype(window->findChild<QLineEdit*>("titleEdit"), "Staff survey");
        window->doPublishToggle();
        settle(*window);

        auto* status = window->findChild<QLabel*>("offlineStatus");
        QCOMPARE(feedback(*window), QString("Offline — your changes are kept and will be saved "
                                            "when the service is back."));
        QVERIFY(status->isVisible());
        QVERIFY(window->isWindowModified());
        // Still tried while down, and editing goes on.
        QTRY_VERIFY(countRequests(peer.server, "PUT", "/api/forms/f1") >= 3);
        QTest::keyClicks(window->findChild<QLineEdit*>("titleEdit"), "!");
        // A plain save meanwhile does not drop the publish asked for.
        window->save(-1);
        settle(*window);

        down = false;
        QTRY_COMPARE(peer.form("f1")["title"].toString(), QString("Staff survey!"));
        QVERIFY(peer.form("f1")["published"].toBool());
        QTRY_COMPARE(feedback(*window), QString("Published"));
        QVERIFY(!status->isVisible());
        QVERIFY(!window->isWindowModified());
    }

    void answeredFailuresAreNotOffline_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("500") << "500 with detail";
        QTest::newRow("garbage") << "garbage body";
    }
    void answeredFailuresAreNotOffline() {
        QFETCH(QString, kind);
        FormsPeer peer;
        peer.addForm("f1", "Survey", 0, kFields);
        auto window = openWithQuickRetries();
        peer.server.on("PUT", "/api/forms/f1", failing(kind));
        retype(window->findChild<QLineEdit*>("titleEdit"), "Staff survey");
        window->save(-1);
        settle(*window);
        QVERIFY(!window->findChild<QLabel*>("offlineStatus")->isVisible());
        QVERIFY(!feedback(*window).startsWith("Offline"));
        QVERIFY(window->isWindowModified());
    }

    // Leaving a form whose save waits asks first; "Save when back" sends it as it was.
    void leavingAWaitingSaveAsksFirst() {
        FormsPeer peer;
        peer.addForm("f1", "Survey", 0, kFields);
        peer.addForm("f2", "Poll");
        auto window = openWithQuickRetries();
        bool down = true;
        dropSavesWhile(peer, down);
        retype(window->findChild<QLineEdit*>("titleEdit"), "Staff survey");
        window->save(-1);
        settle(*window);

        QString asked;
        whenModal([&asked](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            asked = box->text();
            pressIn(box, "saveWhenBackButton");
        });
        clickRow(*window, 1);
        QVERIFY(!modalAnswersPending());
        QCOMPARE(asked, QString("“Staff survey” isn't saved yet: the service can't be reached."));
        QCOMPARE(documentOf(*window).id(), QString("f2"));
        // What waits shows, whichever form is open.
        QCOMPARE(listText(*window, 0), QString("Survey\n0 responses · waiting to save"));
        QCOMPARE(listText(*window, 1), QString("Poll\n0 responses"));
        QVERIFY(window->findChild<QLabel*>("offlineStatus")->isVisible());

        down = false;
        QTRY_COMPARE(peer.form("f1")["title"].toString(), QString("Staff survey"));
        QTRY_COMPARE(feedback(*window), QString("Saved “Staff survey”"));
        QCOMPARE(listText(*window, 0), QString("Staff survey\n0 responses"));
        QVERIFY(!window->findChild<QLabel*>("offlineStatus")->isVisible());
    }

    // A form that couldn't be opened while the service couldn't be reached opens once it is back.
    void formThatCouldNotOpenOpensWhenBack() {
        FormsPeer peer;
        peer.addForm("f1", "Survey", 0, kFields);
        peer.addForm("f2", "Poll");
        auto window = openWithQuickRetries();
        bool down = true;
        peer.server.on("GET", "/api/forms/f2", [&peer, &down](const FakeServer::Request& request) {
            return down ? failing("no connection") : peer.serve(request);
        });
        clickRow(*window, 1);
        QCOMPARE(editorStackIndex(*window), 0);
        QCOMPARE(window->findChild<QLabel*>("placeholderLabel")->text(),
                 QString("Couldn't open this form. Check your connection and try again."));
        QTRY_VERIFY(countRequests(peer.server, "GET", "/api/forms/f2") >= 2);

        down = false;
        QTRY_COMPARE(documentOf(*window).id(), QString("f2"));
        QCOMPARE(editorStackIndex(*window), 1);
        QCOMPARE(window->findChild<QListView*>("formList")->currentIndex().row(), 1);
    }

    // Two forms left waiting: both are sent once the service is back.
    void twoFormsLeftWaitingAreBothSent() {
        FormsPeer peer;
        peer.addForm("f1", "Survey", 0, kFields);
        peer.addForm("f2", "Poll");
        peer.addForm("f3", "Quiz");
        auto window = openWithQuickRetries();
        bool down = true;
        leaveTwoSavesWaiting(peer, *window, down);
        leaveSavingWhenBack(*window, 2);

        down = false;
        QTRY_COMPARE(peer.form("f1")["title"].toString(), QString("Staff survey"));
        QTRY_COMPARE(peer.form("f2")["title"].toString(), QString("Staff poll"));
    }

    // Closing while saves wait asks: Cancel keeps the window; "Keep as drafts" closes it, and the
    // open form's edits stay in its draft.
    void closingWhileSavesWaitAsks() {
        FormsPeer peer;
        peer.addForm("f1", "Survey", 0, kFields);
        peer.addForm("f2", "Poll");
        peer.server.on("GET", "/api/me",
                       FakeServer::Reply::json(QJsonObject{
                           {"user", QJsonObject{{"name", "N"}, {"email", "ann@example.com"}}}}));
        auto window = openWithQuickRetries();
        bool down = true;
        leaveTwoSavesWaiting(peer, *window, down);

        QString asked;
        whenModal([&asked](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box && box->button(QMessageBox::Cancel));
            asked = box->text();
            box->button(QMessageBox::Cancel)->click();
        });
        QVERIFY(!window->close());
        QVERIFY(!modalAnswersPending());
        QCOMPARE(asked, QString("2 forms aren't saved yet: the service can't be reached. Their "
                                "edits stay in drafts on this computer, offered when you open "
                                "them again."));
        QVERIFY(window->isVisible());

        whenModal([](QWidget* modal) {
            auto* keep = modal->findChild<QPushButton*>("stopWaitingButton");
            QCOMPARE(keep ? keep->text() : QString(), QString("Keep as drafts"));
            pressIn(modal, "stopWaitingButton");
        });
        QVERIFY(window->close());
        QVERIFY(!modalAnswersPending());
        const DraftStore store(Session::apiBase(), "ann@example.com");
        QCOMPARE(store.read("f2").draft.title, QString("Staff poll"));
        QCOMPARE(store.read("f1").draft.title, QString("Staff survey"));
    }
};

WORKSPACE_TEST(ChangedElsewhereTest)
#include "tst_changedelsewhere.moc"
