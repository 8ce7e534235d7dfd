#include "service/apicall.h"

#include "service/serviceconnection.h"
#include "service/session.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace {

int callsRunning = 0;

bool safeHeaderValue(const QByteArray& value) {
    return !value.contains('\r') && !value.contains('\n');
}

} // namespace

ApiCall::ApiCall(const QByteArray& method, const QString& path, const QByteArray& payload,
                 Expect expect, const Headers& headers, Token token)
    : QObject(QCoreApplication::instance()), expect(expect) {
    // Owned by the application until it ends: a call still open when the program quits goes
    // with it.
    ++callsRunning;
    bool safe = !path.isEmpty();
    for (const auto& header : headers)
        safe = safe && safeHeaderValue(header.second);
    // An empty path comes from an id that must never be sent; a line break would end the header
    // and start another.
    if (!safe) {
        ApiResult refused;
        refused.failure = ApiResult::Failure::Refused;
        QMetaObject::invokeMethod(
            this, [this, refused] { finish(refused); }, Qt::QueuedConnection);
        return;
    }
    const QUrl url(Session::apiBase() + path, QUrl::TolerantMode);
    QNetworkRequest request =
        token == Token::Carried ? Session::authReq(url) : Session::plainReq(url);
    if (!payload.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    for (const auto& header : headers)
        request.setRawHeader(header.first, header.second);

    QNetworkAccessManager* manager = ServiceConnection::manager();
    if (method == "POST")
        reply = manager->post(request, payload);
    else if (method == "PUT")
        reply = manager->put(request, payload);
    else if (method == "DELETE")
        reply = manager->deleteResource(request);
    else
        reply = manager->get(request);
    connect(reply, &QNetworkReply::finished, this, &ApiCall::onFinished);
    // The manager of a sign-in that ended takes its replies with it. At the program's end nobody
    // is left to tell.
    connect(reply, &QObject::destroyed, this, [this] {
        if (QCoreApplication::closingDown()) {
            done = true;
            --callsRunning;
            return;
        }
        ApiResult gone;
        gone.failure = ApiResult::Failure::Network;
        gone.networkError = QNetworkReply::OperationCanceledError;
        finish(gone);
    });
}

ApiCall::~ApiCall() {
    if (!done)
        --callsRunning;
    if (reply) {
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

ApiCall* ApiCall::then(QObject* context, std::function<void(const ApiResult&)> done) {
    connect(this, &ApiCall::finished, context, std::move(done));
    return this;
}

void ApiCall::cancel() {
    if (done)
        return;
    done = true;
    --callsRunning;
    if (reply) {
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
        reply = nullptr;
    }
    deleteLater();
}

int ApiCall::running() {
    return callsRunning;
}

void ApiCall::onFinished() {
    QNetworkReply* finished = reply;
    reply = nullptr;
    finished->disconnect(this);
    finished->deleteLater();
    // An aborted reply (timed out) is closed and has nothing to read.
    const QByteArray body = finished->isOpen() ? finished->readAll() : QByteArray();
    const int status = finished->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    finish(judgeReply(finished->error(), status, body, expect));
}

void ApiCall::finish(const ApiResult& result) {
    if (done)
        return;
    done = true;
    --callsRunning;
    reply = nullptr;
    emit finished(result);
    deleteLater();
}
