#include "requesthead.h"

#include <algorithm>

HeadVerdict checkRequestHead(const QByteArray& data, const RequestHeadLimits& limits) {
    bool sawRequestLine = false;
    qint64 declaredLength = -1;
    qsizetype pos = 0;
    for (;;) {
        const qsizetype end = data.indexOf('\n', pos);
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
            return HeadVerdict::Pass;
        }
        if (!sawRequestLine) {
            sawRequestLine = true;
            continue;
        }
        const qsizetype colon = line.indexOf(':');
        if (colon < 0)
            continue; // malformed: the HTTP server refuses it
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "transfer-encoding")
            return HeadVerdict::NoLength;
        if (name != "content-length")
            continue;
        if (value.isEmpty())
            return HeadVerdict::BadLength;
        qint64 length = 0;
        for (const char c : value) {
            if (c < '0' || c > '9')
                return HeadVerdict::BadLength;
            length = std::min(length * 10 + (c - '0'), limits.maxBodyBytes + 1);
        }
        if (length > limits.maxBodyBytes)
            return HeadVerdict::BodyTooLarge;
        // Two lengths that disagree leave the body's end in doubt; the HTTP server behind
        // would wait for a body that never ends.
        if (declaredLength >= 0 && length != declaredLength)
            return HeadVerdict::ConflictingLength;
        declaredLength = length;
    }
}
