// New, duplicate, delete and copy link, and how each tells about a failure.
#include "workspacefixture.h"

#include "modalanswers.h"

#include "service/session.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

namespace {

// Two questions that differ in each property: a required choice with two options, and an optional
// number whose options are an empty array. Tests that pass kFields get two rows, and row index 1
// is "Age". array() on JSON that doesn't parse gives an empty array, so a typo in this text shows
// up as missing rows, not as a parse error.
const QJsonArray kFields = QJsonDocument::fromJson(R"([
    {"id":"q1","type":"choice","label":"Colour","required":true,"options":["Red","Blue"]},
    {"id":"q2","type":"number","label":"Age","required":false,"options":[]}])")
                               .array();

// Each request about forms the peer got, as "METHOD path", in order. (The account record, which
// this peer doesn't know, is asked for again when a form opens.)
QStringList sent(const FakeServer& server) {
    // The path filter is a prefix match, so "/api/forms" and "/api/forms/new1" both pass. Callers
    // clear the server's requests just before the action they test. Without that, what the window
    // asked for while opening would be in the list too.
    QStringList requests;
    for (const auto& request : server.requests()) {
        if (request.path.startsWith("/api/forms"))
            requests << QString::fromLatin1(request.method) + ' ' + request.path;
    }
    return requests;
}

} // namespace

// Drives the form buttons and keys of a real window against a FormsPeer that records requests. The
// usual course is to fill the peer, show the window, open a form with refresh() and settle(),
// queue answers for the boxes to come, act, then compare requests, list, editor and messages.
// Answers have to be queued before the action, as the box opens during it. In each test the peer
// is declared before the window, so the window is destroyed first, while its server still exists.
class FormActionsTest : public QObject {
    Q_OBJECT
private slots:
    // Session::token is shared by the whole process, so it is set again before each test and each
    // data row instead of relying on what the last one left.
    void init() { Session::token = QStringLiteral("stored-token"); }
    // Fails a test whose queued answer was not used up, meaning that an expected box didn't
    // appear. This is why some tests queue an answer and don't check themselves that the question
    // was asked.
    void cleanup() { QVERIFY(!modalAnswersPending()); }

    void newFormIsCreatedAndOpened() {
        FormsPeer peer;
        peer.addForm("f1", "Survey");
        auto window = showWindow();
        // Drops the requests made while the window opened, so the exact comparison with sent()
        // covers the click alone.
        peer.server.clearRequests();
        click(*window, "newFormButton");

        // One round trip: the reply's record is listed at the top and opened, with no reload
        // and no fetch.
        QCOMPARE(sent(peer.server), QStringList({"POST /api/forms"}));
        const auto posts = peer.server.requestsTo("POST", "/api/forms");
        // The size is checked before first(), which must not be called on an empty list; a failing
        // QCOMPARE returns from the test here.
        QCOMPARE(posts.size(), 1);
        // The whole object is compared, so an extra key in the request would fail as well.
        QCOMPARE(posts.first().json(), QJsonObject({{"title", "Untitled form"}}));
        // The peer names the first form it creates "new1"; the duplicate tests build their paths
        // on the same id.
        QCOMPARE(documentOf(*window).id(), QString("new1"));
        QCOMPARE(window->findChild<QListView*>("formList")->model()->rowCount(), 2);
        QCOMPARE(listText(*window, 0), QString("Untitled form\n0 responses"));
        QCOMPARE(window->findChild<QListView*>("formList")->currentIndex().row(), 0);
        QCOMPARE(window->findChild<QLineEdit*>("titleEdit")->text(), QString("Untitled form"));
        // Page 1 of the stack is the editor; page 0 is the placeholder shown while no form is
        // open.
        QCOMPARE(editorStackIndex(*window), 1);
    }

