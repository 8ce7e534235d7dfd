// The busy guard around the window's service calls, and the sign-in dialog after a 401.
#include "workspace/mainwindow.h"

#include "profile/profilemenu.h"
#include "signin/logindialog.h"
#include "workspace/formdrafts.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QGuiApplication>
#include <QMessageBox>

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

bool MainWindow::askToSignInAgain() {
    if (signingIn)
        return false;
    signingIn = true;
    LoginDialog dialog(this);
    dialog.showExpiredSession();
    const bool signedIn = dialog.exec() == QDialog::Accepted;
    signingIn = false;
    if (signedIn) {
        drafts->forgetAccount();
        // The account may be another one now: the menu's header follows it.
        ProfileMenu::refreshAccount(this, accountButton);
    }
    return signedIn;
}

bool MainWindow::signInAfterExpiry() {
    // A call of the window's own is waiting: it meets the expired sign-in itself.
    if (busy)
        return false;
    return calls.signInAgain() != ServiceCalls::SignIn::Cancelled;
}

void MainWindow::tellToWait() {
    QMessageBox box(QMessageBox::Information, tr("Vellora"),
                    tr("Vellora is waiting for the server. Please try again once it has answered."),
                    QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("waitMessage"));
    box.exec();
}
