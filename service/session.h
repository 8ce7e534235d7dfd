#pragma once

#include <QByteArray>
#include <QNetworkRequest>
#include <QString>
#include <QUrl>

// Process-wide sign-in state and the pieces every request is built from.
struct Session {
    // The bearer token of the signed-in account; empty means not signed in.
    static inline QString token;

    // How long a request may go without a byte either way before the service counts as out of
    // reach, in milliseconds: long enough for a slow service to start answering, short enough
    // that a silent network shows as offline soon. Tests shorten it.
    static inline int transferTimeoutMs = 10000;

    // The hosted service; TOVRANE_API replaces it (e.g. the local development service).
    static constexpr const char* kDefaultOrigin = "https://forms.tovrane.example";

    // The service base URL without its trailing "/".
    static QString apiBase() {
        QString base = qEnvironmentVariable("TOVRANE_API", QString::fromLatin1(kDefaultOrigin));
        if (base.endsWith(QLatin1Char('/')))
            base.chop(1);
        return base;
    }

    // A request to the service: the transfer timeout (Qt restarts it on every byte, so a long
    // reply that keeps coming is never cut), and redirects followed only within the
    // same origin, so neither a token nor a password is ever carried to another host.
    static QNetworkRequest plainReq(const QUrl& url) {
        QNetworkRequest request(url);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::SameOriginRedirectPolicy);
        request.setTransferTimeout(transferTimeoutMs);
        return request;
    }

    // plainReq carrying the bearer token when one is held.
    static QNetworkRequest authReq(const QUrl& url) {
        QNetworkRequest request = plainReq(url);
        if (!token.isEmpty())
            request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
        return request;
    }
};
