// The development service over HTTP: the real executable on a throwaway data file.
#include "devservice.h"
#include "httpfrontend.h"

#include <QFile>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <csignal>
#include <functional>

namespace {
// One finished exchange, copied out of the reply by finish() before the reply is deleted, so it
// can be kept and compared later. status stays 0 when no HTTP status arrived, because a missing
// attribute converts to 0, and then a comparison with a real status fails. json is an empty object
// when the body is not a JSON object, such as an HTML page or an empty 304.
struct Http {
    int status = 0;
    QByteArray body;
    QJsonObject json;
    QByteArray contentType;
    QList<QNetworkReply::RawHeaderPair> headers;

    // A missing detail, or one that is not text, reads as an empty string, so tests that want some
    // message check isEmpty().
    QString detail() const { return json.value(QLatin1String("detail")).toString(); }
    // HTTP header names ignore case, so "ETag" also finds "etag". The first match is returned, and
    // a null array when there is none, which no expected value in these tests equals.
    QByteArray header(const QByteArray& name) const {
        for (const auto& pair : headers) {
            if (pair.first.compare(name, Qt::CaseInsensitive) == 0)
                return pair.second;
        }
        return QByteArray();
    }
};

// The compact form of an empty object is "{}", which is not empty, so start() still sends it as a
// JSON body.
QByteArray json(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Writes all five members even when they hold defaults. Tests compare the questions they sent with
// the ones that come back as whole JSON values, and a member present on one side only would make
// two questions unequal.
QJsonObject question(const QString& id, const QString& type, const QString& label,
                     bool required = false, const QStringList& options = {}) {
    return QJsonObject{{"id", id},
                       {"type", type},
                       {"label", label},
                       {"required", required},
                       {"options", QJsonArray::fromStringList(options)}};
}

// One question of each of the nine types.
QJsonArray allTypes() {
    // Tests rely on the details here. Only "name" is required, so {"name":"Ann"} is the smallest
    // accepted answer. The positions matter to setMember() callers: index 1 is "text" and index 2
    // is "pick". "Yes, please" holds a comma, so an option cannot be mistaken for a list, and the
    // empty label of "stars" shows what a refusal calls a question without one.
    return {question("name", "short_text", "Name", true),
            question("text", "long_text", "Story"),
            question("pick", "choice", "Colour", false, {"Red", "Green", "Yes, please"}),
            question("many", "checkbox", "Letters", false, {"A", "B", "C"}),
            question("drop", "dropdown", "Size", false, {"S", "M", "L"}),
            question("num", "number", "Count"),
            question("mail", "email", "Your email"),
            question("day", "date", "Day"),
            question("stars", "rating", "")};
}

// One answer read off a raw connection.
struct RawAnswer {
    int status = 0;
    // Status line and headers with the last header's line end but without the blank line, so a
    // search for "\r\nName: value\r\n" finds the last header too.
    QByteArray head;
    QByteArray body;

    QJsonObject json() const { return QJsonDocument::fromJson(body).object(); }
};

// Takes the complete answers off the front of stream, in order; a partial one stays.
QList<RawAnswer> takeAnswers(QByteArray* stream) {
    // The line ends on both sides tie the match to a whole header line, so a longer name that
    // merely ends in "content-length" does not count. Static, so the pattern is built once for the
    // many calls made while polling.
    static const QRegularExpression lengthHeader("\r\ncontent-length: *(\\d+)\r\n",
                                                 QRegularExpression::CaseInsensitiveOption);
    QList<RawAnswer> answers;
    for (;;) {
        // Until the blank line has arrived the head is incomplete. Nothing has been removed from
        // the stream at this point, so the next call starts again at the same answer with more
        // bytes.
        const qsizetype headEnd = stream->indexOf("\r\n\r\n");
        if (headEnd < 0)
            return answers;
        RawAnswer answer;
        // Keeps two of the four bytes of "\r\n\r\n": they end the last header line, and
        // lengthHeader needs them when Content-Length comes last.
        answer.head = stream->left(headEnd + 2);
        const auto length = lengthHeader.match(QString::fromLatin1(answer.head));
        // An answer without a length counts as having no body. That is right for a 304, where the
        // next answer on the connection begins straight after the blank line.
        const qsizetype bodyLength = length.hasMatch() ? length.captured(1).toLongLong() : 0;
        // The 4 is the blank line's "\r\n\r\n". With the head ending at 100 and a declared length
        // of 50, the answer is complete once the stream holds 154 bytes; with fewer it stays for
        // the next call.
        if (stream->size() < headEnd + 4 + bodyLength)
            return answers;
        // "HTTP/1.1 " is nine characters long, so the three digits of the status start at index 9:
        // "HTTP/1.1 404 Not Found" gives 404.
        answer.status = answer.head.mid(9, 3).toInt();
        answer.body = stream->mid(headEnd + 4, bodyLength);
        // Cuts off exactly one answer, so that the start of the next one, if already there, moves
        // to the front for the next round.
        stream->remove(0, headEnd + 4 + bodyLength);
        answers.append(answer);
    }
}

// A question list of count numbered short questions.
QJsonArray numberedQuestions(int count) {
    // Ids run from q1 to q<count>, and those with an even number are required. The result depends
    // on count alone, so longestForm() can build the list again to compare it with what the
    // service returns.
    QJsonArray fields;
    for (int i = 1; i <= count; ++i)
        fields.append(question(QStringLiteral("q%1").arg(i), "short_text",
                               QStringLiteral("Question %1").arg(i), i % 2 == 0));
    return fields;
}

using Endpoints = QList<QPair<QByteArray, QString>>;    // method, path
using Variants = QList<QPair<const char*, QByteArray>>; // row name suffix, value

// Data rows for every endpoint in every variant: columns "method", "path" and column.
void addEndpointRows(const char* column, const Endpoints& endpoints, const Variants& variants) {
    // Qt Test wants the columns declared before the first row, and each row's values in the same
    // order as the columns. The rows are the product of both lists: nine endpoints with three
    // variants make 27 rows, four with four make 16.
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>(column);
    for (const auto& endpoint : endpoints) {
        const QByteArray name = endpoint.first + ' ' + endpoint.second.toUtf8();
        for (const auto& variant : variants) {
            // Gives names such as "GET /api/me, no header". The endpoint goes in as an argument
            // and not as the format, so a percent sign in a path would not be read as a
            // placeholder.
            QTest::addRow("%s, %s", name.constData(), variant.first)
                << endpoint.first << endpoint.second << variant.second;
        }
    }
}
} // namespace

// Runs the service as a separate process and talks to it over HTTP. Qt Test calls initTestCase()
// first, then the slots in the order declared, each after its _data slot, and cleanupTestCase()
// last. The tests share one service and one data file, so forms left by earlier tests are still
// there: a test makes its own form and finds it by id, or as the first in the list, which is
// newest first.
class TestDevServer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void signIn_data();
    void signIn();
    void tokensAreRandomAndIndependent();
    void secretsStayOutOfTheDataFile();
    void needsBearerToken_data();
    void needsBearerToken();
    void account();
    void formLifecycle();
    void shareTokenOutlivesUnpublishing();
    void saveKeepsLeftOutMembers();
    void saveRefusesBadBodies_data();
    void saveRefusesBadBodies();
    void revisionMovesOnWithStoredChangesOnly_data();
    void revisionMovesOnWithStoredChangesOnly();
    void everyRevisionIsNew();
    void responsesAreNotChangesOfTheForm();
    void saveHonoursIfMatch_data();
    void saveHonoursIfMatch();
    void getHonoursIfNoneMatch_data();
    void getHonoursIfNoneMatch();
    void notModifiedUntilChanged();
    void notModifiedOnAKeptConnection();
    void concurrentSavesFromOneRevision();
    void savesWaitingForOneWrite_data();
    void savesWaitingForOneWrite();
    void dataFileWithoutRevisionsKeepsWorking();
    void accountsSeeOnlyTheirOwnForms();
    void deleteRemovesResponses();
    void responsesInSubmissionOrder();
    void submitChecksAnswers_data();
    void submitChecksAnswers();
    void submitNeedsAPublishedForm();
    void fillPage();
    void fillPageEscapesFormText();
    void malformedJson_data();
    void malformedJson();
    void bodyLimit();
    void refusedFromTheHead_data();
    void refusedFromTheHead();
    void keptConnection_data();
    void keptConnection();
    void pipelinedRequestsAnsweredInOrder();
    void longestForm();
    void unknownPathsAndMethods();
    void wrongMethodListsTheAllowedOnes_data();
    void wrongMethodListsTheAllowedOnes();
    void updatesAndDownload();
    void demoSeedIsIdempotent();
    void badCommandLine_data();
    void badCommandLine();

private:
    // Sends one request to m_service and blocks until the answer is complete. ifMatch is the value
    // of a precondition header and ifMatchName the header's name, so the same call also sends
    // If-None-Match. An empty token sends no Authorization header.
    Http send(const QByteArray& method, const QString& path, const QString& token = QString(),
              const QByteArray& body = QByteArray(), const QByteArray& ifMatch = QByteArray(),
              const QByteArray& ifMatchName = "If-Match");
    // The request of send(), started on base without waiting for its answer.
    QNetworkReply* start(const QString& base, const QByteArray& method, const QString& path,
                         const QString& token, const QByteArray& body, const QByteArray& ifMatch,
                         const QByteArray& ifMatchName = "If-Match");
    // Waits for reply's answer (at most waitMs) and deletes it.
    Http finish(QNetworkReply* reply, int waitMs = 15000);
    // A new form of ann's with the given questions, published when asked; returns its record.
    QJsonObject makeForm(const QJsonArray& fields, bool published);
    QJsonArray responsesOf(const QString& formId, const QString& token);

    // One process for the whole class, started in initTestCase() and stopped in cleanupTestCase().
    // Tests that need a second service, another data file or other settings make their own
    // DevService.
    DevService m_service;
    // Its replies make progress only while an event loop runs, that is during a signal spy's wait
    // or a QTRY macro. Several requests can therefore be started before the first answer is looked
    // at.
    QNetworkAccessManager m_manager;
    QString m_ann; // bearer tokens
    QString m_bob;
};

// Accounts are registered before the start and signed in after it. Ann owns the forms made by
// makeForm(), and Bob is the stranger who must not reach them. Bob's password ends in a space so
// that the sign-in rows can tell a kept password from a trimmed one. When a check fails here, Qt
// Test skips the tests.
void TestDevServer::initTestCase() {
    m_service.addUser("ann@example.com", "Ann Example", "ann-secret");
    m_service.addUser("bob@example.com", "Bob Example", "bob secret ");
    QVERIFY2(m_service.start(), qPrintable(m_service.errorString()));
    // The service must listen on the loopback address and report an explicit port. The pattern
    // also rules out a slash at the end, since start() joins this text directly with paths that
    // begin with one.
    QVERIFY(
        QRegularExpression("^http://127\\.0\\.0\\.1:\\d+$").match(m_service.baseUrl()).hasMatch());
    m_ann = m_service.signIn("ann@example.com", "ann-secret");
    m_bob = m_service.signIn("bob@example.com", "bob secret ");
    QVERIFY(!m_ann.isEmpty());
    QVERIFY(!m_bob.isEmpty());
}

void TestDevServer::cleanupTestCase() {
    // SIGTERM ends the service cleanly.
    QVERIFY2(m_service.stop(), qPrintable(m_service.errorString()));
}

