#include "service/apiclient.h"

#include "service/blockingsend.h"
#include "service/session.h"

#include <QJsonDocument>
#include <QNetworkRequest>
#include <QUrl>

QString ApiClient::formPath(const QString& id, const QString& suffix) {
    if (id.isEmpty() || id == QLatin1String(".") || id == QLatin1String(".."))
        return QString();
    return QStringLiteral("/api/forms/") + QString::fromLatin1(QUrl::toPercentEncoding(id)) +
           suffix;
}

ApiResult ApiClient::reqObj(const char* method, const QString& path, const QJsonObject* body,
                            Reply use) {
    ApiResult result;
    // An empty path comes from an id that must never be sent (formPath).
    if (path.isEmpty()) {
        result.failure = ApiResult::Failure::Refused;
        return result;
    }
    QByteArray payload;
    if (body)
        payload = QJsonDocument(*body).toJson(QJsonDocument::Indented);

    QNetworkRequest request = Session::authReq(QUrl(Session::apiBase() + path, QUrl::TolerantMode));
    if (body)
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));

    const RawReply reply = blockingSend(QByteArray(method), request, payload);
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
    return reqObj("GET", formPath(id), nullptr);
}

ApiResult ApiClient::createForm(const QString& title) {
    const QJsonObject body{{QStringLiteral("title"), title}};
    return reqObj("POST", QStringLiteral("/api/forms"), &body);
}

ApiResult ApiClient::saveForm(const QString& id, const QString& title, const QString& description,
                              const QJsonArray& fields, int publish) {
    QJsonObject body{{QStringLiteral("title"), title},
                     {QStringLiteral("description"), description},
                     {QStringLiteral("fields"), fields}};
    if (publish >= 0)
        body.insert(QStringLiteral("published"), publish == 1);
    return reqObj("PUT", formPath(id), &body);
}

ApiResult ApiClient::deleteForm(const QString& id) {
    return reqObj("DELETE", formPath(id), nullptr);
}

ApiResult ApiClient::responses(const QString& id) {
    return reqObj("GET", formPath(id, QStringLiteral("/responses")), nullptr, Reply::KeepRaw);
}

QString ApiClient::shareUrl(const QString& shareToken) const {
    return Session::apiBase() + QStringLiteral("/forms/fill.html?t=") +
           QString::fromLatin1(QUrl::toPercentEncoding(shareToken));
}
