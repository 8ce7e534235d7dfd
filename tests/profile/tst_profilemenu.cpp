#include "fakeserver.h"
#include "profiletesting.h"

#include "profile/profilemenu.h"
#include "service/session.h"
#include "service/settingsstore.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QNetworkAccessManager>
#include <QSettings>
#include <QTest>
#include <QToolButton>
#include <QWidgetAction>

namespace {

const QString kApp = QStringLiteral("ProfileMenuTest");

const QString kButtonSheet = QStringLiteral(
    "QToolButton{background:%1;color:white;font-weight:bold;border:none;border-radius:14px;"
    "min-width:28px;max-width:28px;min-height:28px;max-height:28px;}"
    "QToolButton::menu-indicator{image:none;}");
const QString kPlanSheet = QStringLiteral("color:%1;font-size:11px;font-weight:bold;");
const QString kAppSheet =
    QStringLiteral("QTabBar::tab:selected{color:%1;border-bottom:2px solid %1;}"
                   "QPushButton#tvPrimary{background:%1;color:white;}");
const QString kSwatchSheet = QStringLiteral(
    "QToolButton{background:%1;border:none;border-radius:10px;min-width:20px;max-width:20px;"
    "min-height:20px;max-height:20px;}");

QToolButton* build(QWidget* window) {
    return qobject_cast<QToolButton*>(ProfileMenu::makeButton(window, kApp, "forms", "0.1.0"));
}

// The account reply has been handled once its manager is gone.
bool waitForAccount(QWidget* window) {
    return QTest::qWaitFor([window] {
        return window->findChildren<QNetworkAccessManager*>(QString(), Qt::FindDirectChildrenOnly)
            .isEmpty();
    });
}

void storeAccent(const QVariant& value) {
    QSettings settings(kSettingsOrg, kApp);
    if (value.isValid())
        settings.setValue("accent", value);
    else
        settings.remove("accent");
}

} // namespace

class TestProfileMenu : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void buttonAndMenuInOrder();
    void header_data();
    void header();
    void swatches();
    void choosingASwatchRestylesAndIsRemembered();
    void accentAtBuild_data();
    void accentAtBuild();
    void profileSettingsOpensTheAccountPage();

private:
    FakeServer server;
};

void TestProfileMenu::init() {
    server.becomeService();
    server.on("GET", "/api/me", FakeServer::Reply::json(R"({"user":{"name":"Ann Lee"}})"));
    server.clearRequests();
    Session::token = QStringLiteral("tok-123");
    storeAccent(QVariant());
    qApp->setStyleSheet(QString());
}

void TestProfileMenu::cleanup() {
    storeAccent(QVariant());
    qApp->setStyleSheet(QString());
    Session::token.clear();
    Session::transferTimeoutMs = 30000;
}

void TestProfileMenu::buttonAndMenuInOrder() {
    server.on("GET", "/api/me", FakeServer::Reply::never());
    QWidget window;
    QToolButton* button = build(&window);
    QVERIFY(button);
    QCOMPARE(button->parentWidget(), &window);
    QCOMPARE(button->objectName(), "accountButton");
    QCOMPARE(button->text(), "U");
    QCOMPARE(button->toolTip(), "Account");
    QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(button->popupMode(), QToolButton::InstantPopup);

    QMenu* menu = button->menu();
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), "profileMenu");
    const QList<QAction*> actions = menu->actions();
    QCOMPARE(actions.size(), 7);

    auto* headerAction = qobject_cast<QWidgetAction*>(actions[0]);
    QVERIFY(headerAction && headerAction->defaultWidget());
    QWidget* header = headerAction->defaultWidget();
    const QList<QLabel*> lines = header->findChildren<QLabel*>();
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0]->objectName(), "nameLabel");
    QCOMPARE(lines[1]->objectName(), "emailLabel");
    QCOMPARE(lines[2]->objectName(), "planLabel");
    // Before the account arrives.
    QCOMPARE(lines[0]->text(), "<b>User</b>");
    QCOMPARE(lines[1]->text(), "");
    QCOMPARE(lines[2]->text(), "");
    QCOMPARE(lines[1]->styleSheet(), "color:#777;font-size:11px;");

    QVERIFY(actions[1]->isSeparator());
    QCOMPARE(actions[2]->text(), "Profile settings");
    QCOMPARE(actions[3]->text(), "Check for updates");
    auto* themeAction = qobject_cast<QWidgetAction*>(actions[4]);
    QVERIFY(themeAction && themeAction->defaultWidget());
    QLabel* caption = themeAction->defaultWidget()->findChild<QLabel*>();
    QVERIFY(caption);
    QCOMPARE(caption->text(), "Theme");
    QCOMPARE(caption->styleSheet(), "color:#777;font-size:10px;margin-left:12px;");
    QVERIFY(actions[5]->isSeparator());
    QCOMPARE(actions[6]->text(), "Sign out");

    // The header request went out once, with the token.
    QVERIFY(server.waitForRequests(1));
    const QList<FakeServer::Request> asked = server.requestsTo("GET", "/api/me");
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0].header("Authorization"), "Bearer tok-123");
}

