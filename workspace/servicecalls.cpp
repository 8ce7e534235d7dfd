#include "workspace/servicecalls.h"

#include "workspace/plaincursor.h"
#include "workspace/servicecallscope.h"

#include <QCoreApplication>
#include <QMessageBox>

#include <optional>

ApiResult ServiceCalls::run(const QString& what, Retry retry,
                            const std::function<ApiResult()>& call) {
    // Every action checks the guard before it starts, so a held guard here is the caller's own.
    std::optional<ServiceCallScope> scope;
    if (!window->callUnderWay()) {
        scope.emplace(window);
        if (!*scope) {
            ApiResult refused;
            refused.failure = ApiResult::Failure::Refused;
            return refused;
        }
    }
    ApiResult result = call();
    if (result.unauthorized() && signInAgain() == SignIn::SignedIn && retry == Retry::Yes)
        result = call();
    if (result.ok() || result.unauthorized() || what.isEmpty())
        return result;
    if (scope)
        scope->release();
    tell(what, result);
    return result;
}

ServiceCalls::SignIn ServiceCalls::signInAgain() {
    bool signedIn = false;
    {
        const PlainCursor cursor(window->callUnderWay());
        signedIn = window->askToSignInAgain();
    }
    if (!signedIn)
        return SignIn::Cancelled;
    // The list may have changed while the session was gone, or belong to another account now.
    std::optional<ServiceCallScope> scope;
    if (!window->callUnderWay())
        scope.emplace(window);
    return window->reloadAfterSignIn() ? SignIn::SignedIn : SignIn::Unconfirmed;
}

void ServiceCalls::tell(const QString& what, const ApiResult& result) {
    // Offline, every click would bring the same box: one line says it instead.
    if (result.unreachable() && window->tellUnreachable(what))
        return;
    const PlainCursor cursor(window->callUnderWay());
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("MainWindow", "Vellora"),
                    what + QLatin1Char('\n') + result.reason(), QMessageBox::Ok,
                    window->messageParent());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
