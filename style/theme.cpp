#include "style/theme.h"

#include "style/appstyle.h"
#include "style/looks.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QPointer>
#include <QScopedValueRollback>
#include <QStyleFactory>
#include <QTimer>

namespace Style {

namespace {

bool darkPalette(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() <
           palette.color(QPalette::WindowText).lightness();
}

} // namespace

Theme* Theme::instance() {
    // Parented to the application: gone with it, made again by a later one.
    static QPointer<Theme> theme;
    if (!theme) {
        theme = new Theme;
        theme->apply();
    }
    return theme;
}

Theme::Theme() : QObject(qApp), desktop(QApplication::palette()) {
    qApp->installEventFilter(this);
}

void Theme::setChoice(AppearanceChoice choice) {
    if (choice == chosen)
        return;
    chosen = choice;
    apply();
}

void Theme::setAccent(const QColor& accent) {
    if (accent == accentColor)
        return;
    accentColor = accent;
    apply();
}

bool Theme::desktopIsDark() const {
    return darkPalette(desktop);
}

bool Theme::matchesDesktop() const {
    return (appearance() == Appearance::Dark) == desktopIsDark();
}

void Theme::apply() {
    const bool dark =
        chosen == AppearanceChoice::Dark || (chosen == AppearanceChoice::System && desktopIsDark());
    current =
        Palette::make(dark ? Appearance::Dark : Appearance::Light,
                      accentColor.isValid() ? accentColor : QColor(QLatin1String(kDefaultAccent)));
    {
        const QScopedValueRollback<bool> ours(applying, true);
        if (!qobject_cast<AppStyle*>(QApplication::style())) {
            QStyle* base = QStyleFactory::create(QApplication::style()->name());
            QApplication::setStyle(
                new AppStyle(base ? base : QStyleFactory::create(QStringLiteral("Fusion"))));
        }
        QApplication::setPalette(current.toQPalette());
        // Qt posts the change to each widget: every window shows it before this returns.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::ApplicationPaletteChange);
        const QList<QWidget*> widgets = QApplication::allWidgets();
        for (QWidget* widget : widgets)
            restyle(widget);
    }
    emit changed();
}

void Theme::readDesktop() {
    desktopCheckDue = false;
    {
        // Without a palette of the application's own, Qt hands out the platform's.
        const QScopedValueRollback<bool> ours(applying, true);
        QApplication::setPalette(QPalette());
        desktop = QApplication::palette();
    }
    apply();
}

bool Theme::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ApplicationPaletteChange:
        // Someone else set the application's palette: that is the desktop's now.
        if (!applying && watched == qApp) {
            desktop = QApplication::palette();
            apply();
        }
        break;
    case QEvent::ApplicationFontChange:
        // The type sizes follow the body font.
        if (!applying && watched == qApp)
            apply();
        break;
    case QEvent::ThemeChange:
        // Sent to every window when the desktop's theme changes: read it once.
        if (!desktopCheckDue) {
            desktopCheckDue = true;
            QTimer::singleShot(0, this, &Theme::readDesktop);
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace Style
