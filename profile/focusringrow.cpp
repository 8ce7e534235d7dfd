/*
 * Accepts keyboard focus and paints a ring just inside its own edges while it has it.
 */
#include "profile/focusringrow.h"

#include "profile/focusring.h"

#include <QPainter>

FocusRingRow::FocusRingRow(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::TabFocus);
}

void FocusRingRow::paintEvent(QPaintEvent*) {
    if (!hasFocus())
        return;
    QPainter painter(this);
    // The inset keeps the ring's outer half from being clipped.
    drawMenuFocusRing(painter, QRectF(rect()).adjusted(3, 2, -3, -2), 4);
}
