/*
 * Exercises ApiClient over real HTTP against a fake server on the local machine. A typical test
 * starts a FakeServer, makes it the service with becomeService(), sets its replies, runs a call
 * through resultOf() and then checks both the ApiResult and the requests the server recorded. The
 * client takes its token, its deadline and its base address from process-wide state (Session and
 * the TOVRANE_API variable), so init() puts these back before each test. A test that wants another
 * address has to set the variable after becomeService(), or the fake server's address would win.
 */
#include "callresult.h"
#include "fakeserver.h"
#include "service/apiclient.h"
#include "service/serviceconnection.h"
#include "service/session.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QStringList>
#include <QTest>

#include <functional>
#include <memory>

using Reply = FakeServer::Reply;
using Failure = ApiResult::Failure;
// Lets Qt Test carry the enum in a data column. The macro has to stand outside any namespace or
// class, and before the first addColumn<Failure>().
Q_DECLARE_METATYPE(ApiResult::Failure)

class TestApiClient : public QObject {
    Q_OBJECT

private slots:
    // Runs before each data row too, so a row never inherits the token, the short deadline or the
    // address of the one before. Tests that wait for a timeout lower the 30 seconds themselves.
    void init() {
        Session::token.clear();
        Session::transferTimeoutMs = 30000;
        qunsetenv("TOVRANE_API");
    }

    void apiBase_data() {
        QTest::addColumn<QByteArray>("env");
        // Says whether the variable is set at all; an empty QByteArray alone would not tell
        // "unset" from "set to nothing".
        QTest::addColumn<bool>("set");
        QTest::addColumn<QString>("base");
        QTest::newRow("unset") << QByteArray() << false << "https://forms.tovrane.example";
        QTest::newRow("plain") << QByteArray("http://127.0.0.1:9") << true << "http://127.0.0.1:9";
        QTest::newRow("one slash dropped") << QByteArray("http://h:1/") << true << "http://h:1";
        QTest::newRow("only one of two") << QByteArray("http://h:1//") << true << "http://h:1/";
    }
    void apiBase() {
        QFETCH(QByteArray, env);
        QFETCH(bool, set);
        QFETCH(QString, base);
        if (set)
            qputenv("TOVRANE_API", env);
        QCOMPARE(Session::apiBase(), base);
        QCOMPARE(ApiClient().shareUrl("abc"), base + "/forms/fill.html?t=abc");
    }

    void authorizationOnlyWithToken() {
        FakeServer server;
        server.becomeService();
        server.on("GET", "/api/forms", Reply::json(R"({"forms":[]})"));
        ApiClient api;
        QVERIFY(resultOf(api.listForms()).ok());
        // The same ApiClient is used before and after, so the token has to be read when a call is
        // made and not when the client is built.
        Session::token = QStringLiteral("tök");
        QVERIFY(resultOf(api.listForms()).ok());
        QCOMPARE(server.requests().size(), 2);
        QVERIFY(!server.requests()[0].hasHeader("Authorization"));
        // The token goes out as UTF-8, where ö is the two bytes c3 b6. The k can follow directly
        // because it isn't a hex digit and so ends the escape.
        QCOMPARE(server.requests()[1].header("Authorization"), QByteArray("Bearer t\xc3\xb6k"));
    }

