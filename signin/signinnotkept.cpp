/*
 * Shows a modal message box, so the caller goes on only once it is dismissed; its texts use the
 * LoginDialog translation context.
 */
#include "signin/signinnotkept.h"

#include <QCoreApplication>
#include <QMessageBox>

void tellSignInNotKept(QWidget* parent) {
    QMessageBox::information(
        parent, QCoreApplication::translate("LoginDialog", "Vellora"),
        QCoreApplication::translate(
            "LoginDialog",
            "You're signed in, but Vellora couldn't keep your sign-in in this "
            "computer's secret store, so it will not be remembered after you quit."));
}
