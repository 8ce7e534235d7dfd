#include "httpfrontend.h"

#include "httptypes.h"
#include "requesthead.h"
#include "serviceapi.h"

#include <QByteArrayList>
#include <QHostAddress>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QMetaObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QtGlobal>

#include <optional>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QHttpHeaders>
#endif

namespace {
QByteArray methodName(QHttpServerRequest::Method method) {
    switch (method) {
    case QHttpServerRequest::Method::Get:
        return "GET";
    case QHttpServerRequest::Method::Put:
        return "PUT";
    case QHttpServerRequest::Method::Delete:
        return "DELETE";
    case QHttpServerRequest::Method::Post:
        return "POST";
    case QHttpServerRequest::Method::Head:
        return "HEAD";
    case QHttpServerRequest::Method::Options:
        return "OPTIONS";
    case QHttpServerRequest::Method::Patch:
        return "PATCH";
    default:
        return "OTHER";
    }
}

HeadVerdict checkHead(const QByteArray& data) {
    return checkRequestHead(data, {HttpFrontend::kMaxHeadBytes, HttpFrontend::kMaxBodyBytes});
}

// The values of every header called name, joined with ", " as one list; none when not sent.
std::optional<QByteArray> headerList(const QHttpServerRequest& request, const QByteArray& name) {
    QByteArrayList values;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    values = request.headers().values(name);
#else
    for (const auto& header : request.headers()) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            values.append(header.second);
    }
#endif
    if (values.isEmpty())
        return std::nullopt;
    return values.join(", ");
}

HttpReply refusalFor(HeadVerdict verdict) {
    switch (verdict) {
    case HeadVerdict::NoLength:
        return errorReply(411, QStringLiteral("Send the request body with a Content-Length; "
                                              "chunked bodies are not accepted."));
    case HeadVerdict::BadLength:
        return errorReply(400, QStringLiteral("The request's Content-Length is not a number."));
    case HeadVerdict::ConflictingLength:
        return errorReply(400, QStringLiteral("The request has Content-Length headers that "
                                              "disagree."));
    case HeadVerdict::HeadTooLarge:
        return errorReply(431, QStringLiteral("The request head is too large (at most 64 KiB)."));
    case HeadVerdict::Incomplete:
        return errorReply(408, QStringLiteral("The request head did not arrive in time."));
    case HeadVerdict::BodyTooLarge:
    default:
        return errorReply(413, QStringLiteral("The request body is too large (at most 1 MiB)."));
    }
}

QByteArray reasonPhrase(int status) {
    switch (status) {
    case 400:
        return "Bad Request";
    case 408:
        return "Request Timeout";
    case 411:
        return "Length Required";
    case 413:
        return "Payload Too Large";
    case 431:
        return "Request Header Fields Too Large";
    default:
        return "Error";
    }
}

