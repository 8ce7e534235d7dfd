/*
 * Drives the account button and its menu against a fake server, in a bare widget through build(),
 * and in a MainWindow where the toolbar's styling or several windows matter. A test sets the
 * server's reply and the stored choices first, because building the menu reads the settings and
 * asks for the account; it then waits for the reply, acts by mouse, keyboard or accessibility
 * action, and checks widgets, rendered pixels, theme and settings. The theme, the application
 * palette and the session are shared by the whole process, so init() and cleanup() reset them
 * around each test. Bare widgets store under kApp and main windows under kSettingsApp, and the two
 * must stay apart.
 */
#include "fakeserver.h"
#include "profiletesting.h"
#include "service/apicall.h"
#include "service/serviceconnection.h"

#include "profile/appearancechoice.h"
#include "profile/profilemenu.h"
#include "profile/readablecolor.h"
#include "profile/swatchrow.h"
#include "service/session.h"
#include "service/settingsstore.h"
#include "style/looks.h"
#include "style/theme.h"
#include "workspace/mainwindow.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QHash>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QNetworkAccessManager>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStyle>
#include <QTest>
#include <QToolButton>
#include <QWidgetAction>

namespace {

// The settings application of menus made by build(). It has to differ from kSettingsApp:
// choosingAnAppearanceRestylesEveryWindow() stores dark under the one and expects a menu built on
// the other to find nothing.
const QString kApp = QStringLiteral("ProfileMenuTest");

// %1 takes the accent as the text that was stored, not as a normalised colour: a stored "crimson"
// is expected as "background:crimson". The whole string is compared, so it has to follow each
// change of the button's sheet.
const QString kButtonSheet = QStringLiteral(
    "QToolButton{background:%1;color:white;font-weight:bold;border:none;border-radius:14px;"
    "min-width:28px;max-width:28px;min-height:28px;max-height:28px;}"
    "QToolButton::menu-indicator{image:none;}");
// Holds where the accent is used unchanged, as for the colours tested with it on the light menu.
// An accent that had to be adapted for readability would give another colour here.
const QString kPlanSheet = QStringLiteral("color:%1;font-size:11px;font-weight:bold;");
// A radius of 10 on a square of 20 pixels makes the swatch a full circle.
const QString kSwatchSheet = QStringLiteral(
    "QToolButton{background:%1;border:none;border-radius:10px;min-width:20px;max-width:20px;"
    "min-height:20px;max-height:20px;}");

// The button becomes a child of window and is destroyed with it, so tests keep the window alive
// for as long as they use the button or its menu.
QToolButton* build(QWidget* window) {
    return qobject_cast<QToolButton*>(ProfileMenu::makeButton(window, kApp, "forms", "0.1.0"));
}

// The account reply has been handled once its manager is gone.
bool waitForAccount(QWidget*) {
    // A known account is handed over from the event loop.
    QCoreApplication::processEvents();
    // The count belongs to the process and not to one window, so calls of other windows still open
    // are waited for as well. The wait gives up after QTest's default of five seconds and then
    // returns false.
    return QTest::qWaitFor([] { return ApiCall::running() == 0; });
}

// A dark system palette, as a desktop in dark mode hands it to the application.
QPalette darkPalette() {
    // Starts from the application's default palette, so roles not named here keep their usual
    // colours. Setting a colour without a group covers the active, inactive and disabled states
    // together.
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Base, QColor(0x2A, 0x2A, 0x2A));
    palette.setColor(QPalette::AlternateBase, QColor(0x42, 0x42, 0x42));
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    palette.setColor(QPalette::ButtonText, Qt::white);
    palette.setColor(QPalette::PlaceholderText, QColor(0x9A, 0x9A, 0x9A));
    return palette;
}

// How far the clearest pixel of area stands out from the area's most common colour (its
// background): 1 when nothing is drawn on it.
double textContrast(const QImage& image, const QRect& area) {
    // Counts how often each exact colour occurs. In an area of 1000 pixels with 900 in one colour,
    // that colour is taken as the background and the remaining 100 are measured against it.
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb background = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most)
            most = it.value(), background = it.key();
    // Smoothed edges of letters lie between the text colour and the background, so the highest
    // ratio comes closest to the text's real colour. An area without pixels runs through neither
    // loop and also gives 1.
    double best = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = std::max(best, contrastRatio(QColor(it.key()), QColor(background)));
    return best;
}

// An invalid value removes the key, while an empty string is stored as such; accentAtBuild() needs
// the two cases apart. Other QSettings objects for the same application in this process see the
// change at once.
void storeAccent(const QVariant& value) {
    QSettings settings(kSettingsOrg, kApp);
    if (value.isValid())
        settings.setValue("accent", value);
    else
        settings.remove("accent");
}

// Takes the application's name, unlike storeAccent(), because cleanup() also has to clear what a
// main window stored under kSettingsApp. An invalid value removes the key.
void storeAppearance(const QString& settingsApp, const QVariant& value) {
    QSettings settings(kSettingsOrg, settingsApp);
    if (value.isValid())
        settings.setValue("appearance", value);
    else
        settings.remove("appearance");
}

// The accent every window is drawn with: the theme's, as the selection shows it.
bool accentInForce(const QString& accent) {
    using Style::Theme;
    // The highlight is derived from the accent and the appearance, so it need not equal the accent
    // itself. The expected colour is therefore computed the same way for the appearance now in
    // force, then compared with the application's palette.
    const QColor highlight = Style::Palette::make(Theme::instance()->appearance(), QColor(accent))
                                 .color(Style::Role::Highlight);
    return QApplication::palette().color(QPalette::Highlight) == highlight;
}

} // namespace

