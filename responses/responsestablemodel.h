#pragma once

#include "responses/responsetable.h"

#include <QAbstractTableModel>
#include <QJsonArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

// One answer a response must have given to be shown: to the question in column (question q's is
// q + 1), the option or answer piece answer (for a choice question, one of its ", "-separated
// pieces; for a number or rating, the same number; otherwise the whole answer), or any non-empty
// answer when answer is empty.
struct AnswerFilter {
    int column = 1;
    QString answer;

    bool operator==(const AnswerFilter& other) const {
        return column == other.column && answer == other.answer;
    }
};

// The individual responses as a read-only table: one row per response in service order, the
// column "Submitted" (the response's "at", in local time when it reads as a time) and one column
// per question (its answer text, a date in the locale's short format; the whole question as the
// header's tooltip). Filters keep only the rows with a cell that contains the filter text and
// every answer filter's answer; sort() orders the rows by a column, ties in service order.
class ResponsesTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    ResponsesTableModel(const QJsonArray& questions, ResponseTable cells,
                        QObject* parent = nullptr);

    // "Submitted", then each question's title.
    const QStringList& headers() const { return columnHeaders; }
    // The cells of every response; the export writes them as they are.
    const ResponseTable& table() const { return cells; }
    // Replaces the responses (same questions), keeping the filter.
    void setTable(ResponseTable table);

    // Shows only the rows in which some cell contains text, ignoring case; empty shows all.
    void setFilter(const QString& text);
    const QString& filter() const { return filterText; }
    // Shows only the rows that gave every one of these answers (with the text filter on top).
    void setAnswerFilters(const QList<AnswerFilter>& filters);
    const QList<AnswerFilter>& answerFilters() const { return answers; }
    // Whether some filter hides responses (or could).
    bool isFiltered() const { return !filterText.isEmpty() || !answers.isEmpty(); }
    // The response shown in row.
    int responseAt(int row) const { return ordered ? order[size_t(row)] : row; }
    // The responses shown, ascending; null when all are.
    const std::vector<int>* shownResponses() const { return isFiltered() ? &kept : nullptr; }

    // Orders the rows by column: times, numbers and dates as such, then other texts ignoring case,
    // empty cells last; column -1 is the service's order.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    int sortColumn() const { return sortedBy; }

    // The text of the cell of a shown row, as the service sent it (the table shows "Submitted"
    // in local time).
    QString cellText(int row, int column) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // How a column's cells read, for showing, sorting and answer filters.
    enum class ColumnKind { Submitted, Text, Choice, Number, Date };
    ColumnKind columnKind(int column) const { return kinds.at(column); }

private:
    void applyFilter();
    void applyOrder();
    bool keeps(int response) const;

    ResponseTable cells;
    QStringList columnHeaders;
    QList<ColumnKind> kinds;
    QString filterText;
    QList<AnswerFilter> answers;
    std::vector<int> kept;  // while filtered: the responses shown, ascending
    std::vector<int> order; // while filtered or sorted: the responses in row order
    bool ordered = false;
    int sortedBy = -1;
    Qt::SortOrder sortOrder = Qt::AscendingOrder;
};
