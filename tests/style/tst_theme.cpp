// The visual system: every text keeps its contrast in both appearances and with any accent, the
// appearance and the accent reach every window at once, "System" follows the desktop, and the
// bundled icons draw in the palette's colours.
#include "style/contrast.h"
#include "style/icons.h"
#include "style/looks.h"
#include "style/metrics.h"
#include "style/palette.h"
#include "style/theme.h"

#include <QApplication>
#include <QDialog>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QVBoxLayout>

using Style::Appearance;
using Style::AppearanceChoice;
using Style::Palette;
using Style::Role;
using Style::Theme;

namespace {

// The accents of the profile menu, and some a settings file edited by hand could hold.
const QStringList kAccents = {"#2F6FED", "#107C41", "#C4581C", "#C62F22", "#6D3BD1", "#0F8F8F",
                              "#334155", "#FFFF00", "#FFFFFF", "#000000", "crimson", "#7F7F7F"};

// A dark desktop, as a platform in dark mode hands its palette to the application.
QPalette darkDesktop() {
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Base, QColor(0x2A, 0x2A, 0x2A));
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    palette.setColor(QPalette::ButtonText, Qt::white);
    return palette;
}

// The most common colour of image inside area: what the area is filled with.
QColor mostCommon(const QImage& image, const QRect& area) {
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb best = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most)
            most = it.value(), best = it.key();
    return QColor(best);
}

bool near(const QColor& a, const QColor& b, int steps = 8) {
    return std::abs(a.red() - b.red()) <= steps && std::abs(a.green() - b.green()) <= steps &&
           std::abs(a.blue() - b.blue()) <= steps;
}

// Whether image holds a pixel within a few steps of color.
bool holdsNear(const QImage& image, const QColor& color) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() > 200 && std::abs(pixel.red() - color.red()) <= 8 &&
                std::abs(pixel.green() - color.green()) <= 8 &&
                std::abs(pixel.blue() - color.blue()) <= 8)
                return true;
        }
    return false;
}

} // namespace

class TestTheme : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void everyTextReadsOnItsBackground_data();
    void everyTextReadsOnItsBackground();
    void accentIsAdjustedNotReplaced();
    void typeSizesStepDown();
    void appearanceReachesEveryWindowLive_data();
    void appearanceReachesEveryWindowLive();
    void systemFollowsTheDesktop();
    void accentRecoloursTheSelection();
    void bundledIconsDrawInThePalette();
    void kindsAreRestyledWhenChanged();
};

void TestTheme::init() {
    Theme* theme = Theme::instance();
    theme->setChoice(AppearanceChoice::Light);
    theme->setAccent(QColor());
}

void TestTheme::cleanup() {
    QApplication::setPalette(QApplication::style()->standardPalette());
    Theme::instance()->setChoice(AppearanceChoice::System);
    Theme::instance()->setAccent(QColor());
}

void TestTheme::everyTextReadsOnItsBackground_data() {
    QTest::addColumn<int>("appearance");
    QTest::addColumn<QString>("accent");
    for (const Appearance appearance : {Appearance::Light, Appearance::Dark})
        for (const QString& accent : kAccents)
            QTest::addRow("%s, %s", appearance == Appearance::Dark ? "dark" : "light",
                          qPrintable(accent))
                << int(appearance) << accent;
}

// Each text role against each background it is drawn on: body, secondary, danger, the link,
// chart labels, the pills, text on the brand and on the highlight (4.5:1), and the highlight and
// the focus ring against the window (3:1).
void TestTheme::everyTextReadsOnItsBackground() {
    QFETCH(int, appearance);
    QFETCH(QString, accent);
    const Palette palette = Palette::make(Appearance(appearance), QColor(accent));
    QVERIFY(!Palette::pairings().isEmpty());
    QStringList failures;
    for (const Style::Pairing& pair : Palette::pairings()) {
        const double ratio =
            contrastRatio(palette.color(pair.text), palette.color(pair.background));
        if (ratio < pair.minimum)
            failures << QStringLiteral("%1 %2 on %3 %4: %5 < %6")
                            .arg(QLatin1String(Palette::roleName(pair.text)),
                                 palette.name(pair.text),
                                 QLatin1String(Palette::roleName(pair.background)),
                                 palette.name(pair.background))
                            .arg(ratio, 0, 'f', 2)
                            .arg(pair.minimum);
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1String("; "))));
    // The pairs cover every text role the windows draw.
    QList<Role> texts;
    for (const Style::Pairing& pair : Palette::pairings())
        texts << pair.text;
    for (const Role role : {Role::Text, Role::SecondaryText, Role::Danger, Role::Link,
                            Role::ChartLabel, Role::OnBrand, Role::OnHighlight, Role::OnDraftPill,
                            Role::OnLivePill, Role::OnOfflinePill, Role::OnToolTip})
        QVERIFY2(texts.contains(role), Palette::roleName(role));
}

