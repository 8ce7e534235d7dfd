#pragma once

#include "session/servicecalls.h"

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

// The window's side of service calls: the sign-in dialog when the sign-in expired, and failures
// told to the user. Nothing is held while a call is under way.
class CallNotices : public QObject {
    Q_OBJECT
public:
    CallNotices(ServiceCalls* calls, QWidget* window);

    ServiceCalls* calls() const { return serviceCalls; }

    // Runs a call like ServiceCalls::run; a failure other than a 401 is then told before done
    // runs: what failed, then why (with what empty the caller tells it its own way).
    ApiCall* run(const QString& what, ServiceCalls::Retry retry, QObject* context,
                 const ServiceCalls::Start& start, const ServiceCalls::Done& done);
    // A message box: what failed, then the reason; a service that can't be reached is told in
    // the feedback line instead while the window has one (tellUnreachable).
    void tell(const QString& what, const ApiResult& result);
    // Says, without a box, that what failed because the service can't be reached; false where
    // nothing shows it.
    std::function<bool(const QString&)> tellUnreachable;

    // Closing or signing out while a save is under way.
    void tellToWait();

private:
    bool askToSignIn();

    ServiceCalls* serviceCalls;
    QWidget* window;
};
