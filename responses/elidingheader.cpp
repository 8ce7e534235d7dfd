#include "responses/elidingheader.h"

#include "responses/plaintooltip.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyleOptionHeader>

ElidingHeader::ElidingHeader(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent) {}

QString ElidingHeader::fitted(const QString& text, int width) const {
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    return fontMetrics().elidedText(text, Qt::ElideRight, width - 2 * margin);
}

QString ElidingHeader::shownText(int logicalIndex) const {
    return fitted(model()->headerData(logicalIndex, orientation()).toString(),
                  sectionSize(logicalIndex));
}

void ElidingHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    if (!rect.isValid())
        return;
    QStyleOptionHeader option;
    initStyleOptionForIndex(&option, logicalIndex);
    option.rect = rect;
    option.text = fitted(option.text, rect.width());
    painter->save();
    style()->drawControl(QStyle::CE_Header, &option, painter, this);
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
