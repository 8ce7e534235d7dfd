#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

// The nine question types and the checks on a form's list of questions.
namespace Questions {

// What a form's questions may hold; lengths in characters (UTF-16 code units).
constexpr int kMaxQuestions = 5000;
constexpr int kMaxOptions = 200;
constexpr int kMaxIdLength = 64;
constexpr int kMaxTextLength = 5000; // a label, an option

bool isKnownType(const QString& type);
// The name a person sees for a type ("Short answer", ...).
QString typeLabel(const QString& type);
// How a question is named in messages: its label, or its type's name when it has none.
QString displayName(const QJsonObject& question);

// Checks the "fields" member of a save and returns the question records to store, each with
// exactly "id", "type", "label", "required" and "options". On a problem returns false and sets
// error to a message for a person.
bool normalize(const QJsonValue& fields, QJsonArray* out, QString* error);

} // namespace Questions
