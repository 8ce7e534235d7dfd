#include "session/servicecalls.h"

#include <optional>

ServiceCalls::ServiceCalls(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("serviceCalls"));
}

bool ServiceCalls::begin() {
    if (busy)
        return false;
    busy = true;
    emit heldChanged(true);
    return true;
}

void ServiceCalls::end() {
    if (!busy)
        return;
    busy = false;
    emit heldChanged(false);
}

ApiResult ServiceCalls::run(Retry retry, const std::function<ApiResult()>& call) {
    // Every action checks the guard before it starts, so a held guard here is the caller's own.
    std::optional<ServiceCallScope> scope;
    if (!busy) {
        scope.emplace(this);
        if (!*scope) {
            ApiResult refused;
            refused.failure = ApiResult::Failure::Refused;
            return refused;
        }
    }
    ApiResult result = call();
    if (result.unauthorized() && signInAgain() == SignIn::SignedIn && retry == Retry::Yes)
        result = call();
    return result;
}

ServiceCalls::SignIn ServiceCalls::signInAgain() {
    if (signingIn || !askToSignIn)
        return SignIn::Cancelled;
    signingIn = true;
    const bool signedIn = askToSignIn();
    signingIn = false;
    if (!signedIn)
        return SignIn::Cancelled;
    emit signedInAgain();
    // The list may have changed while the session was gone, or belong to another account now.
    std::optional<ServiceCallScope> scope;
    if (!busy)
        scope.emplace(this);
    return !reloadAfterSignIn || reloadAfterSignIn() ? SignIn::SignedIn : SignIn::Unconfirmed;
}
