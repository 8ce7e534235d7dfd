#include "httpfrontend.h"

#include "httptypes.h"
#include "requesthead.h"
#include "serviceapi.h"

#include <QHash>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <utility>

namespace {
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
        return errorReply(413, QStringLiteral("The request body is too large (at most %1 MiB).")
                                   .arg(HttpFrontend::kMaxBodyBytes / (1024 * 1024)));
    }
}

QByteArray reasonPhrase(int status) {
    static const QHash<int, QByteArray> phrases{
        {200, "OK"},
        {201, "Created"},
        {204, "No Content"},
        {301, "Moved Permanently"},
        {302, "Found"},
        {303, "See Other"},
        {304, "Not Modified"},
        {400, "Bad Request"},
        {401, "Unauthorized"},
        {403, "Forbidden"},
        {404, "Not Found"},
        {405, "Method Not Allowed"},
        {408, "Request Timeout"},
        {409, "Conflict"},
        {410, "Gone"},
        {411, "Length Required"},
        {412, "Precondition Failed"},
        {413, "Payload Too Large"},
        {415, "Unsupported Media Type"},
        {422, "Unprocessable Entity"},
        {429, "Too Many Requests"},
        {431, "Request Header Fields Too Large"},
        {500, "Internal Server Error"},
        {503, "Service Unavailable"},
    };
    return phrases.value(status, "Status");
}

// A status whose answer never has a body.
bool bodiless(int status) {
    return status < 200 || status == 204 || status == 304;
}

QByteArray methodName(const QByteArray& method) {
    static const QByteArrayList known{"GET", "PUT", "DELETE", "POST", "HEAD", "OPTIONS", "PATCH"};
    return known.contains(method) ? method : QByteArray("OTHER");
}

QByteArray serialize(const HttpReply& reply, bool keepAlive, bool withBody) {
    QByteArray raw =
        "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
    const bool hasBody = !bodiless(reply.status);
    if (hasBody) {
        raw += "Content-Type: " + reply.contentType + "\r\n";
        raw += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    }
    for (const auto& header : reply.headers)
        raw += header.first + ": " + header.second + "\r\n";
    raw += keepAlive ? "Connection: keep-alive\r\n" : "Connection: close\r\n";
    raw += "\r\n";
    if (hasBody && withBody)
        raw += reply.body;
    return raw;
}

constexpr int kLingerMs = 5000;