// QTest calls init() and cleanup() around each test function, and around each row for those with a
// _data function. The server is one member for the whole run, so what a test registers for the
// account is replaced by init() before the next.
class TestProfileMenu : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void buttonAndMenuInOrder();
    void header_data();
    void header();
    void screenReaderNames();
    void headerReadable_data();
    void headerReadable();
    void swatches();
    void choosingASwatchRestylesAndIsRemembered();
    void accentAtBuild_data();
    void accentAtBuild();
    void profileSettingsOpensTheAccountPage();
    void arrowsStopOnEveryRowWithARing();
    void swatchesAreARadioGroup();
    void swatchesByKeys_data();
    void swatchesByKeys();
    void chosenSwatchIsMarked_data();
    void chosenSwatchIsMarked();
    void appearancesAreARadioGroup_data();
    void appearancesAreARadioGroup();
    void appearanceByKeys_data();
    void appearanceByKeys();
    void choosingAnAppearanceRestylesEveryWindow();
    void longAccountKeepsTheMenuWidth();
    void accountButtonShowsFocus();
    void browserThatCannotStartGivesTheLink();

private:
    FakeServer server;
};

// Gives the client a known start: Ann Lee as the account, a fixed token, and no stored accent or
// appearance. Clearing the requests makes a test's own counts begin at zero. Tests that need
// another account register their reply before they build the menu.
void TestProfileMenu::init() {
    server.becomeService();
    server.on("GET", "/api/me", FakeServer::Reply::json(R"({"user":{"name":"Ann Lee"}})"));
    server.clearRequests();
    Session::token = QStringLiteral("tok-123");
    // Each test signs in afresh: no account record is kept from the one before.
    ServiceConnection::reset();
    storeAccent(QVariant());
    storeAppearance(kApp, QVariant());
}

// Runs after a failed test too, so restoring shared state here rather than at the end of a test
// keeps one failure from spoiling those that follow.
void TestProfileMenu::cleanup() {
    QApplication::setPalette(QApplication::style()->standardPalette());
    QSettings(kSettingsOrg, kSettingsApp).remove("accent");
    storeAppearance(kSettingsApp, QVariant());
    storeAccent(QVariant());
    storeAppearance(kApp, QVariant());
    // System and an invalid colour are the state without any choice made. Both are set on the
    // theme directly, since removing the stored values does not change the theme already in force.
    Style::Theme::instance()->setChoice(Style::AppearanceChoice::System);
    Style::Theme::instance()->setAccent(QColor());
    Session::token.clear();
    // The "no answer at all" row of header() shortens this timeout to 300 ms; other requests get
    // their usual time back here.
    Session::transferTimeoutMs = 30000;
}

void TestProfileMenu::buttonAndMenuInOrder() {
    // Holding back the reply keeps the menu in its state before the account arrives, so the
    // placeholder texts can be checked without racing the server.
    server.on("GET", "/api/me", FakeServer::Reply::never());
    QWidget window;
    QToolButton* button = build(&window);
    QVERIFY(button);
    QCOMPARE(button->parentWidget(), &window);
    QCOMPARE(button->objectName(), "accountButton");
    // The initial of the placeholder name "User", which the header shows until the account is
    // known.
    QCOMPARE(button->text(), "U");
    QCOMPARE(button->toolTip(), "Account");
    QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(button->popupMode(), QToolButton::InstantPopup);

    QMenu* menu = button->menu();
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), "profileMenu");
    const QList<QAction*> actions = menu->actions();
    // Two of the eight are separators and three are rows holding widgets. The fixed indexes below
    // depend on this order, so a new entry shifts the ones after it.
    QCOMPARE(actions.size(), 8);

    auto* headerAction = qobject_cast<QWidgetAction*>(actions[0]);
    QVERIFY(headerAction && headerAction->defaultWidget());
    QWidget* header = headerAction->defaultWidget();
    // Children are found in the order they were added, so this also pins the order of name, email
    // and plan.
    const QList<QLabel*> lines = header->findChildren<QLabel*>();
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0]->objectName(), "nameLabel");
    QCOMPARE(lines[1]->objectName(), "emailLabel");
    QCOMPARE(lines[2]->objectName(), "planLabel");
    // Before the account arrives.
    QCOMPARE(lines[0]->text(), "<b>User</b>");
    QCOMPARE(lines[1]->text(), "");
    QCOMPARE(lines[2]->text(), "");
    QCOMPARE(lines[1]->property("textRole").toString(), "secondary"); // see headerReadable

    QVERIFY(actions[1]->isSeparator());
    QCOMPARE(actions[2]->text(), "Profile settings");
    QCOMPARE(actions[3]->text(), "Check for updates");
    auto* themeAction = qobject_cast<QWidgetAction*>(actions[4]);
    QVERIFY(themeAction && themeAction->defaultWidget());
    QLabel* caption = themeAction->defaultWidget()->findChild<QLabel*>();
    QVERIFY(caption);
    QCOMPARE(caption->text(), "Theme");
    QCOMPARE(caption->property("textRole").toString(), "secondary");
    auto* appearanceAction = qobject_cast<QWidgetAction*>(actions[5]);
    QVERIFY(appearanceAction && appearanceAction->defaultWidget());
    QCOMPARE(appearanceAction->objectName(), "appearanceAction");
    QCOMPARE(appearanceAction->defaultWidget()->findChild<QLabel*>()->text(), "Appearance");
    QVERIFY(actions[6]->isSeparator());
    QCOMPARE(actions[7]->text(), "Sign out");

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
    // Two spaces, a middle dot and two more spaces, so "Gold" becomes "Gold  ·  Tovrane included".
    // The spaces are part of the comparison.
    const QString suffix = QString::fromUtf8("  \u00B7  Tovrane included");
    // The name line is rich text, so "&" is expected as "&amp;". The initials come from the raw
    // name instead: "A&B Co" gives A and C.
    QTest::newRow("suite included")
        << QByteArray(R"({"user":{"name":"A&B Co","email":"ab@tovrane.example"},)"
                      R"("plan_label":"Gold","tovrane":{"included":true}})")
        << 200 << "<b>A&amp;B Co</b>"
        << "ab@tovrane.example"
        << "Gold" + suffix << "AC";
    // The "&" is taken as the first letter of the first word, so the initials are "&L". A button
    // would read a single "&" as a shortcut mark, which is why header() also checks the mnemonic.
    QTest::newRow("ampersand starts the name")
        << QByteArray(R"({"user":{"name":"&Co Ltd"}})") << 200 << "<b>&amp;Co Ltd</b>"
        << ""
        << ""
        << "&L";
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
    // An empty plan label does not suppress the suffix, and the result is not trimmed: the line
    // begins with the suffix's two spaces.
    QTest::newRow("suffix alone keeps its spaces")
        << QByteArray(R"({"user":{"name":"Ann"},"plan_label":"","tovrane":{"included":true}})")
        << 200 << "<b>Ann</b>"
        << "" << suffix << "A";
    // A name of three spaces is shown as it came but yields no initials. They are taken from the
    // part of the email before the "@", split at the dot: "delta.echo" gives DE.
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
    // Only the name sits in a rich text label and has to be escaped; email and plan are plain text
    // and keep their markup characters. The initials again come from the raw name: "<" from
    // "<i>Ann</i>" and L from "Lee".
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
    // A value of the wrong type counts as missing: a number is no name, an array no plan label,
    // and the string "yes" is not the boolean true, so no suffix appears.
    QTest::newRow("wrong types") << QByteArray(
                                        R"({"user":{"name":5,"email":true},"plan_label":[1],)"
                                        R"("tovrane":{"included":"yes"}})")
                                 << 200 << user << ""
                                 << ""
                                 << "U";
    // With an error status the body is not read as an account, so the placeholders stay, just as
    // they do for a body that is not JSON.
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

    // The reply has to be registered before build(), which starts the request. Positive values are
    // real HTTP statuses; zero and below choose a way of failing without one.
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
    // Also covers the rows that fail, because a dropped or timed-out call ends like an answered
    // one. The 300 ms set above fit well within this wait.
    QVERIFY(waitForAccount(&window));

    auto* name = button->findChild<QLabel*>("nameLabel");
    auto* email = button->findChild<QLabel*>("emailLabel");
    auto* plan = button->findChild<QLabel*>("planLabel");
    QVERIFY(name && email && plan);
    QCOMPARE(name->text(), nameLine);
    QCOMPARE(name->textFormat(), Qt::RichText);
    QCOMPARE(email->text(), emailLine);
    // The format is checked along with the text, since a label left to guess would take
    // "<b>a</b>@x.example" for markup and hide the tags.
    QCOMPARE(email->textFormat(), Qt::PlainText);
    QCOMPARE(plan->text(), planLine);
    QCOMPARE(plan->textFormat(), Qt::PlainText);
    // Shown as typed: an "&" is text, never a keyboard shortcut that opens the menu.
    QVERIFY(QKeySequence::mnemonic(button->text()).isEmpty());
    // Undoes the doubling that makes a button draw a literal "&": "&&L" is compared as "&L", while
    // "AC" passes through unchanged.
    QCOMPARE(QString(button->text()).replace("&&", "&"), initials);
}

