#pragma once

#include <QRectF>

class QPainter;

// The ring that marks the keyboard focus on the profile menu's own rows, in a colour that stands
// out from the menu's background (the menu draws no highlight for rows that are widgets).
void drawMenuFocusRing(QPainter& painter, const QRectF& area, qreal radius);
