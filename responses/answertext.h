#pragma once

#include <QCborValue>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

// How one answer of a response reads as text, wherever it is shown, counted or exported:
// strings unchanged, numbers in their shortest round-trip form with "." (never localized),
// booleans as "true"/"false", and null, arrays, objects or a missing answer as empty text.
QString answerText(const QJsonValue& answer);
// The same for an answer read from the reply's CBOR form (QCborArray::fromJsonArray shares it).
QString answerText(const QCborValue& answer);

// The heading of a question in the window and the export: its "label", or the label of its type
// when it has none.
QString questionTitle(const QJsonObject& question);
