#include "responses/elidingheader.h"

#include "responses/plaintooltip.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyleOptionHeader>

#include <algorithm>

ElidingHeader::ElidingHeader(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent) {}

QString ElidingHeader::fitted(const QString& text, int width, bool sorted) const {
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    // The sorted section's arrow takes room from its text, as the style lays it out.
    if (sorted)
        width -= height() / 2 + 2 * margin;
    // At its end in the reading direction of the text itself.
    return fontMetrics().elidedText(text, Qt::ElideRight, std::max(0, width - 2 * margin));
}

bool ElidingHeader::sortedBy(int logicalIndex) const {
    return isSortIndicatorShown() && sortIndicatorSection() == logicalIndex;
}

QString ElidingHeader::shownText(int logicalIndex) const {
    return fitted(model()->headerData(logicalIndex, orientation()).toString(),
                  sectionSize(logicalIndex), sortedBy(logicalIndex));
}

void ElidingHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    if (!rect.isValid())
        return;
    QStyleOptionHeader option;
    initStyleOptionForIndex(&option, logicalIndex);
    option.rect = rect;
    // Section, label and sort arrow drawn one by one: drawn as one control, a sorted section
    // loses its text in some styles.
    painter->save();
    style()->drawControl(QStyle::CE_HeaderSection, &option, painter, this);
    QStyleOptionHeader label = option;
    label.sortIndicator = QStyleOptionHeader::None;
    label.rect = style()->subElementRect(QStyle::SE_HeaderLabel, &label, this);
    label.text = fitted(option.text, rect.width(), sortedBy(logicalIndex));
    style()->drawControl(QStyle::CE_HeaderLabel, &label, painter, this);
    if (sortedBy(logicalIndex)) {
        // An arrow at the section's end, up while sorted ascending.
        QStyleOption arrow;
        arrow.initFrom(this);
        const int side = rect.height() / 2;
        const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
        const int x = layoutDirection() == Qt::RightToLeft ? rect.left() + margin
                                                           : rect.right() - margin - side;
        arrow.rect = QRect(x, rect.top() + (rect.height() - side) / 2, side, side);
        style()->drawPrimitive(sortIndicatorOrder() == Qt::AscendingOrder
                                   ? QStyle::PE_IndicatorArrowUp
                                   : QStyle::PE_IndicatorArrowDown,
                               &arrow, painter, this);
    }
    painter->restore();
}

bool ElidingHeader::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip || !model())
        return QHeaderView::viewportEvent(event);
    auto* help = static_cast<QHelpEvent*>(event);
    const int section = logicalIndexAt(help->pos());
    showPlainToolTip(help, this,
                     section < 0
                         ? QString()
                         : model()->headerData(section, orientation(), Qt::ToolTipRole).toString());
    return true;
}
