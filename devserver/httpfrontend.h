#pragma once

#include <QObject>

#include <chrono>

class QHttpServer;
class QHttpServerRequest;
class QHttpServerResponder;
class ServiceApi;
struct HttpReply;

// Puts the service on a loopback HTTP port: turns each request into an HttpCall, refuses
// oversized bodies, and writes the endpoint's reply back.
//
// Each connection carries one request. Its head is read first: a body declared larger than
// kMaxBodyBytes, a chunked body or a head longer than kMaxHeadBytes is refused before any of
// the body is read, and so is a head that has not fully arrived within headTimeout() of
// connecting; everything else goes on to the HTTP server, and the connection is closed
// once the reply is out, so no later request can skip that look at its head.
class HttpFrontend : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kMaxBodyBytes = 1024 * 1024;
    static constexpr qint64 kMaxHeadBytes = 64 * 1024;

    static constexpr std::chrono::milliseconds kDefaultHeadTimeout{30000};

    explicit HttpFrontend(ServiceApi& api, QObject* parent = nullptr);

    // Takes effect for listen() calls made afterwards.
    void setHeadTimeout(std::chrono::milliseconds timeout) { m_headTimeout = timeout; }
    std::chrono::milliseconds headTimeout() const { return m_headTimeout; }

    // Listens on 127.0.0.1 only; port 0 picks a free one. Returns the port, or 0 on failure.
    quint16 listen(quint16 port);

private:
    void respond(const QHttpServerRequest& request, QHttpServerResponder& responder);
    static void write(QHttpServerResponder& responder, const HttpReply& reply);

    ServiceApi& m_api;
    QHttpServer* m_server;
    std::chrono::milliseconds m_headTimeout = kDefaultHeadTimeout;
};