// Gives each new connection to the HTTP server only once its request head has passed
// checkHead(); refuses it otherwise without reading the body, and refuses a head that has not
// fully arrived within headTimeout of connecting.
class RequestGate : public QTcpServer {
public:
    RequestGate(std::chrono::milliseconds headTimeout, QObject* parent)
        : QTcpServer(parent), m_headTimeout(headTimeout) {}

protected:
    void incomingConnection(qintptr descriptor) override {
        auto* socket = new QTcpSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        // Buffer no more than a head can take while the head is being judged.
        socket->setReadBufferSize(HttpFrontend::kMaxHeadBytes);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { inspect(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [socket] { socket->deleteLater(); });
        // A whole deadline rather than an idle one, so a head sent a byte at a time cannot
        // hold the connection either.
        auto* deadline = new QTimer(socket);
        deadline->setObjectName(QStringLiteral("headDeadline"));
        deadline->setSingleShot(true);
        connect(deadline, &QTimer::timeout, this, [this, socket] {
            disconnect(socket, nullptr, this, nullptr);
            refuse(socket, refusalFor(HeadVerdict::Incomplete));
        });
        deadline->start(m_headTimeout);
    }

private:
    static constexpr int kLingerMs = 5000;
    const std::chrono::milliseconds m_headTimeout;

    void inspect(QTcpSocket* socket) {
        const HeadVerdict verdict = checkHead(socket->peek(HttpFrontend::kMaxHeadBytes));
        if (verdict == HeadVerdict::Incomplete)
            return;
        disconnect(socket, nullptr, this, nullptr);
        delete socket->findChild<QTimer*>(QStringLiteral("headDeadline"));
        if (verdict == HeadVerdict::Pass)
            admit(socket);
        else
            refuse(socket, refusalFor(verdict));
    }

    void admit(QTcpSocket* socket) {
        socket->setReadBufferSize(0);
        // The reply is written in one go; once it is out, the connection has served its
        // request, whatever the client asked about keeping it open.
        connect(socket, &QTcpSocket::bytesWritten, this, [socket] {
            if (socket->bytesToWrite() == 0)
                socket->disconnectFromHost();
        });
        addPendingConnection(socket);
        // Depending on the Qt version the HTTP server takes connections on
        // pendingConnectionAvailable (sent by addPendingConnection) or on newConnection.
        if (hasPendingConnections())
            emit newConnection();
        // The head is buffered already: without a fresh readyRead the server would wait for
        // data that has arrived.
        QMetaObject::invokeMethod(socket, &QTcpSocket::readyRead, Qt::QueuedConnection);
    }

    static void refuse(QTcpSocket* socket, const HttpReply& reply) {
        QByteArray raw = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' +
                         reasonPhrase(reply.status) + "\r\n";
        raw += "Content-Type: " + reply.contentType + "\r\n";
        raw += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
        raw += "Connection: close\r\n\r\n";
        raw += reply.body;
        socket->write(raw);
        // Drop what the client still sends instead of closing at once: closing with unread
        // input resets the connection, and the client could lose the answer. It gets a few
        // seconds to read it and hang up.
        const auto drop = [socket] { socket->skip(socket->bytesAvailable()); };
        drop();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, drop);
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QTimer::singleShot(kLingerMs, socket, [socket] {
            socket->abort();
            socket->deleteLater();
        });
    }
};
} // namespace

HttpFrontend::HttpFrontend(ServiceApi& api, QObject* parent)
    : QObject(parent), m_api(api), m_server(new QHttpServer(this)) {
    // No routes are registered: every request reaches the missing handler, and ServiceApi
    // does the routing.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    m_server->setMissingHandler(
        this, [this](const QHttpServerRequest& request, QHttpServerResponder& responder) {
            respond(request, responder);
        });
#else
    m_server->setMissingHandler(
        [this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
            respond(request, responder);
        });
#endif
}

quint16 HttpFrontend::listen(quint16 port) {
    auto* gate = new RequestGate(m_headTimeout, this);
    if (!gate->listen(QHostAddress::LocalHost, port)) {
        delete gate;
        return 0;
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (!m_server->bind(gate)) {
        delete gate;
        return 0;
    }
#else
    m_server->bind(gate);
#endif
    return gate->serverPort();
}

void HttpFrontend::respond(const QHttpServerRequest& request, QHttpServerResponder& responder) {
    // A backstop: RequestGate already refuses an oversized body before reading it.
    if (request.body().size() > kMaxBodyBytes) {
        write(responder, refusalFor(HeadVerdict::BodyTooLarge));
        return;
    }
    HttpCall call;
    call.method = methodName(request.method());
    call.segments = pathSegments(request.url());
    call.query = request.query();
    call.authorization = request.value("Authorization");
    call.ifMatch = headerList(request, "If-Match");
    call.body = request.body();
    write(responder, m_api.handle(call));
}

void HttpFrontend::write(QHttpServerResponder& responder, const HttpReply& reply) {
    const auto status = static_cast<QHttpServerResponder::StatusCode>(reply.status);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QHttpHeaders headers;
    headers.append(QHttpHeaders::WellKnownHeader::ContentType, reply.contentType);
    for (const auto& header : reply.headers)
        headers.append(header.first, header.second);
    headers.append(QHttpHeaders::WellKnownHeader::Connection, "close");
    responder.write(reply.body, headers, status);
#else
    responder.writeStatusLine(status);
    responder.writeHeader("Content-Type", reply.contentType);
    for (const auto& header : reply.headers)
        responder.writeHeader(header.first, header.second);
    responder.writeHeader("Content-Length", QByteArray::number(reply.body.size()));
    responder.writeHeader("Connection", "close");
    responder.writeBody(reply.body);
#endif
}
