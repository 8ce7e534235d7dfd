#include "signin/logindialog.h"
#include "signin/signinnotkept.h"

#include "service/apicall.h"
#include "service/replyjudgement.h"
#include "service/session.h"
#include "service/tokenstore.h"
#include "style/looks.h"
#include "style/metrics.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

LoginDialog::LoginDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Sign in - Vellora"));
    setMinimumWidth(380);

    auto* layout = new QVBoxLayout(this);
    // The brand's band across the top, as the main window's toolbar.
    layout->setContentsMargins(0, 0, 0, Style::kSpaceL);
    layout->setSpacing(Style::kSpaceS);
    auto* banner = new QLabel(tr("Vellora"), this);
    banner->setObjectName(QStringLiteral("signInBanner"));
    Style::setTextRole(banner, Style::TextRole::Banner);
    layout->addWidget(banner);
    auto* fields = new QVBoxLayout;
    fields->setContentsMargins(Style::kSpaceL, Style::kSpaceS, Style::kSpaceL, 0);
    fields->setSpacing(Style::kSpaceS);
    layout->addLayout(fields);
    auto* intro = new QLabel(tr("Sign in with your Halvex organization account"), this);
    intro->setObjectName(QStringLiteral("signInIntro"));
    intro->setWordWrap(true);
    intro->setTextFormat(Qt::PlainText);
    fields->addWidget(intro);

    emailEdit = new QLineEdit(this);
    emailEdit->setObjectName(QStringLiteral("emailEdit"));
    emailEdit->setPlaceholderText(tr("Work email"));
    emailEdit->setAccessibleName(tr("Work email"));
    fields->addWidget(emailEdit);

    passwordEdit = new QLineEdit(this);
    passwordEdit->setObjectName(QStringLiteral("passwordEdit"));
    passwordEdit->setPlaceholderText(tr("Password"));
    passwordEdit->setAccessibleName(tr("Password"));
    passwordEdit->setEchoMode(QLineEdit::Password);
    fields->addWidget(passwordEdit);

    errorLabel = new QLabel(this);
    errorLabel->setObjectName(QStringLiteral("errorLabel"));
    Style::setTextRole(errorLabel, Style::TextRole::Danger);
    errorLabel->setWordWrap(true);
    // Service texts are shown as they are, never as markup.
    errorLabel->setTextFormat(Qt::PlainText);
    errorLabel->hide();
    fields->addWidget(errorLabel);

    signInButton = new QPushButton(tr("Sign in"), this);
    signInButton->setObjectName(QStringLiteral("signInButton"));
    Style::setKind(signInButton, Style::ButtonKind::Primary);
    fields->addWidget(signInButton);

    connect(signInButton, &QPushButton::clicked, this, &LoginDialog::doLogin);
    connect(passwordEdit, &QLineEdit::returnPressed, this, &LoginDialog::doLogin);
}

LoginDialog::~LoginDialog() = default;

void LoginDialog::showMessage(const QString& text) {
    errorLabel->setText(text);
    errorLabel->setVisible(!text.isEmpty());
}

void LoginDialog::showExpiredSession() {
    showMessage(tr("Your session has expired. Please sign in again."));
}

// Closed (Escape, the close button) while waiting: the user gave up on this sign-in.
bool LoginDialog::closedWhileWaiting() {
    if (result() != QDialog::Rejected || isVisible())
        return false;
    signInButton->setEnabled(true);
    return true;
}

void LoginDialog::doLogin() {
    // The button is disabled exactly while an attempt is in flight: Enter pressed again while
    // waiting must not start a second one.
    if (!signInButton->isEnabled())
        return;
    if (emailEdit->text().isEmpty() || passwordEdit->text().isEmpty()) {
        showMessage(tr("Enter your email and password."));
        return;
    }
    signInButton->setEnabled(false);
    showMessage(tr("Signing in..."));

    const QJsonObject body{{QStringLiteral("email"), emailEdit->text().trimmed()},
                           {QStringLiteral("password"), passwordEdit->text()}};
    (new ApiCall("POST", QStringLiteral("/api/auth/native-login"),
                 QJsonDocument(body).toJson(QJsonDocument::Compact), Expect::Object, {},
                 ApiCall::Token::Left))
        ->then(this, [this](const ApiResult& answer) { signInAnswered(answer); });
}

void LoginDialog::signInAnswered(const ApiResult& answer) {
    if (closedWhileWaiting())
        return;

    const QString token = answer.body.value(QLatin1String("token")).toString();
    if (answer.ok() && !token.isEmpty()) {
        const bool remembered = storeToken(token);
        // The store may have asked to be unlocked; closing the dialog meanwhile still wins, and
        // nothing of this sign-in is kept.
        if (closedWhileWaiting()) {
            if (remembered)
                TokenStore::remove();
            return;
        }
        Session::token = token;
        if (!remembered)
            tellSignInNotKept(this);
        accept();
        return;
    }

    const QString detail = answer.detail();
    showMessage(detail.isEmpty() ? tr("Can't reach the server. Check your connection.") : detail);
    // Most often the password was wrong: typing again replaces it instead of adding to it.
    passwordEdit->setFocus(Qt::OtherFocusReason);
    passwordEdit->selectAll();
    // Re-enabled once the current event is done: the Enter key that started this attempt would
    // otherwise go on to click the default button and send the password again.
    QTimer::singleShot(0, this, [this] { signInButton->setEnabled(true); });
}
