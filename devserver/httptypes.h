#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>

#include <optional>

// One request as the endpoints see it, independent of the HTTP server in front of them.
struct HttpCall {
    QByteArray method;    // "GET", "POST", ...
    QStringList segments; // the decoded path split at "/", without the leading empty piece
    QUrlQuery query;
    QByteArray authorization; // the raw Authorization header
    // The raw If-Match header (several joined with ", "); no value when none was sent, an empty
    // one when it was sent empty.
    std::optional<QByteArray> ifMatch;
    std::optional<QByteArray> ifNoneMatch; // the same for If-None-Match
    QByteArray body;
};

// The decoded segments of url's path, as HttpCall::segments holds them.
QStringList pathSegments(const QUrl& url);

// One answer: status, content type, body and any extra headers.
struct HttpReply {
    int status = 200;
    QByteArray contentType = "application/json";
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;

    void addHeader(const QByteArray& name, const QByteArray& value) {
        headers.append(qMakePair(name, value));
    }
};

// Compact JSON answer.
HttpReply jsonReply(const QJsonObject& object, int status = 200);
// Error answer: {"detail": detail} plus any extra members (e.g. "field").
HttpReply errorReply(int status, const QString& detail, const QJsonObject& extra = {});
HttpReply htmlReply(const QByteArray& html, int status = 200);

// Outcome of reading a JSON object body: on failure, error holds the 400 to send.
struct JsonBody {
    QJsonObject object;
    bool ok = false;
    HttpReply error;
};
JsonBody parseJsonBody(const QByteArray& body);