    void duplicateCarriesTheEditorIntoTheCopy() {
        FormsPeer peer;
        // The source is published and has 5 responses, so the copy's "Draft" badge and "0
        // responses" checked below can't have been carried over from it.
        peer.addForm("f1", "Survey", 5, kFields, true, "About");
        auto window = showWindow();
        window->refresh("f1");
        settle(*window);
        // Unsaved edits go into the copy, without asking.
        window->findChild<QLineEdit*>("descriptionEdit")->setText("About, edited");
        rowAt(*window, 1).labelEdit->setText("Age in years");
        // Taken before the click: afterwards the window shows the copy, and the check would
        // compare the copy with itself instead of with what the source's editor held.
        const QJsonArray edited = fieldsOf(*window);
        peer.server.clearRequests();
        click(*window, "duplicateButton");

        // Two round trips, the copy made and filled; the PUT's reply is listed at the top and
        // opened, with no reload and no fetch.
        QCOMPARE(sent(peer.server), QStringList({"POST /api/forms", "PUT /api/forms/new1"}));
        const auto posts = peer.server.requestsTo("POST", "/api/forms");
        QCOMPARE(posts.size(), 1);
        // The POST carries the title alone. Description, questions and published state follow in
        // the PUT, which is why a failure between the two can leave an empty copy, as
        // duplicateHalfFailure() shows.
        QCOMPARE(posts.first().json(), QJsonObject({{"title", "Survey (copy)"}}));
        const auto puts = peer.server.requestsTo("PUT", "/api/forms/new1");
        QCOMPARE(puts.size(), 1);
        const QJsonObject body = puts.first().json();
        QCOMPARE(body.value("title").toString(), QString("Survey (copy)"));
        QCOMPARE(body.value("description").toString(), QString("About, edited"));
        QCOMPARE(body.value("fields").toArray(), edited); // same question ids
        // Compared as a QJsonValue, so a missing key, which is undefined, fails. toBool() would
        // turn it into false and hide the omission.
        QCOMPARE(body.value("published"), QJsonValue(false));
        // The source is not saved.
        QCOMPARE(countRequests(peer.server, "PUT", "/api/forms/f1"), 0);

        QCOMPARE(documentOf(*window).id(), QString("new1"));
        QCOMPARE(window->findChild<QLineEdit*>("titleEdit")->text(), QString("Survey (copy)"));
        QCOMPARE(window->findChild<QLabel*>("statusBadge")->text(), QString("Draft"));
        QCOMPARE(listText(*window, 0), QString("Survey (copy)\n0 responses"));
        QCOMPARE(window->findChild<QListView*>("formList")->currentIndex().row(), 0);
        // The edits went out with the PUT, so the copy opens with nothing left to save.
        QVERIFY(!window->isWindowModified());
        QCOMPARE(window->findChild<QLabel*>("feedbackLabel")->text(),
                 QString("Duplicated as “Survey (copy)”"));
    }

