#include "profile/signout.h"

#include "profile/profilemenu.h"
#include "profile/signoutguard.h"
#include "service/serviceconnection.h"
#include "service/session.h"
#include "service/tokenstore.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QStringList>
#include <QWidget>

namespace {

void signOutNow(QWidget* window) {
    // A sign-in left in the secret store would sign the next start straight back in.
    if (!TokenStore::remove()) {
        QMessageBox::warning(window, QCoreApplication::translate("ProfileMenu", "Vellora"),
                             QCoreApplication::translate(
                                 "ProfileMenu", "Couldn't sign out: the sign-in kept on this "
                                                "computer's secret store couldn't be removed."));
        return;
    }
    Session::token.clear();
    ServiceConnection::reset();
    // The new instance finds no token, so it starts at the sign-in dialog.
    if (ProfileMenu::restart) {
        ProfileMenu::restart();
        return;
    }
    QProcess::startDetached(QCoreApplication::applicationFilePath(), QStringList());
    QCoreApplication::quit();
}

} // namespace

void signOut(QWidget* window) {
    auto* guard = dynamic_cast<SignOutGuard*>(window);
    if (!guard) {
        signOutNow(window);
        return;
    }
    QPointer<QWidget> stays(window);
    guard->whenReadyToSignOut([stays] {
        if (stays)
            signOutNow(stays);
    });
}