QNetworkReply* TestDevServer::start(const QString& base, const QByteArray& method,
                                    const QString& path, const QString& token,
                                    const QByteArray& body, const QByteArray& ifMatch,
                                    const QByteArray& ifMatchName) {
    // path may carry a query, as in "/api/updates?client=qt&app=forms". It is parsed as part of
    // the address and must already be encoded where it needs to be.
    QNetworkRequest request(QUrl(base + path));
    // Ends the request after ten seconds in which no byte moves. This is shorter than finish()'s
    // usual wait of 15 s, so a stalled request normally ends by itself and is read as an answer
    // with status 0.
    request.setTransferTimeout(10000);
    if (!token.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    if (!body.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    // Null and empty differ here: a default QByteArray() sends no header, while QByteArray("")
    // sends the header with an empty value. The "empty" rows of the precondition tests depend on
    // this, so a check with isEmpty() would turn them into unconditional requests.
    if (!ifMatch.isNull())
        request.setRawHeader(ifMatchName, ifMatch);
    // A custom request takes the method as text, so one path serves GET and PUT as well as PATCH,
    // which the tests use as a wrong method. The caller owns the reply and passes it to finish(),
    // which deletes it.
    return m_manager.sendCustomRequest(request, method, body);
}

Http TestDevServer::send(const QByteArray& method, const QString& path, const QString& token,
                         const QByteArray& body, const QByteArray& ifMatch,
                         const QByteArray& ifMatchName) {
    return finish(start(m_service.baseUrl(), method, path, token, body, ifMatch, ifMatchName));
}

Http TestDevServer::finish(QNetworkReply* reply, int waitMs) {
    // An answer may have arrived while an earlier reply was being waited for, as with concurrent
    // saves. Its signal is then past and the spy would wait in vain, so isFinished() is asked
    // first. No event loop runs between the two lines, so the signal cannot slip through there.
    QSignalSpy finished(reply, &QNetworkReply::finished);
    if (!reply->isFinished() && !finished.wait(waitMs)) {
        // No status, which every caller checks; said here so the failure reads as a wait.
        qWarning("no answer to %s within %d ms", qPrintable(reply->url().toString()), waitMs);
        reply->abort();
    }
    Http http;
    http.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // readAll() empties the reply, so the bytes are kept first and the JSON is parsed from the
    // copy.
    http.body = reply->readAll();
    http.json = QJsonDocument::fromJson(http.body).object();
    http.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    http.headers = reply->rawHeaderPairs();
    // Deleted directly, which is allowed because the wait has returned and no signal of the reply
    // is being handled here. The fields above are copies and stay valid.
    delete reply;
    return http;
}

// Takes two requests: the POST makes a form from its title, and the PUT stores the description,
// questions and published state. The returned record is the PUT's answer, with the id, revision
// and share token the tests go on with. Statuses are not checked here. Other tests count on the
// exact texts "Test form" and "About the test" when they send the same values again.
QJsonObject TestDevServer::makeForm(const QJsonArray& fields, bool published) {
    const Http created = send("POST", "/api/forms", m_ann, json({{"title", "Test form"}}));
    const QString id = created.json.value("id").toString();
    const Http saved = send("PUT", "/api/forms/" + id, m_ann,
                            json({{"title", "Test form"},
                                  {"description", "About the test"},
                                  {"fields", fields},
                                  {"published", published}}));
    return saved.json;
}

// Gives an empty list for a refusal too, so tests that care about the status ask with send()
// themselves.
QJsonArray TestDevServer::responsesOf(const QString& formId, const QString& token) {
    return send("GET", "/api/forms/" + formId + "/responses", token)
        .json.value("responses")
        .toArray();
}

// The email is compared without regard to case and surrounding spaces, and the password exactly as
// typed. The rows with Bob's password show the difference: with its last space it is accepted,
// without it refused.
void TestDevServer::signIn_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("detail");

    // The same text serves a wrong password and an unknown email, so the answer does not tell
    // whether an account exists.
    const QString refused = "Incorrect email or password.";
    QTest::newRow("right password")
        << QByteArray(R"({"email":"ann@example.com","password":"ann-secret"})") << 200 << "";
    QTest::newRow("email in other case, with spaces")
        << QByteArray(R"({"email":"  ANN@Example.com ","password":"ann-secret"})") << 200 << "";
    QTest::newRow("password with spaces kept")
        << QByteArray(R"({"email":"bob@example.com","password":"bob secret "})") << 200 << "";
    QTest::newRow("password trimmed is wrong")
        << QByteArray(R"({"email":"bob@example.com","password":"bob secret"})") << 401 << refused;
    QTest::newRow("wrong password")
        << QByteArray(R"({"email":"ann@example.com","password":"ann-secreT"})") << 401 << refused;
    QTest::newRow("another account's password")
        << QByteArray(R"({"email":"ann@example.com","password":"bob secret "})") << 401 << refused;
    QTest::newRow("unknown email")
        << QByteArray(R"({"email":"nobody@example.com","password":"ann-secret"})") << 401
        << refused;
    // Empty strings are still text, so they are judged as wrong credentials with 401. The 400 rows
    // that follow are for a password that is missing or not text.
    QTest::newRow("empty strings") << QByteArray(R"({"email":"","password":""})") << 401 << refused;
    QTest::newRow("password missing")
        << QByteArray(R"({"email":"ann@example.com"})") << 400 << "Enter your email and password.";
    QTest::newRow("password a number") << QByteArray(R"({"email":"ann@example.com","password":1})")
                                       << 400 << "Enter your email and password.";
}

void TestDevServer::signIn() {
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(QString, detail);
    const Http http = send("POST", "/api/auth/native-login", QString(), body);
    QCOMPARE(http.status, status);
    QVERIFY(http.contentType.startsWith("application/json"));
    if (status == 200) {
        QVERIFY(http.json.value("token").toString().size() >= 22);
        // Uses the new token at once, because an answer that looks right but holds a token the
        // service does not know would otherwise pass.
        const Http me = send("GET", "/api/me", http.json.value("token").toString());
        QCOMPARE(me.status, 200);
    } else {
        QCOMPARE(http.detail(), detail);
        QVERIFY(!http.json.contains("token"));
    }
}

// Two sign-ins to one account give different tokens, and the second does not end the first: both
// are tried after both were issued. m_ann comes from an earlier sign-in and must differ as well.
void TestDevServer::tokensAreRandomAndIndependent() {
    const QString first = m_service.signIn("ann@example.com", "ann-secret");
    const QString second = m_service.signIn("ann@example.com", "ann-secret");
    QVERIFY(!first.isEmpty());
    QVERIFY(first != second);
    QVERIFY(first != m_ann);
    QCOMPARE(send("GET", "/api/me", first).status, 200);
    QCOMPARE(send("GET", "/api/me", second).status, 200);
    // A token that differs in one character is not accepted.
    QString altered = first;
    // The result differs from the original whatever stood there: an 'A' becomes 'B' and anything
    // else becomes 'A'. Writing a fixed letter would sometimes leave the token unchanged and the
    // check below would fail for no reason.
    altered[5] = altered[5] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    QCOMPARE(send("GET", "/api/me", altered).status, 401);
}

void TestDevServer::secretsStayOutOfTheDataFile() {
    const QString token = m_service.signIn("bob@example.com", "bob secret ");
    QVERIFY(!token.isEmpty());
    // The log and index files hold what has not reached the main file yet.
    QByteArray stored;
    // The empty suffix stands for the main file. The service is running, so a fresh sign-in may so
    // far be only in SQLite's write-ahead log. A file that does not exist is passed over, but one
    // that exists and cannot be opened fails the test.
    for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        QFile file(m_service.dataFile() + suffix);
        if (file.exists()) {
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
            stored += file.readAll();
        }
    }
    // Without this, a wrong file name would leave nothing to search and the checks below would
    // pass on empty data.
    QVERIFY(stored.contains("bob@example.com")); // the files were read
    // Searches the raw bytes, so a secret is found in whichever table or free page it may be. The
    // token made above is included because it was issued just before the files were read.
    for (const QString& secret :
         {QStringLiteral("ann-secret"), QStringLiteral("bob secret "), m_ann, m_bob, token})
        QVERIFY2(!stored.contains(secret.toUtf8()), qPrintable(secret));
}

void TestDevServer::needsBearerToken_data() {
    // The form id in these paths belongs to no form, and 401 is still expected instead of 404, so
    // the sign-in has to be judged before the form is looked up.
    addEndpointRows("authorization",
                    {
                        {"GET", "/api/me"},
                        {"GET", "/api/forms"},
                        {"POST", "/api/forms"},
                        {"GET", "/api/forms/some-id"},
                        {"PUT", "/api/forms/some-id"},
                        {"DELETE", "/api/forms/some-id"},
                        {"GET", "/api/forms/some-id/responses"},
                        {"GET", "/api/updates?client=qt&app=forms"},
                        {"POST", "/api/download/qt/forms"},
                    },
                    {
                        {"no header", QByteArray()},
                        {"unknown token", "Bearer not-a-token"},
                        {"bare Bearer", "Bearer "},
                    });
    // Comes after addEndpointRows(), which declares the columns this row fills.
    QTest::newRow("another scheme")
        << QByteArray("GET") << "/api/me" << QByteArray("Basic YW5uOmFubi1zZWNyZXQ=");
}

void TestDevServer::needsBearerToken() {
    QFETCH(QByteArray, method);
    QFETCH(QString, path);
    QFETCH(QByteArray, authorization);
    // Built by hand, since start() puts "Bearer " in front of what it is given and leaves out an
    // empty token. It could send neither another scheme nor a bare "Bearer ".
    QNetworkRequest request(QUrl(m_service.baseUrl() + path));
    if (!authorization.isEmpty())
        request.setRawHeader("Authorization", authorization);
    // The same small body goes with each method, GET included, so the refusal cannot depend on
    // which request was well formed.
    QNetworkReply* reply = m_manager.sendCustomRequest(request, method, QByteArray("{}"));
    QSignalSpy finished(reply, &QNetworkReply::finished);
    QVERIFY(finished.wait(10000));
    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 401);
    const QJsonObject body = QJsonDocument::fromJson(reply->readAll()).object();
    QVERIFY(!body.value("detail").toString().isEmpty());
    delete reply;
}

// The name and email are known from initTestCase() and compared exactly. For the plan label and
// the included flag only the type is checked, because a missing member would read as an empty text
// or false and go unnoticed.
void TestDevServer::account() {
    const Http me = send("GET", "/api/me", m_ann);
    QCOMPARE(me.status, 200);
    QCOMPARE(me.json.value("user").toObject().value("name").toString(), "Ann Example");
    QCOMPARE(me.json.value("user").toObject().value("email").toString(), "ann@example.com");
    QVERIFY(me.json.value("plan_label").isString());
    QVERIFY(me.json.value("tovrane").toObject().value("included").isBool());
    // Compact JSON.
    QVERIFY(!me.body.contains('\n'));
    QVERIFY(!me.body.contains(": "));
}

void TestDevServer::formLifecycle() {
    const Http created = send("POST", "/api/forms", m_ann, json({{"title", "Trip survey"}}));
    QVERIFY(created.status == 200 || created.status == 201);
    const QString id = created.json.value("id").toString();
    // The id goes into paths as it is, here and in the other tests, so it may hold only characters
    // that need no encoding in a URL.
    QVERIFY(QRegularExpression("^[A-Za-z0-9_-]{8,}$").match(id).hasMatch());
    QCOMPARE(created.json.value("title").toString(), "Trip survey");
    QCOMPARE(created.json.value("description").toString(), "");
    // The default of true matters: a missing member would read as true and fail here, while
    // toBool() alone would take it for an unpublished form. The same is done wherever false is
    // expected of a record.
    QCOMPARE(created.json.value("published").toBool(true), false);
    QCOMPARE(created.json.value("token").toString(), "");
    QCOMPARE(created.json.value("fields").toArray(), QJsonArray());

    // Listed first (newest first) with no responses.
    const QJsonArray forms = send("GET", "/api/forms", m_ann).json.value("forms").toArray();
    QVERIFY(!forms.isEmpty());
    // Compares the whole object, so a summary with a member more or less fails as well as one with
    // a wrong value.
    QCOMPARE(
        forms.first().toObject(),
        QJsonObject(
            {{"id", id}, {"title", "Trip survey"}, {"response_count", 0}, {"published", false}}));

    // A save answers the stored record; question records come back unchanged.
    const QJsonObject body{
        {"title", "Trip survey 2"}, {"description", "Where next?"}, {"fields", allTypes()}};
    const Http saved = send("PUT", "/api/forms/" + id, m_ann, json(body));
    QCOMPARE(saved.status, 200);
    QCOMPARE(saved.json.value("id").toString(), id);
    QCOMPARE(saved.json.value("title").toString(), "Trip survey 2");
    QCOMPARE(saved.json.value("description").toString(), "Where next?");
    QCOMPARE(saved.json.value("fields").toArray(), allTypes());
    QCOMPARE(saved.json.value("published").toBool(true), false);
    // Reads the form again to show that the PUT answered what was stored, revision included, and
    // not merely what was sent.
    QCOMPARE(send("GET", "/api/forms/" + id, m_ann).json, saved.json);

    // A form with no title gets one.
    const Http untitled = send("POST", "/api/forms", m_ann, json({{"title", "  "}}));
    QCOMPARE(untitled.json.value("title").toString(), "Untitled form");

    QCOMPARE(send("DELETE", "/api/forms/" + id, m_ann).status, 200);
    QCOMPARE(send("GET", "/api/forms/" + id, m_ann).status, 404);
    // Deleting a second time finds nothing and answers 404, as for a form that never existed.
    QCOMPARE(send("DELETE", "/api/forms/" + id, m_ann).status, 404);
    const QJsonArray after = send("GET", "/api/forms", m_ann).json.value("forms").toArray();
    for (const QJsonValue& summary : after)
        QVERIFY(summary.toObject().value("id").toString() != id);
}

