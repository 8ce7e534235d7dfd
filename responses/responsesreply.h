#pragma once

#include "responses/responsetable.h"

#include <QByteArrayView>
#include <QJsonArray>

#include <optional>

// Reads the service's reply to a responses request, a JSON object whose "responses" member is the
// array of response records, straight from its bytes into the table of the given questions: the
// "at" of each record and its answer to each question, as answer text. Nothing else of the reply
// is kept. Empty when the reply is not well-formed JSON, not an object, or has no such array
// (control characters inside strings are let through, as Qt's reader does).
//
// Reading the bytes directly takes a fraction of the time and memory of building a JSON
// document first, which matters on forms with a hundred thousand responses.
std::optional<ResponseTable> readResponsesReply(QByteArrayView reply, const QJsonArray& questions);
