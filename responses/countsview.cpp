#include "responses/countsview.h"

#include "responses/countsmodel.h"
#include "responses/plaintooltip.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QStyle>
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

// Draws a count as the progress bar of the style: filled to its share of the largest count,
// with the count as its text.
class CountBarDelegate : public PlainToolTipDelegate {
public:
    using PlainToolTipDelegate::PlainToolTipDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionProgressBar bar;
        bar.initFrom(option.widget);
        // Styles draw a bar's fill as if the bar stood at the origin, as a widget's does.
        const QRect cell = option.rect;
        bar.rect = QRect(0, 0, cell.width(), kBarHeight);
        bar.minimum = 0;
        bar.maximum = index.data(CountsModel::MaximumRole).toInt();
        bar.progress = index.data().toInt();
        // The text is drawn here: styles clip it to the filled part in some directions.
        bar.textVisible = false;
        bar.state |= QStyle::State_Horizontal;
        // Drawn at the origin, a right-to-left bar would mirror out of its own cell: it is drawn
        // left to right and filled from the right instead.
        bar.invertedAppearance = option.direction == Qt::RightToLeft;
        bar.direction = Qt::LeftToRight;
        QStyle* style = option.widget ? option.widget->style() : QApplication::style();
        painter->save();
        painter->translate(cell.left(), cell.top() + (cell.height() - kBarHeight) / 2);
        style->drawControl(QStyle::CE_ProgressBar, &bar, painter, option.widget);
        painter->setPen(option.palette.color(QPalette::Text));
        painter->drawText(bar.rect, Qt::AlignCenter,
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
    view->setFocusPolicy(Qt::NoFocus);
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
