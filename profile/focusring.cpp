/*
 * Strokes a rounded outline in the palette's highlight colour, shifted as far as needed to
 * contrast with the menu background.
 */
#include "profile/focusring.h"

#include "profile/readablecolor.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>

void drawMenuFocusRing(QPainter& painter, const QRectF& area, qreal radius) {
    const QColor highlight = QApplication::palette("QMenu").color(QPalette::Highlight);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(menuTextColor(highlight, kBoldTextContrast)), 2));
    painter.setBrush(Qt::NoBrush);
    // The pen is 2 wide and centred on the outline, so 1 falls outside area.
    painter.drawRoundedRect(area, radius, radius);
    painter.restore();
}