// Reads the menu the way a screen reader does. The header's three lines are joined into one name
// with line breaks, the "&" of the name stays as typed, and separators have an empty name but
// still take a place in the list.
void TestProfileMenu::screenReaderNames() {
    server.on("GET", "/api/me",
              FakeServer::Reply::json(
                  R"({"user":{"name":"&Co Ltd","email":"co@example.com"},"plan_label":"Pro"})"));
    QWidget window;
    QToolButton* button = build(&window);
    QVERIFY(waitForAccount(&window));
    QCOMPARE(button->accessibleName(), "Account");

    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(button->menu());
    QVERIFY(menu);
    QStringList entries;
    for (int i = 0; i < menu->childCount(); ++i)
        entries << menu->child(i)->text(QAccessible::Name);
    QCOMPARE(entries, QStringList({"&Co Ltd\nco@example.com\nPro", "", "Profile settings",
                                   "Check for updates", "Theme", "Appearance", "", "Sign out"}));

    for (const ProfileMenu::Accent& accent : ProfileMenu::kAccents) {
        auto* swatch = button->findChild<QToolButton*>(QStringLiteral("swatch_") + accent.name);
        QVERIFY(swatch);
        QCOMPARE(swatch->accessibleName(), QString::fromUtf8(accent.name));
    }
}

void TestProfileMenu::headerReadable_data() {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("swatch");
    // Two palettes times seven accents make fourteen rows, named for example "dark, Teal".
    for (const bool dark : {false, true})
        for (const ProfileMenu::Accent& accent : ProfileMenu::kAccents)
            QTest::addRow("%s, %s", dark ? "dark" : "light", accent.name) << dark << accent.name;
}

// Opens the menu of the real main window (its toolbar styles its own labels white), picks the
// accent and checks on the rendered menu that each header line stands out from its background.
void TestProfileMenu::headerReadable() {
    QFETCH(bool, dark);
    QFETCH(QString, swatch);
    server.on("GET", "/api/me",
              FakeServer::Reply::json(R"({"user":{"name":"Ann Lee","email":"ann@example.com"},)"
                                      R"("plan_label":"Pro","tovrane":{"included":true}})"));
    server.on("GET", "/api/forms", FakeServer::Reply::json("[]"));
    // Set before the window is built, so that the menu comes up in an application that is already
    // dark or light.
    QApplication::setPalette(dark ? darkPalette() : QApplication::style()->standardPalette());

    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* button = window.findChild<QToolButton*>("accountButton");
    QVERIFY(button);
    // Waits for the account, because an empty label would have nothing drawn on it and fail with a
    // contrast of 1.
    QTRY_COMPARE(button->text(), "AL");
    QMenu* menu = button->menu();
    menu->popup(window.mapToGlobal(QPoint(10, 10)));
    QTRY_VERIFY(menu->isVisible());
    QTest::mouseClick(menu->findChild<QToolButton*>("swatch_" + swatch), Qt::LeftButton);

    const QImage shot = menu->grab().toImage();
    for (const char* line : {"nameLabel", "emailLabel", "planLabel"}) {
        auto* label = menu->findChild<QLabel*>(line);
        QVERIFY(label);
        // The label's position is mapped to the menu, since its own geometry is relative to the
        // header row it sits in, while the picture is of the whole menu.
        const QRect area(label->mapTo(menu, QPoint(0, 0)), label->size());
        const double contrast = textContrast(shot, area);
        QVERIFY2(contrast >= 3.0,
                 qPrintable(QStringLiteral("%1: contrast %2 on the menu").arg(line).arg(contrast)));
    }
    menu->hide();
}

