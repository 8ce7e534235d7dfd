#pragma once

#include "responses/responsetable.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonArray>

#include <cstddef>
#include <optional>

// Replies larger than this are read in pieces of about this size, two at a time side by side, so
// that the parsed document never holds more than two pieces.
inline constexpr size_t kReplyPieceBytes = size_t(1) << 20;

// Reads the service's reply to a responses request, a JSON object whose "responses" member is the
// array of response records, into the table of the given questions: the "at" of each record and
// its answer to each question, as answer text. Nothing else of the reply is kept. Empty when the
// reply is not well-formed JSON, not an object, or has no such array. Of duplicate keys the last
// one counts; answers to ids that are not among the questions are skipped. pieceBytes is the size
// of the pieces a larger reply is read in.
std::optional<ResponseTable> readResponsesReply(QByteArrayView reply, const QJsonArray& questions,
                                                size_t pieceBytes = kReplyPieceBytes);

// The same for a reply the caller hands over, released as soon as it has been read. A reply read
// whole is parsed where it is (no copy when the array has room for the parser's padding behind it).
std::optional<ResponseTable> takeResponsesReply(QByteArray reply, const QJsonArray& questions,
                                                size_t pieceBytes = kReplyPieceBytes);