// An accent that already reads stays as it is; one that doesn't moves only as far as it must.
void TestTheme::accentIsAdjustedNotReplaced() {
    const QColor teal("#0F8F8F");
    const Palette light = Palette::make(Appearance::Light, teal);
    // Dark enough for white text: a shade of teal, not another hue.
    QVERIFY(contrastRatio(light.color(Role::Highlight), Qt::white) >= 4.5);
    QCOMPARE(light.color(Role::Highlight).hue(), teal.hue());
    const QColor blue("#2F6FED");
    QCOMPARE(Palette::make(Appearance::Light, blue).color(Role::Highlight), blue);
    const Palette dark = Palette::make(Appearance::Dark, teal);
    QVERIFY(dark.color(Role::Highlight).lightness() > teal.lightness());
    // The brand stays the brand in both.
    QCOMPARE(light.color(Role::Brand), dark.color(Role::Brand));
}

void TestTheme::typeSizesStepDown() {
    QFont body;
    body.setPointSizeF(10);
    using Style::Type;
    QVERIFY(Style::pointSize(Type::Title, body) > Style::pointSize(Type::Section, body));
    QVERIFY(Style::pointSize(Type::Section, body) > Style::pointSize(Type::Body, body));
    QCOMPARE(Style::pointSize(Type::Body, body), 10.0);
    QVERIFY(Style::pointSize(Type::Secondary, body) < 10.0);
    body.setPointSizeF(14); // a larger desktop font makes every size larger
    QVERIFY(Style::pointSize(Type::Secondary, body) > 10.0);
}

void TestTheme::appearanceReachesEveryWindowLive_data() {
    QTest::addColumn<bool>("toDark");
    QTest::newRow("light to dark") << true;
    QTest::newRow("dark to light") << false;
}

// Two windows already shown (one a dialog) follow a change of appearance at once: their
// background, their text, a secondary label and a destructive button.
void TestTheme::appearanceReachesEveryWindowLive() {
    QFETCH(bool, toDark);
    Theme::instance()->setChoice(toDark ? AppearanceChoice::Light : AppearanceChoice::Dark);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* body = new QLabel(QStringLiteral("Body"), &window);
    auto* quiet = new QLabel(QStringLiteral("Secondary"), &window);
    Style::setTextRole(quiet, Style::TextRole::Secondary);
    auto* remove = new QPushButton(QStringLiteral("Delete"), &window);
    Style::setKind(remove, Style::ButtonKind::Destructive);
    layout->addWidget(body);
    layout->addWidget(quiet);
    layout->addWidget(remove);
    QDialog dialog;
    auto* dialogLabel = new QLabel(QStringLiteral("In a dialog"), &dialog);
    window.show();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    Theme::instance()->setChoice(toDark ? AppearanceChoice::Dark : AppearanceChoice::Light);
    const Palette& now = Theme::instance()->palette();
    QCOMPARE(now.appearance(), toDark ? Appearance::Dark : Appearance::Light);
    const auto foreground = [](QWidget* widget) {
        widget->ensurePolished();
        return widget->palette().color(widget->foregroundRole());
    };
    QCOMPARE(foreground(body), now.color(Role::Text));
    QCOMPARE(foreground(dialogLabel), now.color(Role::Text));
    QCOMPARE(foreground(quiet), now.color(Role::SecondaryText));
    QCOMPARE(foreground(remove), now.color(Role::Danger));
    const QImage windowShot = window.grab().toImage();
    QCOMPARE(mostCommon(windowShot, windowShot.rect()), now.color(Role::Window));
    const QImage dialogShot = dialog.grab().toImage();
    QCOMPARE(mostCommon(dialogShot, dialogShot.rect()), now.color(Role::Window));
    QVERIFY(holdsNear(remove->grab().toImage(), now.color(Role::Danger)));
}

