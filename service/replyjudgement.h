#pragma once

#include "service/apiresult.h"

#include <QByteArray>
#include <QNetworkReply>

// What a call needs from the body of a successful reply.
enum class Expect {
    Object,   // a JSON object; anything else (an empty body too) is a bad reply
    Raw,      // the bytes as they came, read by the caller (kept in ApiResult::raw)
    Deletion, // nothing: any body will do, and a 404 means the thing is already gone
};

// The one place a finished reply becomes an outcome, for blocking and asynchronous callers alike.
// Checked in this order: HTTP status of 400 or above, then transport (timeout, other network
// errors, no status at all), then the body against what the call expects. Error bodies are parsed
// too, so the service's "detail" reaches the user.
ApiResult judgeReply(QNetworkReply::NetworkError error, int status, const QByteArray& body,
                     Expect expect);
