/*
 * Drives the sign-in dialog, the token store and startVellora() against a FakeServer, and checks
 * what is shown, sent and remembered. A test first sets the server's reply and any watch for a
 * window that will open, then types and clicks, then waits for the outcome. The token in Session,
 * the one in the store and the one in the settings are shared by the whole process, so init()
 * clears the first two before each run. The expectations split on hasSecretStore(), since the same
 * tests also run with the store switched off.
 */
#include "app/startup.h"
#include "fakeserver.h"
#include "service/session.h"
#include "service/settingsstore.h"
#include "service/tokenstore.h"
#include "signin/logindialog.h"
#include "workspace/mainwindow.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

using Reply = FakeServer::Reply;

namespace {

// Calls act with the first visible top-level widget of type W, from inside whatever loop runs.
// The watch ends with scope.
template <typename W> void whenShown(QObject* scope, std::function<void(W*)> act) {
    // The scope owns the timer, so whatever act captures by reference has to live as long as the
    // watch can fire.
    auto* timer = new QTimer(scope);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            // Hidden windows are listed as top-level widgets too; the visibility test is what lets
            // a test hide its own dialog and watch for another.
            if (auto* found = qobject_cast<W*>(widget); found && found->isVisible()) {
                // Stopped before act runs, because act may spin an event loop in which the window
                // is still visible and would be found again. The timer is inside its own signal
                // here, hence deleteLater() and not delete.
                timer->deleteLater();
                timer->stop();
                act(found);
                return;
            }
        }
    });
    timer->start();
}

// Asks for the key, not its value: an empty token left behind counts as well.
bool settingsHoldToken() {
    return QSettings(kSettingsOrg, kSettingsApp).contains(QStringLiteral("token"));
}

} // namespace

// Qt Test calls init() and cleanup() around every test function and every data row, so each row
// gets a new server and a new dialog.
class TestSignIn : public QObject {
    Q_OBJECT

    FakeServer* server = nullptr;
    LoginDialog* dialog = nullptr;

    // These find the widgets by object name on each call. Renaming one in the dialog gives a null
    // pointer here, not a failed comparison.
    QLineEdit* email() { return dialog->findChild<QLineEdit*>("emailEdit"); }
    QLineEdit* password() { return dialog->findChild<QLineEdit*>("passwordEdit"); }
    QLabel* error() { return dialog->findChild<QLabel*>("errorLabel"); }
    QPushButton* button() { return dialog->findChild<QPushButton*>("signInButton"); }

    void type(const QString& mail, const QString& pass) {
        email()->setText(mail);
        password()->setText(pass);
    }

