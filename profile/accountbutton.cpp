#include "profile/accountbutton.h"

#include <QPainter>

AccountButton::AccountButton(QWidget* parent) : QToolButton(parent) {
    // Reached by Tab like any control; a click opens the menu without taking the focus.
    setFocusPolicy(Qt::TabFocus);
}

void AccountButton::paintEvent(QPaintEvent* event) {
    QToolButton::paintEvent(event);
    if (!hasFocus())
        return;
    // A white ring at the edge of the circle: it stands out from every accent inside it and
    // from the toolbar around it.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
}
