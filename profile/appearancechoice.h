#pragma once

#include "style/theme.h"

#include <QRadioButton>
#include <QString>
#include <QWidget>

class QButtonGroup;

// The appearance (Light, Dark, or the desktop's) as the profile menu offers it and the settings
// store keeps it ("appearance": "light", "dark" or "system"; anything else is "system").
namespace AppearanceChoice {

Style::AppearanceChoice stored(const QString& settingsApp);
// Puts the stored appearance in force.
void applyStored(const QString& settingsApp);

// The "Appearance" caption above one radio button per choice, the one in force checked. A
// click, Space, Enter or an arrow key puts that appearance in force for every window and stores
// it; window is the context of those connections.
QWidget* buildBlock(QWidget* window, const QString& settingsApp);

} // namespace AppearanceChoice

// One choice of the row. Enter chooses it too (the menu would otherwise take Enter as a choice of
// its own row and close).
class AppearanceButton : public QRadioButton {
    Q_OBJECT
public:
    AppearanceButton(const QString& text, QWidget* parent) : QRadioButton(text, parent) {}

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// The row of choices: one radio group; the arrow keys move between them and choose as they go,
// Tab leaves the row. It draws the menu's focus ring around the focused choice.
class AppearanceRow : public QWidget {
    Q_OBJECT
public:
    explicit AppearanceRow(QWidget* parent);
    void add(AppearanceButton* button);
    // The choice that takes the focus when the row is reached: the checked one.
    QRadioButton* entry() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QButtonGroup* group;
};