// Takes one form through draft, published, saved, closed, saved, published. The share token
// appears with the first publishing and stays the same from then on, so a link already given out
// works again once the form is reopened.
void TestDevServer::shareTokenOutlivesUnpublishing() {
    const QJsonObject draft = makeForm(allTypes(), false);
    const QString id = draft.value("id").toString();
    QCOMPARE(draft.value("token").toString(), "");

    const QJsonObject base{{"title", "T"}, {"description", ""}, {"fields", allTypes()}};
    QJsonObject publish = base;
    publish.insert("published", true);
    const Http published = send("PUT", "/api/forms/" + id, m_ann, json(publish));
    QCOMPARE(published.json.value("published").toBool(), true);
    const QString token = published.json.value("token").toString();
    QVERIFY(token.size() >= 16);
    // The list says so too.
    const auto listedPublished = [this, &id] {
        const QJsonArray forms = send("GET", "/api/forms", m_ann).json.value("forms").toArray();
        for (const QJsonValue& summary : forms) {
            if (summary.toObject().value("id").toString() == id)
                return summary.toObject().value("published");
        }
        return QJsonValue();
    };
    QCOMPARE(listedPublished(), QJsonValue(true));

    // A plain save keeps the published state and the token.
    const Http plain = send("PUT", "/api/forms/" + id, m_ann, json(base));
    QCOMPARE(plain.json.value("published").toBool(), true);
    QCOMPARE(plain.json.value("token").toString(), token);

    QJsonObject unpublish = base;
    unpublish.insert("published", false);
    const Http closed = send("PUT", "/api/forms/" + id, m_ann, json(unpublish));
    QCOMPARE(closed.json.value("published").toBool(true), false);
    QCOMPARE(listedPublished(), QJsonValue(false));
    QCOMPARE(closed.json.value("token").toString(), token);
    // A save that does not mention the published state must not reopen a closed form, just as it
    // did not close an open one above.
    QCOMPARE(
        send("PUT", "/api/forms/" + id, m_ann, json(base)).json.value("published").toBool(true),
        false);

    // base already left the form closed, so this is a real second publishing, and it must bring
    // back the old token instead of making a new one.
    const Http again = send("PUT", "/api/forms/" + id, m_ann, json(publish));
    QCOMPARE(again.json.value("token").toString(), token);
}

// A PUT changes only the members it names. The form starts published, with a description and nine
// questions, so a member that was reset to a default instead of kept would show.
void TestDevServer::saveKeepsLeftOutMembers() {
    const QJsonObject form = makeForm(allTypes(), true);
    const QString id = form.value("id").toString();
    const Http saved = send("PUT", "/api/forms/" + id, m_ann, json({{"title", "Only the title"}}));
    QCOMPARE(saved.status, 200);
    QCOMPARE(saved.json.value("title").toString(), "Only the title");
    QCOMPARE(saved.json.value("description").toString(), "About the test");
    QCOMPARE(saved.json.value("fields").toArray(), allTypes());
    QCOMPARE(saved.json.value("published").toBool(), true);
}

// Apart from the one thing the row names, each body is acceptable, so a refusal points to that
// rule. Each is parseable JSON; text that cannot be parsed is malformedJson()'s subject.
void TestDevServer::saveRefusesBadBodies_data() {
    QTest::addColumn<QByteArray>("body");

    QTest::newRow("fields not a list") << QByteArray(R"({"fields":{}})");
    QTest::newRow("question not an object") << QByteArray(R"({"fields":["q"]})");
    QTest::newRow("question without id") << QByteArray(R"({"fields":[{"type":"short_text"}]})");
    QTest::newRow("empty id") << QByteArray(R"({"fields":[{"id":"","type":"short_text"}]})");
    // The two questions differ in type, so it is the shared id alone that is refused. Answers are
    // sent as an object keyed by question id, which could not hold an answer to each.
    QTest::newRow("duplicate ids")
        << QByteArray(R"({"fields":[{"id":"a","type":"email"},{"id":"a","type":"date"}]})");
    // Type names are compared with regard to case: "short_text" is known and "Short_text" is not.
    QTest::newRow("unknown type") << QByteArray(R"({"fields":[{"id":"a","type":"Short_text"}]})");
    QTest::newRow("label a number")
        << QByteArray(R"({"fields":[{"id":"a","type":"date","label":3}]})");
    QTest::newRow("required a string")
        << QByteArray(R"({"fields":[{"id":"a","type":"date","required":"yes"}]})");
    QTest::newRow("options not a list")
        << QByteArray(R"({"fields":[{"id":"a","type":"choice","options":"A, B"}]})");
    QTest::newRow("option not text")
        << QByteArray(R"({"fields":[{"id":"a","type":"choice","options":["A",2]}]})");
    QTest::newRow("title a number") << QByteArray(R"({"title":7})");
    QTest::newRow("description null") << QByteArray(R"({"description":null})");
    QTest::newRow("published a string") << QByteArray(R"({"published":"true"})");
    QTest::newRow("title too long") << QByteArray(R"({"title":")" + QByteArray(600, 'x') + R"("})");
}

void TestDevServer::saveRefusesBadBodies() {
    QFETCH(QByteArray, body);
    // A form of its own for each row, so the record returned by makeForm() is still exactly what
    // is stored, revision included, when it is compared after the refusal.
    const QJsonObject form = makeForm(allTypes(), false);
    const QString id = form.value("id").toString();
    const Http http = send("PUT", "/api/forms/" + id, m_ann, body);
    QCOMPARE(http.status, 400);
    QVERIFY(!http.detail().isEmpty());
    // Nothing of a refused save is stored.
    QCOMPARE(send("GET", "/api/forms/" + id, m_ann).json, form);
}

namespace {
// A form's record without its revision: what a save stores.
QJsonObject content(QJsonObject record) {
    // record is a copy, so the caller's object keeps its revision.
    record.remove("revision");
    return record;
}

// allTypes() with one change made by edit.
QJsonArray allTypesWith(const std::function<void(QJsonArray&)>& edit) {
    // edit changes a copy made for this call, so rows cannot influence each other.
    QJsonArray fields = allTypes();
    edit(fields);
    return fields;
}

// at must be a valid position in fields. The array hands out a copy of the question, so the
// changed object has to be put back with replace(); without that the edit would be lost.
void setMember(QJsonArray& fields, int at, const char* key, const QJsonValue& value) {
    QJsonObject field = fields.at(at).toObject();
    field.insert(key, value);
    fields.replace(at, field);
}
} // namespace

void TestDevServer::revisionMovesOnWithStoredChangesOnly_data() {
    QTest::addColumn<bool>("startPublished");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("changes");

    // Sends nothing but the question list, so title, description and published state stay as they
    // were and the row tests the questions alone.
    const auto fields = [](const QJsonArray& list) { return json({{"fields", list}}); };
    QTest::newRow("title") << false << json({{"title", "Renamed"}}) << 200 << true;
    QTest::newRow("description") << false << json({{"description", "Other"}}) << 200 << true;
    QTest::newRow("a question's label")
        << false << fields(allTypesWith([](QJsonArray& f) { setMember(f, 1, "label", "Tale"); }))
        << 200 << true;
    QTest::newRow("a question made required")
        << false << fields(allTypesWith([](QJsonArray& f) { setMember(f, 1, "required", true); }))
        << 200 << true;
    QTest::newRow("an option renamed") << false << fields(allTypesWith([](QJsonArray& f) {
        setMember(f, 2, "options", QJsonArray{"Red", "Blue"});
    })) << 200 << true;
    QTest::newRow("a question added")
        << false
        << fields(allTypesWith([](QJsonArray& f) { f.append(question("new", "email", "New")); }))
        << 200 << true;
    QTest::newRow("a question removed")
        << false << fields(allTypesWith([](QJsonArray& f) { f.removeLast(); })) << 200 << true;
    // Moves "name" from the front to the end. The questions are the same, so this row shows that
    // their order is part of the form's content.
    QTest::newRow("questions reordered")
        << false << fields(allTypesWith([](QJsonArray& f) { f.append(f.takeAt(0)); })) << 200
        << true;
    QTest::newRow("published") << false << json({{"published", true}}) << 200 << true;
    QTest::newRow("unpublished") << true << json({{"published", false}}) << 200 << true;

    // From here on the rows send what is already stored, or something that is refused. The
    // revision must then stay, or an editor holding it would meet a conflict although nothing had
    // changed.
    QTest::newRow("nothing sent") << false << json({}) << 200 << false;
    QTest::newRow("the same title") << false << json({{"title", "Test form"}}) << 200 << false;
    QTest::newRow("the same questions") << false << fields(allTypes()) << 200 << false;
    QTest::newRow("published again") << true << json({{"published", true}}) << 200 << false;
    QTest::newRow("everything the same") << true
                                         << json({{"title", "Test form"},
                                                  {"description", "About the test"},
                                                  {"fields", allTypes()},
                                                  {"published", true}})
                                         << 200 << false;
    QTest::newRow("a bad title") << false << json({{"title", 7}}) << 400 << false;
    // The title alone would be a valid change. It must not be stored when the questions in the
    // same body are refused: a save goes through whole or not at all.
    QTest::newRow("a good title, bad questions")
        << false << QByteArray(R"({"title":"Renamed","fields":{}})") << 400 << false;
}

void TestDevServer::revisionMovesOnWithStoredChangesOnly() {
    QFETCH(bool, startPublished);
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(bool, changes);
    // startPublished gives the rows about publishing their starting point: "published" begins with
    // a draft, "unpublished" and "published again" with an open form.
    const QJsonObject before = makeForm(allTypes(), startPublished);
    const QString path = "/api/forms/" + before.value("id").toString();
    QVERIFY(before.value("revision").isString());
    QVERIFY(!before.value("revision").toString().isEmpty());

    const Http saved = send("PUT", path, m_ann, body);
    QCOMPARE(saved.status, status);
    const QJsonObject after = send("GET", path, m_ann).json;
    // Compares "has it changed" with what the row expects, so one line covers both directions. The
    // next line does the same for the content, which ties the two together: a new revision exactly
    // when something stored is different.
    QCOMPARE(after.value("revision") != before.value("revision"), changes);
    QCOMPARE(content(after) != content(before), changes);
    // Only a successful save answers with the record; a refusal's body holds an error and has
    // nothing to compare.
    if (status == 200)
        QCOMPARE(saved.json, after);
}

void TestDevServer::everyRevisionIsNew() {
    // Back to an earlier content is a change too: a save based on the first revision must not
    // pass for one based on the third.
    const Http created = send("POST", "/api/forms", m_ann, json({{"title", "A"}}));
    QCOMPARE(created.status, 201);
    const QString path = "/api/forms/" + created.json.value("id").toString();
    // Starts with the revision given at creation. Each body in the loop below differs from the
    // state before it, so five saves add five more.
    QStringList revisions{created.json.value("revision").toString()};
    QCOMPARE(send("GET", path, m_ann).json, created.json);
    for (const QJsonObject& body :
         {QJsonObject{{"title", "B"}}, QJsonObject{{"title", "A"}},
          QJsonObject{{"published", true}}, QJsonObject{{"published", false}},
          QJsonObject{{"published", true}}}) {
        const Http saved = send("PUT", path, m_ann, json(body));
        QCOMPARE(saved.status, 200);
        QCOMPARE(send("GET", path, m_ann).json, saved.json);
        revisions.append(saved.json.value("revision").toString());
    }
    // A set drops duplicates, so the sizes agree only when all six revisions differ. A revision
    // computed from the content alone would fail: title "A" returns in the second save and the
    // published state repeats.
    QCOMPARE(QSet<QString>(revisions.begin(), revisions.end()).size(), revisions.size());
}

