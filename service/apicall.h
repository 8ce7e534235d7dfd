#pragma once

#include "service/apiresult.h"
#include "service/replyjudgement.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>

#include <functional>

class QNetworkReply;

// One request to the service that never waits: it goes out at once on the account's network
// manager (ServiceConnection) and ends in finished() exactly once, unless cancelled first, then
// deletes itself. The deadline is about silence, not length: a reply that keeps arriving is never
// cut, while Session::transferTimeoutMs without a byte either way ends it as a timeout.
class ApiCall : public QObject {
    Q_OBJECT
public:
    using Headers = QList<QPair<QByteArray, QByteArray>>;
    // Whether the request carries the sign-in's bearer token (a sign-in itself carries none).
    enum class Token { Carried, Left };

    // method to the base URL followed by path (already encoded), carrying payload when not empty
    // (as JSON). An empty path, or a header value with a line break, is refused without sending:
    // finished() then comes from the event loop with ApiResult::Failure::Refused.
    ApiCall(const QByteArray& method, const QString& path, const QByteArray& payload, Expect expect,
            const Headers& headers = {}, Token token = Token::Carried);
    ~ApiCall() override;

    // Runs done with the outcome, unless context is gone by then. Returns the call.
    ApiCall* then(QObject* context, std::function<void(const ApiResult&)> done);
    // Stops the call: finished() never comes, and the call deletes itself.
    void cancel();

    // Calls started and not yet finished or cancelled, in the whole program.
    static int running();

signals:
    void finished(const ApiResult& result);

private:
    void onFinished();
    void finish(const ApiResult& result);

    QPointer<QNetworkReply> reply;
    Expect expect;
    bool done = false;
};
