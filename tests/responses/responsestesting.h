#pragma once

#include "responses/responsesreply.h"
#include "responses/responsetable.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <optional>
#include <utility>

// A JSON array written as text in a test.
inline QJsonArray jsonArray(const char* text) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(text), &error);
    if (!document.isArray())
        qFatal("bad JSON array in test: %s", qPrintable(error.errorString()));
    return document.array();
}

// The table showResponses builds from a reply that carries these response records.
inline ResponseTable tableOf(const QJsonArray& questions, const QJsonArray& responses) {
    const QByteArray reply =
        QJsonDocument(QJsonObject{{"responses", responses}}).toJson(QJsonDocument::Compact);
    std::optional<ResponseTable> table = readResponsesReply(reply, questions);
    if (!table)
        qFatal("the reply reader refused a reply written by QJsonDocument");
    return std::move(*table);
}
