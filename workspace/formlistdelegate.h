#pragma once

#include <QStyledItemDelegate>

// A row of the forms list: the title, then a quieter line with the status pill (Draft or Live,
// where the list said) and the response count ("· waiting to save" while a save waits). Rows are
// padded and separated by rules; the selected row is filled with the highlight (the chosen
// accent). Rows are as wide as the list: a long title ends in "…" instead of widening it.
class FormListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The pill's text for a row: "Live", "Draft", or empty where the list did not say.
    static QString pillText(const QModelIndex& index);
    // The quieter line's text after the pill.
    static QString detailText(const QModelIndex& index);
};
