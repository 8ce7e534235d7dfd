#pragma once

#include <QByteArray>
#include <QtGlobal>

// The verdict on a request head, judged before any of its body is read.
enum class HeadVerdict {
    Incomplete, // the head has not fully arrived and nothing refuses it yet
    Pass,
    BodyTooLarge,
    NoLength,          // a chunked body: no size to check up front
    BadLength,         // a Content-Length that is not a number
    ConflictingLength, // two Content-Length headers that disagree
    HeadTooLarge,
};

struct RequestHeadLimits {
    qint64 maxHeadBytes;
    qint64 maxBodyBytes;
};

// Judges the request head at the start of data by the body it announces. Stops at the first
// header that settles the matter, so a refusal needs no more of the head than that.
HeadVerdict checkRequestHead(const QByteArray& data, const RequestHeadLimits& limits);