    // A variable set to an empty string counts as unset, so the store is then expected to work.
    bool hasSecretStore() { return qEnvironmentVariableIsEmpty("VELLORA_NO_SECRET_STORE"); }

private slots:
    // The service name is set before the first access to the store, so the probe already goes
    // under the tests' own name. A skip here skips every test; a probe that was saved is removed
    // by the first init().
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        TokenStore::serviceName = QStringLiteral("Vellora tests");
        if (hasSecretStore() && !TokenStore::save(QStringLiteral("probe")))
            QSKIP("No secret store here; run through scripts/with-test-session.sh");
    }

    // The timeout is put back because some tests shorten it. The server takes the service's place
    // before the dialog exists, so the dialog can't reach another one.
    void init() {
        TokenStore::remove();
        Session::token.clear();
        Session::transferTimeoutMs = 30000;
        server = new FakeServer;
        server->becomeService();
        dialog = new LoginDialog;
        dialog->show();
    }

    // Runs after a failed check too. Deleting the dialog also ends the watches that have it as
    // their scope.
    void cleanup() {
        delete dialog;
        delete server;
    }

    // The rows "email" and "password" are named after the field left empty.
    void emptyFieldsSendNothing_data() {
        QTest::addColumn<QString>("mail");
        QTest::addColumn<QString>("pass");
        QTest::newRow("both") << ""
                              << "";
        QTest::newRow("email") << ""
                               << "pw";
        QTest::newRow("password") << "a@b.example"
                                  << "";
    }
    void emptyFieldsSendNothing() {
        QFETCH(QString, mail);
        QFETCH(QString, pass);
        type(mail, pass);
        QTest::mouseClick(button(), Qt::LeftButton);
        QCOMPARE(error()->text(), QString("Enter your email and password."));
        QVERIFY(button()->isEnabled());
        QVERIFY(server->requests().isEmpty());
    }

    // A detail from the server is shown as it came, even beside an empty token; without a usable
    // detail the user gets the offline text, also for "{}", which is valid JSON.
    void failures_data() {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<QString>("message");
        const QString offline = "Can't reach the server. Check your connection.";
        QTest::newRow("connection closed") << Reply::close() << offline;
        QTest::newRow("no answer") << Reply::never() << offline;
        QTest::newRow("refused with detail")
            << Reply::json(R"({"detail":"Incorrect email or password."})", 401)
            << "Incorrect email or password.";
        QTest::newRow("error without json") << Reply::raw("<h1>bad gateway</h1>", 502) << offline;
        QTest::newRow("empty token with detail")
            << Reply::json(R"({"token":"","detail":"Account locked."})") << "Account locked.";
        QTest::newRow("neither") << Reply::json("{}") << offline;
        QTest::newRow("markup in detail")
            << Reply::json(R"({"detail":"<b>x</b>"})", 400) << "<b>x</b>";
    }
    void failures() {
        QFETCH(Reply, reply);
        QFETCH(QString, message);
        // The "no answer" row ends by this timeout, well within the five seconds QTRY_COMPARE
        // waits; the 30 seconds from init() would outlast it.
        Session::transferTimeoutMs = 300;
        // A token held beforehand shows that a failed attempt neither clears it nor sends it.
        Session::token = QStringLiteral("held");
        server->on("POST", "/api/auth/native-login", reply);
        type("a@b.example", "pw");
        QTest::keyClick(password(), Qt::Key_Return);
        QTRY_COMPARE(error()->text(), message);
        // text() returns the same string for either format, so the markup row needs this check to
        // show that the tags aren't rendered.
        QCOMPARE(error()->textFormat(), Qt::PlainText);
        QTRY_VERIFY(button()->isEnabled());
        // One Enter is one attempt, also after a failure re-enabled the button. (The network
        // layer itself retries once when the connection drops before any answer.)
        if (reply.mode == Reply::Mode::Answer)
            QCOMPARE(server->requests().size(), 1);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QCOMPARE(Session::token, QString("held"));
        QVERIFY(TokenStore::load().isEmpty());
        // A token already held is never sent with the sign-in.
        QVERIFY(!server->requests().value(0).hasHeader("Authorization"));
    }

    // Retyping after a refusal replaces the password instead of adding to it.
    void refusedPasswordIsSelected() {
        server->on("POST", "/api/auth/native-login",
                   Reply::json(R"({"detail":"Incorrect email or password."})", 401));
        // Without an active window no widget has the keyboard focus, and the hasFocus() checks
        // would fail.
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        email()->setFocus();
        QTest::keyClicks(email(), "a@b.example");
        QTest::keyClick(email(), Qt::Key_Tab);
        QVERIFY(password()->hasFocus());
        QTest::keyClicks(password(), "wrong");
        QTest::keyClick(password(), Qt::Key_Return);
        QTRY_COMPARE(error()->text(), QString("Incorrect email or password."));
        QVERIFY(password()->hasFocus());
        QCOMPARE(password()->selectedText(), QString("wrong"));
        // Had the old text not been selected, the field would now hold "wrongright".
        QTest::keyClicks(password(), "right");
        QCOMPARE(password()->text(), QString("right"));
    }

    // The focused "Sign in" shows a ring in the window's text colour where its fill would be.
    void signInButtonShowsFocus() {
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        password()->setFocus();
        const QImage unfocused = button()->grab().toImage();
        QTest::keyClick(password(), Qt::Key_Tab);
        QVERIFY(button()->hasFocus());
        const QImage focused = button()->grab().toImage();
        // The image is in device pixels. Row int(ratio) is one logical pixel down, at ratio 1 the
        // second row: a two pixel ring covers it, while a one pixel border leaves the fill there.
        const qreal ratio = focused.devicePixelRatio();
        const QPoint onEdge(focused.width() / 2, int(ratio)); // middle of the top edge
        const QColor ring = dialog->palette().color(QPalette::WindowText);
        QCOMPARE(QColor(focused.pixel(onEdge)), ring);
        QVERIFY(QColor(unfocused.pixel(onEdge)) != ring);
        QCOMPARE(focused.size(), unfocused.size()); // the ring doesn't move the layout
    }

    void success() {
        // The blanks show what is trimmed: the email loses its own, the password and the token
        // keep theirs.
        server->on("POST", "/api/auth/native-login", Reply::json(R"({"token":" tok "})"));
        type("  a@b.example \t", " p w ");
        // The notice that the token can't be stored holds up the sign-in until it is accepted, so
        // the watch has to be running before the click.
        if (!hasSecretStore())
            whenShown<QMessageBox>(dialog, [](QMessageBox* box) { box->accept(); });
        QTest::mouseClick(button(), Qt::LeftButton);
        QTRY_COMPARE(dialog->result(), int(QDialog::Accepted));
        // The button stays disabled after a success, so no second attempt can start.
        QVERIFY(!button()->isEnabled());

        // value(0) gives an empty request when none came, so the comparisons fail instead of the
        // test crashing.
        const FakeServer::Request request = server->requests().value(0);
        QCOMPARE(request.path, QString("/api/auth/native-login"));
        QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(request.json(), (QJsonObject{{"email", "a@b.example"}, {"password", " p w "}}));
        QCOMPARE(Session::token, QString(" tok "));
        QCOMPARE(TokenStore::load(), hasSecretStore() ? QString(" tok ") : QString());
        QVERIFY(!settingsHoldToken());
    }

    void enterTwiceSendsOnce() {
        Session::transferTimeoutMs = 500;
        server->on("POST", "/api/auth/native-login", Reply::never());
        type("a@b.example", "pw");
        // The second Enter is pressed when the server has the first request, so it surely falls
        // within the wait for an answer.
        connect(server, &FakeServer::requestReceived, dialog,
                [this] { QTest::keyClick(password(), Qt::Key_Return); });
        QTest::keyClick(password(), Qt::Key_Return);
        QTRY_VERIFY(button()->isEnabled());
        QCOMPARE(server->requests().size(), 1);
    }

    void escapeWhileWaitingSignsNobodyIn() {
        server->on("POST", "/api/auth/native-login", [this](const FakeServer::Request&) {
            // Pressed inside the handler, Escape comes after the request has arrived and before
            // its answer leaves, with no reliance on timing.
            QTest::keyClick(dialog, Qt::Key_Escape);
            return Reply::json(R"({"token":"late"})");
        });
        type("a@b.example", "pw");
        QTest::mouseClick(button(), Qt::LeftButton);
        QTRY_VERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        // The late answer, once it came, signed nobody in.
        QTRY_VERIFY(button()->isEnabled());
        QVERIFY(Session::token.isEmpty());
        QVERIFY(TokenStore::load().isEmpty());
    }

    // The secret store may wait for an unlock prompt; the user closing the dialog meanwhile wins.
    void closingWhileTheTokenIsStoredSignsNobodyIn() {
        server->on("POST", "/api/auth/native-login", Reply::json(R"({"token":"late"})"));
        const auto store = LoginDialog::storeToken;
        // Escape comes first and the real store is called after it, as if the user had closed the
        // dialog during the unlock prompt.
        LoginDialog::storeToken = [this, store](const QString& token) {
            QTest::keyClick(dialog, Qt::Key_Escape);
            return store(token);
        };
        type("a@b.example", "pw");
        QTest::mouseClick(button(), Qt::LeftButton);
        QTRY_VERIFY(!dialog->isVisible());
        QTRY_VERIFY(button()->isEnabled());
        // storeToken is shared by all dialogs; it is put back before the checks below, as a
        // failing one leaves the function.
        LoginDialog::storeToken = store;
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QVERIFY(Session::token.isEmpty());
        // With a secret store the token really was saved after Escape, so an empty store means it
        // was taken out again.
        QVERIFY(TokenStore::load().isEmpty());
        QVERIFY(button()->isEnabled());
    }

    void passwordNeverFollowsRedirectElsewhere() {
        // A second server has its own address, so the redirect leads away from the service; the
        // dialog reports it like a lost connection.
        FakeServer elsewhere;
        server->on("POST", "/api/auth/native-login",
                   Reply::redirect(elsewhere.url() + "/api/auth/native-login"));
        type("a@b.example", "pw");
        QTest::mouseClick(button(), Qt::LeftButton);
        QTRY_COMPARE(error()->text(), QString("Can't reach the server. Check your connection."));
        QVERIFY(elsewhere.requests().isEmpty());
    }

    void legacyTokenMovesOutOfSettings_data() {
        QTest::addColumn<QString>("alreadyStored");
        QTest::newRow("store empty") << "";
        QTest::newRow("store already holds one") << "new-token";
    }
    void legacyTokenMovesOutOfSettings() {
        QFETCH(QString, alreadyStored);
        if (!alreadyStored.isEmpty() && !hasSecretStore())
            QSKIP("needs a secret store");
        if (!alreadyStored.isEmpty())
            QVERIFY(TokenStore::save(alreadyStored));
        QSettings(kSettingsOrg, kSettingsApp).setValue("token", "old-token");
        bool kept = true;
        // A token already in the store wins: "new-token" stays and "old-token" is dropped.
        const QString expected = alreadyStored.isEmpty() ? QString("old-token") : alreadyStored;
        // Loading is what moves the token. Without a store it is handed out this once and gone
        // from the settings, so the second load below finds nothing.
        QCOMPARE(TokenStore::load(&kept), expected);
        // Never left in the clear; only a failed move is reported.
        QVERIFY(!settingsHoldToken());
        QCOMPARE(kept, hasSecretStore());
        QCOMPARE(TokenStore::load(), hasSecretStore() ? expected : QString());
        TokenStore::remove();
        QVERIFY(TokenStore::load().isEmpty());
    }

    // A token an older install left in the settings file signs in; when it can't be moved into
    // the secret store the user is told, as after signing in.
    void startWithLegacyToken() {
        QSettings(kSettingsOrg, kSettingsApp).setValue("token", "old-token");
        QObject scope;
        // Hidden so that the watch for a LoginDialog can only find one that startVellora() opens.
        dialog->hide();
        QString told;
        bool loginShown = false;
        whenShown<QMessageBox>(&scope, [&](QMessageBox* box) {
            told = box->text();
            box->accept();
        });
        whenShown<LoginDialog>(&scope, [&](LoginDialog*) { loginShown = true; });
        // startVellora() returns when its window is closed; without this watch the test would
        // hang.
        whenShown<MainWindow>(&scope, [](MainWindow* window) { window->close(); });
        QCOMPARE(startVellora(), 0);
        QVERIFY(!loginShown);
        QCOMPARE(Session::token, QString("old-token"));
        QCOMPARE(told.contains("will not be remembered"), !hasSecretStore());
        QVERIFY(!settingsHoldToken());
    }

    void startWithoutTokenAndClose() {
        QObject scope;
        dialog->hide();
        bool mainWindowShown = false;
        whenShown<LoginDialog>(&scope, [](LoginDialog* login) { login->reject(); });
        whenShown<MainWindow>(&scope, [&](MainWindow*) { mainWindowShown = true; });
        QCOMPARE(startVellora(), 0);
        QVERIFY(!mainWindowShown);
        // Collected as "METHOD path", so that a failure names the requests that shouldn't have
        // been sent.
        QStringList sent;
        for (const FakeServer::Request& request : server->requests())
            sent << QString::fromLatin1(request.method) + QLatin1Char(' ') + request.path;
        QVERIFY2(sent.isEmpty(), qPrintable(sent.join(QStringLiteral(", "))));
    }

    void startSignInThenMainWindow() {
        server->on("POST", "/api/auth/native-login", Reply::json(R"({"token":"fresh"})"));
        QObject scope;
        dialog->hide();
        bool signedIn = false;
        whenShown<LoginDialog>(&scope, [&](LoginDialog* login) {
            login->findChild<QLineEdit*>("emailEdit")->setText("a@b.example");
            login->findChild<QLineEdit*>("passwordEdit")->setText("pw");
            // Set up before doLogin(), which is where the message box would open.
            if (!hasSecretStore())
                whenShown<QMessageBox>(&scope, [](QMessageBox* box) { box->accept(); });
            login->doLogin();
            signedIn = true;
        });
        whenShown<MainWindow>(&scope, [](MainWindow* window) { window->close(); });
        QCOMPARE(startVellora(), 0);
        // Tells only that the dialog came up and doLogin() returned; the token below shows that
        // the sign-in worked.
        QVERIFY(signedIn);
        QCOMPARE(Session::token, QString("fresh"));
    }

    void startWithStoredToken() {
        if (!hasSecretStore())
            QSKIP("needs a secret store");
        QVERIFY(TokenStore::save("stored"));
        QObject scope;
        dialog->hide();
        bool loginShown = false;
        whenShown<LoginDialog>(&scope, [&](LoginDialog*) { loginShown = true; });
        whenShown<MainWindow>(&scope, [](MainWindow* window) { window->close(); });
        QCOMPARE(startVellora(), 0);
        QVERIFY(!loginShown);
        QCOMPARE(Session::token, QString("stored"));
        QCOMPARE(QCoreApplication::applicationName(), QString("Vellora"));
        // Looks at sign-in requests alone, since the main window may send others.
        QVERIFY(server->requestsTo("POST", "/api/auth/native-login").isEmpty());
    }

    // Without any secret store the sign-in still works for this run and the user is told.
    void noSecretStore() {
        if (hasSecretStore())
            QSKIP("runs as tst_signin_nostore");
        server->on("POST", "/api/auth/native-login", Reply::json(R"({"token":"mem"})"));
        type("a@b.example", "pw");
        QString told;
        whenShown<QMessageBox>(dialog, [&](QMessageBox* box) {
            told = box->text();
            box->accept();
        });
        QTest::mouseClick(button(), Qt::LeftButton);
        QTRY_COMPARE(dialog->result(), int(QDialog::Accepted));
        QVERIFY(told.contains("will not be remembered"));
        QCOMPARE(Session::token, QString("mem"));
        QVERIFY(!settingsHoldToken());
    }
};

// Makes the QApplication the widgets need. The moc output is included below because the Q_OBJECT
// class is declared in a .cpp file.
QTEST_MAIN(TestSignIn)
#include "tst_signin.moc"
