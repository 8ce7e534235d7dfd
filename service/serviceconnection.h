#pragma once

#include "service/apiresult.h"

#include <QObject>

#include <functional>

class QNetworkAccessManager;

// The signed-in account's one way to the service: a single network manager, so every request of
// the client shares its kept connections (and TLS sessions), and the account record ("/api/me"),
// fetched once per sign-in and handed to everyone who asks. Both are made anew when the sign-in
// changes (another token, or none), with the old connections closed, so nothing of one account's
// connections reaches the next.
class ServiceConnection {
public:
    // The manager for the current sign-in (Session::token); never null while the application
    // runs.
    static QNetworkAccessManager* manager();
    // Closes the kept connections and forgets the account: the next request starts afresh.
    static void reset();

    // done gets the service's answer about who is signed in, once known: at once (queued) when it
    // is, else when the one request for it answers. A failed answer is not kept, so the next ask
    // tries again. Nothing runs once context is gone.
    static void whenAccountKnown(QObject* context, std::function<void(const ApiResult&)> done);
    // The account record when it is known; empty otherwise.
    static QJsonObject knownAccount();
};
