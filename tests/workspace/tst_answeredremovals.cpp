// A save that would drop questions with answers asks first; Cancel sends nothing and keeps the
// edit, which undo can still take back.
#include "workspacefixture.h"

#include "modalanswers.h"

#include "service/session.h"

#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Row numbers in the tests count from 0 in this order, so row 1 is Age. Each question is spelled
// out with all its members because the undo check compares this array with what fieldsOf() gives.
const QJsonArray kFields = QJsonDocument::fromJson(R"([
    {"id":"q1","type":"short_text","label":"Name","required":false,"options":[]},
    {"id":"q2","type":"number","label":"Age","required":false,"options":[]},
    {"id":"q3","type":"short_text","label":"","required":false,"options":[]}])")
                               .array();

// Two responses: both answer Age, one answers the question without a text.
const QByteArray kResponses = R"({"responses":[
    {"at":"2026-01-02T10:00:00Z","answers":{"q1":"Ann","q2":34,"q3":"yes"}},
    {"at":"2026-01-03T10:00:00Z","answers":{"q2":51,"q3":""}}]})";

// The row is the position at the time of the click; rows below a removed one move up.
void removeRow(MainWindow& window, int row) {
    QTest::mouseClick(rowChild<QPushButton>(window, row, "removeButton"), Qt::LeftButton);
}

} // namespace