void TestProfileMenu::swatches() {
    QWidget window;
    QToolButton* button = build(&window);
    // Names and colours are written out here rather than read from kAccents, so a change of the
    // table or its order shows up as a failure and has to be made in both places.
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

// To a screen reader the swatches are one group of radio buttons: one checked, the colour in
// force; pressing another (the reader's own action) chooses it.
void TestProfileMenu::swatchesAreARadioGroup() {
    // Stored before the button is built, because the menu picks its checked swatch at that moment:
    // #107C41 is Green.
    storeAccent(QVariant("#107C41"));
    QWidget window;
    QToolButton* button = build(&window);
    auto* row = button->findChild<QWidget*>("swatchRow");
    QCOMPARE(QAccessible::queryAccessibleInterface(row)->role(), QAccessible::Grouping);
    // Returns the names of the checked swatches, so a correct group gives a list of exactly one.
    // If a child is not a checkable radio button, the list holds a message naming it instead, and
    // the comparison that follows prints it.
    const auto checkedNames = [row] {
        QStringList names;
        QAccessibleInterface* group = QAccessible::queryAccessibleInterface(row);
        for (int i = 0; i < group->childCount(); ++i) {
            QAccessibleInterface* swatch = group->child(i);
            if (swatch->role() != QAccessible::RadioButton || !swatch->state().checkable)
                return QStringList{"not a radio button: " + swatch->text(QAccessible::Name)};
            if (swatch->state().checked)
                names << swatch->text(QAccessible::Name);
        }
        return names;
    };
    QCOMPARE(QAccessible::queryAccessibleInterface(row)->childCount(), 7);
    QCOMPARE(checkedNames(), QStringList{"Green"});

    QAccessibleInterface* teal =
        QAccessible::queryAccessibleInterface(row->findChild<QToolButton*>("swatch_Teal"));
    QVERIFY(teal->actionInterface());
    QVERIFY(
        teal->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // Goes through the accessibility interface, with no mouse or key event and with the menu
    // closed. The choice must still move the check mark and be stored, as a click does.
    teal->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(checkedNames(), QStringList{"Teal"});
    QCOMPARE(QSettings(kSettingsOrg, kApp).value("accent").toString(), "#0F8F8F");
}

void TestProfileMenu::choosingASwatchRestylesAndIsRemembered() {
    QWidget window;
    QToolButton* button = build(&window);
    QVERIFY(waitForAccount(&window));
    auto* plan = button->findChild<QLabel*>("planLabel");
    // Nothing is stored yet, so the first swatch's blue is in force; this makes sure that the
    // click below really changes something.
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
    QVERIFY(accentInForce("#0F8F8F")); // every window's selection, links and charts
    QCOMPARE(QSettings(kSettingsOrg, kApp).value("accent").toString(), "#0F8F8F");
    QVERIFY(menu->isVisible()); // choosing a colour leaves the menu open
    menu->hide();

    // A window built later (e.g. after a restart) comes up in the chosen colour.
    Style::Theme::instance()->setAccent(QColor());
    // The theme's accent has just been cleared, so teal can reach the new window only through the
    // stored value.
    QWidget later;
    QToolButton* laterButton = build(&later);
    QCOMPARE(laterButton->styleSheet(), kButtonSheet.arg("#0F8F8F"));
    QCOMPARE(laterButton->findChild<QLabel*>("planLabel")->styleSheet(), kPlanSheet.arg("#0F8F8F"));
    QVERIFY(accentInForce("#0F8F8F"));
}

// Each row gives what is stored and the accent expected from it. A missing key and an empty string
// both fall back to the default blue, though only the first leaves the settings without an entry.
void TestProfileMenu::accentAtBuild_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("accent");

    QTest::newRow("nothing stored") << QVariant() << "#2F6FED";
    QTest::newRow("empty stored") << QVariant(QString()) << "#2F6FED";
    QTest::newRow("green stored") << QVariant("#107C41") << "#107C41";
    // A colour that reads on the menu: the plan line would make an unreadable one readable.
    QTest::newRow("hand-edited value used as is") << QVariant("crimson") << "crimson";
}

void TestProfileMenu::accentAtBuild() {
    QFETCH(QVariant, stored);
    QFETCH(QString, accent);

    storeAccent(stored);
    // Another accent in force before: the stored one (or the default) replaces it.
    Style::Theme::instance()->setAccent(QColor("#C4581C"));
    QWidget window;
    QToolButton* button = build(&window);

    QCOMPARE(button->styleSheet(), kButtonSheet.arg(accent));
    QCOMPARE(button->findChild<QLabel*>("planLabel")->styleSheet(), kPlanSheet.arg(accent));
    QVERIFY(accentInForce(accent));
    // Compares the stored value itself, so a build that wrote down its default would fail the
    // first row: #2F6FED instead of no value.
    QCOMPARE(QSettings(kSettingsOrg, kApp).value("accent"), stored); // building writes nothing
}

void TestProfileMenu::profileSettingsOpensTheAccountPage() {
    BrowserCatcher browser;
    QWidget window;
    QToolButton* button = build(&window);
    QVERIFY(waitForAccount(&window));
    // The account request has been answered by now; forgetting it lets the count below start at
    // zero.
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

namespace {

// Presses key where the keyboard goes: the open menu's focused row, else the focused widget.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Without a widget given, QTest looks up the receiver at each press, so a series of keys can
    // walk from one row of the menu to the next.
    QTest::keyClick(static_cast<QWidget*>(nullptr), key, modifiers);
}

// An open popup has a focus widget of its own, and that is where press() sends its keys, so it is
// asked before the application's focus widget.
QWidget* keyboardFocus() {
    QWidget* popup = QApplication::activePopupWidget();
    return popup && popup->focusWidget() ? popup->focusWidget() : QApplication::focusWidget();
}

// Opens the account button's menu in a shown window and waits until it is up.
QMenu* openMenu(QToolButton* button) {
    // Uses popup(), which returns at once, and not exec(), which would hold the test until the
    // menu closes. Null means that the menu did not show in time, so callers verify the result.
    QMenu* menu = button->menu();
    menu->popup(button->mapToGlobal(QPoint(0, button->height())));
    return QTest::qWaitFor([menu] { return menu->isVisible(); }) ? menu : nullptr;
}

// Compares pixel by pixel, which finds even a trace of a ring left behind. The image must come
// from the same widget at the same size.
bool sameImage(QWidget* widget, const QImage& image) {
    return widget->grab().toImage() == image;
}

// Whether something stands out at point (in widget pixels) from the background at the widget's
// left edge on the same line: a focus ring drawn there.
bool drawnAt(QWidget* widget, QPoint point) {
    // A grabbed image has the screen's real pixels, so widget coordinates are scaled. With a ratio
    // of 2, the point (3, 20) is read at (6, 40) and compared with the background at (0, 40).
    const QImage image = widget->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    const QColor background(image.pixel(0, int(point.y() * ratio)));
    return contrastRatio(QColor(image.pixel(point * ratio)), background) > 2.0;
}

} // namespace

// Down walks the menu; the header, the Theme row and the Appearance row take the focus and show
// it.
void TestProfileMenu::arrowsStopOnEveryRowWithARing() {
    QWidget window;
    QToolButton* button = build(&window);
    window.show();
    // Keyboard focus needs an active window; one that is merely visible might not receive the
    // keys.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(waitForAccount(&window));
    QMenu* menu = openMenu(button);
    QVERIFY(menu);
    QWidget* header = menu->findChild<QWidget*>("accountHeader");
    QWidget* blue = menu->findChild<QWidget*>("swatch_Blue");
    QWidget* row = blue->parentWidget();
    // Taken before the first key press, as the reference for checking that the ring disappears
    // again when the focus moves on.
    const QImage headerUnfocused = header->grab().toImage();
    const QImage rowUnfocused = row->grab().toImage();
    // Where the rings go: at the header's left edge, just left of the blue swatch.
    const QPoint headerRing(3, header->height() / 2);
    // The swatch's geometry is relative to its row, so this point, three pixels left of the
    // swatch, is in the row's own coordinates, as drawnAt() expects.
    const QPoint blueRing(blue->geometry().left() - 3, blue->geometry().center().y());
    // Without this check, something else already drawn at these points would pass for a focus ring
    // later.
    QVERIFY(!drawnAt(header, headerRing));
    QVERIFY(!drawnAt(row, blueRing));

    press(Qt::Key_Down);
    QCOMPARE(menu->activeAction()->objectName(), "accountHeaderAction");
    QCOMPARE(keyboardFocus(), header);
    QVERIFY2(drawnAt(header, headerRing), "no ring on the focused header");

    press(Qt::Key_Down);
    QCOMPARE(menu->activeAction()->objectName(), "profileSettingsAction");
    QVERIFY(!header->hasFocus());
    QVERIFY(sameImage(header, headerUnfocused));
    press(Qt::Key_Down);
    QCOMPARE(menu->activeAction()->objectName(), "checkUpdatesAction");
    press(Qt::Key_Tab); // Tab walks the rows too
    QCOMPARE(menu->activeAction()->objectName(), "themeAction");
    QCOMPARE(keyboardFocus(), blue); // the colour in force
    QVERIFY2(drawnAt(row, blueRing), "no ring on the swatch");
    QWidget* system = menu->findChild<QWidget*>("appearance_system");
    QWidget* choices = system->parentWidget();
    // The reference image has to be taken here, one key press before the focus reaches this row.
    const QImage choicesUnfocused = choices->grab().toImage();
    press(Qt::Key_Down);
    QCOMPARE(menu->activeAction()->objectName(), "appearanceAction");
    QVERIFY(sameImage(row, rowUnfocused));
    QCOMPARE(keyboardFocus(), system); // the appearance in force
    QVERIFY2(
        drawnAt(choices, QPoint(system->geometry().left() - 3, system->geometry().center().y())),
        "no ring on the appearance");
    press(Qt::Key_Down);
    QCOMPARE(menu->activeAction()->objectName(), "signOutAction");
    QVERIFY(sameImage(choices, choicesUnfocused));
    // Three steps up from Sign out: Appearance, Theme, Check for updates. The separator between
    // Sign out and Appearance is passed over without a press of its own.
    press(Qt::Key_Up, Qt::NoModifier);
    press(Qt::Key_Up);
    press(Qt::Key_Up);
    QCOMPARE(menu->activeAction()->objectName(), "checkUpdatesAction");
    press(Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());
}

// Each row gives a stored accent, an optional mouse click and the keys to press, followed by the
// swatch expected to be chosen and the one expected to have the focus. The last two differ when no
// swatch matches the stored colour.
void TestProfileMenu::swatchesByKeys_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QList<int>>("keys"); // pressed once the Theme row has the focus
    QTest::addColumn<QString>("chosen");  // the name of the swatch chosen; "" when none
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QString>("clicked"); // the swatch clicked first; "" when none

    const QVariant none;
    QTest::newRow("right chooses the next") << none << QList<int>{Qt::Key_Right} << "Green"
                                            << "Green"
                                            << "";
    // Traced along the table: Blue, Green, Orange, then back to Green, with each step choosing the
    // swatch it reaches.
    QTest::newRow("right twice, left once")
        << none << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Left} << "Green"
        << "Green"
        << "";
    // #334155 is Slate, the last swatch; Right stays there and does not wrap around to Blue.
    QTest::newRow("stops at the last")
        << QVariant("#334155") << QList<int>{Qt::Key_Right} << "Slate"
        << "Slate"
        << "";
    // #0F8F8F is Teal, so one step left lands on Purple.
    QTest::newRow("starts at the stored one")
        << QVariant("#0F8F8F") << QList<int>{Qt::Key_Left} << "Purple"
        << "Purple"
        << "";
    // A colour outside the table: nothing is checked, so arrows move without choosing.
    QTest::newRow("hand-edited: arrows only move")
        << QVariant("crimson") << QList<int>{Qt::Key_Right, Qt::Key_Right} << ""
        << "Orange"
        << "";
    // With no swatch checked, the focus starts at the first one. Right moves it to Green without
    // choosing, and Space then makes the choice.
    QTest::newRow("hand-edited: Space chooses")
        << QVariant("crimson") << QList<int>{Qt::Key_Right, Qt::Key_Space} << "Green"
        << "Green"
        << "";
    QTest::newRow("hand-edited: Enter chooses")
        << QVariant("crimson") << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Return}
        << "Orange"
        << "Orange"
        << "";
    // A colour chosen by mouse is where the keys reach the row.
    QTest::newRow("chosen by mouse first") << none << QList<int>{} << "Teal"
                                           << "Teal"
                                           << "Teal";
}

