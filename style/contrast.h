#pragma once

#include <QColor>

// The contrast regular text needs to read clearly, and the smaller one bold text and the parts of a
// control (a focus ring, a bar) need.
inline constexpr double kRegularTextContrast = 4.5;
inline constexpr double kBoldTextContrast = 3.0;

// Contrast between two colours as the ratio of their relative luminances (1 = the same, 21 =
// black on white).
double contrastRatio(const QColor& a, const QColor& b);

// color itself when it reaches minimumContrast on background; otherwise color moved towards the
// background's opposite (black or white) just far enough.
QColor readableOn(const QColor& color, const QColor& background, double minimumContrast);
