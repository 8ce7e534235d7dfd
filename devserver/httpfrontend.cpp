#include "httpfrontend.h"

#include "httptypes.h"
#include "serviceapi.h"

#include <QHostAddress>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QStringList>
#include <QUrl>
#include <QtGlobal>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QHttpHeaders>
#include <QTcpServer>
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

QStringList pathSegments(const QUrl& url) {
    QStringList segments;
    const QByteArray path = url.path(QUrl::FullyEncoded).toLatin1();
    const QList<QByteArray> parts = path.split('/');
    for (qsizetype i = 1; i < parts.size(); ++i)
        segments.append(QUrl::fromPercentEncoding(parts[i]));
    return segments;
}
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
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    auto* tcp = new QTcpServer(this);
    if (!tcp->listen(QHostAddress::LocalHost, port) || !m_server->bind(tcp)) {
        delete tcp;
        return 0;
    }
    return tcp->serverPort();
#else
    return m_server->listen(QHostAddress::LocalHost, port);
#endif
}

void HttpFrontend::respond(const QHttpServerRequest& request, QHttpServerResponder& responder) {
    if (request.body().size() > kMaxBodyBytes) {
        write(responder,
              errorReply(413, QStringLiteral("The request body is too large (at most 1 MiB).")));
        return;
    }
    HttpCall call;
    call.method = methodName(request.method());
    call.segments = pathSegments(request.url());
    call.query = request.query();
    call.authorization = request.value("Authorization");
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
    responder.write(reply.body, headers, status);
#else
    responder.writeStatusLine(status);
    responder.writeHeader("Content-Type", reply.contentType);
    for (const auto& header : reply.headers)
        responder.writeHeader(header.first, header.second);
    responder.writeHeader("Content-Length", QByteArray::number(reply.body.size()));
    responder.writeBody(reply.body);
#endif
}