void TestProfileMenu::swatchesByKeys() {
    QFETCH(QVariant, stored);
    QFETCH(QList<int>, keys);
    QFETCH(QString, chosen);
    QFETCH(QString, focused);
    QFETCH(QString, clicked);
    storeAccent(stored);

    QWidget window;
    QToolButton* button = build(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QMenu* menu = openMenu(button);
    QVERIFY(menu);
    // Clicked before the walk through the menu, so that the Down keys afterwards show whether the
    // focus enters the row at the clicked swatch.
    if (!clicked.isEmpty())
        QTest::mouseClick(menu->findChild<QToolButton*>("swatch_" + clicked), Qt::LeftButton);
    // The four stops are the header, Profile settings, Check for updates and Theme; the separator
    // takes no press. A new row above Theme would change this count.
    for (int i = 0; i < 4; ++i)
        press(Qt::Key_Down);
    QCOMPARE(menu->activeAction()->objectName(), "themeAction");
    for (const int key : keys)
        press(Qt::Key(key));

    QCOMPARE(keyboardFocus()->objectName(), "swatch_" + focused);
    QVERIFY(menu->isVisible()); // choosing leaves the menu open, as a click does
    // Where no swatch is chosen, the stored text has to be untouched, such as "crimson". Otherwise
    // the expected value is the colour carried by the chosen swatch.
    const QString accent = chosen.isEmpty()
                               ? stored.toString()
                               : QString(menu->findChild<SwatchButton*>("swatch_" + chosen)->color);
    QCOMPARE(QSettings(kSettingsOrg, kApp).value("accent").toString(), accent);
    QCOMPARE(button->styleSheet(), kButtonSheet.arg(accent));
    // Exactly the chosen swatch is checked, on screen and for screen readers.
    for (const ProfileMenu::Accent& entry : ProfileMenu::kAccents) {
        auto* swatch = menu->findChild<SwatchButton*>(QStringLiteral("swatch_") + entry.name);
        const bool isChosen = chosen == QLatin1String(entry.name);
        // Checked for each swatch in the table, so a second one left checked fails as surely as a
        // missing mark. With nothing chosen, all of them must be unchecked.
        QCOMPARE(swatch->isChecked(), isChosen);
        QCOMPARE(bool(QAccessible::queryAccessibleInterface(swatch)->state().checked), isChosen);
    }
    press(Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());
}

void TestProfileMenu::chosenSwatchIsMarked_data() {
    QTest::addColumn<QString>("name");
    for (const ProfileMenu::Accent& accent : ProfileMenu::kAccents)
        QTest::newRow(accent.name) << accent.name;
}

// The chosen swatch carries a white check; the others are plain circles of their colour.
void TestProfileMenu::chosenSwatchIsMarked() {
    QFETCH(QString, name);
    QWidget window;
    QToolButton* button = build(&window);
    window.show();
    QMenu* menu = openMenu(button);
    QVERIFY(menu);
    QTest::mouseClick(menu->findChild<QToolButton*>("swatch_" + name), Qt::LeftButton);
    for (const ProfileMenu::Accent& accent : ProfileMenu::kAccents) {
        auto* swatch = menu->findChild<QToolButton*>(QStringLiteral("swatch_") + accent.name);
        const QImage image = swatch->grab().toImage();
        // Counts nearly white pixels. More than ten are taken as a check mark, so a few light ones
        // at the rim of a plain circle do not matter.
        int white = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                white += QColor(image.pixel(x, y)).lightness() > 230;
        // Comparing the two conditions tests both directions: the chosen swatch must have the
        // mark, and the others must not.
        QVERIFY2((white > 10) == (name == QLatin1String(accent.name)),
                 qPrintable(QStringLiteral("%1: %2 white pixels").arg(accent.name).arg(white)));
    }
    menu->hide();
}

void TestProfileMenu::appearancesAreARadioGroup_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("checked");
    QTest::newRow("nothing stored") << QVariant() << "System";
    QTest::newRow("dark") << QVariant("dark") << "Dark";
    QTest::newRow("light") << QVariant("light") << "Light";
    QTest::newRow("system") << QVariant("system") << "System";
    // An unknown value is treated like a missing one and falls back to System.
    QTest::newRow("hand-edited") << QVariant("purple") << "System";
}

