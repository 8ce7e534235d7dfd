#pragma once

#include "responses/responsetable.h"

#include <QByteArrayView>
#include <QJsonArray>

#include <optional>

// Reads a reply that simdjson refused with a number or string error through Qt's reader instead,
// into the same table with the same texts. Such a reply may still be well-formed JSON: integers
// beyond 64 bits and lone surrogate escapes are JSON, which simdjson does not hold but Qt reads
// (as a double, and as U+FFFD). Empty when the reply is not well-formed JSON after all, not an
// object, or has no "responses" array.
std::optional<ResponseTable> readWellFormedWithQt(QByteArrayView reply,
                                                  const QJsonArray& questions);