// Answers reply and closes, reading nothing more of the request. The client still sending is
// dropped rather than left unread: closing with unread input resets the connection, and the
// client could lose the answer. It gets a few seconds to read it and hang up.
void refuse(QTcpSocket* socket, const HttpReply& reply) {
    socket->write(serialize(reply, false, true));
    const auto drop = [socket] { socket->skip(socket->bytesAvailable()); };
    drop();
    QObject::connect(socket, &QTcpSocket::readyRead, socket, drop);
    QTimer::singleShot(kLingerMs, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
}

// One client connection: reads its requests one at a time, each judged by its head before any
// of its body is read, and answers each in full before reading the next.
class Connection : public QObject {
public:
    Connection(QTcpSocket* socket, ServiceApi& api, std::chrono::milliseconds headTimeout,
               std::chrono::milliseconds idleTimeout)
        : QObject(socket), m_socket(socket), m_api(api), m_headTimeout(headTimeout),
          m_idleTimeout(idleTimeout) {
        // Buffer no more than a head can take while a head is being judged; a body is moved
        // out of the socket as it arrives.
        socket->setReadBufferSize(HttpFrontend::kMaxHeadBytes);
        m_headDeadline.setSingleShot(true);
        m_silence.setSingleShot(true);
        connect(socket, &QTcpSocket::readyRead, this, &Connection::readRequests);
        // A whole deadline rather than an idle one, so a head sent a byte at a time cannot
        // hold the connection either.
        connect(&m_headDeadline, &QTimer::timeout, this,
                [this] { stop(refusalFor(HeadVerdict::Incomplete)); });
        connect(&m_silence, &QTimer::timeout, this, &Connection::silent);
        // The first request's head is due from connecting.
        m_headDeadline.start(m_headTimeout);
    }

private:
    enum class Stage { Head, Body, Closed };

    QTcpSocket* m_socket;
    ServiceApi& m_api;
    const std::chrono::milliseconds m_headTimeout;
    const std::chrono::milliseconds m_idleTimeout;
    QTimer m_headDeadline;
    QTimer m_silence; // between requests, and within a body
    Stage m_stage = Stage::Head;
    RequestHead m_head;
    QByteArray m_body;

    void readRequests() {
        while (m_stage != Stage::Closed) {
            if (m_stage == Stage::Head && !readHead())
                return;
            if (m_stage == Stage::Body && !readBody())
                return;
        }
    }

    // True when the head is through and its body is next.
    bool readHead() {
        if (m_socket->bytesAvailable() == 0)
            return false;
        if (!m_headDeadline.isActive()) {
            m_silence.stop();
            m_headDeadline.start(m_headTimeout);
        }
        qsizetype length = 0;
        const HeadVerdict verdict =
            checkRequestHead(m_socket->peek(HttpFrontend::kMaxHeadBytes),
                             {HttpFrontend::kMaxHeadBytes, HttpFrontend::kMaxBodyBytes}, &length);
        if (verdict == HeadVerdict::Incomplete)
            return false;
        if (verdict != HeadVerdict::Pass) {
            stop(refusalFor(verdict));
            return false;
        }
        m_headDeadline.stop();
        if (!parseRequestHead(m_socket->read(length), &m_head)) {
            stop(errorReply(400, QStringLiteral("The request is malformed.")));
            return false;
        }
        m_body.clear();
        m_stage = Stage::Body;
        if (m_head.contentLength > 0)
            m_silence.start(m_idleTimeout);
        return true;
    }

    // True when the request has been answered and the connection waits for the next.
    bool readBody() {
        const qint64 missing = m_head.contentLength - m_body.size();
        if (missing > 0) {
            const QByteArray chunk = m_socket->read(missing);
            if (chunk.isEmpty())
                return false;
            m_body += chunk;
            if (m_body.size() < m_head.contentLength) {
                m_silence.start(m_idleTimeout);
                return false;
            }
        }
        m_silence.stop();
        answer();
        return m_stage == Stage::Head;
    }

    void answer() {
        HttpCall call;
        call.method = methodName(m_head.method);
        const QUrl url = QUrl::fromEncoded("http://127.0.0.1" + m_head.target);
        if (!url.isValid()) {
            stop(errorReply(400, QStringLiteral("The request's path is malformed.")));
            return;
        }
        call.segments = pathSegments(url);
        call.query = QUrlQuery(url);
        call.authorization = m_head.values("authorization").value_or(QByteArray());
        call.ifMatch = m_head.values("if-match");
        call.ifNoneMatch = m_head.values("if-none-match");
        call.body = std::exchange(m_body, QByteArray());
        const HttpReply reply = m_api.handle(call);

        const bool keepAlive = m_head.keepsAlive();
        m_socket->write(serialize(reply, keepAlive, m_head.method != "HEAD"));
        if (keepAlive) {
            m_stage = Stage::Head;
            m_silence.start(m_idleTimeout);
        } else {
            m_stage = Stage::Closed;
            m_socket->disconnectFromHost();
        }
    }

    void silent() {
        if (m_stage == Stage::Body) {
            stop(errorReply(408, QStringLiteral("The request body stopped arriving.")));
        } else {
            // Idle between requests: nothing is owed, so a plain close.
            m_stage = Stage::Closed;
            m_socket->disconnectFromHost();
        }
    }

    void stop(const HttpReply& refusal) {
        m_stage = Stage::Closed;
        m_headDeadline.stop();
        m_silence.stop();
        disconnect(m_socket, nullptr, this, nullptr);
        refuse(m_socket, refusal);
    }
};

// Takes connections on the port and gives each to a Connection, up to
// kMaxConnectionsPerClient open from one address.
class RequestGate : public QTcpServer {
public:
    RequestGate(ServiceApi& api, std::chrono::milliseconds headTimeout,
                std::chrono::milliseconds idleTimeout, QObject* parent)
        : QTcpServer(parent), m_api(api), m_headTimeout(headTimeout), m_idleTimeout(idleTimeout) {}

protected:
    void incomingConnection(qintptr descriptor) override {
        auto* socket = new QTcpSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        const QHostAddress peer = socket->peerAddress();
        if (m_open.value(peer) >= HttpFrontend::kMaxConnectionsPerClient) {
            refuse(socket, errorReply(503, QStringLiteral("Too many connections at once; close "
                                                          "some and try again.")));
            return;
        }
        ++m_open[peer];
        connect(socket, &QObject::destroyed, this, [this, peer] {
            if (--m_open[peer] == 0)
                m_open.remove(peer);
        });
        new Connection(socket, m_api, m_headTimeout, m_idleTimeout);
    }

private:
    ServiceApi& m_api;
    const std::chrono::milliseconds m_headTimeout;
    const std::chrono::milliseconds m_idleTimeout;
    QHash<QHostAddress, int> m_open;
};
} // namespace

HttpFrontend::HttpFrontend(ServiceApi& api, QObject* parent) : QObject(parent), m_api(api) {}

quint16 HttpFrontend::listen(quint16 port) {
    auto* gate = new RequestGate(m_api, m_headTimeout, m_idleTimeout, this);
    if (!gate->listen(QHostAddress::LocalHost, port)) {
        delete gate;
        return 0;
    }
    return gate->serverPort();
}