// To a screen reader the appearances are one group of three radio buttons, named, the one in
// force checked; building the menu puts the stored one in force and writes nothing.
void TestProfileMenu::appearancesAreARadioGroup() {
    QFETCH(QVariant, stored);
    QFETCH(QString, checked);
    storeAppearance(kApp, stored);
    QWidget window;
    QToolButton* button = build(&window);
    auto* row = button->findChild<QWidget*>("appearanceRow");
    QVERIFY(row);
    QAccessibleInterface* group = QAccessible::queryAccessibleInterface(row);
    QCOMPARE(group->role(), QAccessible::Grouping);
    QCOMPARE(group->text(QAccessible::Name), "Appearance");
    QStringList names;
    QStringList checkedNames;
    for (int i = 0; i < group->childCount(); ++i) {
        QAccessibleInterface* choice = group->child(i);
        QCOMPARE(choice->role(), QAccessible::RadioButton);
        names << choice->text(QAccessible::Name);
        if (choice->state().checked)
            checkedNames << choice->text(QAccessible::Name);
    }
    QCOMPARE(names, QStringList({"Light", "Dark", "System"}));
    QCOMPARE(checkedNames, QStringList{checked});
    // System follows the desktop's palette, which is light in this test, so only the stored "dark"
    // leads to the dark appearance.
    const bool dark = checked == QLatin1String("Dark");
    QCOMPARE(Style::Theme::instance()->appearance(),
             dark ? Style::Appearance::Dark : Style::Appearance::Light);
    // The stored value must be the same after the build: "purple" is neither corrected nor
    // removed, and a missing value stays missing.
    QCOMPARE(QSettings(kSettingsOrg, kApp).value("appearance"), stored);
}

