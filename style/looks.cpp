#include "style/looks.h"

#include "style/theme.h"

#include <QAbstractButton>
#include <QLabel>
#include <QStyle>
#include <QVariant>

namespace Style {

namespace {

// The application's style sheet picks looks by these properties. A widget already polished takes
// a changed property only when polished again.
void setLook(QWidget* widget, const char* property, const char* value) {
    // The looks come from the theme's style sheet: it is in force before the first one is used.
    Theme::instance();
    const QVariant wanted(QString::fromLatin1(value));
    if (widget->property(property) == wanted)
        return;
    widget->setProperty(property, wanted);
    if (widget->testAttribute(Qt::WA_WState_Polished)) {
        widget->style()->unpolish(widget);
        widget->style()->polish(widget);
        widget->update();
    }
}

} // namespace

void setKind(QAbstractButton* button, ButtonKind kind) {
    const char* value = "secondary";
    switch (kind) {
    case ButtonKind::Primary:
        value = "primary";
        break;
    case ButtonKind::Secondary:
        break;
    case ButtonKind::Destructive:
        value = "destructive";
        break;
    case ButtonKind::Quiet:
        value = "quiet";
        break;
    }
    setLook(button, "kind", value);
}

void setTextRole(QWidget* widget, TextRole role) {
    const char* value = "secondary";
    switch (role) {
    case TextRole::Title:
        value = "title";
        break;
    case TextRole::Section:
        value = "section";
        break;
    case TextRole::Body:
        value = "body";
        break;
    case TextRole::Secondary:
        break;
    case TextRole::Danger:
        value = "danger";
        break;
    case TextRole::Link:
        value = "link";
        break;
    }
    setLook(widget, "textRole", value);
}

void setPill(QLabel* label, Pill pill) {
    setLook(label, "pill",
            pill == Pill::Live      ? "live"
            : pill == Pill::Offline ? "offline"
                                    : "draft");
}

void setSeparator(QWidget* rule) {
    setLook(rule, "separator", "yes");
}

} // namespace Style
