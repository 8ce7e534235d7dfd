/*
 * Turns a signal-driven call into a blocking one: the outcome starts as a timeout, which the
 * finished signal overwrites while the event loop runs.
 */
#include "callresult.h"

#include <QSignalSpy>

ApiResult resultOf(ApiCall* call, int timeoutMs) {
    ApiResult outcome;
    outcome.failure = ApiResult::Failure::Timeout;
    outcome.status = -1;
    bool finished = false;
    QObject::connect(call, &ApiCall::finished, [&outcome, &finished](const ApiResult& result) {
        outcome = result;
        finished = true;
    });
    QSignalSpy done(call, &ApiCall::finished);
    if (!done.wait(timeoutMs) && !finished)
        call->cancel();
    return outcome;
}
