/*
 * Passes wheel turns over an unfocused control to the viewport of the nearest enclosing scroll
 * area.
 */
#include "workspace/wheelguard.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QWheelEvent>
#include <QWidget>

void WheelGuard::guard(QWidget* control) {
    control->setFocusPolicy(Qt::StrongFocus);
    control->installEventFilter(this);
}

bool WheelGuard::eventFilter(QObject* watched, QEvent* event) {
    auto* control = qobject_cast<QWidget*>(watched);
    if (event->type() != QEvent::Wheel || !control || control->hasFocus())
        return false;
    // The search starts at the parent, so a control that is itself a scroll area is not picked.
    QWidget* parent = control->parentWidget();
    while (parent && !qobject_cast<QAbstractScrollArea*>(parent))
        parent = parent->parentWidget();
    if (auto* area = qobject_cast<QAbstractScrollArea*>(parent)) {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        QWidget* viewport = area->viewport();
        // The local position must be in the viewport's coordinates, not the control's.
        QWheelEvent forwarded(viewport->mapFromGlobal(wheel->globalPosition()),
                              wheel->globalPosition(), wheel->pixelDelta(), wheel->angleDelta(),
                              wheel->buttons(), wheel->modifiers(), wheel->phase(),
                              wheel->inverted(), wheel->source());
        QCoreApplication::sendEvent(viewport, &forwarded);
    }
    // Swallowed even when no scroll area was found, so the value still can't change.
    return true;
}