void TestDevServer::responsesAreNotChangesOfTheForm() {
    // People filling in a published form must not make its editor's save a conflict.
    const QJsonObject form = makeForm(allTypes(), true);
    const QString id = form.value("id").toString();
    const QString submit = "/api/public/forms/" + form.value("token").toString() + "/responses";
    for (const char* name : {"First", "Second"}) {
        QCOMPARE(send("POST", submit, QString(), json({{"answers", QJsonObject{{"name", name}}}}))
                     .status,
                 201);
    }
    // The whole record is compared, so the revision too must be what it was before the two
    // responses.
    QCOMPARE(send("GET", "/api/forms/" + id, m_ann).json, form);
    const QJsonArray forms = send("GET", "/api/forms", m_ann).json.value("forms").toArray();
    // The form was made last in this test, so it comes first in the list. The count lives in the
    // summary, where it can grow without touching the record.
    QCOMPARE(forms.first().toObject().value("response_count").toInt(), 2);

    // Sends the revision held since before the responses, as an editor left open in the meantime
    // would.
    const Http saved = send("PUT", "/api/forms/" + id, m_ann, json({{"title", "After answers"}}),
                            form.value("revision").toString().toUtf8());
    QCOMPARE(saved.status, 200);
    QCOMPARE(responsesOf(id, m_ann).size(), 2);
}

void TestDevServer::saveHonoursIfMatch_data() {
    // {now} stands for the form's revision, {before} for the one it had before.
    QTest::addColumn<QByteArray>("ifMatch");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("saved");

    const QByteArray change = json({{"title", "From the test"}});
    // "Second" is the title the form already has when the row is sent, so this body changes
    // nothing. With an earlier revision it is refused all the same: the condition is judged before
    // asking whether the save would make a difference.
    const QByteArray same = json({{"title", "Second"}});
    const QByteArray name = "If-Match";
    const QByteArray lowerCase = "if-match";
    QTest::newRow("current") << QByteArray("{now}") << name << change << true;
    // The revision is accepted bare, in quotes as the ETag header writes it, and as one entry of a
    // list.
    QTest::newRow("current, quoted") << QByteArray("\"{now}\"") << name << change << true;
    QTest::newRow("current, in a list") << QByteArray("\"x\", \"{now}\"") << name << change << true;
    QTest::newRow("any") << QByteArray("*") << name << change << true;
    QTest::newRow("current, changing nothing") << QByteArray("{now}") << name << same << true;
    QTest::newRow("earlier") << QByteArray("{before}") << name << change << false;
    QTest::newRow("earlier, quoted") << QByteArray("\"{before}\"") << name << change << false;
    QTest::newRow("earlier, changing nothing") << QByteArray("{before}") << name << same << false;
    // If-Match asks for a strong comparison, which a weak tag never satisfies. For If-None-Match
    // the same value counts as a match.
    QTest::newRow("current, weak") << QByteArray("W/\"{now}\"") << name << change << false;
    QTest::newRow("current, quoted on one side")
        << QByteArray("\"{now}") << name << change << false;
    // Guards against comparing only the beginning: for revision 7 this row sends "70".
    QTest::newRow("current with a digit more") << QByteArray("{now}0") << name << change << false;
    QTest::newRow("a list without the current")
        << QByteArray("\"{before}\", \"x\"") << name << change << false;
    QTest::newRow("unknown") << QByteArray("not-a-revision") << name << change << false;
    // A header that is present but empty names no revision, so the save is refused. It is not the
    // same as leaving the header out, which makes the save unconditional.
    QTest::newRow("empty") << QByteArray("") << name << change << false;
    QTest::newRow("current in mismatched quotes")
        << QByteArray("\"{now}'") << name << change << false;
    QTest::newRow("current, name in lower case")
        << QByteArray("{now}") << lowerCase << change << true;
    QTest::newRow("earlier, name in lower case")
        << QByteArray("{before}") << lowerCase << change << false;
}

void TestDevServer::saveHonoursIfMatch() {
    QFETCH(QByteArray, ifMatch);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, body);
    QFETCH(bool, saved);
    // The form gets two revisions: makeForm() returns the earlier one and the save below makes the
    // current one. Both are needed to fill in the rows.
    const QJsonObject first = makeForm(allTypes(), false);
    const QString path = "/api/forms/" + first.value("id").toString();
    const Http second = send("PUT", path, m_ann, json({{"title", "Second"}}));
    QCOMPARE(second.status, 200);
    const QByteArray now = second.json.value("revision").toString().toUtf8();
    // Changes this call's copy of the row's value. A row without a placeholder is sent as written.
    ifMatch.replace("{now}", now).replace("{before}", first.value("revision").toString().toUtf8());

    const Http put = send("PUT", path, m_ann, body, ifMatch, name);
    const QJsonObject stored = send("GET", path, m_ann).json;
    if (saved) {
        QCOMPARE(put.status, 200);
        QCOMPARE(put.json, stored);
        // Shows that the new title really went in; comparing the two records alone would also pass
        // if neither held it.
        QCOMPARE(stored.value("title").toString(),
                 QJsonDocument::fromJson(body).object().value("title").toString());
        return;
    }
    QCOMPARE(put.status, 412);
    QVERIFY(!put.detail().isEmpty());
    // A refused save answers with the record as it stands, so a client learns what it collided
    // with without asking again. The last check shows that the refused body left no trace.
    QCOMPARE(put.json.value("form").toObject(), second.json);
    QCOMPARE(stored, second.json);
}

void TestDevServer::getHonoursIfNoneMatch_data() {
    // {now} stands for the form's revision, {before} for the one it had before.
    QTest::addColumn<QByteArray>("ifNoneMatch");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("notModified");

    const QByteArray name = "If-None-Match";
    QTest::newRow("current") << QByteArray("{now}") << name << true;
    QTest::newRow("current, quoted") << QByteArray("\"{now}\"") << name << true;
    QTest::newRow("current, in a list") << QByteArray("\"x\", \"{now}\"") << name << true;
    QTest::newRow("current, in a list without spaces")
        << QByteArray("\"{before}\",\"{now}\"") << name << true;
    // A weak tag names the revision too where only a copy's freshness is asked.
    QTest::newRow("current, weak") << QByteArray("W/\"{now}\"") << name << true;
    QTest::newRow("current, weak, in a list") << QByteArray("W/\"x\", W/\"{now}\"") << name << true;
    // The star matches whatever revision the form has, so a form that exists counts as not
    // modified.
    QTest::newRow("any") << QByteArray("*") << name << true;
    QTest::newRow("current, name in lower case")
        << QByteArray("{now}") << QByteArray("if-none-match") << true;
    QTest::newRow("earlier") << QByteArray("{before}") << name << false;
    QTest::newRow("earlier, quoted") << QByteArray("\"{before}\"") << name << false;
    QTest::newRow("earlier, weak") << QByteArray("W/\"{before}\"") << name << false;
    // The weak mark is a capital W. In lower case it is neither a mark nor a quoted tag, so
    // nothing matches and the full record is sent.
    QTest::newRow("current, weak in lower case") << QByteArray("w/\"{now}\"") << name << false;
    QTest::newRow("current, quoted on one side") << QByteArray("\"{now}") << name << false;
    QTest::newRow("current with a digit more") << QByteArray("{now}0") << name << false;
    QTest::newRow("a list without the current")
        << QByteArray("\"{before}\", \"x\"") << name << false;
    QTest::newRow("empty") << QByteArray("") << name << false;
    // The other precondition header is no question about freshness.
    QTest::newRow("current, as If-Match") << QByteArray("{now}") << QByteArray("If-Match") << false;
}

void TestDevServer::getHonoursIfNoneMatch() {
    QFETCH(QByteArray, ifNoneMatch);
    QFETCH(QByteArray, name);
    QFETCH(bool, notModified);
    const QJsonObject first = makeForm(allTypes(), false);
    const QString path = "/api/forms/" + first.value("id").toString();
    const Http second = send("PUT", path, m_ann, json({{"title", "Second"}}));
    QCOMPARE(second.status, 200);
    const QByteArray now = second.json.value("revision").toString().toUtf8();
    ifNoneMatch.replace("{now}", now)
        .replace("{before}", first.value("revision").toString().toUtf8());

    // The precondition goes through send()'s ifMatch parameter under the row's own header name.
    // The body is null, so the GET carries no content type.
    const Http got = send("GET", path, m_ann, QByteArray(), ifNoneMatch, name);
    // Either way the answer names the revision it is about.
    QCOMPARE(got.header("ETag"), '"' + now + '"');
    if (notModified) {
        QCOMPARE(got.status, 304);
        QCOMPARE(got.body, QByteArray());
        return;
    }
    QCOMPARE(got.status, 200);
    QCOMPARE(got.json, second.json);
}

void TestDevServer::notModifiedUntilChanged() {
    // A client asking with the revision it holds hears "not modified" until the form changes,
    // then gets the new record, whose revision it asks with from then on.
    const QJsonObject form = makeForm(allTypes(), false);
    const QString path = "/api/forms/" + form.value("id").toString();
    // Quoted like an ETag, as a client would send back what it received.
    const QByteArray held = '"' + form.value("revision").toString().toUtf8() + '"';
    const auto ask = [&](const QByteArray& revision) {
        return send("GET", path, m_ann, QByteArray(), revision, "If-None-Match");
    };
    QCOMPARE(ask(held).status, 304);

    // A response, and a save that changes nothing, leave the form as it was.
    QCOMPARE(send("PUT", "/api/forms/" + form.value("id").toString(), m_ann,
                  json({{"title", "Test form"}}))
                 .status,
             200);
    QCOMPARE(ask(held).status, 304);

    const Http saved = send("PUT", path, m_ann, json({{"title", "Changed elsewhere"}}));
    QCOMPARE(saved.status, 200);
    // Asks with the old revision after the change, so the full new record must come, and it must
    // equal what the save answered.
    const Http changed = ask(held);
    QCOMPARE(changed.status, 200);
    QCOMPARE(changed.json, saved.json);
    QCOMPARE(changed.json.value("title").toString(), "Changed elsewhere");
    // Taken from the header as it is and sent back unaltered, quotes included, which is what an
    // HTTP cache does.
    const QByteArray tag = changed.header("ETag");
    QCOMPARE(tag, '"' + saved.json.value("revision").toString().toUtf8() + '"');
    QCOMPARE(ask(tag).status, 304);

    // Not another account's form, whatever it asks with.
    QCOMPARE(send("GET", path, m_bob, QByteArray(), "*", "If-None-Match").status, 404);
    QCOMPARE(send("GET", "/api/forms/missing", m_ann, QByteArray(), "*", "If-None-Match").status,
             404);
}

void TestDevServer::notModifiedOnAKeptConnection() {
    // A 304 carries no body and no length, and the connection goes on with the next request.
    const QJsonObject form = makeForm(allTypes(), false);
    const QByteArray path = "/api/forms/" + form.value("id").toString().toUtf8();
    const QByteArray revision = form.value("revision").toString().toUtf8();
    // A plain socket, because QNetworkAccessManager would hide which headers were sent and whether
    // the connection was kept.
    QTcpSocket socket;
    QByteArray stream;
    connect(&socket, &QTcpSocket::readyRead, this, [&] { stream += socket.readAll(); });
    socket.connectToHost(QHostAddress::LocalHost, QUrl(m_service.baseUrl()).port());
    QVERIFY(socket.waitForConnected(5000));
    const QByteArray head = "GET " + path +
                            " HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " +
                            m_ann.toUtf8() + "\r\n";
    // Two requests in one write, the conditional one first. Any stray body after the 304 would
    // stand before the second answer and spoil its reading.
    socket.write(head + "If-None-Match: \"" + revision + "\"\r\n\r\n" + head + "\r\n");
    QList<RawAnswer> answers;
    // The macro evaluates its expression again and again. takeAnswers() removes what it returns
    // from the stream, so each answer is added once, and one more evaluation after the count is
    // reached adds nothing.
    QTRY_VERIFY_WITH_TIMEOUT((answers += takeAnswers(&stream)).size() == 2, 10000);
    QCOMPARE(answers[0].status, 304);
    QVERIFY2(!answers[0].head.toLower().contains("content-length"), answers[0].head.constData());
    QVERIFY(answers[0].head.contains("\r\nETag: \"" + revision + "\"\r\n"));
    QCOMPARE(answers[0].body, QByteArray());
    QCOMPARE(answers[1].status, 200);
    QCOMPARE(answers[1].json(), form);
    QCOMPARE(socket.state(), QAbstractSocket::ConnectedState);
}

