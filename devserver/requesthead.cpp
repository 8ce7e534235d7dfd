/*
 * Handles the head of an HTTP request in two steps. checkRequestHead judges the raw bytes as they
 * arrive and keeps nothing between calls, so each call starts again at the first byte.
 * parseRequestHead then splits a passed head into method, target and headers, and refuses bad
 * syntax. It relies on the first step for the lengths, so the order matters.
 */
#include "requesthead.h"

#include <QByteArrayList>

#include <algorithm>
#include <utility>

HeadVerdict checkRequestHead(const QByteArray& data, const RequestHeadLimits& limits,
                             qsizetype* headLength) {
    bool sawRequestLine = false;
    qint64 declaredLength = -1;
    qsizetype pos = 0;
    for (;;) {
        const qsizetype end = data.indexOf('\n', pos);
        // Both tests draw the same line. With a limit of 100, a line break at index 99 ends a head
        // of 100 bytes and is allowed; 100 bytes with no further break mean the next one comes at
        // index 100 or later.
        if (end >= limits.maxHeadBytes || (end < 0 && data.size() >= limits.maxHeadBytes))
            return HeadVerdict::HeadTooLarge;
        if (end < 0)
            return HeadVerdict::Incomplete;
        QByteArray line = data.mid(pos, end - pos);
        pos = end + 1;
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty()) {
            if (!sawRequestLine)
                continue; // stray line breaks before a request are allowed
            // pos is already past the blank line: “GET / HTTP/1.1” and a blank line, both ended by
            // CRLF, give 14 + 2 + 2 = 18.
            if (headLength)
                *headLength = pos;
            return HeadVerdict::Pass;
        }
        if (!sawRequestLine) {
            sawRequestLine = true;
            continue;
        }
        const qsizetype colon = line.indexOf(':');
        if (colon < 0)
            continue; // malformed: the HTTP server refuses it
        // Trimmed so that “Content-Length : 5” is still judged as a length here; parseRequestHead
        // later refuses the space in the name.
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "transfer-encoding")
            return HeadVerdict::NoLength;
        if (name != "content-length")
            continue;
        if (value.isEmpty())
            return HeadVerdict::BadLength;
        qint64 length = 0;
        // A sign or a list is refused too, as in “-5” or “5, 5”.
        for (const char c : value) {
            if (c < '0' || c > '9')
                return HeadVerdict::BadLength;
            // Capped at one over the limit so that a long run of digits can't overflow. With a
            // limit of 100, “2500” goes 2, 25, 101, 101 and is too large.
            length = std::min(length * 10 + (c - '0'), limits.maxBodyBytes + 1);
        }
        if (length > limits.maxBodyBytes)
            return HeadVerdict::BodyTooLarge;
        // Two lengths that disagree leave the body's end in doubt; the HTTP server behind
        // would wait for a body that never ends.
        if (declaredLength >= 0 && length != declaredLength)
            return HeadVerdict::ConflictingLength;
        // Repeated lengths pass when they are equal as numbers, such as “5” and “05”.
        declaredLength = length;
    }
}

std::optional<QByteArray> RequestHead::values(const QByteArray& name) const {
    QByteArrayList found;
    for (const auto& header : headers) {
        if (header.first == name)
            found.append(header.second);
    }
    // A header sent with an empty value gives an empty text instead, so the two cases stay
    // distinct.
    if (found.isEmpty())
        return std::nullopt;
    return found.join(", ");
}

bool RequestHead::keepsAlive() const {
    bool close = false;
    bool keepAlive = false;
    for (const QByteArray& token : values("connection").value_or(QByteArray()).split(',')) {
        const QByteArray option = token.trimmed().toLower();
        close = close || option == "close";
        keepAlive = keepAlive || option == "keep-alive";
    }
    // “close” wins when both options are sent, whatever their order or the version.
    if (close)
        return false;
    return minorVersion >= 1 || keepAlive;
}

// When a header line is refused, out already holds the parts before it, so use out only on true.
bool parseRequestHead(const QByteArray& head, RequestHead* out) {
    QByteArrayList lines = head.split('\n');
    for (QByteArray& line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    // Stray line breaks before the request line, and the blank line (and what split leaves
    // after it) at the end.
    while (!lines.isEmpty() && lines.first().isEmpty())
        lines.removeFirst();
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    if (lines.isEmpty())
        return false;

    // Each single space splits, so a doubled space or one inside the target gives more than three
    // parts and is refused.
    const QByteArrayList request = lines.takeFirst().split(' ');
    if (request.size() != 3 || request[0].isEmpty() || !request[1].startsWith('/'))
        return false;
    for (const char c : request[0]) {
        if (c < 'A' || c > 'Z')
            return false;
    }
    if (request[2] == "HTTP/1.1")
        out->minorVersion = 1;
    else if (request[2] == "HTTP/1.0")
        out->minorVersion = 0;
    else
        return false;
    out->method = request[0];
    out->target = request[1];

    out->headers.clear();
    out->contentLength = 0;
    for (const QByteArray& line : std::as_const(lines)) {
        const qsizetype colon = line.indexOf(':');
        // colon is -1 when there is none and 0 when the name is empty.
        if (colon <= 0 || line.startsWith(' ') || line.startsWith('\t'))
            return false;
        const QByteArray name = line.left(colon).toLower();
        if (name.contains(' ') || name.contains('\t'))
            return false;
        const QByteArray value = line.mid(colon + 1).trimmed();
        // checkRequestHead has made sure every length is a number within the limit, and that
        // they agree.
        if (name == "content-length")
            out->contentLength = value.toLongLong();
        out->headers.append(qMakePair(name, value));
    }
    return true;
}
