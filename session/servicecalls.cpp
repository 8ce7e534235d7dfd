#include "session/servicecalls.h"

#include <QPointer>

#include <utility>

ServiceCalls::ServiceCalls(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("serviceCalls"));
}

ApiCall* ServiceCalls::run(Retry retry, QObject* context, const Start& start, const Done& done) {
    ApiCall* call = start();
    QPointer<QObject> guard(context);
    call->then(context, [this, retry, guard, start, done](const ApiResult& result) {
        if (!result.unauthorized()) {
            done(result);
            return;
        }
        signInAgain([retry, guard, start, done, result](SignIn outcome) {
            if (!guard)
                return;
            if (outcome == SignIn::SignedIn && retry == Retry::Yes)
                start()->then(guard, done);
            else
                done(result);
        });
    });
    return call;
}

void ServiceCalls::signInAgain(const std::function<void(SignIn)>& done) {
    waitingForSignIn.append(done);
    // The first asker's sign-in answers everyone who meets the expiry meanwhile.
    if (waitingForSignIn.size() > 1)
        return;
    // Asked from the event loop, never inside the caller's own stack of a reply.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!askToSignIn || !askToSignIn()) {
                endSignIn(SignIn::Cancelled);
                return;
            }
            emit signedInAgain();
            // The list may have changed while the session was gone, or belong to another
            // account now.
            if (!reloadAfterSignIn) {
                endSignIn(SignIn::SignedIn);
                return;
            }
            reloadAfterSignIn([this](bool confirmed) {
                endSignIn(confirmed ? SignIn::SignedIn : SignIn::Unconfirmed);
            });
        },
        Qt::QueuedConnection);
}

void ServiceCalls::endSignIn(SignIn outcome) {
    const QList<std::function<void(SignIn)>> waiting = std::exchange(waitingForSignIn, {});
    for (const auto& done : waiting)
        done(outcome);
}