void TestDevServer::concurrentSavesFromOneRevision() {
    // Two services on one data file, so that saves really run side by side: of the saves made
    // from one revision, exactly one is stored and the others are told what it stored.
    DevService other;
    // The other service is a separate process. Saves handled one after the other inside a single
    // process could not show whether checking the revision and writing hold together across
    // processes.
    other.setDataFile(m_service.dataFile());
    QVERIFY2(other.start(), qPrintable(other.errorString()));
    const QJsonObject form = makeForm(allTypes(), false);
    const QString path = "/api/forms/" + form.value("id").toString();
    const QByteArray revision = form.value("revision").toString().toUtf8();

    QList<QNetworkReply*> replies;
    // Even numbers go to one service and odd ones to the other. start() does not wait, so the ten
    // saves are under way together, and all carry the same revision. Title and description both
    // hold the writer's number.
    for (int i = 0; i < 10; ++i) {
        const QString base = i % 2 ? other.baseUrl() : m_service.baseUrl();
        const QJsonObject body{{"title", QStringLiteral("Writer %1").arg(i)},
                               {"description", QStringLiteral("From writer %1").arg(i)}};
        replies.append(start(base, "PUT", path, m_ann, json(body), revision));
    }
    QList<Http> answers;
    // The order of waiting does not matter, since finish() reads a reply that is already complete
    // without waiting.
    for (QNetworkReply* reply : replies)
        answers.append(finish(reply));

    const QJsonObject stored = send("GET", path, m_ann).json;
    int stores = 0;
    for (const Http& answer : answers) {
        if (answer.status == 200) {
            ++stores;
            // The winner's answer and the record inside each refusal must both be the stored form.
            // A refusal made from what was read before the winner's write would still hold the old
            // title.
            QCOMPARE(answer.json, stored);
        } else {
            QCOMPARE(answer.status, 412);
            QCOMPARE(answer.json.value("form").toObject(), stored);
        }
    }
    QCOMPARE(stores, 1);
    // Title and description come from the same writer.
    QCOMPARE(stored.value("description").toString(),
             "From w" + stored.value("title").toString().mid(1));
    QVERIFY(other.stop());
}

namespace {
// Whether process pid sleeps in a system call: what a service waiting for the data file's write
// lock does, while an idle one polls its sockets.
bool sleepsInASystemCall(qint64 pid) {
    QFile file(QStringLiteral("/proc/%1/syscall").arg(pid));
    // A process that has ended, or whose file may not be read, counts as not sleeping, and the
    // caller's polling goes on until its timeout.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The first field is the number of the system call the process is in. For a process that is
    // running the file holds the word "running", which converts to 0 and so is not taken for a
    // sleep.
    const int call = file.readAll().split(' ').first().toInt();
    // These are the call numbers of 64-bit x86 Linux.
    return call == 35 || call == 230; // nanosleep, clock_nanosleep
}
} // namespace

void TestDevServer::savesWaitingForOneWrite_data() {
    QTest::addColumn<bool>("conditional");
    QTest::newRow("with If-Match") << true;
    QTest::newRow("without If-Match") << false;
}

void TestDevServer::savesWaitingForOneWrite() {
    // The test holds the data file's write lock while two services, each given a save from the
    // same revision, read the form and wait for the lock: the order in which a check made apart
    // from its write would let both store. Without If-Match both store, the last one winning.
    QFETCH(bool, conditional);
    // The proc file system exists on Linux only, and a kernel may be built without this file.
    // Without it the test cannot know when both services have reached the lock, so it is skipped
    // instead of guessing with a delay.
    if (!QFile::exists("/proc/self/syscall"))
        QSKIP("needs /proc/<pid>/syscall to see the services wait");
    DevService other;
    other.setDataFile(m_service.dataFile());
    QVERIFY2(other.start(), qPrintable(other.errorString()));
    const QJsonObject form = makeForm(allTypes(), false);
    const QString path = "/api/forms/" + form.value("id").toString();
    // A null array makes start() leave out the If-Match header, which is the unconditional case.
    const QByteArray revision =
        conditional ? form.value("revision").toString().toUtf8() : QByteArray();
    // Declared outside the block on purpose. Qt wants a connection removed only after its
    // QSqlDatabase and QSqlQuery objects are gone, and they end with the block, before this guard
    // runs.
    const auto forget = qScopeGuard([] { QSqlDatabase::removeDatabase("lock holder"); });
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "lock holder");
        db.setDatabaseName(m_service.dataFile());
        QVERIFY(db.open());
        QSqlQuery lock(db);
        // IMMEDIATE takes the write lock now; a plain BEGIN would take it only with the first
        // write and hold nobody up.
        QVERIFY(lock.exec("BEGIN IMMEDIATE"));
        // Let go on every way out, a failed check's too: a lock left held would hold up every
        // later test's writes.
        auto release = qScopeGuard([&] {
            lock.exec("ROLLBACK");
            db.close();
        });
        QList<QNetworkReply*> replies{
            start(m_service.baseUrl(), "PUT", path, m_ann, json({{"title", "One"}}), revision),
            start(other.baseUrl(), "PUT", path, m_ann, json({{"title", "Other"}}), revision)};
        // Under the services' busy timeout of 5 s, after which they would give up; a sanitizer
        // build on a busy machine takes seconds to get there.
        QTRY_VERIFY_WITH_TIMEOUT(sleepsInASystemCall(m_service.processId()) &&
                                     sleepsInASystemCall(other.processId()),
                                 4500);
        // From here the lock is released by hand, so that the rollback's result can be checked;
        // the guard would only repeat it on a closed connection.
        release.dismiss();
        QVERIFY(lock.exec("ROLLBACK"));
        db.close();
        QList<Http> answers;
        for (QNetworkReply* reply : replies)
            answers.append(finish(reply));
        const QJsonObject stored = send("GET", path, m_ann).json;
        const QList<int> statuses{answers[0].status, answers[1].status};
        if (!conditional) {
            QCOMPARE(statuses, QList<int>({200, 200}));
            // Of two unconditional saves the one with the higher revision was written last. The
            // revisions are compared as numbers, because as text "10" would come before "9".
            const int later = answers[0].json.value("revision").toString().toInt() >
                                      answers[1].json.value("revision").toString().toInt()
                                  ? 0
                                  : 1;
            QCOMPARE(answers[later].json, stored);
            // The earlier save's revision is exactly one below the stored one, for example 6 and
            // 7, so both saves were really written and neither was folded into the other.
            QCOMPARE(answers[1 - later].json.value("revision").toString().toInt() + 1,
                     stored.value("revision").toString().toInt());
        } else {
            QCOMPARE(statuses.count(200), 1);
            // The winner answers with the record itself and the refused save with the record under
            // "form". Both must be what is stored now, although the refused service had read the
            // form before the other one wrote.
            for (const Http& answer : answers)
                QCOMPARE(answer.status == 200 ? answer.json : answer.json.value("form").toObject(),
                         stored);
        }
    }
    QVERIFY(other.stop());
}

void TestDevServer::dataFileWithoutRevisionsKeepsWorking() {
    // A data file made before forms had revisions: its forms start at one.
    QTemporaryDir dir;
    const QString file = dir.filePath("older.sqlite");
    {
        // The block ends the connection's objects before removeDatabase() is called below, as Qt
        // requires.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "older");
        db.setDatabaseName(file);
        QVERIFY(db.open());
        QSqlQuery query(db);
        // The table has no revision column. The table users it refers to does not exist yet
        // either; SQLite accepts that, as it does not check references while foreign keys are
        // switched off, which is its default.
        QVERIFY(query.exec("CREATE TABLE forms (id TEXT PRIMARY KEY,"
                           " user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,"
                           " title TEXT NOT NULL, description TEXT NOT NULL,"
                           " published INTEGER NOT NULL DEFAULT 0, share_token TEXT UNIQUE,"
                           " fields TEXT NOT NULL, created_at TEXT NOT NULL,"
                           " updated_at TEXT NOT NULL)"));
        // The form belongs to user 1. The test counts on the account added below getting that id,
        // as the first one in this file; otherwise the form would answer 404.
        QVERIFY(query.exec("INSERT INTO forms VALUES ('olderForm123', 1, 'Kept', '', 0, NULL,"
                           " '[]', '2026-01-01T00:00:00Z', '2026-01-01T00:00:00Z')"));
        db.close();
    }
    QSqlDatabase::removeDatabase("older");

    DevService older;
    older.setDataFile(file);
    older.addUser("cy@example.com", "Cy Example", "cy-secret");
    QVERIFY2(older.start(), qPrintable(older.errorString()));
    const QString token = older.signIn("cy@example.com", "cy-secret");
    const QString path = "/api/forms/olderForm123";
    // send() talks to m_service only, so requests to this service are put together from start()
    // and finish(). The two empty values mean no body and no precondition.
    const Http kept = finish(start(older.baseUrl(), "GET", path, token, {}, {}));
    QCOMPARE(kept.status, 200);
    QCOMPARE(kept.json.value("title").toString(), "Kept");
    QCOMPARE(kept.json.value("revision").toString(), "1");
    const QByteArray rename = json({{"title", "Renamed"}});
    // The first save from revision 1 makes it 2. The same request again is refused with 412,
    // although its title is already the stored one, because revision 1 is no longer current.
    const Http saved = finish(start(older.baseUrl(), "PUT", path, token, rename, "1"));
    QCOMPARE(saved.status, 200);
    QCOMPARE(saved.json.value("revision").toString(), "2");
    QCOMPARE(finish(start(older.baseUrl(), "PUT", path, token, rename, "1")).status, 412);

    // Started again on the updated file.
    QVERIFY(older.stop());
    QVERIFY2(older.start(), qPrintable(older.errorString()));
    // The address is asked for again after the restart. The record must still have revision 2, so
    // starting on an updated file must not set revisions back to one, and the token from before
    // the restart must still be accepted.
    QCOMPARE(finish(start(older.baseUrl(), "GET", path, token, {}, {})).json, saved.json);
}

void TestDevServer::accountsSeeOnlyTheirOwnForms() {
    const QJsonObject form = makeForm(allTypes(), true);
    const QString id = form.value("id").toString();

    // Serves as the pattern for the checks below. Bob's answers for Ann's form are compared with
    // it byte for byte, so nothing in them tells an existing form of someone else's from one that
    // does not exist.
    const Http missing = send("GET", "/api/forms/no-such-form", m_bob);
    QCOMPARE(missing.status, 404);
    for (const QByteArray& method : {QByteArray("GET"), QByteArray("PUT"), QByteArray("DELETE")}) {
        // The PUT carries a body that would be valid, so its refusal cannot come from the content.
        const Http http = send(method, "/api/forms/" + id, m_bob,
                               method == "PUT" ? json({{"title", "Taken"}}) : QByteArray());
        QCOMPARE(http.status, 404);
        QCOMPARE(http.body, missing.body);
    }
    const Http responses = send("GET", "/api/forms/" + id + "/responses", m_bob);
    QCOMPARE(responses.status, 404);
    QCOMPARE(responses.body, missing.body);

    const QJsonArray bobs = send("GET", "/api/forms", m_bob).json.value("forms").toArray();
    for (const QJsonValue& summary : bobs)
        QVERIFY(summary.toObject().value("id").toString() != id);
    // Ann's form is untouched.
    QCOMPARE(send("GET", "/api/forms/" + id, m_ann).json, form);
}

// The response is sent first so that there is one to remove. After the delete neither way in may
// work: the owner's list answers 404, and so does the share token, which was accepted a moment
// before.
void TestDevServer::deleteRemovesResponses() {
    const QJsonObject form = makeForm(allTypes(), true);
    const QString id = form.value("id").toString();
    const QString token = form.value("token").toString();
    const QString submitPath = "/api/public/forms/" + token + "/responses";
    QCOMPARE(send("POST", submitPath, QString(), R"({"answers":{"name":"Zed"}})").status, 201);
    QCOMPARE(send("DELETE", "/api/forms/" + id, m_ann).status, 200);
    QCOMPARE(send("GET", "/api/forms/" + id + "/responses", m_ann).status, 404);
    QCOMPARE(send("POST", submitPath, QString(), R"({"answers":{"name":"Zed"}})").status, 404);
}

