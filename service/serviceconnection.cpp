#include "service/serviceconnection.h"

#include "service/apicall.h"
#include "service/session.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QList>
#include <QNetworkAccessManager>
#include <QPointer>

#include <utility>

namespace {

struct Waiter {
    QPointer<QObject> context;
    std::function<void(const ApiResult&)> done;
};

struct Connection {
    QPointer<QNetworkAccessManager> manager;
    QString token; // the sign-in the manager was made for
    QJsonObject account;
    QPointer<ApiCall> asking;
    QList<Waiter> waiting;
};

Connection& connection() {
    static Connection state;
    return state;
}

void askForAccount();

void answerWaiters(const ApiResult& result) {
    Connection& state = connection();
    if (result.ok())
        state.account = result.body;
    const QList<Waiter> waiting = std::exchange(state.waiting, {});
    for (const Waiter& waiter : waiting) {
        if (waiter.context)
            waiter.done(result);
    }
}

void askForAccount() {
    Connection& state = connection();
    // A window closed while it waited asks for nothing any more.
    state.waiting.removeIf([](const Waiter& waiter) { return !waiter.context; });
    if (state.asking || state.waiting.isEmpty())
        return;
    auto* call = new ApiCall("GET", QStringLiteral("/api/me"), QByteArray(), Expect::Object);
    state.asking = call;
    const QString askedFor = Session::token;
    QObject::connect(call, &ApiCall::finished, [askedFor](const ApiResult& result) {
        Connection& state = connection();
        state.asking = nullptr;
        // Signed in anew meanwhile: the answer is about the account before.
        if (askedFor != Session::token) {
            if (!state.waiting.isEmpty())
                askForAccount();
            return;
        }
        answerWaiters(result);
    });
}

// Closes the sign-in's connections and forgets what was learnt of its account; a question about
// the account still open is dropped (askers still waiting are asked for anew by the caller).
void dropSignIn() {
    Connection& state = connection();
    state.account = QJsonObject();
    if (ApiCall* asking = state.asking) {
        state.asking = nullptr;
        asking->cancel();
    }
    if (QNetworkAccessManager* old = state.manager) {
        state.manager = nullptr;
        old->clearConnectionCache();
        old->clearAccessCache();
        old->deleteLater();
    }
}

} // namespace

QNetworkAccessManager* ServiceConnection::manager() {
    Connection& state = connection();
    if (state.manager && state.token == Session::token)
        return state.manager;
    const bool renewed = state.manager;
    if (renewed)
        dropSignIn();
    state.manager = new QNetworkAccessManager(QCoreApplication::instance());
    state.token = Session::token;
    if (renewed && !state.waiting.isEmpty())
        QMetaObject::invokeMethod(state.manager, &askForAccount, Qt::QueuedConnection);
    return state.manager;
}

void ServiceConnection::reset() {
    dropSignIn();
    // Signed out: nobody is to be asked about.
    if (Session::token.isEmpty())
        connection().waiting.clear();
    askForAccount();
}

void ServiceConnection::whenAccountKnown(QObject* context,
                                         std::function<void(const ApiResult&)> done) {
    Connection& state = connection();
    // The account is known for the manager's sign-in only.
    manager();
    if (!state.account.isEmpty()) {
        ApiResult known;
        known.status = 200;
        known.body = state.account;
        QMetaObject::invokeMethod(
            context, [known, done = std::move(done)] { done(known); }, Qt::QueuedConnection);
        return;
    }
    state.waiting.append(Waiter{context, std::move(done)});
    askForAccount();
}

QJsonObject ServiceConnection::knownAccount() {
    Connection& state = connection();
    return state.token == Session::token ? state.account : QJsonObject();
}
