#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QtGlobal>

#include <optional>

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
// header that settles the matter, so a refusal needs no more of the head than that. On Pass,
// headLength (when given) is set to the bytes the head takes, its closing blank line included.
HeadVerdict checkRequestHead(const QByteArray& data, const RequestHeadLimits& limits,
                             qsizetype* headLength = nullptr);

// A head that checkRequestHead passed, read into its parts.
struct RequestHead {
    QByteArray method;
    QByteArray target;                            // as sent: path and query, still percent-encoded
    int minorVersion = 1;                         // HTTP/1.x
    QList<QPair<QByteArray, QByteArray>> headers; // names in lower case, values trimmed
    qint64 contentLength = 0;

    // Every value of the header called name (lower case), joined with ", "; none when not sent.
    std::optional<QByteArray> values(const QByteArray& name) const;
    // Whether the client lets the connection carry another request after this one: HTTP/1.1
    // unless it says "Connection: close", HTTP/1.0 only when it says "Connection: keep-alive".
    bool keepsAlive() const;
};

// Reads a passed head. False when it is malformed: a request line that is not "METHOD /target
// HTTP/1.x", a header line without a name and a colon, or a folded header line.
bool parseRequestHead(const QByteArray& head, RequestHead* out);
