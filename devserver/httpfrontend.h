#pragma once

#include "questions.h"

#include <QObject>

#include <chrono>

class ServiceApi;

// Puts the service on a loopback HTTP port: reads requests, turns each into an HttpCall, and
// writes the endpoint's reply back.
//
// A connection carries requests one after another (HTTP/1.1 persistent connections), each
// answered in full before the next is read. Every request's head is read first: a body
// declared larger than kMaxBodyBytes, a chunked body or a head longer than kMaxHeadBytes is
// refused before any of the body is read, and so is a head that has not fully arrived within
// headTimeout() — counted from connecting for the first request, from its first byte for a later
// one. A refusal closes the connection. So does the client asking for it ("Connection: close",
// or HTTP/1.0 without "Connection: keep-alive"), and idleTimeout() without a byte between
// requests or within a body. One client keeps at most kMaxConnectionsPerClient open at once.
class HttpFrontend : public QObject {
    Q_OBJECT
public:
    // Room for a save of the longest form, every question's id and label at full length: at
    // most 3 bytes of UTF-8 (or of a JSON escape such as \") per character, plus each
    // question's member names, type and punctuation, plus the title and description (under
    // 64 KiB at full length). About 75 MiB. Options are not counted at their limit (200 of 5,000
    // characters would be 3 MB for one question): a form whose options need more than the room
    // left is refused as too large.
    static constexpr qint64 kMaxQuestionBytes =
        512 + 3 * (Questions::kMaxIdLength + Questions::kMaxTextLength);
    static constexpr qint64 kMaxBodyBytes =
        Questions::kMaxQuestions * kMaxQuestionBytes + 64 * 1024;
    static constexpr qint64 kMaxHeadBytes = 64 * 1024;
    static constexpr int kMaxConnectionsPerClient = 32;

    static constexpr std::chrono::milliseconds kDefaultHeadTimeout{30000};
    static constexpr std::chrono::milliseconds kDefaultIdleTimeout{30000};

    explicit HttpFrontend(ServiceApi& api, QObject* parent = nullptr);

    // Take effect for listen() calls made afterwards.
    void setHeadTimeout(std::chrono::milliseconds timeout) { m_headTimeout = timeout; }
    std::chrono::milliseconds headTimeout() const { return m_headTimeout; }
    void setIdleTimeout(std::chrono::milliseconds timeout) { m_idleTimeout = timeout; }
    std::chrono::milliseconds idleTimeout() const { return m_idleTimeout; }

    // Listens on 127.0.0.1 only; port 0 picks a free one. Returns the port, or 0 on failure.
    quint16 listen(quint16 port);

private:
    ServiceApi& m_api;
    std::chrono::milliseconds m_headTimeout = kDefaultHeadTimeout;
    std::chrono::milliseconds m_idleTimeout = kDefaultIdleTimeout;
};
