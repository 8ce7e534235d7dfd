/*
 * Puts a window's dialogs around its service calls. The constructor gives the calls a way to ask
 * for a new sign-in, and run wraps the caller's done so that a failure is told first. Whatever the
 * result, done gets it.
 */
#include "workspace/callnotices.h"

#include "signin/logindialog.h"

#include <QDialog>
#include <QMessageBox>
#include <QWidget>

CallNotices::CallNotices(ServiceCalls* calls, QWidget* window)
    : QObject(window), serviceCalls(calls), window(window) {
    setObjectName(QStringLiteral("callNotices"));
    calls->askToSignIn = [this] { return askToSignIn(); };
}

bool CallNotices::askToSignIn() {
    LoginDialog dialog(window);
    dialog.showExpiredSession();
    return dialog.exec() == QDialog::Accepted;
}

ApiCall* CallNotices::run(const QString& what, ServiceCalls::Retry retry, QObject* context,
                          const ServiceCalls::Start& start, const ServiceCalls::Done& done) {
    // what and done are copied into the callback, which may run after run has returned and the
    // caller's references are gone.
    return serviceCalls->run(retry, context, start, [this, what, done](const ApiResult& result) {
        if (!result.ok() && !result.unauthorized() && !what.isEmpty())
            tell(what, result);
        // tell's box blocks until it is closed, so done comes after the user has answered it.
        done(result);
    });
}

void CallNotices::tell(const QString& what, const ApiResult& result) {
    // Offline, every click would bring the same box: one line says it instead.
    if (result.unreachable() && tellUnreachable && tellUnreachable(what))
        return;
    QMessageBox box(QMessageBox::Warning, tr("Vellora"), what + QLatin1Char('\n') + result.reason(),
                    QMessageBox::Ok, window);
    // The message is put together from outside texts; a "<" in them must show as it is.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void CallNotices::tellToWait() {
    QMessageBox box(QMessageBox::Information, tr("Vellora"),
                    tr("Vellora is waiting for the server. Please try again once it has answered."),
                    QMessageBox::Ok, window);
    box.setObjectName(QStringLiteral("waitMessage"));
    box.exec();
}
