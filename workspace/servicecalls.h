#pragma once

#include "service/apiresult.h"

#include <QString>

#include <functional>

class ServiceCallHost;

// The one way the window's actions call the service: the busy guard, the policy after an expired
// sign-in (HTTP 401) and the message about a failure live here instead of in every action.
class ServiceCalls {
public:
    enum class Retry { No, Yes };
    // How signing in again ended.
    enum class SignIn {
        Cancelled,   // the user closed the sign-in dialog; the old sign-in stays
        SignedIn,    // signed in, and the open form (if any) is in the signed-in account's list
        Unconfirmed, // signed in, but the open form could not be found in that list
    };

    explicit ServiceCalls(ServiceCallHost* window) : window(window) {}

    // Runs call while holding the window's service call (taken here unless the action already
    // holds it; nothing is sent when it can't be taken). After a 401 the sign-in runs once, then
    // call runs once more when retry is Yes and the open form is still the signed-in account's.
    // A failure other than a 401 is shown in a message box saying what, then why; with what
    // empty the caller tells it its own way.
    ApiResult run(const QString& what, Retry retry, const std::function<ApiResult()>& call);

    // The sign-in dialog with the expiry message (never two at a time); once signed in, the form
    // list is reloaded for the account now signed in and the open form checked against it.
    SignIn signInAgain();

    // A message box: what failed, then the reason; a service that can't be reached is told in
    // the window's feedback line instead, where it has one.
    void tell(const QString& what, const ApiResult& result);

private:
    ServiceCallHost* window;
};
