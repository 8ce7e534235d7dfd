#pragma once

#include "service/apicall.h"
#include "service/apiresult.h"

#include <QList>
#include <QObject>

#include <functional>

// The workspace's way to call the service, with one policy after an expired sign-in (HTTP 401).
// Calls run side by side and never hold anything; what must not run twice checks its own call.
// It tells nobody about failures: they come back to the caller, which knows where the user is
// looking.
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
    using Start = std::function<ApiCall*()>;
    using Done = std::function<void(const ApiResult&)>;

    explicit ServiceCalls(QObject* parent = nullptr);

    // Starts the call that start makes. After a 401 the user signs in again once, then the call
    // starts once more when retry is Yes and the open form is still the signed-in account's.
    // done gets the last outcome, unless context is gone by then. Returns the call started first,
    // so that the caller can cancel it (then done never runs).
    ApiCall* run(Retry retry, QObject* context, const Start& start, const Done& done);

    // Signs in again (one sign-in at a time: a second asker waits for the first's outcome); once
    // signed in, the form list is reloaded for the account now signed in and the open form
    // checked against it before done runs.
    void signInAgain(const std::function<void(SignIn)>& done);
    bool signingIn() const { return !waitingForSignIn.isEmpty(); }

    // Asks the user to sign in again; true when they did. Set by the window.
    std::function<bool()> askToSignIn;
    // After signing in again: reloads the list for the account now signed in, then tells
    // whether the open form (if any) is in it.
    std::function<void(std::function<void(bool)>)> reloadAfterSignIn;

signals:
    // Signed in again, perhaps as another account: what was learnt of the account is stale.
    void signedInAgain();

private:
    void endSignIn(SignIn outcome);

    QList<std::function<void(SignIn)>> waitingForSignIn;
};
