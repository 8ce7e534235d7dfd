/*
 * Moves a colour step by step towards black or white until its contrast ratio, computed from
 * relative luminances, is high enough on a given background.
 */
#include "style/contrast.h"

#include <algorithm>
#include <cmath>

namespace {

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
    // Near 0.18 both ends contrast equally: black gives 0.23 / 0.05 = 4.6, white 1.05 / 0.23 =
    // 4.57. So far is the end with more room.
    const QColor far = luminance(background) > 0.18 ? QColor(Qt::black) : QColor(Qt::white);
    // Rounded to whole channels as a style sheet writes it, so the colour shown is the one that
    // was judged.
    for (int step = 0; step <= 40; ++step) {
        // Step 0 is the colour itself, so one that is already readable keeps its hue.
        const QColor candidate = QColor(mix(color, far, step / 40.0).name());
        if (contrastRatio(candidate, background) >= minimumContrast)
            return candidate;
    }
    // Reached when even far falls short, as with a minimum of 7 on that background.
    return far;
}
