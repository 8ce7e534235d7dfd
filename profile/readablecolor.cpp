#include "profile/readablecolor.h"

#include <QApplication>
#include <QPalette>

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