    // The keys a desktop user reaches for: Delete on a list row deletes that form after the
    // usual question (also a row the arrow keys only rest on); Ctrl+Q closes after the usual
    // question about unsaved edits.
    void deleteKeyAndQuit() {
        FormsPeer peer;
        peer.addForm("f1", "Survey");
        peer.addForm("f2", "Poll");
        auto window = showWindow();
        window->refresh("f1");
        settle(*window);
        // Key presses reach the focused widget and window shortcuts only while the window is
        // active, so the test waits for that before it sends keys.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        auto* list = window->findChild<QListView*>("formList");
        list->setFocus();
        // Moves the current row from "Survey", the form open in the editor, to "Poll". The DELETE
        // count for f1 further down proves that the row decides which form goes, not the form that
        // was open before.
        QTest::keyClick(list, Qt::Key_Down);
        SeenBox seen;
        answerBox(QMessageBox::Yes, &seen);
        QTest::keyClick(list, Qt::Key_Delete);
        // Asked once the form is open, then deleted.
        settle(*window);
        QCOMPARE(seen.text, QString("Delete “Poll”? It has no responses."));
        QCOMPARE(countRequests(peer.server, "DELETE", "/api/forms/f2"), 1);
        QCOMPARE(countRequests(peer.server, "DELETE", "/api/forms/f1"), 0);
        QVERIFY(!peer.hasForm("f2"));

        // f2 is gone by now, so f1 is opened again to have a form that can hold an unsaved edit
        // for the Ctrl+Q part.
        window->refresh("f1");
        settle(*window);
        window->findChild<QLineEdit*>("titleEdit")->setText("Survey, edited");
        // The message box took the activation while it was open, so the window is made active
        // again before the shortcut is sent. The same is needed after the Cancel answer below.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        SeenBox asked;
        // Cancel has to call off the closing and leave the window visible. The second Ctrl+Q,
        // answered with Discard, then closes it.
        answerBox(QMessageBox::Cancel, &asked);
        QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(asked.text, QString("Save changes to “Survey, edited”?"));
        QVERIFY(window->isVisible());
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        answerBox(QMessageBox::Discard);
        QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier);
        QTRY_VERIFY(!window->isVisible());
    }

    // The question names the form and how many responses go with it.
    void deleteAsksFirst_data() {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<int>("responses");
        // The wording has three cases: 12 gives "its 12 responses", 1 gives the singular "its 1
        // response", and 0 gives a sentence of its own, "It has no responses."
        QTest::addColumn<QString>("question");
        QTest::newRow("yes") << true << 12 << "Delete “Poll” and its 12 responses?";
        QTest::newRow("no") << false << 12 << "Delete “Poll” and its 12 responses?";
        QTest::newRow("one response") << false << 1 << "Delete “Poll” and its 1 response?";
        QTest::newRow("none") << true << 0 << "Delete “Poll”? It has no responses.";
    }
    void deleteAsksFirst() {
        QFETCH(bool, yes);
        QFETCH(int, responses);
        QFETCH(QString, question);
        FormsPeer peer;
        peer.addForm("f1", "Survey");
        peer.addForm("f2", "Poll", responses);
        auto window = showWindow();
        window->refresh("f2");
        settle(*window);

        SeenBox seen;
        // Starts as NoButton so that the comparison with No fails if the handler below doesn't
        // run.
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        // whenModal() is used instead of answerBox() because the default button has to be read
        // too, and that must happen before the click closes the box. The handler captures locals
        // by reference, which holds because it runs during the click below. The comparisons come
        // after it, since a failing QCOMPARE inside the lambda would leave only the lambda.
        whenModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            defaultButton = box->standardButton(box->defaultButton());
            seen.title = box->windowTitle();
            seen.text = box->text();
            // Enter would say No: the button must be chosen.
            box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        peer.server.clearRequests();
        click(*window, "deleteButton");
        QCOMPARE(seen.title, QString("Vellora"));
        QCOMPARE(seen.text, question);
        QCOMPARE(defaultButton, QMessageBox::No);

        // One round trip or none: the row goes here, with no reload.
        QCOMPARE(sent(peer.server), yes ? QStringList({"DELETE /api/forms/f2"}) : QStringList());
        QCOMPARE(countRequests(peer.server, "DELETE", "/api/forms/f2"), yes ? 1 : 0);
        if (yes) {
            QCOMPARE(documentOf(*window).id(), QString());
            QCOMPARE(editorStackIndex(*window), 0);
            QCOMPARE(window->findChild<QLabel*>("placeholderLabel")->text(),
                     QString("Deleted “Poll”. Select a form on the left, or create a new one."));
            QCOMPARE(window->findChild<QListView*>("formList")->model()->rowCount(), 1);
            // No row is current after the deletion; the selection doesn't move on to the
            // neighbour, which would open a form the user didn't pick.
            QCOMPARE(window->findChild<QListView*>("formList")->currentIndex().row(), -1);
        } else {
            QCOMPARE(documentOf(*window).id(), QString("f2"));
            QCOMPARE(editorStackIndex(*window), 1);
            QCOMPARE(window->findChild<QListView*>("formList")->currentIndex().row(), 1);
        }
    }

    // The status decides: any 2xx means deleted whatever the body, and so does 404 (the form was
    // already deleted elsewhere). The form closes and its row goes, without a message or a reload.
    void deleteCountsAsDone_data() {
        // The reply is the data column itself, so one test body covers an empty 204, an object, a
        // body that isn't JSON, and a 404.
        QTest::addColumn<FakeServer::Reply>("reply");
        QTest::newRow("204") << FakeServer::Reply::raw("", 204);
        QTest::newRow("object") << FakeServer::Reply::json("{}");
        QTest::newRow("unreadable body") << FakeServer::Reply::raw("<html>deleted</html>");
        QTest::newRow("already gone")
            << FakeServer::Reply::json(QJsonObject{{"detail", "Not found."}}, 404);
    }
    void deleteCountsAsDone() {
        QFETCH(FakeServer::Reply, reply);
        FormsPeer peer;
        peer.addForm("f1", "Survey");
        peer.addForm("f2", "Poll");
        auto window = showWindow();
        window->refresh("f2");
        settle(*window);
        // The peer handles the request first, and its own answer is dropped in favour of the
        // row's. So the form is really gone from the peer whatever the client is told, the 404
        // included. The handler holds reply by reference; reply is declared before the peer and
        // therefore outlives it.
        peer.server.on("DELETE", "/api/forms/f2", [&](const FakeServer::Request& request) {
            peer.serve(request);
            return reply;
        });
        peer.server.clearRequests();

        answerBox(QMessageBox::Yes);
        click(*window, "deleteButton");
        QCOMPARE(documentOf(*window).id(), QString());
        QCOMPARE(editorStackIndex(*window), 0);
        QCOMPARE(sent(peer.server), QStringList({"DELETE /api/forms/f2"}));
        QCOMPARE(window->findChild<QListView*>("formList")->model()->rowCount(), 1);
        QCOMPARE(listText(*window, 0), QString("Survey\n0 responses"));
        QVERIFY(!window->isWindowModified());
    }

    // Deleting a form while it is being saved would race the save: Delete is off and says why,
    // the Delete key on its row asks nothing, and once the save has answered Delete works.
    void deleteWaitsForTheSave() {
        FormsPeer peer;
        peer.addForm("f1", "Survey");
        peer.addForm("f2", "Poll");
        auto window = showWindow();
        window->refresh("f2");
        settle(*window);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // An unsaved edit gives the save something to send; its title is looked for in the peer
        // once the save has answered.
        window->findChild<QLineEdit*>("titleEdit")->setText("Poll, edited");
        auto* remove = child<QPushButton>(window.get(), "deleteButton");
        QVERIFY(remove->isEnabled());
        QCOMPARE(remove->toolTip(), QString());

        // A bare mouseClick() instead of the click() used elsewhere: the checks right after it
        // need the state while the save is still under way, with the reply not yet handled.
        QTest::mouseClick(child<QPushButton>(window.get(), "saveButton"), Qt::LeftButton);
        QVERIFY(!remove->isEnabled());
        QCOMPARE(remove->toolTip(), QString("Wait until the save has finished"));
        // A question here would find no answer waiting and fail the test.
        auto* list = window->findChild<QListView*>("formList");
        // The key is a second way to delete that doesn't go through the disabled button, so it
        // needs a check of its own.
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Delete);
        settle(*window);
        QCOMPARE(countRequests(peer.server, "PUT", "/api/forms/f2"), 1);
        // Counted after settle(), so this also shows that the key press was dropped and not merely
        // put off until the save had answered.
        QCOMPARE(countRequests(peer.server, "DELETE", "/api/forms/f2"), 0);
        QCOMPARE(peer.form("f2").value("title").toString(), QString("Poll, edited"));
        QVERIFY(remove->isEnabled());
        QCOMPARE(remove->toolTip(), QString());

        answerBox(QMessageBox::Yes);
        click(*window, "deleteButton");
        QCOMPARE(countRequests(peer.server, "DELETE", "/api/forms/f2"), 1);
        QVERIFY(!peer.hasForm("f2"));
        QCOMPARE(documentOf(*window).id(), QString());
    }

    // Saving the copy failed: the copy, empty but for its title, is taken back with one DELETE;
    // when that fails too, the message says what was left.
    void duplicateHalfFailure_data() {
        // An empty removal leaves the DELETE to the peer, which takes the copy away; otherwise it
        // names the failure the DELETE answers with. listed is the number of rows afterwards: 1
        // for the source alone, 2 with the copy left behind.
        QTest::addColumn<QString>("removal");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("listed");
        QTest::newRow("copy removed")
            << QString() << "Couldn't duplicate the form.\nSomething broke." << 1;
        QTest::newRow("copy left") << "500"
                                   << "Couldn't duplicate the form. An empty copy named "
                                      "“Survey (copy)” was left.\nSomething broke."
                                   << 2;
    }
    void duplicateHalfFailure() {
        QFETCH(QString, removal);
        QFETCH(QString, message);
        QFETCH(int, listed);
        FormsPeer peer;
        peer.addForm("f1", "Survey", 0, kFields);
        auto window = showWindow();
        window->refresh("f1");
        settle(*window);
        // The PUT and the DELETE fail in different ways on purpose of the check: "Something
        // broke." belongs to "500 with detail", while a plain "500" reads differently. So in the
        // "copy left" row the message proves that the reason told is the PUT's, not the DELETE's.
        peer.server.on("PUT", "/api/forms/new1", failing("500 with detail"));
        if (!removal.isEmpty())
            peer.server.on("DELETE", "/api/forms/new1", failing(removal));

        SeenBox seen;
        answerBox(QMessageBox::Ok, &seen);
        click(*window, "duplicateButton");
        QCOMPARE(seen.text, message);
        // Exactly one attempt in both rows: a DELETE that fails is not tried again.
        QCOMPARE(countRequests(peer.server, "DELETE", "/api/forms/new1"), 1);
        QCOMPARE(peer.hasForm("new1"), listed == 2);
        QCOMPARE(window->findChild<QListView*>("formList")->model()->rowCount(), listed);
        QCOMPARE(documentOf(*window).id(), QString("f1"));
        QCOMPARE(window->findChild<QListView*>("formList")->currentIndex().row(), 0);
    }

    void copyLinkPutsTheLinkOnTheClipboard() {
        FormsPeer peer;
        peer.addForm("f1", "Survey", 0, {}, true);
        auto window = showWindow();
        window->refresh("f1");
        settle(*window);
        // The clipboard outlives a single test, so it is emptied first; a link left from before
        // can't make the comparison pass.
        QGuiApplication::clipboard()->clear();
        click(*window, "copyLinkButton");
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 peer.server.url() + "/forms/fill.html?t=tok-f1");
        // The clipboard is compared with the literal address above and with the field here, so the
        // two can't drift apart.
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 window->findChild<QLineEdit*>("shareLinkEdit")->text());
        QCOMPARE(window->findChild<QLabel*>("feedbackLabel")->text(), QString("Link copied"));
    }

    void failureIsTold_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        // Maps a failure kind, as failing() takes it, to the sentence the user reads. A kind used
        // in the actions below needs an entry here: value() gives an empty string for an unknown
        // one, and the expected message would end after its line break.
        const QHash<QString, QString> reasons = {
            {"no connection", "Can't reach the server. Check your connection."},
            {"500 with detail", "Something broke."},
            {"500", "The server answered with an error (500)."},
            {"garbage body", "The server sent a reply that can't be read."},
            {"timeout", "The server took too long to answer."}};
        // One request that can go wrong: the button that leads to it, the method and path to make
        // fail, the first line of the message, and the failure kinds to try.
        struct Action {
            const char* button;
            QByteArray method;
            QString path;
            QString what;
            QStringList kinds;
        };
        // Gives 5 + 3 + 2 + 4 = 14 rows. Duplicating appears twice because its POST and its PUT
        // can fail separately. keys() of a QHash comes in no fixed order, which does no harm, as
        // the rows are independent and named.
        const QList<Action> actions = {
            {"newFormButton", "POST", "/api/forms", "Couldn't create the form.", reasons.keys()},
            {"duplicateButton",
             "POST",
             "/api/forms",
             "Couldn't duplicate the form.",
             {"no connection", "500 with detail", "garbage body"}},
            {"duplicateButton",
             "PUT",
             "/api/forms/new1",
             "Couldn't duplicate the form.",
             {"500 with detail", "timeout"}},
            // A delete that answered 2xx did delete, whatever its body.
            {"deleteButton",
             "DELETE",
             "/api/forms/f1",
             "Couldn't delete the form.",
             {"no connection", "500 with detail", "500", "timeout"}},
        };
        for (const Action& action : actions) {
            for (const QString& kind : action.kinds) {
                // The method is part of the row name because "500 with detail" is tried for both
                // requests of duplicateButton. The expected message is two lines, for example
                // "Couldn't delete the form." and then "The server answered with an error (500)."
                QTest::addRow("%s %s %s", action.button, action.method.constData(),
                              qPrintable(kind))
                    << action.button << action.method << action.path << kind
                    << action.what + "\n" + reasons.value(kind);
            }
        }
    }
    void failureIsTold() {
        QFETCH(QString, button);
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QString, kind);
        QFETCH(QString, message);
        FormsPeer peer;
        peer.addForm("f1", "Survey", 0, kFields);
        auto window = showWindow();
        window->refresh("f1");
        settle(*window);
        // The unsaved edit is what makes New ask about dropping changes, and what must still be in
        // the editor after the failure.
        window->findChild<QLineEdit*>("titleEdit")->setText("Survey, edited");
        // Just this one method and path fails. In the PUT rows the POST still succeeds, so the
        // failure comes after the copy has been made.
        peer.server.on(method, path, failing(kind));

        // A service that can't be reached is told in the feedback line, not by a box per click.
        const bool unreachable = kind == "no connection" || kind == "timeout";
        // Answers are queued in the order the boxes appear: first the question that Delete or New
        // asks, then the error box. Duplicate asks nothing, so it gets the second one at most.
        SeenBox seen;
        if (button == "deleteButton")
            answerBox(QMessageBox::Yes);
        // Even edits the user chose to drop stay while no new form could replace them.
        if (button == "newFormButton")
            answerBox(QMessageBox::Discard);
        if (!unreachable)
            answerBox(QMessageBox::Ok, &seen);
        click(*window, qPrintable(button));

        if (unreachable) {
            // The question's answer, if there was one, has been used up. No Ok was queued for
            // these kinds, so an error box would have found no answer.
            QVERIFY(!modalAnswersPending());
            // section() keeps the first line of the expected message, such as "Couldn't create the
            // form."; both unreachable kinds share the sentence that follows it.
            QCOMPARE(window->findChild<QLabel*>("feedbackLabel")->text(),
                     message.section('\n', 0, 0) +
                         " The service can't be reached; check your connection and try again.");
        } else {
            QVERIFY(seen.shown);
            QCOMPARE(seen.title, QString("Vellora"));
            QCOMPARE(seen.text, message);
        }
        // The open form and its edits stay.
        QCOMPARE(documentOf(*window).id(), QString("f1"));
        QCOMPARE(editorStackIndex(*window), 1);
        QCOMPARE(window->findChild<QLineEdit*>("titleEdit")->text(), QString("Survey, edited"));
        QCOMPARE(rowCount(*window), 2);
        // The edit is still unsaved and Save still works, so the user can go on as if the button
        // had not been pressed.
        QVERIFY(window->isWindowModified());
        QVERIFY(child<QPushButton>(window.get(), "saveButton")->isEnabled());
    }

    void createWithoutIdStops() {
        FormsPeer peer;
        peer.addForm("f1", "Survey");
        auto window = showWindow();
        window->refresh("f1");
        settle(*window);
        // A success status and valid JSON, but no id: the client has to look at the record itself,
        // since neither the status nor the parsing gives the problem away.
        peer.server.on("POST", "/api/forms", FakeServer::Reply::json(R"({"title":"x"})", 201));

        SeenBox duplicated;
        answerBox(QMessageBox::Ok, &duplicated);
        click(*window, "duplicateButton");
        // The same text as for a body that can't be parsed: a record without an id counts as
        // unreadable.
        QCOMPARE(duplicated.text, QString("Couldn't duplicate the form.\nThe server sent a reply "
                                          "that can't be read."));
        // A second SeenBox, so the text of the first box can't satisfy the check on this one.
        // Nothing was edited, so New asks no question first and a single answer is enough.
        SeenBox created;
        answerBox(QMessageBox::Ok, &created);
        click(*window, "newFormButton");
        QVERIFY(created.text.startsWith("Couldn't create the form.\n"));

        // No PUT to an empty id, and nothing else was opened.
        for (const auto& request : peer.server.requests())
            QVERIFY(request.method != "PUT");
        QCOMPARE(documentOf(*window).id(), QString("f1"));
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the generated moc file has to be included
// after it, under this file's own name.
WORKSPACE_TEST(FormActionsTest)
#include "tst_formactions.moc"
