// Each action's requests, in order, on the sign-in's one kept connection: nothing fetched again
// that a reply already held.
#include "workspacefixture.h"

#include "modalanswers.h"

#include "service/serviceconnection.h"
#include "service/session.h"

#include <QJsonDocument>
#include <QLineEdit>
#include <QListView>
#include <QStringList>

namespace {

// One required question for every form here; the duplicate case later counts on there being
// exactly one.
const QJsonArray kFields = QJsonDocument::fromJson(R"([
    {"id":"q1","type":"choice","label":"Colour","required":true,"options":["Red","Blue"]}])")
                               .array();

// Keeps only method and path, in the order the peer holds the requests, so bodies and headers play
// no part in the comparisons.
QStringList described(const QList<FakeServer::Request>& requests) {
    QStringList lines;
    for (const FakeServer::Request& request : requests)
        lines << QString::fromLatin1(request.method) + QLatin1Char(' ') + request.path;
    return lines;
}

} // namespace

class RoundTripsTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        Session::token = QStringLiteral("stored-token");
        // Each window a new sign-in: its connections are its own.
        ServiceConnection::reset();
    }
    // Fails a test whose queued answer was never used, such as the delete case if no question came
    // up.
    void cleanup() { QVERIFY(!modalAnswersPending()); }

    void startAsksForTheListAndTheAccountOnce() {
        FormsPeer peer;
        peer.server.on("GET", "/api/me",
                       FakeServer::Reply::json(R"({"user":{"email":"ann@example.test"}})"));
        peer.addForm("f1", "Survey", 0, kFields);
        auto window = showWindow();
        QStringList sent = described(peer.server.requests());
        // Either request may arrive first, so the order is made fixed: "/api/forms" sorts before
        // "/api/me".
        sent.sort();
        // Side by side, and the account once for the header and the drafts alike.
        QCOMPARE(sent, QStringList({"GET /api/forms", "GET /api/me"}));
        window->refresh("f1");
        settle(*window);
        // The requests were not cleared after the start, so the one counted is the start's own:
        // opening a form must add none.
        QCOMPARE(peer.server.requestsTo("GET", "/api/me").size(), 1);
    }

    // Each row lists the complete traffic of its action. Only duplicate needs two calls, because
    // the PUT's path uses the id new1 that the POST's reply gives.
    void eachActionItsRequests_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("requests");
        QTest::newRow("open") << "open" << QStringList{"GET /api/forms/f2"};
        QTest::newRow("save") << "save" << QStringList{"PUT /api/forms/f1"};
        QTest::newRow("publish") << "publish" << QStringList{"PUT /api/forms/f1"};
        QTest::newRow("new") << "new" << QStringList{"POST /api/forms"};
        QTest::newRow("duplicate")
            << "duplicate" << QStringList{"POST /api/forms", "PUT /api/forms/new1"};
        QTest::newRow("delete") << "delete" << QStringList{"DELETE /api/forms/f1"};
    }
    void eachActionItsRequests() {
        QFETCH(QString, action);
        QFETCH(QStringList, requests);
        FormsPeer peer;
        peer.server.on("GET", "/api/me",
                       FakeServer::Reply::json(R"({"user":{"email":"ann@example.test"}})"));
        peer.addForm("f1", "Survey", 0, kFields);
        peer.addForm("f2", "Poll", 0, kFields);
        auto window = showWindow();
        window->refresh("f1");
        settle(*window);
        // Taken once f1 is open and settled, so that the start's and the opening's traffic stays
        // out of what is compared below.
        const int connections = peer.server.connectionCount();
        peer.server.clearRequests();

        auto* title = child<QLineEdit>(window.get(), "titleEdit");
        if (action == "open") {
            window->openForm("f2");
        } else if (action == "save") {
            QTest::keyClicks(title, " (edited)");
            window->save(-1);
        } else if (action == "publish") {
            window->doPublishToggle();
        } else if (action == "new") {
            window->doNew();
        } else if (action == "duplicate") {
            window->doDuplicate();
        } else {
            // Queued before the call, so the answer is ready when deleting asks for confirmation.
            answerBox(QMessageBox::Yes);
            window->doDelete();
        }
        QVERIFY(settle(*window));
        // Joined into one string, a missing, extra or reordered request fails, and the message
        // shows both sequences whole.
        QCOMPARE(described(peer.server.requests()).join(" | "), requests.join(" | "));
        // On the connection the window already holds.
        QCOMPARE(peer.server.connectionCount(), connections);
        QVERIFY(!window->isWindowModified());

        // What the reply held shows without a fetch: the document, and the list's row.
        if (action == "save")
            QCOMPARE(listText(*window, 0), QString("Survey (edited)\n0 responses"));
        if (action == "new" || action == "duplicate") {
            QCOMPARE(documentOf(*window).id(), QString("new1"));
            // The row's text is the title, a line break, then the response count; section 0 is the
            // title alone.
            QCOMPARE(listText(*window, 0).section('\n', 0, 0),
                     action == "new" ? QString("Untitled form") : QString("Survey (copy)"));
        }
        // The sequence above had no GET for new1, so the copied question must be shown without
        // fetching the copy.
        if (action == "duplicate")
            QCOMPARE(documentOf(*window).questionCount(), 1);
        if (action == "publish")
            QVERIFY(documentOf(*window).isPublished());
        if (action == "delete") {
            QVERIFY(!documentOf(*window).isOpen());
            // Two forms were listed and f1 is gone, leaving f2; no list request went out, so the
            // row was removed locally.
            QCOMPARE(window->findChild<QListView*>("formList")->model()->rowCount(), 1);
        }
    }
};

WORKSPACE_TEST(RoundTripsTest)
#include "tst_roundtrips.moc"
