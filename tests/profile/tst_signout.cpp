#include "fakeserver.h"
#include "profiletesting.h"
#include "service/apicall.h"

#include "profile/profilemenu.h"
#include "profile/signoutguard.h"
#include "service/session.h"
#include "service/settingsstore.h"
#include "service/tokenstore.h"

#include <QAction>
#include <QMenu>
#include <QNetworkAccessManager>
#include <QSettings>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// A window with unsaved work: asked before signing out, it may keep the user signed in.
class GuardedWindow : public QWidget, public SignOutGuard {
public:
    explicit GuardedWindow(bool ready) : ready(ready) {}
    void whenReadyToSignOut(const std::function<void()>& go) override {
        ++asked;
        if (ready)
            go();
    }
    bool ready;
    int asked = 0;
};

// Run as profile_signout_nostore: the store's library loads but no store answers.
bool hasSecretStore() {
    return qEnvironmentVariableIsEmpty("VELLORA_NO_SECRET_STORE");
}

struct AtRestart {
    QString sessionToken;
    QString storedToken;
    bool tokenInSettingsFile = true;
};

} // namespace

class TestSignOut : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void signOut_data();
    void signOut();

private:
    FakeServer server;
};

void TestSignOut::init() {
    TokenStore::serviceName = QStringLiteral("Vellora-signout-test"); // this test's own secret
    server.becomeService();
    server.on("GET", "/api/me", FakeServer::Reply::json("{}"));
    server.clearRequests();
    // Without a store the sign-in was for this run only, and sign-out must still go on.
    QVERIFY2(TokenStore::save("tok-123") == hasSecretStore(),
             "needs a secret store: run under scripts/with-test-session.sh");
    QSettings settings(kSettingsOrg, kSettingsApp);
    settings.setValue("accent", "#C62F22");
    settings.setValue("token", "tok-left-in-file"); // an older install's copy
    Session::token = QStringLiteral("tok-123");
}

void TestSignOut::cleanup() {
    ProfileMenu::restart = nullptr;
    TokenStore::remove();
    QSettings(kSettingsOrg, kSettingsApp).remove("accent");
    Session::token.clear();
}

void TestSignOut::signOut_data() {
    QTest::addColumn<int>("guard"); // 0: the window has no guard; 1: it agrees; 2: it cancels
    QTest::newRow("window without unsaved work") << 0;
    QTest::newRow("unsaved work saved or dropped") << 1;
    QTest::newRow("cancelled at the save prompt") << 2;
}

void TestSignOut::signOut() {
    QFETCH(int, guard);

    std::unique_ptr<QWidget> window;
    GuardedWindow* guarded = nullptr;
    if (guard == 0) {
        window = std::make_unique<QWidget>();
    } else {
        guarded = new GuardedWindow(guard == 1);
        window.reset(guarded);
    }
    auto* button = qobject_cast<QToolButton*>(
        ProfileMenu::makeButton(window.get(), kSettingsApp, "forms", "0.1.0"));
    QVERIFY(server.waitForRequests(1));
    QTRY_COMPARE(ApiCall::running(), 0);
    server.clearRequests();

    QList<AtRestart> restarts;
    ProfileMenu::restart = [&restarts] {
        restarts.append({Session::token, TokenStore::load(),
                         QSettings(kSettingsOrg, kSettingsApp).contains("token")});
    };
    QAction* action = button->menu()->findChild<QAction*>("signOutAction");
    QVERIFY(action);
    QCOMPARE(action->text(), "Sign out");
    BoxAnswerer boxes;
    action->trigger();
    QCOMPARE(boxes.seen.size(), 0); // signing out is never refused here

    if (guarded)
        QCOMPARE(guarded->asked, 1);
    if (guard == 2) {
        QVERIFY(restarts.isEmpty());
        QCOMPARE(Session::token, "tok-123");
        // Without a store only the older install's copy in the file is left to find.
        QCOMPARE(TokenStore::load(), hasSecretStore() ? "tok-123" : "tok-left-in-file");
    } else {
        // Everything is forgotten before the new instance starts.
        QCOMPARE(restarts.size(), 1);
        QCOMPARE(restarts[0].sessionToken, "");
        QCOMPARE(restarts[0].storedToken, "");
        QVERIFY(!restarts[0].tokenInSettingsFile);
        QCOMPARE(Session::token, "");
    }
    QCOMPARE(QSettings(kSettingsOrg, kSettingsApp).value("accent").toString(), "#C62F22");

    // Signing out is local: once a later request has been answered, nothing else arrived.
    QVERIFY(settle(server));
    QCOMPARE(server.requests().size(), 1);
    QCOMPARE(server.requests()[0].path, "/marker");
}

QTEST_MAIN(TestSignOut)
#include "tst_signout.moc"
