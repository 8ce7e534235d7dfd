/*
 * Answers HTTP requests on a loopback port from the event loop of the test itself. Bytes gather in
 * one buffer per socket; onReadyRead() cuts complete requests out of it, records them in received
 * and passes them to answer(), which finds the handler for the method and path and writes its
 * Reply as the mode asks. No thread is started here, so requests are served only while events are
 * processed, as waitForRequests() does.
 */
#include "fakeserver.h"

#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace {

// "GET" and "/api/forms" give "GET /api/forms". The path is the target of the request line as it
// came, so a query string is part of the key.
QString routeKey(const QByteArray& method, const QString& path) {
    return QString::fromLatin1(method) + QLatin1Char(' ') + path;
}

QByteArray reasonPhrase(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 204:
        return "No Content";
    case 304:
        return "Not Modified";
    case 307:
        return "Temporary Redirect";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 413:
        return "Payload Too Large";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

} // namespace

// A body that is not a JSON object gives an empty object.
QJsonObject FakeServer::Request::json() const {
    return QJsonDocument::fromJson(body).object();
}

FakeServer::Reply FakeServer::Reply::json(const QJsonObject& object, int status) {
    return Reply{Mode::Answer,
                 status,
                 QJsonDocument(object).toJson(QJsonDocument::Compact),
                 "application/json",
                 {}};
}

// The text is sent unparsed, so a test can also answer with malformed JSON.
FakeServer::Reply FakeServer::Reply::json(const char* text, int status) {
    return Reply{Mode::Answer, status, QByteArray(text), "application/json", {}};
}

FakeServer::Reply FakeServer::Reply::raw(const QByteArray& body, int status,
                                         const QByteArray& contentType) {
    return Reply{Mode::Answer, status, body, contentType, {}};
}

// With a body of 100 bytes and sent = 40, the client is told to expect 100, gets 40 and is left
// waiting on an open connection.
FakeServer::Reply FakeServer::Reply::partial(const QByteArray& body, qsizetype sent) {
    Reply reply = raw(body, 200, "application/json");
    reply.mode = Mode::Partial;
    reply.sent = sent;
    return reply;
}

// A body of 10 bytes with piece = 4 goes out as 4, 4 and 2 bytes, one piece every everyMs. The
// piece must be above 0, or the rest never shrinks and the timer never ends.
FakeServer::Reply FakeServer::Reply::trickle(const QByteArray& body, qsizetype piece, int everyMs) {
    Reply reply = raw(body, 200, "application/json");
    reply.mode = Mode::Trickle;
    reply.sent = piece;
    reply.everyMs = everyMs;
    return reply;
}

FakeServer::Reply FakeServer::Reply::redirect(const QString& location, int status) {
    Reply reply = raw(QByteArray(), status);
    reply.headers.append({"Location", location.toUtf8()});
    return reply;
}

FakeServer::FakeServer(QObject* parent) : QObject(parent) {
    fallback = [](const Request&) { return Reply::json(R"({"detail":"Not found."})", 404); };
    connect(&server, &QTcpServer::newConnection, this, &FakeServer::onNewConnection);
    // Port 0 lets the system pick a free port; url() reads back which one it was.
    server.listen(QHostAddress::LocalHost, 0);
}

FakeServer::~FakeServer() {
    if (changedApi) {
        if (hadPreviousApi)
            qputenv("TOVRANE_API", previousApi);
        else
            qunsetenv("TOVRANE_API");
    }
}

QString FakeServer::url() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort());
}

void FakeServer::becomeService() {
    // Only the first call saves the old value; a second one would otherwise save this server's own
    // address. The separate flag tells an unset variable from an empty one, as qgetenv() returns
    // an empty array for both.
    if (!changedApi) {
        hadPreviousApi = qEnvironmentVariableIsSet("TOVRANE_API");
        previousApi = qgetenv("TOVRANE_API");
        changedApi = true;
    }
    qputenv("TOVRANE_API", url().toUtf8());
}

void FakeServer::on(const QByteArray& method, const QString& path, const Reply& reply) {
    on(method, path, [reply](const Request&) { return reply; });
}

void FakeServer::on(const QByteArray& method, const QString& path, const Handler& handler) {
    routes.insert(routeKey(method, path), handler);
}

void FakeServer::otherwise(const Handler& handler) {
    fallback = handler;
}

