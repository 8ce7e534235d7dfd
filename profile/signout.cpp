#include "profile/signout.h"

#include "app/tokenstore.h"
#include "profile/profilemenu.h"
#include "profile/signoutguard.h"
#include "service/session.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>
#include <QWidget>

void signOut(QWidget* window) {
    if (auto* guard = dynamic_cast<SignOutGuard*>(window); guard && !guard->readyToSignOut())
        return;
    // Cleared first: removing the stored token waits on the secret store, and no request built
    // meanwhile may carry the token.
    Session::token.clear();
    TokenStore::remove();
    // The new instance finds no token, so it starts at the sign-in dialog.
    if (ProfileMenu::restart) {
        ProfileMenu::restart();
        return;
    }
    QProcess::startDetached(QCoreApplication::applicationFilePath(), QStringList());
    QCoreApplication::quit();
}