void TestDevServer::responsesInSubmissionOrder() {
    const QJsonObject form = makeForm(allTypes(), true);
    const QString id = form.value("id").toString();
    const QString path = "/api/public/forms/" + form.value("token").toString() + "/responses";
    for (const char* name : {"First", "Second", "Third"}) {
        const Http http =
            send("POST", path, QString(), json({{"answers", QJsonObject{{"name", name}}}}));
        QCOMPARE(http.status, 201);
    }
    const Http http = send("GET", "/api/forms/" + id + "/responses", m_ann);
    QCOMPARE(http.status, 200);
    QVERIFY(!http.body.contains('\n'));
    const QJsonArray list = http.json.value("responses").toArray();
    QCOMPARE(list.size(), 3);
    QSet<QString> ids;
    // UTC with whole seconds. Three responses sent in quick succession can carry the same time, so
    // the order checked below cannot rest on this value alone.
    const QRegularExpression iso("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ$");
    QStringList names;
    for (const QJsonValue& item : list) {
        const QJsonObject response = item.toObject();
        // Through a variant, so an id sent as a JSON number and one sent as text both become
        // comparable text. Taken as a string directly, numbers would all read as empty.
        ids.insert(response.value("id").toVariant().toString());
        QVERIFY2(iso.match(response.value("at").toString()).hasMatch(),
                 qPrintable(response.value("at").toString()));
        names << response.value("answers").toObject().value("name").toString();
    }
    QCOMPARE(ids.size(), 3);
    QCOMPARE(names, QStringList({"First", "Second", "Third"}));

    const QJsonArray forms = send("GET", "/api/forms", m_ann).json.value("forms").toArray();
    // Without this flag a form missing from the list would simply skip the count check and pass.
    bool listed = false;
    for (const QJsonValue& summary : forms) {
        if (summary.toObject().value("id").toString() == id) {
            QCOMPARE(summary.toObject().value("response_count").toInt(), 3);
            listed = true;
        }
    }
    QVERIFY(listed);
}

void TestDevServer::submitChecksAnswers_data() {
    QTest::addColumn<QByteArray>("answers");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("field");     // the question named by a refusal
    QTest::addColumn<QString>("detail");    // a refusal's exact text
    QTest::addColumn<QByteArray>("stored"); // the stored answers after a success

    // Both texts are raw JSON. The second is what the service must hold afterwards, which often
    // differs from what was sent.
    auto ok = [](const char* name, const char* answers, const char* stored) {
        QTest::newRow(name) << QByteArray(answers) << 201 << QString() << QString()
                            << QByteArray(stored);
    };
    // The expected messages contain curly quotes, so they are decoded as UTF-8.
    auto bad = [](const char* name, const char* answers, const char* field, const char* detail) {
        QTest::newRow(name) << QByteArray(answers) << 400 << QString(field)
                            << QString::fromUtf8(detail) << QByteArray();
    };

    ok("only the required answer", R"({"name":"Ann"})", R"({"name":"Ann"})");
    // Shows how answers are converted before they are stored. ["C","A"] becomes the text "A, C",
    // in the order of the question's options and not of the answer; "12.5" becomes the number
    // 12.5; the email loses its spaces. The line break in the long text and the comma in "Yes,
    // please" stay as they are.
    ok("every type",
       R"({"name":"Ann","text":"Line one\nLine two","pick":"Yes, please","many":["C","A"],"drop":"M","num":"12.5","mail":" ann@example.com ","day":"2026-02-28","stars":4})",
       R"({"name":"Ann","text":"Line one\nLine two","pick":"Yes, please","many":"A, C","drop":"M","num":12.5,"mail":"ann@example.com","day":"2026-02-28","stars":4})");
    // The counterpart of the row above: a number may come as a number, and a rating may come as
    // text and is stored as 5.
    ok("numbers as JSON numbers and rating as text", R"({"name":"Ann","num":-3,"stars":"5"})",
       R"({"name":"Ann","num":-3,"stars":5})");
    // An empty text, an empty list and null all count as not answered. They leave no member
    // behind, instead of an empty one.
    ok("empty optional answers are left out", R"({"name":"Ann","text":"","many":[],"num":null})",
       R"({"name":"Ann"})");
    ok("one checkbox option", R"({"name":"Ann","many":["B"],"pick":"Red"})",
       R"({"name":"Ann","many":"B","pick":"Red"})");

    bad("required missing", R"({"text":"hi"})", "name", "“Name” is required.");
    // Spaces alone do not answer a required question.
    bad("required blank", R"({"name":"   "})", "name", "“Name” is required.");
    bad("text that is a number", R"({"name":5})", "name", "“Name” needs a text answer.");
    bad("number that does not parse", R"({"name":"Ann","num":"twelve"})", "num",
        "“Count” needs a number.");
    bad("number as a list", R"({"name":"Ann","num":[1]})", "num", "“Count” needs a number.");
    bad("email without @", R"({"name":"Ann","mail":"ann.example.com"})", "mail",
        "“Your email” needs an email address.");
    bad("email with nothing before @", R"({"name":"Ann","mail":"@example.com"})", "mail",
        "“Your email” needs an email address.");
    bad("choice not among the options", R"({"name":"Ann","pick":"Blue"})", "pick",
        "“Colour” needs one of its options.");
    bad("choice in other case", R"({"name":"Ann","pick":"red"})", "pick",
        "“Colour” needs one of its options.");
    bad("dropdown not among the options", R"({"name":"Ann","drop":"XL"})", "drop",
        "“Size” needs one of its options.");
    // "A, B" is how such an answer is stored, but it is not accepted that way: a checkbox answer
    // has to arrive as a list.
    bad("checkbox as one text", R"({"name":"Ann","many":"A, B"})", "many",
        "“Letters” needs one or more of its options.");
    bad("checkbox with an unknown option", R"({"name":"Ann","many":["A","D"]})", "many",
        "“Letters” needs one or more of its options.");
    // The question's label is empty, so the message calls it “Rating”. The rows here cover both
    // ends of the range, 0 and 6, and a value inside it that is not whole.
    bad("rating above 5", R"({"name":"Ann","stars":6})", "stars",
        "“Rating” needs a rating from 1 to 5.");
    bad("rating 0", R"({"name":"Ann","stars":0})", "stars", "“Rating” needs a rating from 1 to 5.");
    bad("rating not whole", R"({"name":"Ann","stars":3.5})", "stars",
        "“Rating” needs a rating from 1 to 5.");
    // Well formed but not in the calendar, since February 2026 has 28 days. The row with every
    // type uses the 28th and is accepted.
    bad("date that does not exist", R"({"name":"Ann","day":"2026-02-30"})", "day",
        "“Day” needs a date.");
    bad("date in another notation", R"({"name":"Ann","day":"28/02/2026"})", "day",
        "“Day” needs a date.");
    // There is no question to take a label from, so the message quotes the id that was sent.
    bad("unknown question id", R"({"name":"Ann","nope":"x"})", "nope",
        "This form has no question with the id “nope”.");
}

void TestDevServer::submitChecksAnswers() {
    QFETCH(QByteArray, answers);
    QFETCH(int, status);
    QFETCH(QString, field);
    QFETCH(QString, detail);
    QFETCH(QByteArray, stored);

    static QJsonObject form; // one form for every row
    // The first row that runs makes the form, whichever it is, so a single row can also be run
    // alone.
    if (form.isEmpty())
        form = makeForm(allTypes(), true);
    const QString id = form.value("id").toString();
    // Responses of earlier rows stay on the shared form, so the count is compared with what it was
    // just before this request.
    const int before = responsesOf(id, m_ann).size();

    // The answers are set into the body as text, so they reach the service exactly as the row
    // writes them.
    const QByteArray body = "{\"answers\":" + answers + "}";
    const Http http =
        send("POST", "/api/public/forms/" + form.value("token").toString() + "/responses",
             QString(), body);
    QCOMPARE(http.status, status);
    const QJsonArray after = responsesOf(id, m_ann);
    if (status == 201) {
        QCOMPARE(after.size(), before + 1);
        // The list is in submission order, so the new response is the last one.
        QCOMPARE(after.last().toObject().value("answers").toObject(),
                 QJsonDocument::fromJson(stored).object());
    } else {
        QCOMPARE(http.detail(), detail);
        QCOMPARE(http.json.value("field").toString(), field);
        // A refused response must not be stored, not even the answers in it that were valid.
        QCOMPARE(after.size(), before);
    }
}

void TestDevServer::submitNeedsAPublishedForm() {
    const QByteArray answers = R"({"answers":{"name":"Ann"}})";
    QCOMPARE(send("POST", "/api/public/forms/no-such-token/responses", QString(), answers).status,
             404);

    // Published once, then closed: the token is kept but takes no responses.
    const QJsonObject form = makeForm(allTypes(), true);
    const QString id = form.value("id").toString();
    const QString path = "/api/public/forms/" + form.value("token").toString() + "/responses";
    QCOMPARE(send("POST", path, QString(), answers).status, 201);
    send("PUT", "/api/forms/" + id, m_ann, json({{"published", false}}));
    const Http closed = send("POST", path, QString(), answers);
    QCOMPARE(closed.status, 404);
    QVERIFY(!closed.detail().isEmpty());
    // One response is left: the one from before the closing is kept, and the one sent afterwards
    // was not taken.
    QCOMPARE(responsesOf(id, m_ann).size(), 1);

    // Published, so that the refusal below is about the missing "answers" member and not about a
    // form that cannot be found.
    const QJsonObject noAnswers = makeForm(allTypes(), true);
    const Http missing =
        send("POST", "/api/public/forms/" + noAnswers.value("token").toString() + "/responses",
             QString(), "{}");
    QCOMPARE(missing.status, 400);
}

void TestDevServer::fillPage() {
    const QJsonObject form = makeForm(allTypes(), true);
    const QString token = form.value("token").toString();
    const Http page = send("GET", "/forms/fill.html?t=" + token);
    QCOMPARE(page.status, 200);
    QVERIFY(page.contentType.startsWith("text/html"));
    // With this default the browser loads nothing that the policy does not allow by name.
    QVERIFY(page.header("Content-Security-Policy").contains("default-src 'none'"));
    // The form's title has to be in the HTML as delivered, not filled in later by the script.
    QVERIFY(page.body.contains("<title>Test form</title>"));
    QVERIFY(page.body.contains("/api/public/forms/"));
    // No external assets.
    QVERIFY(!page.body.contains("src=\"http"));
    QVERIFY(!page.body.contains("href=\"http"));

    send("PUT", "/api/forms/" + form.value("id").toString(), m_ann, json({{"published", false}}));
    // The same address as before, after unpublishing. People open this page in a browser, so its
    // 404 is an HTML page and not the JSON that the API answers with.
    const Http closed = send("GET", "/forms/fill.html?t=" + token);
    QCOMPARE(closed.status, 404);
    QVERIFY(closed.contentType.startsWith("text/html"));
    QCOMPARE(send("GET", "/forms/fill.html?t=unknown").status, 404);
    QCOMPARE(send("GET", "/forms/fill.html").status, 404);
}

void TestDevServer::fillPageEscapesFormText() {
    // Puts together what could break out of the page: the end of a script, a new script, a tag
    // with an event handler, and a text that is already an HTML entity. It is used as label,
    // option, title and description.
    const QString hostile = "</script><script>alert(1)</script><img src=x onerror=alert(2)>&amp;";
    QJsonArray fields = {question("q1", "choice", hostile, true, {hostile, "{{NONCE}}"})};
    const QJsonObject form = makeForm(fields, true);
    // Names only title and description, so the questions made above stay and the form remains
    // published.
    send("PUT", "/api/forms/" + form.value("id").toString(), m_ann,
         json({{"title", hostile}, {"description", hostile}}));

    const Http page = send("GET", "/forms/fill.html?t=" + form.value("token").toString());
    QCOMPARE(page.status, 200);
    QVERIFY(!page.body.contains("<script>alert"));
    QVERIFY(!page.body.contains("<img"));
    // In the title the text is escaped for HTML, so "<" becomes "&lt;" and the title element
    // cannot be closed by it.
    QVERIFY(page.body.contains("<title>&lt;/script&gt;&lt;script&gt;alert(1)"));
    QVERIFY(page.body.contains("\\u003c/script\\u003e"));
    // The ampersand is escaped too, so a text of "&amp;" stays those five characters instead of
    // turning into "&".
    QVERIFY(page.body.contains("\\u0026amp;"));
    // Placeholder-like text in a form is not filled in.
    QVERIFY(page.body.contains("{{NONCE}}"));
}

