/*
 * Turns each operation on forms into one HTTP request and returns the started ApiCall, whose
 * finished() brings the outcome. The endpoint methods pick path, body, headers and Expect, and
 * reqObj serializes the body and creates the call. An id that formPath rejects travels on as an
 * empty path, so it fails through finished() like other errors.
 */
#include "service/apiclient.h"

#include "service/session.h"

#include <QJsonDocument>
#include <QUrl>

QString ApiClient::formPath(const QString& id, const QString& suffix) {
    // Percent-encoding leaves dots as they are, so these ids need their own check; "a/b" becomes
    // "a%2Fb" and stays one segment.
    if (id.isEmpty() || id == QLatin1String(".") || id == QLatin1String(".."))
        return QString();
    return QStringLiteral("/api/forms/") + QString::fromLatin1(QUrl::toPercentEncoding(id)) +
           suffix;
}

ApiCall* ApiClient::reqObj(const char* method, const QString& path, const QJsonObject* body,
                           Expect expect, const ApiCall::Headers& headers) {
    // Null gives no payload, while an empty object still gives "{}". The body is read only here,
    // so callers may pass a local.
    const QByteArray payload =
        body ? QJsonDocument(*body).toJson(QJsonDocument::Compact) : QByteArray();
    return new ApiCall(QByteArray(method), path, payload, expect, headers);
}

ApiCall* ApiClient::me() {
    return reqObj("GET", QStringLiteral("/api/me"), nullptr);
}

ApiCall* ApiClient::listForms() {
    return reqObj("GET", QStringLiteral("/api/forms"), nullptr);
}

ApiCall* ApiClient::getForm(const QString& id) {
    return reqObj("GET", formPath(id), nullptr);
}

ApiCall* ApiClient::getFormIfChanged(const QString& id, const QString& revision) {
    return reqObj("GET", formPath(id), nullptr, Expect::Object,
                  {{"If-None-Match", '"' + revision.toUtf8() + '"'}});
}

ApiCall* ApiClient::createForm(const QString& title) {
    const QJsonObject body{{QStringLiteral("title"), title}};
    return reqObj("POST", QStringLiteral("/api/forms"), &body);
}

ApiCall* ApiClient::saveForm(const QString& id, const QString& title, const QString& description,
                             const QJsonArray& fields, int publish, const QString& revision) {
    QJsonObject body{{QStringLiteral("title"), title},
                     {QStringLiteral("description"), description},
                     {QStringLiteral("fields"), fields}};
    if (publish >= 0)
        body.insert(QStringLiteral("published"), publish == 1);
    ApiCall::Headers headers;
    if (!revision.isEmpty())
        headers.append({"If-Match", revision.toUtf8()});
    return reqObj("PUT", formPath(id), &body, Expect::Object, headers);
}

ApiCall* ApiClient::deleteForm(const QString& id) {
    // A 404 keeps its status in the result although ok() holds.
    return reqObj("DELETE", formPath(id), nullptr, Expect::Deletion);
}

ApiCall* ApiClient::responses(const QString& id) {
    // Error replies are still parsed into body, so detail() works.
    return reqObj("GET", formPath(id, QStringLiteral("/responses")), nullptr, Expect::Raw);
}

QString ApiClient::shareUrl(const QString& shareToken) const {
    // Encoding keeps "&" or "#" in the token from ending the t parameter.
    return Session::apiBase() + QStringLiteral("/forms/fill.html?t=") +
           QString::fromLatin1(QUrl::toPercentEncoding(shareToken));
}