    // Every operation: method, path, body keys and content type.
    void operations() {
        FakeServer server;
        server.becomeService();
        // One reply serves every path, as this test looks at the requests and ignores the results.
        server.otherwise([](const FakeServer::Request&) { return Reply::json(R"({"id":"n"})"); });
        ApiClient api;
        const QJsonArray fields{QJsonObject{{"id", "q1"}}};
        resultOf(api.me());
        resultOf(api.listForms());
        resultOf(api.getForm("f1"));
        resultOf(api.createForm("T"));
        // The last argument decides about "published": -1 leaves the key out, 1 sends true, and 0
        // sends false. The 7 further down shows that any other number counts as false, too.
        resultOf(api.saveForm("f1", "T", "D", fields, -1));
        resultOf(api.saveForm("f1", "T", "D", fields, 1));
        resultOf(api.saveForm("f1", "T", "D", fields, 0));
        resultOf(api.saveForm("f1", "T", "D", fields, 7));
        resultOf(api.deleteForm("f1"));
        resultOf(api.responses("f1"));

        const QList<FakeServer::Request>& r = server.requests();
        QCOMPARE(r.size(), 10);
        // Paired with the calls above by position, so a call added there needs its entry here at
        // the same place. Entries 4 to 7 are the four saves.
        const QList<QPair<QByteArray, QString>> expected = {
            {"GET", "/api/me"},          {"GET", "/api/forms"},
            {"GET", "/api/forms/f1"},    {"POST", "/api/forms"},
            {"PUT", "/api/forms/f1"},    {"PUT", "/api/forms/f1"},
            {"PUT", "/api/forms/f1"},    {"PUT", "/api/forms/f1"},
            {"DELETE", "/api/forms/f1"}, {"GET", "/api/forms/f1/responses"}};
        for (int i = 0; i < expected.size(); ++i) {
            QCOMPARE(r[i].method, expected[i].first);
            QCOMPARE(r[i].path, expected[i].second);
            // Requests without a body must not announce a content type either; both checks below
            // follow from this one flag.
            const bool hasBody = r[i].method == "POST" || r[i].method == "PUT";
            QCOMPARE(r[i].hasHeader("Content-Type"), hasBody);
            QCOMPARE(r[i].body.isEmpty(), !hasBody);
            if (hasBody) {
                QCOMPARE(r[i].header("Content-Type"), QByteArray("application/json"));
                // Compact JSON: a long form's body carries no indentation.
                QCOMPARE(r[i].body, QJsonDocument(r[i].json()).toJson(QJsonDocument::Compact));
            }
        }
        QCOMPARE(r[3].json(), (QJsonObject{{"title", "T"}}));
        // What a save with -1 sends: exactly these three keys. The comparison is of whole objects,
        // so an extra "published" would fail it.
        const QJsonObject plain{{"title", "T"}, {"description", "D"}, {"fields", fields}};
        QCOMPARE(r[4].json(), plain);
        QJsonObject publish = plain;
        publish.insert("published", true);
        QCOMPARE(r[5].json(), publish);
        // insert() replaces the value already there, so the same object now describes the bodies
        // for 0 and for 7.
        publish.insert("published", false);
        QCOMPARE(r[6].json(), publish);
        QCOMPARE(r[7].json(), publish);
    }

    // The columns give the reply and what must come of it. The status stays 0 when no HTTP answer
    // arrived, and the detail is empty unless the body is JSON with a "detail" text.
    void outcomes_data() {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<Failure>("failure");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<int>("formCount");
        QTest::newRow("success") << Reply::json(R"({"forms":[{"id":"a"}]})") << Failure::None << 200
                                 << "" << 1;
        QTest::newRow("error with detail")
            << Reply::json(R"({"detail":"Boom."})", 500) << Failure::Http << 500 << "Boom." << 0;
        QTest::newRow("expired sign-in") << Reply::json(R"({"detail":"Not signed in."})", 401)
                                         << Failure::Http << 401 << "Not signed in." << 0;
        // The lower edge: 400 already counts as an error.
        QTest::newRow("lowest error status") << Reply::json(R"({"detail":"Bad title."})", 400)
                                             << Failure::Http << 400 << "Bad title." << 0;
        // The body can't be parsed, but the error status decides: the result is Http and not
        // BadReply. No detail can be read from it, yet outcomes() still wants a reason to show.
        QTest::newRow("error page")
            << Reply::raw("<html>oops</html>", 502) << Failure::Http << 502 << "" << 0;
        // Valid JSON, but the client works with objects, so an array at the top is a bad reply.
        QTest::newRow("array body") << Reply::json("[1,2]") << Failure::BadReply << 200 << "" << 0;
        QTest::newRow("garbage body")
            << Reply::raw("not json") << Failure::BadReply << 200 << "" << 0;
        QTest::newRow("empty body") << Reply::raw("") << Failure::BadReply << 200 << "" << 0;
        // The client checks for an object and not for what is in it. Reading "forms" as an array
        // then gives an empty one, hence a count of 0 with no failure.
        QTest::newRow("forms not an array")
            << Reply::json(R"({"forms":{"a":1}})") << Failure::None << 200 << "" << 0;
        QTest::newRow("connection closed") << Reply::close() << Failure::Network << 0 << "" << 0;
        QTest::newRow("no answer") << Reply::never() << Failure::Timeout << 0 << "" << 0;
    }
    void outcomes() {
        QFETCH(Reply, reply);
        QFETCH(Failure, failure);
        QFETCH(int, status);
        QFETCH(QString, detail);
        QFETCH(int, formCount);
        FakeServer server;
        server.becomeService();
        server.on("GET", "/api/forms", reply);
        // Lowered before the call is made, so that the row that is never answered ends quickly.
        Session::transferTimeoutMs = 300;
        const ApiResult result = resultOf(ApiClient().listForms());
        QCOMPARE(result.failure, failure);
        QCOMPARE(result.ok(), failure == Failure::None);
        QCOMPARE(result.status, status);
        QCOMPARE(result.unauthorized(), status == 401);
        QCOMPARE(result.detail(), detail);
        QCOMPARE(result.body.value("forms").toArray().size(), formCount);
        // The reason is empty exactly when the call succeeded, so a caller with a failure in hand
        // has something to show for it.
        QCOMPARE(result.reason().isEmpty(), result.ok());
        if (!detail.isEmpty())
            QCOMPARE(result.reason(), detail);
    }

