#include "app/startup.h"

#include "profile/profilemenu.h"
#include "service/session.h"
#include "service/settingsstore.h"
#include "service/tokenstore.h"
#include "signin/logindialog.h"
#include "signin/signinnotkept.h"
#include "workspace/mainwindow.h"

#include <QApplication>
#include <QDialog>

int startVellora() {
    QCoreApplication::setApplicationName(QStringLiteral("Vellora"));
    // The sign-in already shows in the chosen appearance and accent.
    ProfileMenu::applyStoredLooks(QString(kSettingsApp));
    bool kept = true;
    Session::token = TokenStore::load(&kept);
    // An older install's sign-in still works, but the user learns it won't outlast this run.
    if (!kept)
        tellSignInNotKept(nullptr);
    if (Session::token.isEmpty()) {
        LoginDialog dialog(nullptr);
        if (dialog.exec() != QDialog::Accepted)
            return 0;
    }
    MainWindow window(nullptr);
    window.show();
    return QApplication::exec();
}
