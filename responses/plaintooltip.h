#pragma once

#include <QStyledItemDelegate>

class QHelpEvent;

// Shows text as a tooltip at the event's place, as plain text: titles and answers come from
// anyone who can open the fill page, and Qt would render one that looks like markup as rich text
// (an <img> in an answer would load a file of the viewer's). Hides the tooltip when text is empty.
void showPlainToolTip(QHelpEvent* event, QWidget* over, const QString& text);

// Item views whose tooltips are such texts. A text reads in its own direction, so that one cut
// short ends in "…" where it ends (English in a right-to-left view too), and stands at the view's
// leading edge.
class PlainToolTipDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
