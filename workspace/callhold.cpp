/*
 * Ties the service's hold to what the user sees: follow() answers heldChanged by switching the
 * cursor, the parts and the focus together, and run() takes the hold for a call, unless one is
 * already held, and tells of a failure afterwards. The constructor also gives the service a
 * callback that opens the sign-in dialog. The sign-in and failure dialogs can open while the hold
 * lasts, so each makes a PlainCursor from held() first.
 */
#include "workspace/callhold.h"

#include "signin/logindialog.h"
#include "workspace/plaincursor.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QWidget>

#include <optional>

CallHold::CallHold(ServiceCalls* calls, QWidget* window)
    : QObject(window), serviceCalls(calls), window(window) {
    setObjectName(QStringLiteral("callHold"));
    connect(calls, &ServiceCalls::heldChanged, this, &CallHold::follow);
    calls->askToSignIn = [this] { return askToSignIn(); };
}

void CallHold::follow(bool held) {
    if (held) {
        // Disabling the focused widget moves the focus away; it comes back when the call ends.
        focusBeforeCall = QApplication::focusWidget();
        emit holdChanged(true);
        QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
        return;
    }
    QGuiApplication::restoreOverrideCursor();
    // The parts are given back before the focus, because the check below accepts only an enabled
    // widget. The pointer is a QPointer, so it is null if the widget was deleted meanwhile.
    emit holdChanged(false);
    if (focusBeforeCall && focusBeforeCall->isEnabled() && focusBeforeCall->isVisible())
        focusBeforeCall->setFocus();
    focusBeforeCall = nullptr;
}

bool CallHold::askToSignIn() {
    const PlainCursor cursor(held());
    LoginDialog dialog(window);
    dialog.showExpiredSession();
    return dialog.exec() == QDialog::Accepted;
}

ApiResult CallHold::run(const QString& what, ServiceCalls::Retry retry,
                        const std::function<ApiResult()>& call) {
    std::optional<ServiceCallScope> scope;
    if (!held()) {
        scope.emplace(serviceCalls);
        // A scope that tests false means the hold was not obtained: call is not run, and the
        // caller gets Refused without any message.
        if (!*scope) {
            ApiResult refused;
            refused.failure = ApiResult::Failure::Refused;
            return refused;
        }
    }
    const ApiResult result = serviceCalls->run(retry, call);
    if (result.ok() || result.unauthorized() || what.isEmpty())
        return result;
    // Only a hold taken here is released before the message. Inside an outer hold scope is empty,
    // so that hold goes on.
    if (scope)
        scope->release();
    tell(what, result);
    return result;
}

void CallHold::tell(const QString& what, const ApiResult& result) {
    // Offline, every click would bring the same box: one line says it instead.
    if (result.unreachable() && tellUnreachable && tellUnreachable(what))
        return;
    const PlainCursor cursor(held());
    QMessageBox box(QMessageBox::Warning, tr("Vellora"), what + QLatin1Char('\n') + result.reason(),
                    QMessageBox::Ok, window);
    // Without this QMessageBox guesses the format, and a reason that looks like markup would be
    // rendered.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void CallHold::tellToWait() {
    QMessageBox box(QMessageBox::Information, tr("Vellora"),
                    tr("Vellora is waiting for the server. Please try again once it has answered."),
                    QMessageBox::Ok, window);
    box.setObjectName(QStringLiteral("waitMessage"));
    box.exec();
}
