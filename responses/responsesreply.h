#pragma once

#include "responses/responsetable.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonArray>

#include <optional>

// Reads the service's reply to a responses request, a JSON object whose "responses" member is the
// array of response records, into the table of the given questions: the "at" of each record and
// its answer to each question, as answer text. Nothing else of the reply is kept. Empty when the
// reply is not well-formed JSON, not an object, or has no such array. Of duplicate keys the last
// one counts; answers to ids that are not among the questions are skipped.
std::optional<ResponseTable> readResponsesReply(QByteArrayView reply, const QJsonArray& questions);

// The same for a reply the caller hands over: its bytes are parsed where they are (no copy when
// the array has room for the parser's padding behind them) and released before the table is
// built, which keeps the peak memory of very large replies down.
std::optional<ResponseTable> takeResponsesReply(QByteArray reply, const QJsonArray& questions);