// "System" is dark on a dark desktop and light on a light one, also when the desktop changes
// while the windows are open; a choice of the user's own stays whatever the desktop does.
void TestTheme::systemFollowsTheDesktop() {
    Theme* theme = Theme::instance();
    theme->setChoice(AppearanceChoice::System);
    QCOMPARE(theme->appearance(), Appearance::Light);
    QApplication::setPalette(darkDesktop());
    QVERIFY(theme->desktopIsDark());
    QCOMPARE(theme->appearance(), Appearance::Dark);
    // What the widgets draw with is the theme's dark palette, not the desktop's.
    QCOMPARE(QApplication::palette().color(QPalette::Window), theme->palette().color(Role::Window));
    theme->setChoice(AppearanceChoice::Light);
    QCOMPARE(theme->appearance(), Appearance::Light);
    QVERIFY(!theme->matchesDesktop());
    QApplication::setPalette(QApplication::style()->standardPalette());
    QCOMPARE(theme->appearance(), Appearance::Light);
    QVERIFY(theme->matchesDesktop());
    theme->setChoice(AppearanceChoice::System);
    QCOMPARE(theme->appearance(), Appearance::Light);
}

// A chosen accent fills the selection of a list already on screen.
void TestTheme::accentRecoloursTheSelection() {
    QListWidget list;
    list.addItems({QStringLiteral("One"), QStringLiteral("Two")});
    list.setCurrentRow(0);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    const QRect row = list.visualItemRect(list.item(0));
    const auto selection = [&] {
        const QImage shot = list.viewport()->grab().toImage();
        return mostCommon(shot, row.adjusted(2, 2, -2, -2));
    };
    // (The style may shade the fill a little.)
    QVERIFY(near(selection(), Theme::instance()->palette().color(Role::Highlight)));
    Theme::instance()->setAccent(QColor("#0F8F8F"));
    const QColor teal = Palette::make(Appearance::Light, QColor("#0F8F8F")).color(Role::Highlight);
    QCOMPARE(QApplication::palette().color(QPalette::Highlight), teal);
    QVERIFY(near(selection(), teal));
}

// Without a desktop icon theme the bundled drawings show, in the text colour of the appearance,
// and again in the other one's once it changes.
void TestTheme::bundledIconsDrawInThePalette() {
    for (int which = 0; which <= int(Style::Icon::Rating); ++which) {
        QVERIFY2(QFile::exists(Style::bundledPath(Style::Icon(which))),
                 qPrintable(Style::bundledPath(Style::Icon(which))));
    }
    const QIcon add = Style::icon(Style::Icon::Add);
    QVERIFY(!add.isNull());
    const auto drawn = [&add] { return add.pixmap(QSize(32, 32), 1.0).toImage(); };
    QVERIFY(holdsNear(drawn(), Theme::color(Role::Text)));
    Theme::instance()->setChoice(AppearanceChoice::Dark);
    QVERIFY(holdsNear(drawn(), Theme::color(Role::Text)));
    QVERIFY(!holdsNear(drawn(), Palette::make(Appearance::Light, QColor()).color(Role::Text)));
    const QImage disabled = add.pixmap(QSize(32, 32), 1.0, QIcon::Disabled).toImage();
    QVERIFY(holdsNear(disabled, Theme::color(Role::DisabledText)));
}

// A button shown already takes a new kind at once.
void TestTheme::kindsAreRestyledWhenChanged() {
    QPushButton button(QStringLiteral("Save"));
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    // (The pointer may rest on it: hovered, the brand is a shade darker.)
    const auto filled = [&button] {
        const QImage shot = button.grab().toImage();
        return holdsNear(shot, Theme::color(Role::Brand)) ||
               holdsNear(shot, Theme::color(Role::BrandHover));
    };
    QVERIFY(!filled());
    Style::setKind(&button, Style::ButtonKind::Primary);
    QVERIFY(filled());
    QCOMPARE(button.height(), Style::kButtonHeight);
}

QTEST_MAIN(TestTheme)
#include "tst_theme.moc"
