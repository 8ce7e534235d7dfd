#pragma once

#include "session/servicecalls.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QWidget;

// The window's side of the one service call: while it waits the cursor is busy and the parts hold
// back what would start another call (holdChanged), the focus is parked and comes back when the
// call ends; an expired sign-in opens the sign-in dialog; failures are told.
class CallHold : public QObject {
    Q_OBJECT
public:
    CallHold(ServiceCalls* calls, QWidget* window);

    ServiceCalls* calls() const { return serviceCalls; }
    bool held() const { return serviceCalls->underWay(); }

    // Runs call like ServiceCalls::run; a failure other than a 401 is then told: what failed,
    // then why (with what empty the caller tells it its own way).
    ApiResult run(const QString& what, ServiceCalls::Retry retry,
                  const std::function<ApiResult()>& call);
    // A message box: what failed, then the reason; a service that can't be reached is told in
    // the feedback line instead while the window has one (tellUnreachable).
    void tell(const QString& what, const ApiResult& result);
    // Says, without a box, that what failed because the service can't be reached; false where
    // nothing shows it.
    std::function<bool(const QString&)> tellUnreachable;

    // Closing or signing out while a call waits.
    void tellToWait();

    // The widget the focus comes back to when the call ends.
    QWidget* focusAfterCall() const { return focusBeforeCall; }
    void setFocusAfterCall(QWidget* widget) { focusBeforeCall = widget; }

signals:
    // Hold back (true) or give back (false) what would start another call.
    void holdChanged(bool hold);

private:
    void follow(bool held);
    bool askToSignIn();

    ServiceCalls* serviceCalls;
    QWidget* window;
    QPointer<QWidget> focusBeforeCall;
};
