// The profile menu against the development service, inside the real main window.
#include "devservice.h"
#include "profiletesting.h"

#include "document/formdocument.h"
#include "profile/accenttheme.h"
#include "profile/profilemenu.h"
#include "service/session.h"
#include "service/settingsstore.h"
#include "service/tokenstore.h"
#include "style/theme.h"
#include "workspace/mainwindow.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QRadioButton>
#include <QSettings>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// The complete sheet the account button is expected to have once #6D3BD1 is chosen. It is compared
// as one string, so a change of a single size or space in the button's sheet has to be repeated
// here.
const QString kPurpleButton = QStringLiteral(
    "QToolButton{background:#6D3BD1;color:white;font-weight:bold;border:none;border-radius:14px;"
    "min-width:28px;max-width:28px;min-height:28px;max-height:28px;}"
    "QToolButton::menu-indicator{image:none;}");

QToolButton* accountButton(MainWindow& window) {
    return window.findChild<QToolButton*>("accountButton");
}

QAction* menuAction(MainWindow& window, const char* name) {
    QToolButton* button = accountButton(window);
    return button ? button->menu()->findChild<QAction*>(name) : nullptr;
}

// The caller owns the window; letting the pointer go out of scope destroys it, which is how the
// restart test ends its first run.
std::unique_ptr<MainWindow> openWindow() {
    auto window = std::make_unique<MainWindow>(nullptr);
    window->show();
    return window;
}

} // namespace

// Runs against one service and one sign-in shared by the four tests, in the order they are
// declared. The order counts: chosenAccentSurvivesARestart() leaves purple and dark in the
// settings, where the sign-out test expects them, and signing out comes last because it clears the
// token the others need.
class TestProfileJourney : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void headerShowsTheDemoAccount();
    void chosenAccentSurvivesARestart();
    void updateCheckOpensTheServiceDownload();
    void signOutAsksAboutUnsavedEditsFirst();

private:
    DevService service;
    QString token;
};

void TestProfileJourney::initTestCase() {
    TokenStore::serviceName = QStringLiteral("Vellora-profile-e2e"); // this test's own secret
    service.setSeedDemo(true);
    service.setLatestVersion("0.2.0");
    QVERIFY2(service.start(), qPrintable(service.errorString()));
    qputenv("TOVRANE_API", service.baseUrl().toUtf8());
    token = service.signIn(DevService::demoEmail(), DevService::demoPassword());
    QVERIFY(!token.isEmpty());
    // As a successful sign-in leaves it.
    QVERIFY2(TokenStore::save(token),
             "needs a secret store: run under scripts/with-test-session.sh");
    Session::token = token;
    QSettings(kSettingsOrg, kSettingsApp).remove("accent");
    QSettings(kSettingsOrg, kSettingsApp).remove("appearance");
}

void TestProfileJourney::cleanupTestCase() {
    // The sign-out test installs a hook that refers to a counter on its own stack, so the hook is
    // dropped before anything else could call it.
    ProfileMenu::restart = nullptr;
    TokenStore::remove();
    QSettings(kSettingsOrg, kSettingsApp).remove("accent");
    QSettings(kSettingsOrg, kSettingsApp).remove("appearance");
    Session::token.clear();
    qunsetenv("TOVRANE_API");
}

void TestProfileJourney::headerShowsTheDemoAccount() {
    auto window = openWindow();
    QToolButton* button = accountButton(*window);
    QVERIFY(button);
    // The account comes over the network, so the button starts without it. Waiting for the
    // initials of Demo User means that the labels below are filled and can be compared at once.
    QTRY_COMPARE(button->text(), "DU");
    QCOMPARE(button->findChild<QLabel*>("nameLabel")->text(), "<b>Demo User</b>");
    QCOMPARE(button->findChild<QLabel*>("emailLabel")->text(), "demo@vellora.example");
    QCOMPARE(button->findChild<QLabel*>("planLabel")->text(),
             QString::fromUtf8("Team  \u00B7  Tovrane included"));

    // The name is drawn in the menu's text colour, not in the toolbar's white.
    QMenu* menu = button->menu();
    menu->popup(button->mapToGlobal(QPoint(0, button->height())));
    QTRY_VERIFY(menu->isVisible());
    auto* name = button->findChild<QLabel*>("nameLabel");
    QCOMPARE(name->palette().color(name->foregroundRole()),
             menu->palette().color(QPalette::WindowText));
    menu->close();
}

