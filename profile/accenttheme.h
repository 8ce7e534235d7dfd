#pragma once

#include <QString>

class QLabel;
class QToolButton;
class QWidget;

// The accent colour: where it is kept, its style sheets, and the "Theme" block of swatches. The
// accent in force is the application theme's (style/theme.h): it colours the selection, focus
// rings, links, the chart and the count bars, and here the account button and the plan line.
namespace AccentTheme {

// The accent stored for settingsApp, exactly as stored (empty when none).
QString stored(const QString& settingsApp);
// Puts the accent stored for settingsApp (or the default) in force.
void applyStored(const QString& settingsApp);
// The accent in force, as it was stored or chosen ("#0F8F8F", or a name edited in by hand).
QString inForce();

QString buttonStyleSheet(const QString& accent);
QString planStyleSheet(const QString& accent);
QString swatchStyleSheet(const QString& color);

// Styles the account button and the plan line in the accent in force, and again whenever the
// accent or the appearance changes.
void follow(QToolButton* button, QLabel* planLabel);

// The "Theme" caption above one swatch per accent, the swatch of the accent in force checked. A
// click, Space, Enter or an arrow key puts the colour in force and stores it; window is the
// context of those connections.
QWidget* buildThemeBlock(QWidget* window, const QString& settingsApp);

} // namespace AccentTheme