// Each test runs a window against its own FormsPeer and judges a save by the requests that
// arrived. The responses path needs a route in each test, because the peer alone answers it with
// 404.
class AnsweredRemovalsTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test and each data row, so a token changed by one does not reach the next.
    void init() { Session::token = QStringLiteral("stored-token"); }
    // An answer still waiting means that a box the test expected never showed up.
    void cleanup() { QVERIFY(!modalAnswersPending()); }

    void removingAnsweredQuestionsAsks_data() {
        QTest::addColumn<QList<int>>("removedRows");
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("question");
        const QString age = "“Age” has 2 answers. Saving removes the question and its answers "
                            "stop showing. Save anyway?";
        // Row 1 is Age, answered 34 and 51, hence the 2 answers in the text.
        QTest::newRow("save") << QList<int>{1} << true << age;
        QTest::newRow("cancel") << QList<int>{1} << false << age;
        // An unanswered question among them is not named; a question without a text goes by
        // its type's name.
        QTest::newRow("several") << QList<int>{2, 1, 0} << false
                                 << "You removed questions that have answers:\n“Name” has 1 "
                                    "answer.\n“Age” has 2 answers.\n“Short answer” has 1 answer.\n"
                                    "Saving removes them and their answers stop showing. Save "
                                    "anyway?";
    }
    // Removes the rows, saves and compares the text of the box, then follows the branch for its
    // answer: the stored fields after Save, or the kept edit and its undo after Cancel.
    void removingAnsweredQuestionsAsks() {
        QFETCH(QList<int>, removedRows);
        QFETCH(bool, save);
        QFETCH(QString, question);
        FormsPeer peer;
        peer.addForm("f1", "Survey", 2, kFields);
        peer.server.on("GET", "/api/forms/f1/responses",
                       FakeServer::Reply::raw(kResponses, 200, "application/json"));
        auto window = showWindow();
        window->refresh("f1");
        settle(*window);
        for (int row : removedRows)
            removeRow(*window, row);
        // Taken before the save, as the measure for both outcomes: what the peer must store, or
        // what the editor must still hold.
        const QJsonArray edited = fieldsOf(*window);
        // Drops the requests made while loading, so the counts below cover the save alone.
        peer.server.clearRequests();

        SeenBox seen;
        // Set up before the click, so that the answer is already waiting when the box appears.
        answerBox(save ? QMessageBox::Save : QMessageBox::Cancel, &seen);
        click(*window, "saveButton");
        QCOMPARE(seen.text, question);
        // The answers are fetched before the question is asked, so this request is made even when
        // the user cancels.
        QCOMPARE(countRequests(peer.server, "GET", "/api/forms/f1/responses"), 1);
        QCOMPARE(countRequests(peer.server, "PUT", "/api/forms/f1"), save ? 1 : 0);
        if (save) {
            // The peer replaces its fields with those of the PUT, so this shows what was really
            // sent.
            QCOMPARE(peer.form("f1").value("fields").toArray(), edited);
            QVERIFY(!window->isWindowModified());
            return;
        }
        // The edit stays, unsent, and undo still brings the questions back.
        QCOMPARE(fieldsOf(*window), edited);
        QVERIFY(window->isWindowModified());
        QCOMPARE(window->findChild<QLabel*>("feedbackLabel")->text(),
                 QString("Not saved. Your edits are kept."));
        // Qt delivers shortcuts to the active window, so the undo keys would have no effect
        // without this wait.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // Each removal is an undo step of its own: the "several" row needs three, the "cancel" row
        // one.
        for (int i = 0; i < removedRows.size(); ++i)
            QTest::keySequence(window.get(), QKeySequence::Undo);
        QCOMPARE(fieldsOf(*window), kFields);
        QVERIFY(!window->isWindowModified());
        // Back as the service holds it: "Not saved" no longer holds.
        QCOMPARE(window->findChild<QLabel*>("feedbackLabel")->text(), QString());
    }

    // Asked once: a later save of the same removal (an edit since, a retry) goes through.
    void askedOncePerRemoval() {
        FormsPeer peer;
        peer.addForm("f1", "Survey", 2, kFields);
        peer.server.on("GET", "/api/forms/f1/responses",
                       FakeServer::Reply::raw(kResponses, 200, "application/json"));
        // The failing PUT leaves the removal unsaved, so the second click is a retry of the same
        // save.
        peer.server.on("PUT", "/api/forms/f1", failing("500 with detail"));
        auto window = showWindow();
        window->refresh("f1");
        settle(*window);
        removeRow(*window, 1);
        answerBox(QMessageBox::Save);
        click(*window, "saveButton");
        QCOMPARE(countRequests(peer.server, "PUT", "/api/forms/f1"), 1);
        // No answer is queued this time. A second box would stay open until the modal watchdog
        // fails the test.
        click(*window, "saveButton");
        QCOMPARE(countRequests(peer.server, "PUT", "/api/forms/f1"), 2);
        // Requests are not cleared in this test, so one fetch in total means that the retry did
        // not count the answers again.
        QCOMPARE(countRequests(peer.server, "GET", "/api/forms/f1/responses"), 1);
    }

    // No question asked: no responses, nothing removed, or the removed ones unanswered.
    void nothingToAsk_data() {
        QTest::addColumn<int>("responses");
        QTest::addColumn<int>("removedRow");
        QTest::addColumn<int>("fetches");
        // With a response count of 0 there is nothing to count, so even a removal saves without a
        // fetch.
        QTest::newRow("no responses") << 0 << 1 << 0;
        // -1 stands for no removal; the test renames the form instead, to have something to save.
        QTest::newRow("nothing removed") << 2 << -1 << 0;
        // Name is removed from a form with 2 responses, so the answers must be fetched to learn
        // that none of them is for q1.
        QTest::newRow("unanswered") << 2 << 0 << 1;
    }
    void nothingToAsk() {
        QFETCH(int, responses);
        QFETCH(int, removedRow);
        QFETCH(int, fetches);
        FormsPeer peer;
        peer.addForm("f1", "Survey", responses, kFields);
        // The one answer is for q2, which none of the rows removes.
        peer.server.on("GET", "/api/forms/f1/responses",
                       FakeServer::Reply::raw(R"({"responses":[{"answers":{"q2":3}}]})", 200,
                                              "application/json"));
        auto window = showWindow();
        window->refresh("f1");
        settle(*window);
        if (removedRow >= 0)
            removeRow(*window, removedRow);
        else
            window->findChild<QLineEdit*>("titleEdit")->setText("Survey, renamed");
        click(*window, "saveButton");
        // No box is answered here, so the fetch count is what tells the rows apart: 0, 0 and 1.
        QCOMPARE(countRequests(peer.server, "GET", "/api/forms/f1/responses"), fetches);
        QCOMPARE(countRequests(peer.server, "PUT", "/api/forms/f1"), 1);
        QVERIFY(!window->isWindowModified());
    }

    // The answers could not be counted: the question is asked for the form as a whole.
    void uncountedAnswersAskForTheForm() {
        FormsPeer peer;
        // The 7 reaches the question from the form's response count, as the responses themselves
        // can't be fetched.
        peer.addForm("f1", "Survey", 7, kFields);
        peer.server.on("GET", "/api/forms/f1/responses", failing("500 with detail"));
        auto window = showWindow();
        window->refresh("f1");
        settle(*window);
        removeRow(*window, 1);
        SeenBox seen;
        answerBox(QMessageBox::Cancel, &seen);
        click(*window, "saveButton");
        QCOMPARE(seen.text, QString("The removed questions may have answers: this form has 7 "
                                    "responses. Saving removes the questions and their answers "
                                    "stop showing. Save anyway?"));
        // A failed count must not let the save through unasked: after Cancel nothing is sent and
        // the edit stays.
        QCOMPARE(countRequests(peer.server, "PUT", "/api/forms/f1"), 0);
        QVERIFY(window->isWindowModified());
    }
};

WORKSPACE_TEST(AnsweredRemovalsTest)
#include "tst_answeredremovals.moc"