    // Only a deletion may succeed without a JSON object; every other call's empty or unreadable
    // success is a bad reply (an empty form fetched or saved could wipe a stored one).
    void replyShapes_data() {
        QTest::addColumn<QString>("call");
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<Failure>("failure");
        // The replies shared by the rows below. The array comes with status 201, so what makes it
        // fail is its shape and not its status.
        const Reply object = Reply::json(R"({"id":"n"})");
        const Reply noContent = Reply::raw("", 204);
        const Reply empty = Reply::raw("", 200);
        const Reply garbage = Reply::raw("<html>ok</html>");
        const Reply array = Reply::json("[1]", 201);
        // These names are keys of the table of calls in replyShapes(). Five calls with five
        // replies each make 25 rows.
        const QStringList objectCalls{"me", "list", "get", "create", "save"};
        for (const QString& call : objectCalls) {
            const QByteArray name = call.toLatin1();
            QTest::newRow(name + " object") << call << object << Failure::None;
            QTest::newRow(name + " 204") << call << noContent << Failure::BadReply;
            QTest::newRow(name + " empty 200") << call << empty << Failure::BadReply;
            QTest::newRow(name + " garbage") << call << garbage << Failure::BadReply;
            QTest::newRow(name + " array") << call << array << Failure::BadReply;
        }
        // A deletion has nothing to read from its reply, so a success status is enough, whatever
        // the body holds.
        QTest::newRow("delete object") << "delete" << object << Failure::None;
        QTest::newRow("delete 204") << "delete" << noContent << Failure::None;
        QTest::newRow("delete empty 200") << "delete" << empty << Failure::None;
        QTest::newRow("delete garbage") << "delete" << garbage << Failure::None;
        // A 404 means the form is gone, which is what the deletion was for, so it counts as done.
        QTest::newRow("delete already gone")
            << "delete" << Reply::json(R"({"detail":"Not found."})", 404) << Failure::None;
        // Other error statuses still fail. A 403 or a 400 means the form may well be there, and
        // the empty body that is fine with a 200 doesn't excuse a 400.
        QTest::newRow("delete refused")
            << "delete" << Reply::json(R"({"detail":"No."})", 403) << Failure::Http;
        QTest::newRow("delete 400") << "delete" << Reply::raw("", 400) << Failure::Http;
        // The responses list is read by its caller from the bytes.
        QTest::newRow("responses garbage") << "responses" << garbage << Failure::None;
        // Leaving the body to the caller doesn't extend to the status: an error is still reported,
        // even with a readable object.
        QTest::newRow("responses 404") << "responses" << Reply::json("{}", 404) << Failure::Http;
    }
    void replyShapes() {
        QFETCH(QString, call);
        QFETCH(Reply, reply);
        QFETCH(Failure, failure);
        FakeServer server;
        server.becomeService();
        server.otherwise([reply](const FakeServer::Request&) { return reply; });
        ApiClient api;
        // Maps the names in the table to the calls. The lambdas refer to api and send nothing
        // until one is invoked, so a row makes just its own request.
        const QHash<QString, std::function<ApiResult()>> calls{
            {"me", [&] { return resultOf(api.me()); }},
            {"list", [&] { return resultOf(api.listForms()); }},
            {"get", [&] { return resultOf(api.getForm("f")); }},
            {"create", [&] { return resultOf(api.createForm("T")); }},
            {"save", [&] { return resultOf(api.saveForm("f", "T", "", {}, -1)); }},
            {"delete", [&] { return resultOf(api.deleteForm("f")); }},
            {"responses", [&] { return resultOf(api.responses("f")); }},
        };
        const ApiResult result = calls.value(call)();
        QCOMPARE(result.failure, failure);
        // A bad reply or an error must not make the client try again on its own.
        QCOMPARE(server.requests().size(), 1);
    }

