#pragma once

#include <QByteArray>
#include <QNetworkRequest>
#include <QString>
#include <QUrl>

// Process-wide sign-in state and the pieces every request is built from.
struct Session {
    // The bearer token of the signed-in account; empty means not signed in.
    static inline QString token;

    // Transfer timeout of every request, in milliseconds. Tests shorten it.
    static inline int transferTimeoutMs = 30000;

    // The hosted service; TOVRANE_API replaces it (e.g. the local development service).
    static constexpr const char* kDefaultOrigin = "https://forms.tovrane.example";

    // The service base URL without its trailing "/".
    static QString apiBase() {
        QString base = qEnvironmentVariable("TOVRANE_API", QString::fromLatin1(kDefaultOrigin));
        if (base.endsWith(QLatin1Char('/')))
            base.chop(1);
        return base;
    }

    // A request for url carrying the bearer token when one is held, and the transfer timeout.
    static QNetworkRequest authReq(const QUrl& url) {
        QNetworkRequest request(url);
        if (!token.isEmpty())
            request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
        request.setTransferTimeout(transferTimeoutMs);
        return request;
    }
};
