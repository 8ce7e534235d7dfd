/*
 * Turns one accent colour into style sheet text and keeps the choice in the settings. The sheet
 * functions are pure string builders; buildThemeBlock creates the swatches and connects each click
 * to apply, which restyles the live widgets first and then writes the colour. stored reads that
 * same key back, so a later start can pass the saved accent in again.
 */
#include "profile/accenttheme.h"

#include "profile/profilemenu.h"
#include "profile/readablecolor.h"
#include "profile/swatchrow.h"
#include "service/settingsstore.h"
#include "style/colors.h"

#include <QApplication>
#include <QLabel>
#include <QSettings>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Shared by the write in apply and the read in stored; changing the text leaves colours saved
// earlier unread.
const QString kAccentKey = QStringLiteral("accent");

// Uses button and planLabel without a null check, so both must be alive whenever a swatch can be
// clicked.
void apply(const QString& accent, QToolButton* button, QLabel* planLabel,
           const QString& settingsApp) {
    // This replaces the whole application sheet, so a rule set on qApp elsewhere is lost at the
    // next colour change unless applicationStyleSheet holds it too.
    qApp->setStyleSheet(AccentTheme::applicationStyleSheet(accent));
    button->setStyleSheet(AccentTheme::buttonStyleSheet(accent));
    planLabel->setStyleSheet(AccentTheme::planStyleSheet(accent));
    QSettings settings(kSettingsOrg, settingsApp);
    settings.setValue(kAccentKey, accent);
}

} // namespace

namespace AccentTheme {

QString stored(const QString& settingsApp) {
    return QSettings(kSettingsOrg, settingsApp).value(kAccentKey).toString();
}

QString applicationStyleSheet(const QString& accent) {
    // One arg call fills every %1: "#336699" becomes the tab's text colour, its underline and the
    // button background.
    return QStringLiteral("QTabBar::tab:selected{color:%1;border-bottom:2px solid %1;}"
                          "QPushButton#tvPrimary{background:%1;color:white;}")
        .arg(accent);
}

QString buttonStyleSheet(const QString& accent) {
    // Equal minimum and maximum fix the size at 28px, and the 14px radius is half of that, which
    // makes a circle; change them together.
    return QStringLiteral("QToolButton{background:%1;color:white;font-weight:bold;border:none;"
                          "border-radius:14px;min-width:28px;max-width:28px;min-height:28px;"
                          "max-height:28px;}QToolButton::menu-indicator{image:none;}")
        .arg(accent);
}

QString planStyleSheet(const QString& accent) {
    // A dark accent on a dark menu is lightened until the bold line reads; others stay as stored.
    const QColor color(accent);
    // An empty or unparsable accent gives an invalid colour, which skips the contrast test and
    // goes into the sheet as it is. A ratio exactly at the limit counts as readable.
    const bool readable =
        !color.isValid() || contrastRatio(color, menuBackground()) >= kBoldTextContrast;
    return QStringLiteral("color:%1;font-size:11px;font-weight:bold;")
        .arg(readable ? accent : menuTextColor(color, kBoldTextContrast));
}

QString swatchStyleSheet(const QString& color) {
    return QStringLiteral("QToolButton{background:%1;border:none;border-radius:10px;"
                          "min-width:20px;max-width:20px;min-height:20px;max-height:20px;}")
        .arg(color);
}

QWidget* buildThemeBlock(QWidget* window, const QString& settingsApp, const QString& accent,
                         QToolButton* button, QLabel* planLabel) {
    // Created without a parent: the caller has to place it in a layout or otherwise own it.
    auto* block = new QWidget;
    block->setObjectName(QStringLiteral("themeBlock"));
    auto* blockLayout = new QVBoxLayout(block);
    blockLayout->setContentsMargins(0, 0, 0, 0);
    block->setAccessibleName(ProfileMenu::tr("Theme"));

    auto* caption = new QLabel(ProfileMenu::tr("Theme"), block);
    caption->setObjectName(QStringLiteral("themeCaption"));
    caption->setStyleSheet(QStringLiteral("color:%1;font-size:10px;margin-left:12px;")
                               .arg(menuTextColor(QColor(QLatin1String(Colors::kMenuSecondaryText)),
                                                  kRegularTextContrast)));
    blockLayout->addWidget(caption);

    auto* row = new SwatchRow(block);
    row->setObjectName(QStringLiteral("swatchRow"));
    for (const ProfileMenu::Accent& entry : ProfileMenu::kAccents) {
        const QString name = QString::fromUtf8(entry.name);
        const QString color = QString::fromUtf8(entry.color);
        auto* swatch = new SwatchButton(color, row);
        // Built from the untranslated name, so the swatch can be found under the same object name
        // in any language.
        swatch->setObjectName(QStringLiteral("swatch_") + name);
        swatch->setToolTip(ProfileMenu::tr(entry.name));
        swatch->setAccessibleName(ProfileMenu::tr(entry.name));
        swatch->setCursor(Qt::PointingHandCursor);
        swatch->setStyleSheet(swatchStyleSheet(color));
        // Captures by value, because the loop's variables are gone by the time of a click.
        QObject::connect(swatch, &QToolButton::clicked, window, [=] {
            apply(color, button, planLabel, settingsApp);
            // Moves the keyboard entry point to the new colour; otherwise focus would return to
            // the one in force when the block was built.
            block->setFocusProxy(swatch);
        });
        row->add(swatch);
    }
    row->check(accent);
    // The menu hands the focus to the row it reaches by keyboard; here it lands on the colour in
    // force.
    block->setFocusPolicy(Qt::TabFocus);
    block->setFocusProxy(row->entry());
    blockLayout->addWidget(row);
    return block;
}

} // namespace AccentTheme
