#include "style/metrics.h"

#include <cmath>

namespace Style {

qreal pointSize(Type type, const QFont& body) {
    const qreal base = body.pointSizeF() > 0 ? body.pointSizeF() : 10.0;
    qreal factor = 1.0;
    switch (type) {
    case Type::Title:
        factor = 1.6;
        break;
    case Type::Section:
        factor = 1.2;
        break;
    case Type::Body:
        break;
    case Type::Secondary:
        factor = 0.9;
        break;
    }
    // Half points, so that the sizes stay the same from one run to the next.
    return std::round(base * factor * 2) / 2;
}

QFont font(Type type, const QFont& body) {
    QFont sized = body;
    sized.setPointSizeF(pointSize(type, body));
    if (type == Type::Title || type == Type::Section)
        sized.setWeight(QFont::DemiBold);
    return sized;
}

} // namespace Style
