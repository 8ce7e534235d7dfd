#include "workspace/inputhold.h"

#include <QColor>
#include <QCoreApplication>
#include <QEvent>
#include <QPalette>
#include <QWidget>

namespace {

bool isUserInput(QEvent::Type type) {
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
        return true;
    default:
        return false;
    }
}

} // namespace

InputHold::InputHold(QWidget* target) : QObject(target), target(target), veil(new QWidget(target)) {
    veil->setObjectName(QStringLiteral("inputHoldVeil"));
    veil->setAttribute(Qt::WA_TransparentForMouseEvents);
    // A wash of the window's colour over the held widgets, as they look when disabled.
    QColor wash = veil->palette().color(QPalette::Window);
    wash.setAlpha(150);
    QPalette palette = veil->palette();
    palette.setColor(QPalette::Window, wash);
    veil->setPalette(palette);
    veil->setAutoFillBackground(true);
    veil->hide();
}

void InputHold::hold(bool on) {
    if (on == held)
        return;
    held = on;
    if (on) {
        QCoreApplication::instance()->installEventFilter(this);
        veil->setGeometry(target->rect());
        veil->raise();
        veil->show();
    } else {
        QCoreApplication::instance()->removeEventFilter(this);
        veil->hide();
    }
}

bool InputHold::eventFilter(QObject* watched, QEvent* event) {
    if (watched == target) {
        // The target may grow or get new children while held: the veil still covers them.
        if (event->type() == QEvent::Resize)
            veil->setGeometry(target->rect());
        else if (event->type() == QEvent::ChildAdded)
            veil->raise();
    }
    if (!isUserInput(event->type()))
        return false;
    // Object parents, not just widget ones: a shortcut belongs to the widget it was made for.
    for (const QObject* object = watched; object; object = object->parent()) {
        if (object == target)
            return true;
    }
    return false;
}
