/*
 * Shows tooltips without reading markup in them, and lays out item texts in their own direction.
 * The delegate fetches an item's tooltip text from the model and passes it to the same function
 * other widgets can call.
 */
#include "responses/plaintooltip.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QStyle>
#include <QTextDocument>
#include <QToolTip>

void showPlainToolTip(QHelpEvent* event, QWidget* over, const QString& text) {
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(event->globalPos(), Qt::convertFromPlainText(text), over);
}

bool PlainToolTipDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                     const QStyleOptionViewItem& option, const QModelIndex& index) {
    // Other help events, and places without an item, keep the base class's handling.
    if (event->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    // An item without tooltip text gives an empty string, which hides a tooltip still open from
    // its neighbour.
    showPlainToolTip(event, view, index.data(Qt::ToolTipRole).toString());
    return true;
}

void PlainToolTipDelegate::initStyleOption(QStyleOptionViewItem* option,
                                           const QModelIndex& index) const {
    // Goes first, since it fills in the text and alignment used below.
    QStyledItemDelegate::initStyleOption(option, index);
    const Qt::LayoutDirection view = option->direction;
    const Qt::LayoutDirection text =
        option->text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    if (text == view || option->text.isEmpty())
        return;
    // The place the view's direction gives, kept while the text takes its own direction.
    const Qt::Alignment place =
        QStyle::visualAlignment(view, option->displayAlignment) & Qt::AlignHorizontal_Mask;
    // AlignAbsolute stops Qt from mirroring the side again: English text aligned left in a
    // right-to-left view resolves to right, and stays there once its direction becomes left to
    // right. The vertical alignment is kept.
    option->displayAlignment =
        (option->displayAlignment & ~Qt::AlignHorizontal_Mask) | place | Qt::AlignAbsolute;
    option->direction = text;
}