    void unreachable() {
        // A port that nothing listens on any more.
        QTcpServer probe;
        // Port 0 lets the system pick a free one. Closing the probe leaves a number where a
        // connection is refused at once, with no need to wait for a deadline.
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        const quint16 port = probe.serverPort();
        probe.close();
        qputenv("TOVRANE_API", QByteArray("http://127.0.0.1:") + QByteArray::number(port));
        const ApiResult result = resultOf(ApiClient().getForm("x"));
        QCOMPARE(result.failure, Failure::Network);
        QVERIFY(result.body.isEmpty());
    }

    // Only a failure without any answer from the service is "unreachable": a 401 or a 500 is an
    // answer, and so is a reply that can't be read. Only a 412 is "changed elsewhere".
    void unreachableOnlyWithoutAnswer_data() {
        // Where the save goes: to the fake server, to a closed port, to a host name without an
        // address, or nowhere, because the id is one the client refuses.
        QTest::addColumn<QString>("target");
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<Failure>("failure");
        QTest::addColumn<bool>("unreachable");
        QTest::addColumn<bool>("changedElsewhere");
        // Fills the reply column for rows whose request never gets to the fake server.
        const Reply none;
        QTest::newRow("connection refused")
            << "closed port" << none << Failure::Network << true << false;
        QTest::newRow("host not found")
            << "unresolvable" << none << Failure::Network << true << false;
        QTest::newRow("timeout") << "fake" << Reply::never() << Failure::Timeout << true << false;
        QTest::newRow("closed without an answer")
            << "fake" << Reply::close() << Failure::Network << true << false;
        QTest::newRow("server error") << "fake" << Reply::json(R"({"detail":"Boom."})", 500)
                                      << Failure::Http << false << false;
        QTest::newRow("bad gateway page")
            << "fake" << Reply::raw("<html>502</html>", 502) << Failure::Http << false << false;
        QTest::newRow("expired sign-in")
            << "fake" << Reply::json(R"({"detail":"Not signed in."})", 401) << Failure::Http
            << false << false;
        // The row that sets changedElsewhere. The 409 below is also a conflict by its status, but
        // must not be mistaken for a newer revision.
        QTest::newRow("revision mismatch")
            << "fake" << Reply::json(R"({"detail":"Changed.","form":{}})", 412) << Failure::Http
            << false << true;
        QTest::newRow("conflict of another kind")
            << "fake" << Reply::json(R"({"detail":"No."})", 409) << Failure::Http << false << false;
        QTest::newRow("garbage") << "fake" << Reply::raw("nope") << Failure::BadReply << false
                                 << false;
        QTest::newRow("success") << "fake" << Reply::json(R"({"id":"f"})") << Failure::None << false
                                 << false;
        // Refused by the client itself, so it says nothing about the service and must not count as
        // unreachable.
        QTest::newRow("not sent") << "unsafe id" << none << Failure::Refused << false << false;
    }
    void unreachableOnlyWithoutAnswer() {
        QFETCH(QString, target);
        QFETCH(Reply, reply);
        QFETCH(Failure, failure);
        QFETCH(bool, unreachable);
        QFETCH(bool, changedElsewhere);
        FakeServer server;
        server.becomeService();
        server.on("PUT", "/api/forms/f", reply);
        Session::transferTimeoutMs = 300;
        // The changes of address below come after becomeService() and so replace the one it set.
        // For "fake" and "unsafe id" the address stays as it is.
        if (target == "closed port") {
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
            const quint16 port = probe.serverPort();
            probe.close();
            qputenv("TOVRANE_API", "http://127.0.0.1:" + QByteArray::number(port));
        } else if (target == "unresolvable") {
            // .invalid never resolves.
            qputenv("TOVRANE_API", "http://vellora-test.invalid");
        }
        // The id ".." is what makes the client refuse. The other targets use "f", which matches
        // the stub above.
        const ApiResult result = resultOf(ApiClient().saveForm(target == "unsafe id" ? ".." : "f",
                                                               "T", "", QJsonArray(), -1, "r1"));
        QCOMPARE(result.failure, failure);
        QCOMPARE(result.unreachable(), unreachable);
        QCOMPARE(result.changedElsewhere(), changedElsewhere);
    }

