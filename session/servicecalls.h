#pragma once

#include "service/apiresult.h"

#include <QObject>

#include <functional>

// The workspace's one way to call the service: one call at a time, and the policy after an
// expired sign-in (HTTP 401). It tells nobody about failures: they come back to the caller, which
// knows where the user is looking.
class ServiceCalls : public QObject {
    Q_OBJECT
public:
    enum class Retry { No, Yes };
    // How signing in again ended.
    enum class SignIn {
        Cancelled,   // the user closed the sign-in dialog; the old sign-in stays
        SignedIn,    // signed in, and the open form (if any) is in the signed-in account's list
        Unconfirmed, // signed in, but the open form could not be found in that list
    };

    explicit ServiceCalls(QObject* parent = nullptr);

    // Takes the one call; false when a call is already under way: the caller must not start.
    bool begin();
    void end();
    bool underWay() const { return busy; }

    // Runs call holding the one call (taken here unless the caller holds it; Refused, without
    // sending, when another call holds it). After a 401 the user signs in again once, then call
    // runs once more when retry is Yes and the open form is still the signed-in account's.
    ApiResult run(Retry retry, const std::function<ApiResult()>& call);

    // The sign-in again (never two at a time); once signed in, the form list is reloaded for the
    // account now signed in and the open form checked against it.
    SignIn signInAgain();

    // Asks the user to sign in again; true when they did. Set by the window.
    std::function<bool()> askToSignIn;
    // After signing in again, with the call held: reloads the list for the account now signed
    // in; false unless the open form (if any) is in it.
    std::function<bool()> reloadAfterSignIn;

signals:
    // The one call was taken (true) or given back (false).
    void heldChanged(bool held);
    // Signed in again, perhaps as another account: what was learnt of the account is stale.
    void signedInAgain();

private:
    bool busy = false;
    bool signingIn = false;
};

// Holds the one call for an action: begins it on construction and ends it when the scope closes
// (or on release()). Converts to false when another call was already under way, in which case the
// action must not start.
class ServiceCallScope {
public:
    explicit ServiceCallScope(ServiceCalls* calls) : calls(calls), held(calls->begin()) {}
    ~ServiceCallScope() { release(); }
    ServiceCallScope(const ServiceCallScope&) = delete;
    ServiceCallScope& operator=(const ServiceCallScope&) = delete;

    explicit operator bool() const { return held; }
    // Ends the call early, e.g. before telling the user about a failure.
    void release() {
        if (held) {
            held = false;
            calls->end();
        }
    }

private:
    ServiceCalls* calls;
    bool held;
};