void TestProfileMenu::header_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status"); // 0: the connection is dropped; -1: no answer at all
    QTest::addColumn<QString>("nameLine");
    QTest::addColumn<QString>("emailLine");
    QTest::addColumn<QString>("planLine");
    QTest::addColumn<QString>("initials");

    const QString user = "<b>User</b>";
    const QString suffix = QString::fromUtf8("  \u00B7  Tovrane included");
    QTest::newRow("suite included")
        << QByteArray(R"({"user":{"name":"A&B Co","email":"ab@tovrane.example"},)"
                      R"("plan_label":"Gold","tovrane":{"included":true}})")
        << 200 << "<b>A&amp;B Co</b>"
        << "ab@tovrane.example"
        << "Gold" + suffix << "AC";
    QTest::newRow("suite not included")
        << QByteArray(R"({"user":{"name":"Ann"},"plan_label":"Gold","tovrane":{"included":false}})")
        << 200 << "<b>Ann</b>"
        << ""
        << "Gold"
        << "A";
    QTest::newRow("suite standing missing")
        << QByteArray(R"({"user":{"name":"Ann"},"plan_label":"Gold"})") << 200 << "<b>Ann</b>"
        << ""
        << "Gold"
        << "A";
    QTest::newRow("suffix alone keeps its spaces")
        << QByteArray(R"({"user":{"name":"Ann"},"plan_label":"","tovrane":{"included":true}})")
        << 200 << "<b>Ann</b>"
        << "" << suffix << "A";
    QTest::newRow("blank name")
        << QByteArray(R"({"user":{"name":"   ","email":"delta.echo@tovrane.example"}})") << 200
        << "<b>   </b>"
        << "delta.echo@tovrane.example"
        << ""
        << "DE";
    QTest::newRow("missing name") << QByteArray(R"({"user":{"email":"zulu@tovrane.example"}})")
                                  << 200 << user << "zulu@tovrane.example"
                                  << ""
                                  << "Z";
    QTest::newRow("markup is shown as text")
        << QByteArray(R"({"user":{"name":"<i>Ann</i> Lee","email":"<b>a</b>@x.example"},)"
                      R"("plan_label":"<u>Pro</u> & more"})")
        << 200 << "<b>&lt;i&gt;Ann&lt;/i&gt; Lee</b>"
        << "<b>a</b>@x.example"
        << "<u>Pro</u> & more"
        << "<L";
    QTest::newRow("no user") << QByteArray(R"({"plan_label":"Free"})") << 200 << user << ""
                             << "Free"
                             << "U";
    QTest::newRow("wrong types") << QByteArray(
                                        R"({"user":{"name":5,"email":true},"plan_label":[1],)"
                                        R"("tovrane":{"included":"yes"}})")
                                 << 200 << user << ""
                                 << ""
                                 << "U";
    QTest::newRow("error status") << QByteArray(R"({"detail":"Not signed in."})") << 401 << user
                                  << ""
                                  << ""
                                  << "U";
    QTest::newRow("not JSON") << QByteArray("<html>oops</html>") << 200 << user << ""
                              << ""
                              << "U";
    QTest::newRow("no answer") << QByteArray() << 0 << user << ""
                               << ""
                               << "U";
    QTest::newRow("no answer at all") << QByteArray() << -1 << user << ""
                                      << ""
                                      << "U";
}

void TestProfileMenu::header() {
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(QString, nameLine);
    QFETCH(QString, emailLine);
    QFETCH(QString, planLine);
    QFETCH(QString, initials);

    if (status > 0) {
        server.on("GET", "/api/me", FakeServer::Reply::raw(body, status, "application/json"));
    } else if (status == 0) {
        server.on("GET", "/api/me", FakeServer::Reply::close());
    } else {
        server.on("GET", "/api/me", FakeServer::Reply::never());
        Session::transferTimeoutMs = 300; // the request gives up instead of waiting forever
    }
    QWidget window;
    QToolButton* button = build(&window);
    QVERIFY(waitForAccount(&window));

    auto* name = button->findChild<QLabel*>("nameLabel");
    auto* email = button->findChild<QLabel*>("emailLabel");
    auto* plan = button->findChild<QLabel*>("planLabel");
    QVERIFY(name && email && plan);
    QCOMPARE(name->text(), nameLine);
    QCOMPARE(name->textFormat(), Qt::RichText);
    QCOMPARE(email->text(), emailLine);
    QCOMPARE(email->textFormat(), Qt::PlainText);
    QCOMPARE(plan->text(), planLine);
    QCOMPARE(plan->textFormat(), Qt::PlainText);
    QCOMPARE(button->text(), initials);
}

