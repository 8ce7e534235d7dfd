#pragma once

#include <QCursor>
#include <QGuiApplication>

// Shows the ordinary cursor while a held call waits for the user.
class PlainCursor {
public:
    explicit PlainCursor(bool held) : held(held) {
        if (held)
            QGuiApplication::restoreOverrideCursor();
    }
    ~PlainCursor() {
        if (held)
            QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
    }
    PlainCursor(const PlainCursor&) = delete;
    PlainCursor& operator=(const PlainCursor&) = delete;

private:
    bool held;
};