    void ifMatchOnlyWithRevision_data() {
        QTest::addColumn<QString>("revision");
        QTest::addColumn<QByteArray>("header"); // empty: no header at all
        QTest::newRow("no revision") << QString() << QByteArray();
        QTest::newRow("revision") << "17-a3f9" << QByteArray("17-a3f9");
        // The revision is passed on as it came: quotes are neither added, as the row above shows,
        // nor taken away.
        QTest::newRow("quoted, as an entity tag") << R"("x")" << QByteArray(R"("x")");
        // Sent as UTF-8, like the token: é becomes the bytes c3 a9.
        QTest::newRow("not ASCII") << "rév" << QByteArray("r\xc3\xa9v");
    }
    void ifMatchOnlyWithRevision() {
        QFETCH(QString, revision);
        QFETCH(QByteArray, header);
        FakeServer server;
        server.becomeService();
        server.otherwise([](const FakeServer::Request&) { return Reply::json(R"({"id":"f"})"); });
        ApiClient api;
        // Two saves, one that leaves the published state alone and one that sets it, because the
        // revision has to go along with both.
        QVERIFY(resultOf(api.saveForm("f", "T", "D", QJsonArray(), -1, revision)).ok());
        QVERIFY(resultOf(api.saveForm("f", "T", "D", QJsonArray(), 1, revision)).ok());
        // Nothing else carries it.
        resultOf(api.getForm("f"));
        resultOf(api.createForm("T"));
        resultOf(api.deleteForm("f"));
        const QList<FakeServer::Request>& requests = server.requests();
        QCOMPARE(requests.size(), 5);
        for (int i = 0; i < requests.size(); ++i) {
            // Requests 0 and 1 are the saves; 2 to 4 are the fetch, the creation and the deletion.
            // Without a revision the header has to be absent, not present and empty.
            const bool expected = i < 2 && !header.isEmpty();
            QCOMPARE(requests[i].hasHeader("If-Match"), expected);
            if (expected)
                QCOMPARE(requests[i].header("If-Match"), header);
        }
        QCOMPARE(requests[0].json().value("title").toString(), QString("T"));
    }

    // A line break would end the header and start another one.
    void revisionWithLineBreakIsNeverSent() {
        FakeServer server;
        server.becomeService();
        ApiClient api;
        // A carriage return and a line feed are tried separately, since each must be refused
        // without the other. The whole save fails; it isn't sent with the revision left out, which
        // would overwrite without the check.
        QCOMPARE(resultOf(api.saveForm("f", "T", "", {}, -1, "r1\rX-Evil: 1")).failure,
                 Failure::Refused);
        QCOMPARE(resultOf(api.saveForm("f", "T", "", {}, -1, "r1\nX")).failure, Failure::Refused);
        QVERIFY(server.requests().isEmpty());
    }