void TestDevServer::malformedJson_data() {
    // FORM and TOKEN are filled in by the test itself, since no form exists while the rows are
    // made.
    addEndpointRows("body",
                    {
                        {"POST", "/api/auth/native-login"},
                        {"POST", "/api/forms"},
                        {"PUT", "/api/forms/FORM"},
                        {"POST", "/api/public/forms/TOKEN/responses"},
                    },
                    {
                        {"cut short", R"({"title":"x")"},
                        {"a list", "[1,2]"},
                        {"not JSON", "title=x"},
                        {"binary", QByteArray("\xff\xfe\x00{", 4)},
                    });
}

void TestDevServer::malformedJson() {
    QFETCH(QByteArray, method);
    QFETCH(QString, path);
    QFETCH(QByteArray, body);
    // One published form for the 16 rows. The requests must be refused before they change
    // anything, so it can be shared.
    static QJsonObject form;
    if (form.isEmpty())
        form = makeForm(allTypes(), true);
    // Paths without these words stay as they are. The share token replaces TOKEN only in the
    // public endpoint's path.
    path.replace("FORM", form.value("id").toString());
    path.replace("TOKEN", form.value("token").toString());
    const Http http = send(method, path, m_ann, body);
    QCOMPARE(http.status, 400);
    QVERIFY(!http.detail().isEmpty());
    // The service is still there.
    QCOMPARE(send("GET", "/api/me", m_ann).status, 200);
}

void TestDevServer::bodyLimit() {
    const QJsonObject form = makeForm(allTypes(), true);
    const QString path = "/api/forms/" + form.value("id").toString();
    // A body at the limit is read (and refused for its content); one byte more is refused on
    // the length its head declares, before the body is read.
    const QByteArray prefix = R"({"title":")";
    const QByteArray suffix = R"("})";
    const qsizetype limit = HttpFrontend::kMaxBodyBytes;
    // The padding is what is left after the text around it. prefix has 10 bytes and suffix 2, so
    // limit - 12 letters bring the body to exactly the limit; the check below confirms it.
    QByteArray atLimit = prefix + QByteArray(limit - prefix.size() - suffix.size(), 'x') + suffix;
    QCOMPARE(atLimit.size(), limit);
    // Tens of megabytes are read and parsed: slow in the sanitizer build, so a longer wait.
    constexpr int kBigBodyWaitMs = 120000;
    const Http read = finish(start(m_service.baseUrl(), "PUT", path, m_ann, atLimit, QByteArray()),
                             kBigBodyWaitMs);
    QCOMPARE(read.status, 400);
    // The message is about the title, so the body was read and parsed and failed on the title's
    // length. A refusal because of the body's size would have another status and text.
    QVERIFY2(read.detail().contains("title"), qPrintable(read.detail()));

    // One letter more inside the title keeps the JSON valid and makes the body one byte too long.
    atLimit.insert(prefix.size(), 'x');
    const Http refused = send("PUT", path, m_ann, atLimit);
    QCOMPARE(refused.status, 413);
    QVERIFY2(refused.detail().contains("body is too large"), qPrintable(refused.detail()));
    // Gives back the memory before the next large body is built.
    atLimit.clear();
    // limit letters and the JSON around them go over the limit. This endpoint needs no sign-in, so
    // it shows that the limit holds there too.
    const Http submit =
        send("POST", "/api/public/forms/" + form.value("token").toString() + "/responses",
             QString(), "{\"answers\":{\"name\":\"" + QByteArray(limit, 'y') + "\"}}");
    QCOMPARE(submit.status, 413);
    QCOMPARE(send("GET", path, m_ann).json, form);
}

void TestDevServer::refusedFromTheHead_data() {
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<int>("status");
    // Part of the gate's detail: an endpoint's own 400 must not pass for the gate's refusal.
    QTest::addColumn<QString>("about");
    // Each refusal also as the second request on a kept connection: the gate looks at every
    // head, not only the first.
    QTest::addColumn<bool>("second");
    struct Case {
        const char* name;
        QByteArray header;
        int status;
        QString about;
    };
    // Derived from the service's own constant, so the row stays one byte over if the limit is
    // changed.
    const QByteArray overLimit = QByteArray::number(HttpFrontend::kMaxBodyBytes + 1);
    // A value may hold a line break and so send two headers. The rows with a first length of zero
    // make sure that 0 is remembered as a length and not taken for "none seen yet". A length too
    // long for an integer must count as too large, not as a bad number or, after overflowing, a
    // small one.
    const QList<Case> cases{
        {"300 MB declared", "Content-Length: 300000000", 413, "body is too large"},
        {"one byte over the limit", "content-length: " + overLimit, 413, "body is too large"},
        {"longer than any integer", "Content-Length: 99999999999999999999999999", 413,
         "body is too large"},
        {"chunked", "Transfer-Encoding: chunked", 411, "Content-Length"},
        {"length not a number", "Content-Length: 12abc", 400, "not a number"},
        {"two lengths that disagree", "Content-Length: 5\r\ncontent-length: 6", 400, "disagree"},
        {"second length zero", "Content-Length: 7\r\nContent-Length: 0", 400, "disagree"},
        {"first length zero", "Content-Length: 0\r\nContent-Length: 7", 400, "disagree"},
        {"first length zero, other case and spacing", "content-length:0\r\nCONTENT-LENGTH:  7 ",
         400, "disagree"},
        {"first length zero with leading zeros", "Content-Length: 00\r\nContent-length:\t7", 400,
         "disagree"},
        {"head over 64 KiB", "X-Padding: " + QByteArray(70000, 'a'), 431, "head is too large"},
    };
    // The eleven cases run twice, which makes 22 rows.
    for (const bool second : {false, true}) {
        for (const Case& c : cases) {
            QTest::addRow("%s%s", c.name, second ? ", second request" : "")
                << c.header << c.status << c.about << second;
        }
    }
}

void TestDevServer::refusedFromTheHead() {
    QFETCH(QByteArray, header);
    QFETCH(int, status);
    QFETCH(QString, about);
    QFETCH(bool, second);
    QTcpSocket socket;
    QByteArray answer;
    connect(&socket, &QTcpSocket::readyRead, this, [&] { answer += socket.readAll(); });
    QSignalSpy closed(&socket, &QTcpSocket::disconnected);
    socket.connectToHost(QHostAddress::LocalHost, QUrl(m_service.baseUrl()).port());
    QVERIFY(socket.waitForConnected(5000));
    // The first request is an ordinary one and must be answered in full before the bad head is
    // sent. takeAnswers() empties the buffer, so what arrives afterwards belongs to the refusal.
    if (second) {
        socket.write("GET /api/me HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " +
                     m_ann.toUtf8() + "\r\n\r\n");
        QList<RawAnswer> answers;
        QTRY_VERIFY_WITH_TIMEOUT((answers += takeAnswers(&answer)).size() == 1, 10000);
        QCOMPARE(answers[0].status, 200);
        QVERIFY(answer.isEmpty());
    }
    // The head only: a service that waited for the body would never answer.
    socket.write("POST /api/forms HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " +
                 m_ann.toUtf8() + "\r\nContent-Type: application/json\r\n" + header + "\r\n\r\n");
    // Waits for the blank line followed by a JSON object and for its closing brace, so that the
    // checks below do not read half an answer.
    QTRY_VERIFY_WITH_TIMEOUT(answer.contains("\r\n\r\n{") && answer.endsWith('}'), 10000);
    // The search for a space starts behind "HTTP/1.1 ", so it finds the one after the status. For
    // "HTTP/1.1 413 ..." that is index 12, and the first twelve characters are compared.
    QCOMPARE(answer.left(answer.indexOf(' ', 9)), "HTTP/1.1 " + QByteArray::number(status));
    QVERIFY(answer.contains("\r\nConnection: close\r\n"));
    const QJsonObject body =
        QJsonDocument::fromJson(answer.mid(answer.indexOf("\r\n\r\n") + 4)).object();
    QVERIFY2(body.value("detail").toString().contains(about),
             qPrintable(body.value("detail").toString()));
    // The body is never read: the connection ends with the refusal.
    socket.disconnectFromHost();
    QTRY_COMPARE_WITH_TIMEOUT(socket.state(), QAbstractSocket::UnconnectedState, 10000);
    // Asked on another connection: the refusal must end only the connection it was made on.
    QCOMPARE(send("GET", "/api/me", m_ann).status, 200);
}

void TestDevServer::keptConnection_data() {
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<QByteArray>("connection"); // the Connection header sent; none when empty
    QTest::addColumn<bool>("kept");
    // HTTP/1.1 keeps a connection unless told to close it, and HTTP/1.0 closes it unless told to
    // keep it. The header's value is a list and ignores case, so "TE, Close" asks for closing as
    // well.
    QTest::newRow("HTTP/1.1") << QByteArray("HTTP/1.1") << QByteArray() << true;
    QTest::newRow("HTTP/1.1, keep-alive")
        << QByteArray("HTTP/1.1") << QByteArray("keep-alive") << true;
    QTest::newRow("HTTP/1.1, close") << QByteArray("HTTP/1.1") << QByteArray("close") << false;
    QTest::newRow("HTTP/1.1, close among others")
        << QByteArray("HTTP/1.1") << QByteArray("TE, Close") << false;
    QTest::newRow("HTTP/1.0") << QByteArray("HTTP/1.0") << QByteArray() << false;
    QTest::newRow("HTTP/1.0, keep-alive")
        << QByteArray("HTTP/1.0") << QByteArray("Keep-Alive") << true;
}

void TestDevServer::keptConnection() {
    QFETCH(QByteArray, version);
    QFETCH(QByteArray, connection);
    QFETCH(bool, kept);
    QTcpSocket socket;
    QByteArray stream;
    connect(&socket, &QTcpSocket::readyRead, this, [&] { stream += socket.readAll(); });
    QSignalSpy closed(&socket, &QTcpSocket::disconnected);
    socket.connectToHost(QHostAddress::LocalHost, QUrl(m_service.baseUrl()).port());
    QVERIFY(socket.waitForConnected(5000));
    QByteArray head = "GET /api/me " + version + "\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " +
                      m_ann.toUtf8() + "\r\n";
    if (!connection.isEmpty())
        head += "Connection: " + connection + "\r\n";
    socket.write(head + "\r\n");
    QList<RawAnswer> answers;
    QTRY_VERIFY_WITH_TIMEOUT((answers += takeAnswers(&stream)).size() == 1, 10000);
    QCOMPARE(answers[0].status, 200);
    QCOMPARE(answers[0].json().value("user").toObject().value("email").toString(),
             "ann@example.com");
    if (!kept) {
        QVERIFY(answers[0].head.contains("\r\nConnection: close\r\n"));
        // The signal may have come already while the answer was awaited. wait() looks only for a
        // further one, so the count is asked first.
        QVERIFY(closed.count() == 1 || closed.wait(10000));
        // Nothing may follow the answer on a connection that is being closed.
        QVERIFY(stream.isEmpty());
        return;
    }
    QVERIFY(answers[0].head.contains("\r\nConnection: keep-alive\r\n"));
    // The same connection takes the next request, one with a body.
    const QByteArray body = json({{"title", "Second on the connection"}});
    // Uses the row's version again but asks for closing, so a kept connection is also seen to end
    // when the client wishes. The length is the body's size in bytes, which has to be exact.
    socket.write("POST /api/forms " + version + "\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " +
                 m_ann.toUtf8() +
                 "\r\nConnection: close\r\nContent-Type: application/json\r\nContent-Length: " +
                 QByteArray::number(body.size()) + "\r\n\r\n" + body);
    QTRY_VERIFY_WITH_TIMEOUT((answers += takeAnswers(&stream)).size() == 2, 10000);
    QCOMPARE(answers[1].status, 201);
    const QString id = answers[1].json().value("id").toString();
    // Read through another connection, which shows that the form was stored and not just answered.
    QCOMPARE(send("GET", "/api/forms/" + id, m_ann).json.value("title").toString(),
             "Second on the connection");
    // Asked to close this time.
    QVERIFY(answers[1].head.contains("\r\nConnection: close\r\n"));
    QVERIFY(closed.count() == 1 || closed.wait(10000));
    QCOMPARE(closed.count(), 1);
    QVERIFY(stream.isEmpty());
    // Removes the form again, so the row leaves nothing in the shared data file.
    QCOMPARE(send("DELETE", "/api/forms/" + id, m_ann).status, 200);
}