QList<FakeServer::Request> FakeServer::requestsTo(const QByteArray& method,
                                                  const QString& path) const {
    QList<Request> matching;
    for (const Request& request : received) {
        if (request.method == method && request.path == path)
            matching.append(request);
    }
    return matching;
}

// Counts everything in received, including requests that came before this call, so it returns at
// once when enough are there already.
bool FakeServer::waitForRequests(int count, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    QSignalSpy spy(this, &FakeServer::requestReceived);
    while (received.size() < count) {
        if (deadline.hasExpired() || !spy.wait(int(deadline.remainingTime())))
            return received.size() >= count;
    }
    return true;
}

void FakeServer::onNewConnection() {
    // One signal can stand for several waiting connections, so the queue is drained.
    while (QTcpSocket* socket = server.nextPendingConnection()) {
        socket->setParent(this);
        // Each connection gets its own number, which shows a test whether two requests shared one.
        connectionOf.insert(socket, ++accepted);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            buffers.remove(socket);
            connectionOf.remove(socket);
            socket->deleteLater();
        });
    }
}

void FakeServer::onReadyRead(QTcpSocket* socket) {
    QByteArray& buffer = buffers[socket];
    buffer += socket->readAll();
    // A read may bring part of a request or several at once: an incomplete one stays in the buffer
    // until more arrives, and complete ones are answered in turn.
    for (;;) {
        const int headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
        Request request;
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        request.method = requestLine.value(0);
        request.path = QString::fromLatin1(requestLine.value(1));
        for (int i = 1; i < lines.size(); ++i) {
            const int colon = lines[i].indexOf(':');
            // Names are stored in lower case because HTTP ignores their case; the lookup of
            // content-length below relies on it.
            if (colon > 0)
                request.headers.insert(lines[i].left(colon).trimmed().toLower(),
                                       lines[i].mid(colon + 1).trimmed());
        }
        const int length = request.headers.value("content-length", "0").toInt();
        // The 4 is the blank line that ends the headers. With headerEnd at 120 and a length of 30,
        // the request is complete at 154 bytes.
        if (buffer.size() < headerEnd + 4 + length)
            return;
        request.body = buffer.mid(headerEnd + 4, length);
        request.connection = connectionOf.value(socket);
        // Must come before answer(), which can close the socket and so remove this buffer.
        buffer.remove(0, headerEnd + 4 + length);
        received.append(request);
        answer(socket, request);
        emit requestReceived();
        // abort() in answer() emits disconnected at once, and that handler drops the buffer, so
        // the reference is no longer valid here. The socket itself still exists, as it is only
        // marked for deletion.
        if (socket->state() != QAbstractSocket::ConnectedState)
            return;
    }
}

void FakeServer::answer(QTcpSocket* socket, const Request& request) {
    const Handler handler = routes.value(routeKey(request.method, request.path), fallback);
    const Reply reply = handler(request);
    switch (reply.mode) {
    // The connection stays open without a byte sent, so the client has to run into its own
    // timeout.
    case Reply::Mode::NeverAnswer:
        return;
    case Reply::Mode::Close:
        socket->abort();
        return;
    case Reply::Mode::Answer:
    case Reply::Mode::Partial:
    case Reply::Mode::Trickle:
        break;
    }
    QByteArray head =
        "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
    if (!reply.contentType.isEmpty())
        head += "Content-Type: " + reply.contentType + "\r\n";
    for (const auto& header : reply.headers)
        head += header.first + ": " + header.second + "\r\n";
    // The full size is announced in every mode, which is what makes a partial body look cut off.
    head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n\r\n";
    if (reply.mode != Reply::Mode::Trickle) {
        socket->write(
            head + (reply.mode == Reply::Mode::Partial ? reply.body.left(reply.sent) : reply.body));
        return;
    }
    socket->write(head);
    // As a child of the socket the timer dies with it, so a client that hangs up ends the trickle.
    // The remaining bytes are shared through a pointer because the lambda's own captures are
    // const. The first piece follows one interval after the headers.
    auto* timer = new QTimer(socket);
    auto rest = std::make_shared<QByteArray>(reply.body);
    connect(timer, &QTimer::timeout, socket, [socket, timer, rest, piece = reply.sent] {
        socket->write(rest->left(piece));
        rest->remove(0, piece);
        if (rest->isEmpty())
            timer->deleteLater();
    });
    timer->start(reply.everyMs);
}
