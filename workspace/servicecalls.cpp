// The busy guard around the window's service calls, and signing in again after a 401.
#include "workspace/mainwindow.h"

#include "signin/logindialog.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>

bool MainWindow::beginServiceCall() {
    if (busy)
        return false;
    busy = true;
    // Disabling the focused widget moves the focus away; it comes back when the call ends.
    focusBeforeCall = QApplication::focusWidget();
    holdBack(true);
    QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
    return true;
}

void MainWindow::endServiceCall() {
    if (!busy)
        return;
    busy = false;
    QGuiApplication::restoreOverrideCursor();
    holdBack(false);
    if (focusBeforeCall && focusBeforeCall->isEnabled() && focusBeforeCall->isVisible())
        focusBeforeCall->setFocus();
    focusBeforeCall = nullptr;
}

bool MainWindow::signInAgain() {
    if (signingIn)
        return false;
    signingIn = true;
    // The dialog wants the ordinary cursor even while the call that led here is held.
    const bool heldCall = busy;
    if (heldCall)
        QGuiApplication::restoreOverrideCursor();
    bool signedIn = false;
    {
        LoginDialog dialog(this);
        if (auto* message = dialog.findChild<QLabel*>(QStringLiteral("errorLabel")))
            message->setText(tr("Your session has expired. Please sign in again."));
        signedIn = dialog.exec() == QDialog::Accepted;
    }
    if (heldCall)
        QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
    signingIn = false;

    if (signedIn) {
        // The editor stays as it is; the list may have changed while the session was gone.
        const bool tookCall = !busy && beginServiceCall();
        loadList(currentId, false, false);
        if (tookCall)
            endServiceCall();
    }
    return signedIn;
}