    // A save based on an older revision: the service's current form comes back with the 412.
    void changedElsewhereKeepsCurrentForm() {
        FakeServer server;
        server.becomeService();
        server.on("PUT", "/api/forms/f",
                  Reply::json(R"({"detail":"The form changed since it was opened.",
                                  "form":{"id":"f","title":"Theirs","revision":"r2",
                                          "fields":[{"id":"q1","type":"short_text",
                                                     "label":"Name","required":true,
                                                     "options":[]}]}})",
                              412));
        const ApiResult result = resultOf(ApiClient().saveForm("f", "Mine", "", {}, -1, "r1"));
        // value(0) gives a default request when none arrived, so a missing request fails the
        // comparison and doesn't index past the end.
        QCOMPARE(server.requests().value(0).header("If-Match"), QByteArray("r1"));
        QVERIFY(!result.ok());
        QCOMPARE(result.failure, Failure::Http);
        QCOMPARE(result.status, 412);
        QVERIFY(result.changedElsewhere());
        QVERIFY(!result.unreachable());
        QCOMPARE(result.detail(), QString("The form changed since it was opened."));
        // The body stays readable although the call failed, so the caller can compare its own form
        // with the service's without another request.
        const QJsonObject form = result.body.value("form").toObject();
        QCOMPARE(form.value("title").toString(), QString("Theirs"));
        QCOMPARE(form.value("revision").toString(), QString("r2"));
        QCOMPARE(form.value("fields").toArray().size(), 1);
    }

    // Ids come from the service; whatever they hold, a request reaches exactly the form it names.
    void idsAreOnePathSegment_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("path");
        QTest::newRow("plain") << "abc123"
                               << "/api/forms/abc123";
        QTest::newRow("space") << "a b"
                               << "/api/forms/a%20b";
        QTest::newRow("hash") << "a#b"
                              << "/api/forms/a%23b";
        QTest::newRow("query") << "a?x=1"
                               << "/api/forms/a%3Fx%3D1";
        // With the slashes encoded, the dots are just part of a longer name. Left as they are, the
        // path would climb out of /api/forms.
        QTest::newRow("slash") << "../../x"
                               << "/api/forms/..%2F..%2Fx";
        // An id that already looks encoded is encoded once more: % becomes %25. Otherwise the
        // service would decode "%2E%2E" to ".." and see a different id.
        QTest::newRow("percent") << "%2E%2E"
                                 << "/api/forms/%252E%252E";
        QTest::newRow("unicode") << "é"
                                 << "/api/forms/%C3%A9";
    }
    // The expected paths are in encoded form, so the comparison is with the path as it was sent.
    // Deleting, fetching and reading responses are all tried, and the last adds its own segment
    // after the id.
    void idsAreOnePathSegment() {
        QFETCH(QString, id);
        QFETCH(QString, path);
        FakeServer server;
        server.becomeService();
        ApiClient api;
        resultOf(api.deleteForm(id));
        resultOf(api.getForm(id));
        resultOf(api.responses(id));
        QCOMPARE(server.requests().size(), 3);
        QCOMPARE(server.requests()[0].method, QByteArray("DELETE"));
        QCOMPARE(server.requests()[0].path, path);
        QCOMPARE(server.requests()[1].path, path);
        QCOMPARE(server.requests()[2].path, path + "/responses");
    }

    // Encoding can't help with these. Dots are unreserved characters, so "." and ".." keep their
    // meaning as path steps, and an empty id would leave the address of the whole collection.
    void unsafeIdsAreNeverSent_data() {
        QTest::addColumn<QString>("id");
        QTest::newRow("empty") << "";
        QTest::newRow("dot") << ".";
        QTest::newRow("dot dot") << "..";
    }
    void unsafeIdsAreNeverSent() {
        QFETCH(QString, id);
        FakeServer server;
        server.becomeService();
        ApiClient api;
        // The four calls that take an id. They have to be refused before anything is sent, which
        // the empty request list confirms.
        const QList<ApiResult> results = {resultOf(api.getForm(id)), resultOf(api.deleteForm(id)),
                                          resultOf(api.responses(id)),
                                          resultOf(api.saveForm(id, "T", "", QJsonArray(), -1))};
        for (const ApiResult& result : results)
            QCOMPARE(result.failure, Failure::Refused);
        QVERIFY(server.requests().isEmpty());
    }

    void shareUrlEncodesToken() {
        qputenv("TOVRANE_API", "http://h:1/");
        ApiClient api;
        QCOMPARE(api.shareUrl(""), QString("http://h:1/forms/fill.html?t="));
        // Left unencoded, the & would start another parameter and the # would cut the rest off as
        // a fragment, so the page would get just "a" as its token.
        QCOMPARE(api.shareUrl("a&b=c#d"), QString("http://h:1/forms/fill.html?t=a%26b%3Dc%23d"));
    }

    // A redirect never carries the token to another host.
    void noRedirectToAnotherOrigin() {
        // Two servers on ports of their own, which makes them different origins. Only the first is
        // the service.
        FakeServer server, elsewhere;
        server.becomeService();
        server.on("GET", "/api/forms", Reply::redirect(elsewhere.url() + "/api/forms"));
        // The other server would give a perfectly good answer, so a client that followed the
        // redirect would report success and fail the check below.
        elsewhere.on("GET", "/api/forms", Reply::json(R"({"forms":[]})"));
        Session::token = QStringLiteral("secret-token");
        const ApiResult result = resultOf(ApiClient().listForms());
        QVERIFY(!result.ok());
        QVERIFY(elsewhere.requests().isEmpty());
    }

    // Every call of one sign-in goes over one kept connection; another sign-in never reuses it.
    void oneConnectionPerSignIn() {
        FakeServer server;
        server.becomeService();
        server.otherwise(
            [](const FakeServer::Request&) { return Reply::json(R"({"id":"f","forms":[]})"); });
        ApiClient api;
        Session::token = QStringLiteral("first");
        QVERIFY(resultOf(api.listForms()).ok());
        QVERIFY(resultOf(api.me()).ok());
        QVERIFY(resultOf(api.saveForm("f", "T", "", {}, -1)).ok());
        QVERIFY(resultOf(api.getForm("f")).ok());
        // Four calls one after the other, a PUT among them, and still a single connection.
        QCOMPARE(server.connectionCount(), 1);

        // Changing the token is all it takes; no reset is called. The next request must come in on
        // connection 2 and carry the new token.
        Session::token = QStringLiteral("second");
        QVERIFY(resultOf(api.listForms()).ok());
        QCOMPARE(server.connectionCount(), 2);
        QCOMPARE(server.requests().last().connection, 2);
        QCOMPARE(server.requests().last().header("Authorization"), QByteArray("Bearer second"));
    }

    // The deadline is about silence: a reply that keeps arriving for longer is read whole, one
    // that stops is ended as out of reach.
    void deadlineIsSilenceNotLength_data() {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("unreachable"); // no status at all came
        // Spaces between the brackets are valid JSON, so the body can be stretched in time and
        // still parse as an empty list.
        const QByteArray forms = R"({"forms":[)" + QByteArray(200, ' ') + "]}";
        QTest::newRow("trickling for three deadlines")
            << Reply::trickle(forms, 10, 40) << true << false;
        QTest::newRow("silent") << Reply::never() << false << true;
        // The status and the first 100 bytes did arrive, so this ends as a timeout like the silent
        // row, but the service doesn't count as unreachable.
        QTest::newRow("stops half way") << Reply::partial(forms, 100) << false << false;
    }
    void deadlineIsSilenceNotLength() {
        QFETCH(Reply, reply);
        QFETCH(bool, ok);
        QFETCH(bool, unreachable);
        // The trickling reply takes longer than this in total, while the pauses between its pieces
        // stay shorter. A limit on the whole transfer would fail that row.
        Session::transferTimeoutMs = 300;
        FakeServer server;
        server.becomeService();
        server.on("GET", "/api/forms", reply);
        const ApiResult result = resultOf(ApiClient().listForms(), 10000);
        QCOMPARE(result.ok(), ok);
        if (!ok)
            QCOMPARE(result.failure, Failure::Timeout);
        QCOMPARE(result.unreachable(), unreachable);
        // No call may be left over, whether it was read to the end or given up.
        QCOMPARE(ApiCall::running(), 0);
    }

    // A cancelled call says nothing more, and sends nothing more.
    void cancelledCallNeverFinishes() {
        FakeServer server;
        server.becomeService();
        server.on("GET", "/api/forms", Reply::never());
        // The client is a temporary and gone after this line, so the call has to live on without
        // it.
        ApiCall* call = ApiClient().listForms();
        bool finished = false;
        QObject::connect(call, &ApiCall::finished, [&finished] { finished = true; });
        // Makes sure the request is already at the server, so that cancel() ends a call under way
        // and not one that was never sent.
        QVERIFY(server.waitForRequests(1));
        // Becomes null when the call is deleted. The deletion may wait for the event loop, hence
        // the QTRY below; the plain pointer must not be used after cancel().
        QPointer<ApiCall> gone(call);
        call->cancel();
        QTRY_VERIFY(!gone);
        QVERIFY(!finished);
        QCOMPARE(ApiCall::running(), 0);
    }

    // A window that waited for the account and closed asks for nothing more: not when the
    // sign-in changes, and not when the answer comes for a sign-in that has ended.
    void accountIsNotAskedForAClosedWindow_data() {
        // Chooses how the first sign-in ends: false has the test switch tokens and reset the
        // connection, true has the server switch tokens just before it answers.
        QTest::addColumn<bool>("answerAfterSignIn");
        QTest::newRow("another sign-in") << false;
        QTest::newRow("answer after another sign-in") << true;
    }
    void accountIsNotAskedForAClosedWindow() {
        QFETCH(bool, answerAfterSignIn);
        FakeServer server;
        server.becomeService();
        Session::token = QStringLiteral("first");
        // Drops what earlier tests left in this shared connection, so that the question below
        // really is sent.
        ServiceConnection::reset();
        // The answer comes once the first sign-in is over.
        server.on("GET", "/api/me", [&](const FakeServer::Request&) {
            if (!answerAfterSignIn)
                return Reply::never();
            // The handler changes the token before the reply goes out, so the answer to the
            // "first" request arrives when "second" is already signed in.
            Session::token = QStringLiteral("second");
            return Reply::json(R"({"user":{"name":"First"}})");
        });
        // A bare QObject is enough to play the window, since all that matters is that it is
        // destroyed while the question is open.
        auto window = std::make_unique<QObject>();
        bool told = false;
        ServiceConnection::whenAccountKnown(window.get(),
                                            [&told](const ApiResult&) { told = true; });
        QVERIFY(server.waitForRequests(1));
        window.reset();
        if (answerAfterSignIn) {
            // Here the answer is on its way and needs the event loop, so the test waits. In the
            // other branch reset() has to end the call at once, which is why that one is checked
            // without waiting.
            QTRY_COMPARE(ApiCall::running(), 0);
        } else {
            Session::token = QStringLiteral("second");
            ServiceConnection::reset();
            QCOMPARE(ApiCall::running(), 0);
        }
        // A question asked anew would be on its way by the next turn of the event loop.
        QCoreApplication::processEvents();
        QCOMPARE(ApiCall::running(), 0);
        QVERIFY(!told);
        // The count is still the one request from before: neither way of ending the sign-in may
        // ask again for a window that is gone.
        QCOMPARE(server.requests().size(), 1);

        // Someone who still waits is answered, with one request.
        server.on("GET", "/api/me", Reply::json(R"({"user":{"name":"Ann"}})"));
        // Stays alive until the end of the test, unlike the window above, so its callback has to
        // be called.
        QObject still;
        QJsonObject account;
        ServiceConnection::whenAccountKnown(&still,
                                            [&account](const ApiResult& r) { account = r.body; });
        QTRY_VERIFY(!account.isEmpty());
        QCOMPARE(server.requests().size(), 2);
        // Both rows have switched to "second" by now, so the new question must carry that token
        // and not the one it was first asked with.
        QCOMPARE(server.requests().last().header("Authorization"), QByteArray("Bearer second"));
        // The connection is shared by the whole process, so the account learned here is dropped
        // before the next test.
        Session::token.clear();
        ServiceConnection::reset();
    }

    void unknownMethodIsGet() {
        FakeServer server;
        server.becomeService();
        // The path has no stub, but the reply doesn't matter: the test reads just the method that
        // arrived. PATCH is not among the methods reqObj() knows, and it falls back to one that
        // changes nothing.
        resultOf(ApiClient().reqObj("PATCH", "/api/me", nullptr));
        QCOMPARE(server.requests().value(0).method, QByteArray("GET"));
    }
};

QTEST_MAIN(TestApiClient)
#include "tst_apiclient.moc"