void TestProfileMenu::appearanceByKeys_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QList<int>>("keys"); // pressed once the Appearance row has the focus
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("dark");

    // With nothing stored, System is in force and is the last of Light, Dark and System. One step
    // left therefore reaches Dark, and two steps reach Light.
    QTest::newRow("left chooses Dark") << QVariant() << QList<int>{Qt::Key_Left} << "dark" << true;
    QTest::newRow("left twice chooses Light")
        << QVariant() << QList<int>{Qt::Key_Left, Qt::Key_Left} << "light" << false;
    // Light is the first option, so Left stays on it and does not wrap around to System.
    QTest::newRow("stops at the first")
        << QVariant("light") << QList<int>{Qt::Key_Left} << "light" << false;
    QTest::newRow("right from Light")
        << QVariant("light") << QList<int>{Qt::Key_Right} << "dark" << true;
    QTest::newRow("Enter keeps the choice")
        << QVariant("dark") << QList<int>{Qt::Key_Return} << "dark" << true;
}

// The arrows move between the appearances and choose as they go, as in any group of options;
// the menu stays open, every window follows, and the choice is stored.
void TestProfileMenu::appearanceByKeys() {
    QFETCH(QVariant, stored);
    QFETCH(QList<int>, keys);
    QFETCH(QString, chosen);
    QFETCH(bool, dark);
    storeAppearance(kApp, stored);

    QWidget window;
    QToolButton* button = build(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QMenu* menu = openMenu(button);
    QVERIFY(menu);
    // One more than for the Theme row: header, Profile settings, Check for updates, Theme,
    // Appearance.
    for (int i = 0; i < 5; ++i)
        press(Qt::Key_Down);
    QCOMPARE(menu->activeAction()->objectName(), "appearanceAction");
    for (const int key : keys)
        press(Qt::Key(key));

    QCOMPARE(keyboardFocus()->objectName(), "appearance_" + chosen);
    QVERIFY(menu->isVisible());
    // The condition reads as (stored or not system) ? chosen : empty. Nothing stored and then
    // "dark" chosen expects "dark"; an empty value would be expected only if System stayed in
    // force without having been written.
    QCOMPARE(QSettings(kSettingsOrg, kApp).value("appearance").toString(),
             stored.isValid() || chosen != QLatin1String("system") ? chosen : QString());
    QCOMPARE(Style::Theme::instance()->appearance(),
             dark ? Style::Appearance::Dark : Style::Appearance::Light);
    for (const char* key : {"light", "dark", "system"}) {
        auto* choice = menu->findChild<QRadioButton*>(QStringLiteral("appearance_") + key);
        QCOMPARE(choice->isChecked(), chosen == QLatin1String(key));
    }
    press(Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());
}

// Choosing Dark in one window's menu restyles that window, another one already open and one
// built later (after a restart: the choice is stored); Light takes them back.
void TestProfileMenu::choosingAnAppearanceRestylesEveryWindow() {
    server.on("GET", "/api/forms", FakeServer::Reply::json(R"({"forms":[]})"));
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A plain widget without a profile menu. It can change its colours only if the choice reaches
    // the whole application and not just the window it was made in.
    QWidget other;
    auto* otherLabel = new QLabel(QStringLiteral("Other window"), &other);
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    // Reads one pixel near the bottom right corner, where these windows show their bare
    // background. The position is worked out in the image's own pixels, so it needs no scaling.
    const auto windowColor = [](QWidget* widget) {
        const QImage shot = widget->grab().toImage();
        return QColor(shot.pixel(shot.width() - 2, shot.height() - 2));
    };
    const Style::Palette light = Style::Palette::make(Style::Appearance::Light, QColor());
    const Style::Palette dark = Style::Palette::make(Style::Appearance::Dark, QColor());
    // Makes sure that the test starts out light; otherwise the change to dark below would prove
    // nothing.
    QCOMPARE(windowColor(&other), light.color(Style::Role::Window));

    auto* button = window.findChild<QToolButton*>("accountButton");
    QMenu* menu = button->menu();
    menu->popup(window.mapToGlobal(QPoint(10, 10)));
    QTRY_VERIFY(menu->isVisible());
    QTest::mouseClick(menu->findChild<QRadioButton*>("appearance_dark"), Qt::LeftButton);
    QVERIFY(menu->isVisible());
    QCOMPARE(windowColor(&other), dark.color(Style::Role::Window));
    QCOMPARE(otherLabel->palette().color(QPalette::WindowText), dark.color(Style::Role::Text));
    QCOMPARE(windowColor(window.centralWidget()), dark.color(Style::Role::Window));
    QVERIFY(windowColor(menu).lightness() < 60); // the menu too (a shade off its surface)
    QCOMPARE(QSettings(kSettingsOrg, kSettingsApp).value("appearance").toString(), "dark");
    menu->hide();

    // As after a restart.
    Style::Theme::instance()->setChoice(Style::AppearanceChoice::System);
    // Built on kApp, which has no stored appearance, so it must leave the theme light. The main
    // window after it reads kSettingsApp, finds "dark" and puts that in force, which shows that
    // each menu follows its own settings.
    QWidget later;
    build(&later);
    QCOMPARE(Style::Theme::instance()->appearance(), Style::Appearance::Light); // kApp: none
    MainWindow laterWindow;
    QCOMPARE(Style::Theme::instance()->appearance(), Style::Appearance::Dark);
    QMenu* laterMenu = laterWindow.findChild<QToolButton*>("accountButton")->menu();
    QVERIFY(laterMenu->findChild<QRadioButton*>("appearance_dark")->isChecked());

    laterMenu->popup(laterWindow.mapToGlobal(QPoint(10, 10)));
    QTRY_VERIFY(laterMenu->isVisible());
    QTest::mouseClick(laterMenu->findChild<QRadioButton*>("appearance_light"), Qt::LeftButton);
    QCOMPARE(windowColor(&other), light.color(Style::Role::Window));
    // The first window's menu shows the choice made in the other one.
    QVERIFY(menu->findChild<QRadioButton*>("appearance_light")->isChecked());
    laterMenu->hide();
}

// Measures the menu for the short default name first and then builds one for an account with a
// very long name and email. Both menus must have the same width, with the long lines cut to fit.
void TestProfileMenu::longAccountKeepsTheMenuWidth() {
    QWidget window;
    window.show();
    QToolButton* shortButton = build(&window);
    QVERIFY(waitForAccount(&window));
    QMenu* shortMenu = openMenu(shortButton);
    QVERIFY(shortMenu);
    const int width = shortMenu->width();
    // The first menu is hidden before the second opens, so that only one popup is up at a time;
    // its window stays open.
    shortMenu->hide();

    const QString name = "Maximiliana Alexandrina Konstantinopoulou-Vanderbilt of Westchester";
    const QString email = "maximiliana.konstantinopoulou-vanderbilt@research.westchester.example";
    server.on("GET", "/api/me",
              FakeServer::Reply::json(QStringLiteral(R"({"user":{"name":"%1","email":"%2"},)"
                                                     R"("plan_label":"Enterprise"})")
                                          .arg(name, email)
                                          .toUtf8()));
    // Another sign-in: its account is asked for anew.
    ServiceConnection::reset();
    QWidget longWindow;
    longWindow.show();
    QToolButton* button = build(&longWindow);
    QVERIFY(waitForAccount(&longWindow));
    QMenu* menu = openMenu(button);
    QVERIFY(menu);
    QCOMPARE(menu->width(), width);
    // The first entry spells out std::pair so that the list's type can be deduced; the second is
    // converted to it. Each pair holds a label's object name and the full text it stands for.
    for (const auto& [line, whole] : {std::pair{"nameLabel", name}, {"emailLabel", email}}) {
        auto* label = menu->findChild<QLabel*>(line);
        QVERIFY(label->geometry().right() < menu->width());
        QCOMPARE(label->toolTip(), whole);
        // What is cut on screen must stay available in full, in the tooltip for the mouse and in
        // the accessible name for screen readers.
        QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), whole);
        // Too wide for its line, so it is cut short on screen.
        QVERIFY(label->fontMetrics().horizontalAdvance(whole) > label->width());
    }
    menu->hide();
}