void TestProfileJourney::chosenAccentSurvivesARestart() {
    {
        auto window = openWindow();
        QToolButton* button = accountButton(*window);
        QVERIFY(button);
        QMenu* menu = button->menu();
        menu->popup(button->mapToGlobal(QPoint(0, button->height())));
        QTRY_VERIFY(menu->isVisible());
        QTest::mouseClick(menu->findChild<QToolButton*>("swatch_Purple"), Qt::LeftButton);
        QCOMPARE(button->styleSheet(), kPurpleButton);
        QTest::mouseClick(menu->findChild<QRadioButton*>("appearance_dark"), Qt::LeftButton);
        QCOMPARE(Style::Theme::instance()->appearance(), Style::Appearance::Dark);
        menu->hide();
    }
    // A new main window, as after a restart in a fresh process.
    Style::Theme::instance()->setAccent(QColor());
    // The theme is one object for the whole process and would still hold purple and dark. Clearing
    // both leaves the settings as the one place the new window can get them from.
    Style::Theme::instance()->setChoice(Style::AppearanceChoice::System);
    auto window = openWindow();
    QToolButton* button = accountButton(*window);
    QVERIFY(button);
    QCOMPARE(button->styleSheet(), kPurpleButton);
    // The accent and the appearance are in force for every window again.
    QCOMPARE(Style::Theme::instance()->accent(), QColor("#6D3BD1"));
    QCOMPARE(Style::Theme::instance()->appearance(), Style::Appearance::Dark);
    QCOMPARE(QApplication::palette().color(QPalette::Highlight),
             Style::Theme::instance()->palette().color(Style::Role::Highlight));
    // In the accent, made readable on the dark menu.
    QCOMPARE(button->findChild<QLabel*>("planLabel")->styleSheet(),
             AccentTheme::planStyleSheet("#6D3BD1"));
    // Shows that the plan line's colour really was adapted: the raw accent in the same sheet would
    // give the string below.
    QVERIFY(AccentTheme::planStyleSheet("#6D3BD1") !=
            "color:#6D3BD1;font-size:11px;font-weight:bold;");
    QTRY_COMPARE(button->text(), "DU");
}

void TestProfileJourney::updateCheckOpensTheServiceDownload() {
    // Put in place before the action is triggered: Yes makes the update box go on to the download,
    // and the catcher takes the address in place of a browser.
    BoxAnswerer boxes(QMessageBox::Yes);
    BrowserCatcher browser;
    auto window = openWindow();
    QAction* check = menuAction(*window, "checkUpdatesAction");
    QVERIFY(check);
    check->trigger();
    QTRY_COMPARE(browser.opened.size(), 1);
    QCOMPARE(browser.opened[0], QUrl(service.baseUrl() + "/downloads/qt/forms.html"));
    QCOMPARE(boxes.seen.size(), 1);
    QCOMPARE(boxes.seen[0].title, "Tovrane");
    QCOMPARE(boxes.seen[0].text, "Update available: v0.2.0 (you have v0.1.0).\n\nDownload now?");
}

void TestProfileJourney::signOutAsksAboutUnsavedEditsFirst() {
    int restarts = 0;
    ProfileMenu::restart = [&restarts] { ++restarts; };
    auto window = openWindow();
    // The list is filled from the service, so a row must exist before it can be made current, and
    // the document must have its id before the title is typed into.
    QTRY_VERIFY(window->findChild<QListView*>("formList")->model()->rowCount() > 0);
    window->findChild<QListView*>("formList")
        ->setCurrentIndex(window->findChild<QListView*>("formList")->model()->index(0, 0));
    QTRY_VERIFY(!window->findChild<FormDocument*>()->id().isEmpty());
    window->findChild<QLineEdit*>("titleEdit")->setFocus();
    window->findChild<QLineEdit*>("titleEdit")->selectAll();
    QTest::keyClicks(window->findChild<QLineEdit*>("titleEdit"), "Renamed offsite");

    BoxAnswerer boxes(QMessageBox::Cancel);
    QAction* signOut = menuAction(*window, "signOutAction");
    QVERIFY(signOut);
    // The box is modal and is answered inside this call, so its text and the effect of Cancel can
    // be compared as soon as trigger() returns.
    signOut->trigger();
    QCOMPARE(boxes.seen.size(), 1);
    QCOMPARE(boxes.seen[0].title, "Vellora");
    QCOMPARE(boxes.seen[0].text, QString::fromUtf8("Save changes to “Renamed offsite”?"));
    // Cancel keeps the user signed in.
    QCOMPARE(restarts, 0);
    QCOMPARE(Session::token, token);
    QCOMPARE(TokenStore::load(), token);

    // The title is still unsaved after Cancel, so a second sign-out asks again; this time Discard
    // lets it go on to drop the token and call the hook.
    boxes.answer = QMessageBox::Discard;
    signOut->trigger();
    QCOMPARE(boxes.seen.size(), 2);
    QCOMPARE(restarts, 1);
    QCOMPARE(Session::token, "");
    QCOMPARE(TokenStore::load(), "");
    // Signing out clears the token but keeps the look. Both values were stored by
    // chosenAccentSurvivesARestart(), so running this function by itself would not find them.
    QCOMPARE(QSettings(kSettingsOrg, kSettingsApp).value("accent").toString(), "#6D3BD1");
    QCOMPARE(QSettings(kSettingsOrg, kSettingsApp).value("appearance").toString(), "dark");
}

QTEST_MAIN(TestProfileJourney)
#include "tst_profile_e2e.moc"
