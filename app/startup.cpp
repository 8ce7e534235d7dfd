#include "app/startup.h"

#include "service/session.h"
#include "service/tokenstore.h"
#include "signin/logindialog.h"
#include "workspace/mainwindow.h"

#include <QApplication>
#include <QDialog>

int startVellora() {
    QCoreApplication::setApplicationName(QStringLiteral("Vellora"));
    Session::token = TokenStore::load();
    if (Session::token.isEmpty()) {
        LoginDialog dialog(nullptr);
        if (dialog.exec() != QDialog::Accepted)
            return 0;
    }
    MainWindow window(nullptr);
    window.show();
    return QApplication::exec();
}
