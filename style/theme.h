#pragma once

#include "style/palette.h"

#include <QColor>
#include <QObject>
#include <QPalette>

namespace Style {

// The appearance the user chose in the profile menu.
enum class AppearanceChoice { Light, Dark, System };

// The look in force for the whole application: the appearance chosen (or the desktop's), the
// accent, and from them the palette. It is applied to the application, so every window follows a
// change at once: the application's style (appstyle.h) and Qt palette, the looks of looks.h
// applied again, and changed() for what paints colours of its own (the chart, the account
// button).
//
// "System" follows the desktop's palette: dark when its window is darker than its text. The
// desktop's palette is what the application had before the theme first applied itself, and what
// anyone else (the platform on a theme change, a test) sets afterwards.
class Theme : public QObject {
    Q_OBJECT
public:
    // The one theme; made and applied on first use (a QApplication must exist).
    static Theme* instance();

    AppearanceChoice choice() const { return chosen; }
    void setChoice(AppearanceChoice choice);
    QColor accent() const { return accentColor; }
    // An invalid colour stands for the default accent.
    void setAccent(const QColor& accent);

    // The appearance in force, and its palette.
    Appearance appearance() const { return current.appearance(); }
    const Palette& palette() const { return current; }
    // The colour of role in force, for painting.
    static QColor color(Role role) { return instance()->current.color(role); }

    // Whether the desktop's palette is a dark one.
    bool desktopIsDark() const;
    // The desktop's icons are drawn for its palette: the windows use them while the appearance
    // in force is the desktop's own.
    bool matchesDesktop() const;

    // The accent while none is chosen (the first of the profile menu's accents).
    static constexpr const char* kDefaultAccent = "#2F6FED";

signals:
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Theme();
    void apply();
    void readDesktop();

    AppearanceChoice chosen = AppearanceChoice::System;
    QColor accentColor;
    QPalette desktop;
    Palette current;
    bool applying = false;
    bool desktopCheckDue = false;
};

} // namespace Style
