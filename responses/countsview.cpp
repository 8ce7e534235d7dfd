#include "responses/countsview.h"

#include "responses/countsmodel.h"
#include "responses/plaintooltip.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyleOptionProgressBar>
#include <QStyledItemDelegate>
#include <QTableView>

namespace {

constexpr int kBarHeight = 18;
constexpr int kRowHeight = 22;
constexpr int kRowsInView = 12;
constexpr int kRowsMeasured = 100;
// Between a text and its bar.
constexpr int kLabelGap = 12;

// Room for the widest count text beside a bar, "99999 · 100%".
int shareTextWidth(const QFontMetrics& metrics) {
    return metrics.horizontalAdvance(QStringLiteral("99999 · 100%")) + kLabelGap;
}

// Draws a count as the progress bar of the style, filled to its share (of what its text says it
// is a share of), with the count and share beside it: a bar as long as its text claims.
class CountBarDelegate : public PlainToolTipDelegate {
public:
    using PlainToolTipDelegate::PlainToolTipDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        if (option.state & QStyle::State_HasFocus) {
            // The row the keyboard is on: Enter filters by it.
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(option);
            focus.rect = option.rect.adjusted(0, 0, -1, -1);
            QStyle* style = option.widget ? option.widget->style() : QApplication::style();
            style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, option.widget);
        }
        const QRect cell = option.rect;
        const int textWidth = shareTextWidth(option.fontMetrics);
        const int barWidth = std::max(0, cell.width() - textWidth);
        const bool rightToLeft = option.direction == Qt::RightToLeft;
        QStyleOptionProgressBar bar;
        bar.initFrom(option.widget);
        // Styles draw a bar's fill as if the bar stood at the origin, as a widget's does.
        bar.rect = QRect(0, 0, barWidth, kBarHeight);
        const int of = index.data(CountsModel::OfRole).toInt();
        bar.minimum = 0;
        bar.maximum = std::max(1, of);
        bar.progress = std::min(index.data().toInt(), bar.maximum);
        bar.textVisible = false;
        bar.state |= QStyle::State_Horizontal;
        // Drawn at the origin, a right-to-left bar would mirror out of its own cell: it is drawn
        // left to right and filled from the right instead.
        bar.invertedAppearance = rightToLeft;
        bar.direction = Qt::LeftToRight;
        QStyle* style = option.widget ? option.widget->style() : QApplication::style();
        const int top = cell.top() + (cell.height() - kBarHeight) / 2;
        const int barLeft = rightToLeft ? cell.right() + 1 - barWidth : cell.left();
        painter->save();
        painter->translate(barLeft, top);
        style->drawControl(QStyle::CE_ProgressBar, &bar, painter, option.widget);
        painter->restore();
        const QRect text = rightToLeft ? QRect(cell.left(), top, textWidth - kLabelGap, kBarHeight)
                                       : QRect(cell.left() + barWidth + kLabelGap, top,
                                               textWidth - kLabelGap, kBarHeight);
        painter->save();
        painter->setPen(option.palette.color(QPalette::Text));
        painter->drawText(text, Qt::AlignVCenter | (rightToLeft ? Qt::AlignRight : Qt::AlignLeft),
                          index.data(CountsModel::ShareTextRole).toString());
        painter->restore();
    }
};

} // namespace

QTableView* createCountsView(const QuestionSummary& summary, QWidget* parent) {
    return createCountsView(new CountsModel(summary), parent);
}

QTableView* createCountsView(CountsModel* model, QWidget* parent) {
    auto* view = new QTableView(parent);
    view->setObjectName(QStringLiteral("countsView"));
    view->setAccessibleName(QTableView::tr("Answer counts"));
    model->setParent(view);
    view->setModel(model);
    view->setItemDelegate(new PlainToolTipDelegate(view));
    view->setItemDelegateForColumn(1, new CountBarDelegate(view));
    view->setShowGrid(false);
    view->setFrameShape(QFrame::NoFrame);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab reaches the counts: arrows pick a row, Enter filters by it.
    view->setFocusPolicy(Qt::StrongFocus);
    view->setTabKeyNavigation(false);
    view->setWordWrap(false);
    view->setTextElideMode(Qt::ElideRight);
    view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setDefaultSectionSize(kRowHeight);
    view->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    // Sized to the texts in view and a hundred more, not a thousand: a question with a distinct
    // answer per response would measure a thousand texts each time the window opens.
    view->horizontalHeader()->setResizeContentsPrecision(kRowsMeasured);
    view->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Texts and cells have the dialog's background, like labels.
    view->viewport()->setAutoFillBackground(false);
    view->setAttribute(Qt::WA_NoSystemBackground);
    const int rows = std::min(view->model()->rowCount(), kRowsInView);
    view->setFixedHeight(rows * kRowHeight + 2 * view->frameWidth());
    return view;
}

void alignCountsViews(const QList<QTableView*>& views, int maxWidth) {
    int widest = 0;
    for (QTableView* view : views) {
        const QAbstractItemModel* model = view->model();
        const QFontMetrics metrics(view->font());
        const int rows = std::min(model->rowCount(), kRowsMeasured);
        for (int row = 0; row < rows; ++row)
            widest =
                std::max(widest, metrics.horizontalAdvance(model->index(row, 0).data().toString()));
    }
    // The item's own text margins come on top of the text.
    const int width = std::min(widest, maxWidth) + kLabelGap + 8;
    for (QTableView* view : views) {
        view->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
        view->setColumnWidth(0, width);
    }
}
