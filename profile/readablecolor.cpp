/*
 * Finds colours that stay legible on the menu background. menuTextColor takes that background from
 * the palette, then readableOn blends the wanted colour towards black or white until contrastRatio
 * reaches the asked minimum. The palette is read at each call, so a colour obtained earlier does
 * not follow a theme change.
 */
#include "profile/readablecolor.h"

#include <QApplication>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace {

// Undoes the sRGB gamma of one channel (0 to 1), since luminance is a weighted sum of linear
// light.
double channel(double value) {
    return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& color) {
    const QColor rgb = color.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) +
           0.0722 * channel(rgb.blueF());
}

QColor mix(const QColor& from, const QColor& to, double share) {
    const QColor a = from.toRgb();
    const QColor b = to.toRgb();
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * share),
                            float(a.greenF() + (b.greenF() - a.greenF()) * share),
                            float(a.blueF() + (b.blueF() - a.blueF()) * share));
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& color, const QColor& background, double minimumContrast) {
    // Near 0.18 both ends contrast about equally: black gives 0.23 / 0.05 = 4.6, white 1.05 / 0.23
    // = 4.57.
    const QColor far = luminance(background) > 0.18 ? QColor(Qt::black) : QColor(Qt::white);
    for (int step = 0; step <= 20; ++step) {
        const QColor candidate = mix(color, far, step / 20.0);
        if (contrastRatio(candidate, background) >= minimumContrast)
            return candidate;
    }
    // Reached when even pure black or white misses the minimum, as with a minimum of 7 on a mid
    // grey.
    return far;
}

QColor menuBackground() {
    const QPalette palette = QApplication::palette("QMenu");
    // Styles draw menus on Base or Window; judging by the one nearer the text is the safe side.
    const QColor text = palette.color(QPalette::Text);
    const QColor base = palette.color(QPalette::Base);
    const QColor window = palette.color(QPalette::Window);
    return contrastRatio(text, base) < contrastRatio(text, window) ? base : window;
}

QString menuTextColor(const QColor& preferred, double minimumContrast) {
    return readableOn(preferred, menuBackground(), minimumContrast).name();
}
