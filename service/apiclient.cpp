#include "service/apiclient.h"

#include "service/blockingsend.h"
#include "service/session.h"

#include <QJsonDocument>
#include <QNetworkRequest>
#include <QUrl>

namespace {

ApiResult refused() {
    ApiResult result;
    result.failure = ApiResult::Failure::Refused;
    return result;
}

} // namespace

QString ApiClient::formPath(const QString& id, const QString& suffix) {
    if (id.isEmpty() || id == QLatin1String(".") || id == QLatin1String(".."))
        return QString();
    return QStringLiteral("/api/forms/") + QString::fromLatin1(QUrl::toPercentEncoding(id)) +
           suffix;
}

ApiResult ApiClient::reqObj(const char* method, const QString& path, const QJsonObject* body,
                            Reply use) {
    QByteArray payload;
    if (body)
        payload = QJsonDocument(*body).toJson(QJsonDocument::Indented);

    QNetworkRequest request = Session::authReq(QUrl(Session::apiBase() + path, QUrl::TolerantMode));
    if (body)
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));

    const RawReply reply = blockingSend(QByteArray(method), request, payload);
    ApiResult result;
    result.status = reply.status;
    if (result.status >= 400)
        result.failure = ApiResult::Failure::Http;
    else if (reply.error == QNetworkReply::OperationCanceledError ||
             reply.error == QNetworkReply::TimeoutError)
        result.failure = ApiResult::Failure::Timeout;
    else if (reply.error != QNetworkReply::NoError || result.status == 0)
        result.failure = ApiResult::Failure::Network;

    if (use == Reply::KeepRaw && result.ok()) {
        result.raw = reply.body;
        return result;
    }
    // Error replies are parsed too: they may carry the service's "detail".
    const QJsonDocument document = QJsonDocument::fromJson(reply.body);
    if (document.isObject())
        result.body = document.object();
    if (result.ok() && !document.isObject() && !(result.status == 204 && reply.body.isEmpty()))
        result.failure = ApiResult::Failure::BadReply;
    return result;
}

ApiResult ApiClient::me() {
    return reqObj("GET", QStringLiteral("/api/me"), nullptr);
}

ApiResult ApiClient::listForms() {
    return reqObj("GET", QStringLiteral("/api/forms"), nullptr);
}

ApiResult ApiClient::getForm(const QString& id) {
    const QString path = formPath(id);
    return path.isEmpty() ? refused() : reqObj("GET", path, nullptr);
}

ApiResult ApiClient::createForm(const QString& title) {
    const QJsonObject body{{QStringLiteral("title"), title}};
    return reqObj("POST", QStringLiteral("/api/forms"), &body);
}

ApiResult ApiClient::saveForm(const QString& id, const QString& title, const QString& description,
                              const QJsonArray& fields, int publish) {
    const QString path = formPath(id);
    if (path.isEmpty())
        return refused();
    QJsonObject body{{QStringLiteral("title"), title},
                     {QStringLiteral("description"), description},
                     {QStringLiteral("fields"), fields}};
    if (publish >= 0)
        body.insert(QStringLiteral("published"), publish == 1);
    return reqObj("PUT", path, &body);
}

ApiResult ApiClient::deleteForm(const QString& id) {
    const QString path = formPath(id);
    return path.isEmpty() ? refused() : reqObj("DELETE", path, nullptr);
}

ApiResult ApiClient::responses(const QString& id) {
    const QString path = formPath(id, QStringLiteral("/responses"));
    return path.isEmpty() ? refused() : reqObj("GET", path, nullptr, Reply::KeepRaw);
}

QString ApiClient::shareUrl(const QString& shareToken) const {
    return Session::apiBase() + QStringLiteral("/forms/fill.html?t=") +
           QString::fromLatin1(QUrl::toPercentEncoding(shareToken));
}