void TestDevServer::pipelinedRequestsAnsweredInOrder() {
    // Three requests in one write: each is answered, in the order sent, on the one connection.
    QTcpSocket socket;
    QByteArray stream;
    connect(&socket, &QTcpSocket::readyRead, this, [&] { stream += socket.readAll(); });
    socket.connectToHost(QHostAddress::LocalHost, QUrl(m_service.baseUrl()).port());
    QVERIFY(socket.waitForConnected(5000));
    const QByteArray auth = "Authorization: Bearer " + m_ann.toUtf8() + "\r\n";
    const QByteArray body = json({{"title", "Pipelined"}});
    // The request in the middle has a body. Its end is known only from Content-Length, and reading
    // a byte too few or too many would spoil the third request, which follows without a gap.
    socket.write("GET /api/me HTTP/1.1\r\nHost: 127.0.0.1\r\n" + auth + "\r\n" +
                 "POST /api/forms HTTP/1.1\r\nHost: 127.0.0.1\r\n" + auth +
                 "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body +
                 "GET /api/nothing-here HTTP/1.1\r\nHost: 127.0.0.1\r\n" + auth + "\r\n");
    QList<RawAnswer> answers;
    QTRY_VERIFY_WITH_TIMEOUT((answers += takeAnswers(&stream)).size() == 3, 10000);
    QCOMPARE(answers[0].status, 200);
    QCOMPARE(answers[0].json().value("user").toObject().value("email").toString(),
             "ann@example.com");
    QCOMPARE(answers[1].status, 201);
    QCOMPARE(answers[1].json().value("title").toString(), "Pipelined");
    // An ordinary error such as this 404 does not end the connection, unlike the refusals made
    // from the head.
    QCOMPARE(answers[2].status, 404);
    QCOMPARE(socket.state(), QAbstractSocket::ConnectedState);
    QCOMPARE(send("DELETE", "/api/forms/" + answers[1].json().value("id").toString(), m_ann).status,
             200);
}

void TestDevServer::longestForm() {
    const QJsonObject form = makeForm(numberedQuestions(5000), false);
    const QString path = "/api/forms/" + form.value("id").toString();
    // Checked first, so that a refused save is not taken for a form that reads back wrongly.
    QCOMPARE(form.value("fields").toArray().size(), 5000);
    const Http read = send("GET", path, m_ann);
    QCOMPARE(read.status, 200);
    // Order, ids, labels and required flags of all 5000 questions have to come back, since the
    // arrays are compared element by element.
    QCOMPARE(read.json.value("fields").toArray(), numberedQuestions(5000));

    // One question over the limit. The message has to name the limit, and the form must stay as it
    // was, revision included.
    const Http tooMany = send("PUT", path, m_ann, json({{"fields", numberedQuestions(5001)}}));
    QCOMPARE(tooMany.status, 400);
    QVERIFY2(tooMany.detail().contains("5000"), qPrintable(tooMany.detail()));
    QCOMPARE(send("GET", path, m_ann).json, read.json);
}

void TestDevServer::unknownPathsAndMethods() {
    const Http api = send("GET", "/api/nothing-here", m_ann);
    QCOMPARE(api.status, 404);
    QVERIFY(!api.detail().isEmpty());
    QCOMPARE(send("GET", "/api/forms/a/b/c", m_ann).status, 404);
    // A slash at the end means a form with an empty id and is not another way to ask for the list.
    QCOMPARE(send("GET", "/api/forms/", m_ann).status, 404);

    // Outside the API an unknown path answers with an HTML page, while the API's 404 above has a
    // JSON detail.
    const Http page = send("GET", "/no/such/page");
    QCOMPARE(page.status, 404);
    QVERIFY(page.contentType.startsWith("text/html"));

    const Http wrong = send("PATCH", "/api/forms", m_ann, "{}");
    QCOMPARE(wrong.status, 405);
    QCOMPARE(wrong.header("Allow"), QByteArray("GET, POST"));
    QVERIFY(!wrong.detail().isEmpty());
    QCOMPARE(send("GET", "/api/auth/native-login").status, 405);
    QCOMPARE(send("POST", "/api/forms/x/responses", m_ann, "{}").status, 405);
}

void TestDevServer::wrongMethodListsTheAllowedOnes_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("allowed");
    // PATCH is not allowed on any of these paths. The ids and tokens in them belong to nothing, so
    // the answer must come from the shape of the path alone. The text of Allow is compared
    // exactly, order included.
    QTest::newRow("root") << "/" << QByteArray("GET");
    QTest::newRow("fill page") << "/forms/fill.html?t=x" << QByteArray("GET");
    QTest::newRow("download page") << "/downloads/qt/vellora.tar.gz" << QByteArray("GET");
    QTest::newRow("sign-in") << "/api/auth/native-login" << QByteArray("POST");
    QTest::newRow("submit") << "/api/public/forms/t/responses" << QByteArray("POST");
    QTest::newRow("account") << "/api/me" << QByteArray("GET");
    QTest::newRow("updates") << "/api/updates" << QByteArray("GET");
    QTest::newRow("download") << "/api/download/qt/forms" << QByteArray("POST");
    QTest::newRow("forms") << "/api/forms" << QByteArray("GET, POST");
    QTest::newRow("one form") << "/api/forms/x" << QByteArray("GET, PUT, DELETE");
    QTest::newRow("responses") << "/api/forms/x/responses" << QByteArray("GET");
}

void TestDevServer::wrongMethodListsTheAllowedOnes() {
    QFETCH(QString, path);
    QFETCH(QByteArray, allowed);
    // Without a token too: the path and method are judged before the sign-in.
    for (const QString& token : {QString(), m_ann}) {
        const Http reply = send("PATCH", path, token);
        QCOMPARE(reply.status, 405);
        QCOMPARE(reply.header("Allow"), allowed);
        QVERIFY(!reply.detail().isEmpty());
    }
}

void TestDevServer::updatesAndDownload() {
    const Http updates = send("GET", "/api/updates?client=qt&app=forms", m_ann);
    QCOMPARE(updates.status, 200);
    // The service must name the version it was built with, and nothing else, as no other version
    // was set for it.
    QCOMPARE(updates.json, QJsonObject({{"version", VELLORA_VERSION}}));
    // An unknown client is something not found and answers 404, while a missing parameter makes
    // the request incomplete and answers 400.
    QCOMPARE(send("GET", "/api/updates?client=web&app=forms", m_ann).status, 404);
    QCOMPARE(send("GET", "/api/updates?client=qt", m_ann).status, 400);

    const Http download = send("POST", "/api/download/qt/forms", m_ann);
    QCOMPARE(download.status, 200);
    const QString url = download.json.value("url").toString();
    // The address is a path on the same service, so send() can put the base address in front. One
    // starting with "//" would also begin with a slash but would name another host.
    QVERIFY2(url.startsWith('/') && !url.startsWith("//"), qPrintable(url));
    const Http page = send("GET", url);
    QCOMPARE(page.status, 200);
    QVERIFY(page.contentType.startsWith("text/html"));
    // The encoded spaces become part of the name, which belongs to no app.
    QCOMPARE(send("POST", "/api/download/qt/no%20such%20app", m_ann).status, 404);
}

void TestDevServer::demoSeedIsIdempotent() {
    DevService demo;
    demo.setSeedDemo(true);
    // Set to a fixed value, so snapshot() can tell that the service reports this version and not
    // its own.
    demo.setLatestVersion("0.2.0");
    QVERIFY2(demo.start(), qPrintable(demo.errorString()));

    // Results go out through pointers because the checks inside return without a value when they
    // fail, which a lambda returning something could not do. It signs in anew on each call, so it
    // can be used before and after the restart.
    auto snapshot = [&demo](QJsonArray* summaries, QJsonArray* records) {
        const QString token = demo.signIn(DevService::demoEmail(), DevService::demoPassword());
        QVERIFY(!token.isEmpty());
        QNetworkAccessManager manager;
        // Works without checks of its own: an answer that did not come gives an empty object,
        // which the comparisons further down then reject.
        auto get = [&](const QString& path) {
            QNetworkRequest request(QUrl(demo.baseUrl() + path));
            request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
            QNetworkReply* reply = manager.get(request);
            QSignalSpy finished(reply, &QNetworkReply::finished);
            finished.wait(10000);
            const QJsonObject body = QJsonDocument::fromJson(reply->readAll()).object();
            delete reply;
            return body;
        };
        *summaries = get("/api/forms").value("forms").toArray();
        // A summary has no questions, so each form's full record is fetched too, in the order of
        // the list.
        for (const QJsonValue& summary : *summaries)
            records->append(get("/api/forms/" + summary.toObject().value("id").toString()));
        const QJsonObject me = get("/api/me");
        QCOMPARE(me.value("user").toObject().value("name").toString(), "Demo User");
        QCOMPARE(me.value("tovrane").toObject().value("included").toBool(), true);
        QCOMPARE(get("/api/updates?client=qt&app=forms").value("version").toString(), "0.2.0");
    };

    QJsonArray summaries, records;
    snapshot(&summaries, &records);
    QVERIFY(summaries.size() >= 2);
    int published = 0;
    int responses = 0;
    QSet<QString> types;
    for (const QJsonValue& record : records) {
        published += record.toObject().value("published").toBool() ? 1 : 0;
        for (const QJsonValue& field : record.toObject().value("fields").toArray())
            types.insert(field.toObject().value("type").toString());
    }
    for (const QJsonValue& summary : summaries)
        responses += summary.toObject().value("response_count").toInt();
    // The seed has one published form, and its forms together use all nine question types. The set
    // counts each type once, however often it occurs.
    QCOMPARE(published, 1);
    QCOMPARE(types.size(), 9);
    QVERIFY(responses >= 24);

    // SIGINT stops it cleanly too; then the same data file is seeded again.
    ::kill(pid_t(demo.processId()), SIGINT);
    QVERIFY2(demo.stop(), qPrintable(demo.errorString()));
    QVERIFY2(demo.start(), qPrintable(demo.errorString()));
    QJsonArray summariesAgain, recordsAgain;
    snapshot(&summariesAgain, &recordsAgain);
    // The comparison takes in ids, revisions, response counts and order, so a second seeding that
    // added, replaced or even saved a form again would show.
    QCOMPARE(summariesAgain, summaries);
    QCOMPARE(recordsAgain, records);
}

void TestDevServer::badCommandLine_data() {
    QTest::addColumn<QStringList>("args");
    QTest::newRow("unknown option") << QStringList{"--bogus"};
    QTest::newRow("port not a number") << QStringList{"--port", "http"};
    // Port numbers have 16 bits and end at 65535.
    QTest::newRow("port too large") << QStringList{"--port", "70000"};
    QTest::newRow("add-user without a name") << QStringList{"--add-user", "a@example.com"};
    QTest::newRow("data without a file") << QStringList{"--data"};
    QTest::newRow("flag with a value") << QStringList{"--seed-demo=yes"};
    // The options before it are valid, so only the extra word can be the reason.
    QTest::newRow("stray argument") << QStringList{"--port", "0", "extra"};
}

void TestDevServer::badCommandLine() {
    QFETCH(QStringList, args);
    QProcess process;
    // Starts the program directly, because DevService puts together a command line of its own and
    // expects the service to come up.
    process.start(DevService::executablePath(), args);
    // A command line accepted by mistake would leave the service running and end in this timeout.
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitCode(), 2);
    // The complaint belongs on standard error. Standard output stays empty, so a program reading
    // it is not given an error text as a result.
    QVERIFY(process.readAllStandardOutput().isEmpty());
    QVERIFY(!process.readAllStandardError().isEmpty());
}

// Runs with a QCoreApplication, which supplies the event loop that sockets and replies need and
// works without a display.
QTEST_GUILESS_MAIN(TestDevServer)
#include "tst_devserver.moc"
