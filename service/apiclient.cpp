/*
 * Turns each operation on the forms service into one HTTP request and its judged outcome. The
 * endpoint methods only choose method, path, body and expected kind of reply; reqObj() does the
 * rest, from refusing bad input through blockingSend() to judgeReply(). Base URL and request setup
 * come from Session on every call.
 */
#include "service/apiclient.h"

#include "service/blockingsend.h"
#include "service/replyjudgement.h"
#include "service/session.h"

#include <QJsonDocument>
#include <QNetworkRequest>
#include <QUrl>

// Percent-encoding turns a slash in the id into %2F, so it can't add a path segment. Dots are left
// as they are by the encoding, so "." and ".." would act as path steps and are refused here with
// an empty path.
QString ApiClient::formPath(const QString& id, const QString& suffix) {
    if (id.isEmpty() || id == QLatin1String(".") || id == QLatin1String(".."))
        return QString();
    return QStringLiteral("/api/forms/") + QString::fromLatin1(QUrl::toPercentEncoding(id)) +
           suffix;
}

ApiResult ApiClient::reqObj(const char* method, const QString& path, const QJsonObject* body,
                            Expect expect, const QByteArray& ifMatch) {
    // An empty path comes from an id that must never be sent (formPath); a line break would end
    // the header and start another.
    if (path.isEmpty() || ifMatch.contains('\r') || ifMatch.contains('\n')) {
        ApiResult refused;
        refused.failure = ApiResult::Failure::Refused;
        return refused;
    }
    // Stays empty without a body, and then no content type is set either.
    QByteArray payload;
    if (body)
        payload = QJsonDocument(*body).toJson(QJsonDocument::Indented);

    QNetworkRequest request = Session::authReq(QUrl(Session::apiBase() + path, QUrl::TolerantMode));
    if (body)
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    if (!ifMatch.isEmpty())
        request.setRawHeader("If-Match", ifMatch);

    const RawReply reply = blockingSend(QByteArray(method), request, payload);
    return judgeReply(reply.error, reply.status, reply.body, expect);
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
                              const QJsonArray& fields, int publish, const QString& revision) {
    QJsonObject body{{QStringLiteral("title"), title},
                     {QStringLiteral("description"), description},
                     {QStringLiteral("fields"), fields}};
    // With a negative publish the key is left out altogether; 1 sends true, 0 or 2 sends false.
    if (publish >= 0)
        body.insert(QStringLiteral("published"), publish == 1);
    // An empty revision adds no If-Match header, so the form is then saved without a condition.
    return reqObj("PUT", formPath(id), &body, Expect::Object, revision.toUtf8());
}

ApiResult ApiClient::deleteForm(const QString& id) {
    return reqObj("DELETE", formPath(id), nullptr, Expect::Deletion);
}

ApiResult ApiClient::responses(const QString& id) {
    return reqObj("GET", formPath(id, QStringLiteral("/responses")), nullptr, Expect::Raw);
}

// The token is encoded so that characters such as & or + stay part of its value: "a+b" becomes
// "a%2Bb".
QString ApiClient::shareUrl(const QString& shareToken) const {
    return Session::apiBase() + QStringLiteral("/forms/fill.html?t=") +
           QString::fromLatin1(QUrl::toPercentEncoding(shareToken));
}
