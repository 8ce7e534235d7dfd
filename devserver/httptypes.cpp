/*
 * Converts between Qt's URL and JSON types and the plain request and reply values the endpoints
 * work with. Replies build on one another: an error reply is a JSON reply with a detail member,
 * and a failed body parse carries such an error reply.
 */
#include "httptypes.h"

#include <QJsonDocument>
#include <QJsonParseError>

QStringList pathSegments(const QUrl& url) {
    QStringList segments;
    // The path is split while still percent-encoded, so an encoded slash stays inside its segment:
    // /a/b%2Fc gives "a" and "b/c".
    const QByteArray path = url.path(QUrl::FullyEncoded).toLatin1();
    const QList<QByteArray> parts = path.split('/');
    for (qsizetype i = 1; i < parts.size(); ++i)
        segments.append(QUrl::fromPercentEncoding(parts[i]));
    return segments;
}

HttpReply jsonReply(const QJsonObject& object, int status) {
    HttpReply reply;
    reply.status = status;
    reply.body = QJsonDocument(object).toJson(QJsonDocument::Compact);
    return reply;
}

HttpReply errorReply(int status, const QString& detail, const QJsonObject& extra) {
    QJsonObject object = extra;
    // Inserted last, so detail replaces a member of that name in extra.
    object.insert(QStringLiteral("detail"), detail);
    return jsonReply(object, status);
}

HttpReply htmlReply(const QByteArray& html, int status) {
    HttpReply reply;
    reply.status = status;
    reply.contentType = "text/html; charset=utf-8";
    reply.body = html;
    return reply;
}

JsonBody parseJsonBody(const QByteArray& body) {
    JsonBody result;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError) {
        result.error = errorReply(400, QStringLiteral("The request body is not valid JSON."));
        return result;
    }
    if (!document.isObject()) {
        result.error = errorReply(400, QStringLiteral("The request body must be a JSON object."));
        return result;
    }
    result.object = document.object();
    result.ok = true;
    return result;
}
