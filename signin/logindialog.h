#pragma once

#include "service/apiresult.h"
#include "service/tokenstore.h"

#include <QDialog>

#include <functional>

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
    // Says why the dialog is shown again: the service no longer accepts the earlier sign-in.
    void showExpiredSession();

    // Hands a fresh token to the secret store; false when it couldn't keep it. The store may wait
    // for the user (an unlock prompt); tests replace it to act during that wait.
    static inline std::function<bool(const QString&)> storeToken = TokenStore::save;

private:
    void signInAnswered(const ApiResult& answer);
    bool closedWhileWaiting();
    // The line under the fields; hidden while empty, so it leaves no gap above the button.
    void showMessage(const QString& text);

    QLineEdit* emailEdit;
    QLineEdit* passwordEdit;
    QLabel* errorLabel;
    QPushButton* signInButton;
};