void TestProfileMenu::swatches() {
    QWidget window;
    QToolButton* button = build(&window);
    const QList<QPair<QString, QString>> expected = {
        {"Blue", "#2F6FED"},   {"Green", "#107C41"}, {"Orange", "#C4581C"}, {"Red", "#C62F22"},
        {"Purple", "#6D3BD1"}, {"Teal", "#0F8F8F"},  {"Slate", "#334155"},
    };
    auto* row = button->findChild<QWidget*>("swatchRow");
    QVERIFY(row);
    const QList<QToolButton*> swatches =
        row->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(swatches.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        QCOMPARE(swatches[i]->objectName(), "swatch_" + expected[i].first);
        QCOMPARE(swatches[i]->toolTip(), expected[i].first);
        QCOMPARE(swatches[i]->text(), "");
        QCOMPARE(swatches[i]->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(swatches[i]->styleSheet(), kSwatchSheet.arg(expected[i].second));
        QCOMPARE(QString::fromUtf8(ProfileMenu::kAccents[i].color), expected[i].second);
    }
}

void TestProfileMenu::choosingASwatchRestylesAndIsRemembered() {
    QWidget window;
    QToolButton* button = build(&window);
    QVERIFY(waitForAccount(&window));
    auto* plan = button->findChild<QLabel*>("planLabel");
    QCOMPARE(button->styleSheet(), kButtonSheet.arg("#2F6FED"));
    QCOMPARE(plan->styleSheet(), kPlanSheet.arg("#2F6FED"));

    QMenu* menu = button->menu();
    menu->popup(QPoint(10, 10));
    QTRY_VERIFY(menu->isVisible());
    auto* teal = menu->findChild<QToolButton*>("swatch_Teal");
    QVERIFY(teal && teal->isVisible());
    QTest::mouseClick(teal, Qt::LeftButton);

    QCOMPARE(button->styleSheet(), kButtonSheet.arg("#0F8F8F"));
    QCOMPARE(plan->styleSheet(), kPlanSheet.arg("#0F8F8F"));
    QCOMPARE(qApp->styleSheet(), kAppSheet.arg("#0F8F8F"));
    QCOMPARE(QSettings(kSettingsOrg, kApp).value("accent").toString(), "#0F8F8F");
    QVERIFY(menu->isVisible()); // choosing a colour leaves the menu open
    menu->hide();

    // A window built later (e.g. after a restart) comes up in the chosen colour.
    qApp->setStyleSheet(QString());
    QWidget later;
    QToolButton* laterButton = build(&later);
    QCOMPARE(laterButton->styleSheet(), kButtonSheet.arg("#0F8F8F"));
    QCOMPARE(laterButton->findChild<QLabel*>("planLabel")->styleSheet(), kPlanSheet.arg("#0F8F8F"));
    QCOMPARE(qApp->styleSheet(), kAppSheet.arg("#0F8F8F"));
}

void TestProfileMenu::accentAtBuild_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("accent");
    QTest::addColumn<bool>("appSheetSet");

    QTest::newRow("nothing stored") << QVariant() << "#2F6FED" << false;
    QTest::newRow("empty stored") << QVariant(QString()) << "#2F6FED" << false;
    QTest::newRow("green stored") << QVariant("#107C41") << "#107C41" << true;
    QTest::newRow("hand-edited value used as is") << QVariant("tomato") << "tomato" << true;
}

void TestProfileMenu::accentAtBuild() {
    QFETCH(QVariant, stored);
    QFETCH(QString, accent);
    QFETCH(bool, appSheetSet);

    storeAccent(stored);
    const QString earlier = QStringLiteral("QLabel{color:black;}");
    qApp->setStyleSheet(earlier);
    QWidget window;
    QToolButton* button = build(&window);

    QCOMPARE(button->styleSheet(), kButtonSheet.arg(accent));
    QCOMPARE(button->findChild<QLabel*>("planLabel")->styleSheet(), kPlanSheet.arg(accent));
    QCOMPARE(qApp->styleSheet(), appSheetSet ? kAppSheet.arg(accent) : earlier);
    QCOMPARE(QSettings(kSettingsOrg, kApp).value("accent"), stored); // building writes nothing
}

void TestProfileMenu::profileSettingsOpensTheAccountPage() {
    BrowserCatcher browser;
    QWidget window;
    QToolButton* button = build(&window);
    QVERIFY(waitForAccount(&window));
    server.clearRequests();

    QAction* action = button->menu()->findChild<QAction*>("profileSettingsAction");
    QVERIFY(action);
    action->trigger();
    // Fixed page of the account service, even while TOVRANE_API points elsewhere.
    QCOMPARE(browser.opened, QList<QUrl>{QUrl("https://account.tovrane.example/")});
    // Nothing is asked of the service: once a later request has been answered, it is the only
    // one that arrived.
    QVERIFY(settle(server));
    QCOMPARE(server.requests().size(), 1);
    QCOMPARE(server.requests()[0].path, "/marker");
}

QTEST_MAIN(TestProfileMenu)
#include "tst_profilemenu.moc"
