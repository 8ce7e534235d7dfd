#pragma once

#include <QObject>

class QWidget;

// Holds back the user's input to a widget and everything inside it (keys, clicks, the wheel,
// drops, context menus, shortcuts owned there) while held, and veils it so that it looks held.
// Unlike disabling the widget, this costs the same however many controls it holds: one filter on
// the application, installed only while held, and one veil widget.
class InputHold : public QObject {
    Q_OBJECT
public:
    // The hold belongs to target.
    explicit InputHold(QWidget* target);

    void hold(bool on);
    bool isHeld() const { return held; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* target;
    QWidget* veil;
    bool held = false;
};