void TestProfileMenu::accountButtonShowsFocus() {
    QWidget window;
    // Created before the button, so it comes first in the tab order and a single Tab leads from it
    // to the button.
    auto* before = new QLineEdit(&window);
    QToolButton* button = build(&window);
    // The window has no layout; without the move, the button would lie on top of the line edit.
    button->move(0, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    before->setFocus();
    const QImage unfocused = button->grab().toImage();
    // The button takes the focus by Tab but not by a mouse click.
    QCOMPARE(button->focusPolicy(), Qt::TabFocus);

    press(Qt::Key_Tab);
    QVERIFY(button->hasFocus());
    const QImage focused = button->grab().toImage();
    // A white ring just inside the edge, where the unfocused button shows its accent.
    const QPoint onRing(focused.width() / 2, int(1.5 * focused.devicePixelRatio()));
    QVERIFY(QColor(focused.pixel(onRing)).lightness() > 200);
    QVERIFY(QColor(unfocused.pixel(onRing)).lightness() < 200);
    // The centre has to look the same with and without focus, so the ring is an addition at the
    // edge and not a new colour for the whole button.
    QCOMPARE(QColor(focused.pixel(focused.rect().center())),
             QColor(unfocused.pixel(unfocused.rect().center())));
}

void TestProfileMenu::browserThatCannotStartGivesTheLink() {
    // No browser registered: on this platform nothing can be opened.
    QWidget window;
    QToolButton* button = build(&window);
    QVERIFY(waitForAccount(&window));
    // Emptied first, so that the link found there at the end can only have come from the copy
    // button.
    QGuiApplication::clipboard()->clear();
    QString told;
    // Scheduled before the action is triggered, because trigger() does not return while the
    // message box is open; this then runs inside the box's own event loop. Capturing by reference
    // works because the function is still waiting in trigger() at that time.
    QTimer::singleShot(0, &window, [&] {
        QVERIFY(QTest::qWaitFor([] { return QApplication::activeModalWidget(); }));
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        told = box->text();
        QCOMPARE(box->parentWidget(), &window);
        QVERIFY(box->textInteractionFlags() & Qt::TextSelectableByKeyboard);
        // Has to close the box as well as copy the link, since trigger() below returns only once
        // the box is gone.
        box->findChild<QPushButton*>("copyLinkButton")->click();
    });
    button->menu()->findChild<QAction*>("profileSettingsAction")->trigger();
    QVERIFY(told.startsWith("Couldn't open a web browser."));
    QVERIFY(told.endsWith("\n\nhttps://account.tovrane.example/"));
    QCOMPARE(QGuiApplication::clipboard()->text(), "https://account.tovrane.example/");
}

// Supplies main() with an application object and runs the private slots. The moc include after it
// is needed because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestProfileMenu)
#include "tst_profilemenu.moc"
