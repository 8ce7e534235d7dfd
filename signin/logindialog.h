#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// Exchanges a work email and password for a bearer token. Accepted only after a successful
// sign-in that has set Session::token and handed the token to the secret store.
class LoginDialog : public QDialog {
    Q_OBJECT
public:
    explicit LoginDialog(QWidget* parent = nullptr);
    ~LoginDialog() override;

    void doLogin();

private:
    QLineEdit* emailEdit;
    QLineEdit* passwordEdit;
    QLabel* errorLabel;
    QPushButton* signInButton;
};
