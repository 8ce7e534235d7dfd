#pragma once

#include "style/contrast.h"

#include <QColor>

// The background the menus of the current palette are drawn on: of Base and Window, the one the
// palette's text stands out less from.
QColor menuBackground();

// preferred, made readable on the menu background, as "#rrggbb" for a style sheet.
QString menuTextColor(const QColor& preferred, double minimumContrast);
