/*
 * Keeps one accent string for the process and passes it on to the application theme as a QColor.
 * The string comes from QSettings in applyStored or from a swatch click, and both go through
 * putInForce. The theme's changed signal then has follow restyle the account button and plan line
 * from that string. applyStored must run before buildThemeBlock for a stored accent's swatch to
 * start checked, since the block reads the accent once, while it is built.
 */
#include "profile/accenttheme.h"

#include "profile/profilemenu.h"
#include "profile/readablecolor.h"
#include "profile/swatchrow.h"
#include "service/settingsstore.h"
#include "style/looks.h"
#include "style/theme.h"

#include <QLabel>
#include <QPointer>
#include <QSettings>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kAccentKey = QStringLiteral("accent");

QString& accentInForce() {
    static QString accent = QString::fromLatin1(Style::Theme::kDefaultAccent);
    return accent;
}

// An empty accent means the default: inForce() then gives kDefaultAccent, while the theme gets an
// invalid QColor. The string is set first because restyling on the theme's changed signal reads it
// back.
void putInForce(const QString& accent) {
    accentInForce() = accent.isEmpty() ? QString::fromLatin1(Style::Theme::kDefaultAccent) : accent;
    Style::Theme::instance()->setAccent(accent.isEmpty() ? QColor() : QColor(accent));
}

} // namespace

namespace AccentTheme {

QString stored(const QString& settingsApp) {
    // A missing key reads as an empty string, which putInForce turns into the default.
    return QSettings(kSettingsOrg, settingsApp).value(kAccentKey).toString();
}

void applyStored(const QString& settingsApp) {
    putInForce(stored(settingsApp));
}

QString inForce() {
    return accentInForce();
}

QString buttonStyleSheet(const QString& accent) {
    // The radius is half the fixed side, 14 of 28 px, which makes the button a circle.
    return QStringLiteral("QToolButton{background:%1;color:white;font-weight:bold;border:none;"
                          "border-radius:14px;min-width:28px;max-width:28px;min-height:28px;"
                          "max-height:28px;}QToolButton::menu-indicator{image:none;}")
        .arg(accent);
}

QString planStyleSheet(const QString& accent) {
    // A dark accent on a dark menu is lightened until the line reads as well as regular text
    // (bold text would need less, but not with room to spare once drawn); others stay as stored.
    const QColor color(accent);
    // Styles draw the menu a shade off the palette's colour: a little room to spare.
    constexpr double kMenuShade = 1.1;
    // An invalid colour has no contrast to measure, so its text goes into the sheet unchanged.
    const bool readable = !color.isValid() ||
                          contrastRatio(color, menuBackground()) >= kBoldTextContrast * kMenuShade;
    return QStringLiteral("color:%1;font-size:11px;font-weight:bold;")
        .arg(readable ? accent : menuTextColor(color, kRegularTextContrast));
}

QString swatchStyleSheet(const QString& color) {
    return QStringLiteral("QToolButton{background:%1;border:none;border-radius:10px;"
                          "min-width:20px;max-width:20px;min-height:20px;max-height:20px;}")
        .arg(color);
}

void follow(QToolButton* button, QLabel* planLabel) {
    // The label may go before the button, so it is guarded. The button needs no guard: it is the
    // connection's context, so the connection ends with it.
    const QPointer<QLabel> plan(planLabel);
    const auto restyle = [button, plan] {
        button->setStyleSheet(buttonStyleSheet(inForce()));
        if (plan)
            plan->setStyleSheet(planStyleSheet(inForce()));
    };
    // The signal reports only later changes, so the first styling is done here.
    restyle();
    QObject::connect(Style::Theme::instance(), &Style::Theme::changed, button, restyle);
}

// The block is returned without a parent, so the caller has to take ownership.
QWidget* buildThemeBlock(QWidget* window, const QString& settingsApp) {
    auto* block = new QWidget;
    block->setObjectName(QStringLiteral("themeBlock"));
    auto* blockLayout = new QVBoxLayout(block);
    blockLayout->setContentsMargins(0, 0, 0, 0);
    block->setAccessibleName(ProfileMenu::tr("Theme"));

    auto* caption = new QLabel(ProfileMenu::tr("Theme"), block);
    caption->setObjectName(QStringLiteral("themeCaption"));
    Style::setTextRole(caption, Style::TextRole::Secondary);
    caption->setContentsMargins(12, 0, 12, 0);
    blockLayout->addWidget(caption);

    auto* row = new SwatchRow(block);
    row->setObjectName(QStringLiteral("swatchRow"));
    for (const ProfileMenu::Accent& entry : ProfileMenu::kAccents) {
        const QString name = QString::fromUtf8(entry.name);
        const QString color = QString::fromUtf8(entry.color);
        auto* swatch = new SwatchButton(color, row);
        swatch->setObjectName(QStringLiteral("swatch_") + name);
        swatch->setToolTip(ProfileMenu::tr(entry.name));
        swatch->setAccessibleName(ProfileMenu::tr(entry.name));
        swatch->setCursor(Qt::PointingHandCursor);
        swatch->setStyleSheet(swatchStyleSheet(color));
        // Captured by value, since color and settingsApp are gone by the time of a click.
        QObject::connect(swatch, &QToolButton::clicked, window, [=] {
            QSettings(kSettingsOrg, settingsApp).setValue(kAccentKey, color);
            putInForce(color);
            // Focus coming back to the block then lands on the newly chosen swatch.
            block->setFocusProxy(swatch);
        });
        row->add(swatch);
    }
    row->check(inForce());
    // The menu hands the focus to the row it reaches by keyboard; here it lands on the colour in
    // force.
    block->setFocusPolicy(Qt::TabFocus);
    block->setFocusProxy(row->entry());
    blockLayout->addWidget(row);
    return block;
}

} // namespace AccentTheme
