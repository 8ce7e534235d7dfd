#pragma once

#include <QString>

class QLabel;
class QToolButton;
class QWidget;

// The accent colour: its style sheets, where it is kept, and the "Theme" block of swatches.
namespace AccentTheme {

// The accent stored for settingsApp, exactly as stored (empty when none).
QString stored(const QString& settingsApp);

QString applicationStyleSheet(const QString& accent);
QString buttonStyleSheet(const QString& accent);
QString planStyleSheet(const QString& accent);
QString swatchStyleSheet(const QString& color);

// The "Theme" caption above one swatch per accent, the swatch of accent (the one in force)
// checked. A click, Space, Enter or an arrow key restyles the application, the account button
// and the plan line and stores the colour; window is the context of those connections.
QWidget* buildThemeBlock(QWidget* window, const QString& settingsApp, const QString& accent,
                         QToolButton* button, QLabel* planLabel);

} // namespace AccentTheme
