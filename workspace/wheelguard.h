#pragma once

#include <QObject>

// Lets a value control inside a scrolled page (a type box, say) take the mouse wheel only while
// it has the keyboard focus; otherwise the wheel scrolls the page, and the value stays as it is.
// Install one guard as the event filter of each such control.
class WheelGuard : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Also keeps the control from taking the focus through the wheel.
    void guard(QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
