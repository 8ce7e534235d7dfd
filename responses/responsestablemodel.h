#pragma once

#include "responses/responsetable.h"

#include <QAbstractTableModel>
#include <QJsonArray>
#include <QString>
#include <QStringList>

#include <vector>

// The individual responses as a read-only table: one row per response in service order, the
// column "Submitted" (the response's "at", in local time when it reads as a time) and one column
// per question (its answer text; the whole question as the header's tooltip). A filter keeps only
// the rows with a cell that contains its text.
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
    // The response shown in row.
    int responseAt(int row) const { return filterText.isEmpty() ? row : shownRows[size_t(row)]; }
    // The responses shown, ascending; null when all are.
    const std::vector<int>* shownResponses() const {
        return filterText.isEmpty() ? nullptr : &shownRows;
    }

    // The text of the cell of a shown row, as the service sent it (the table shows "Submitted"
    // in local time).
    QString cellText(int row, int column) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    void applyFilter();

    ResponseTable cells;
    QStringList columnHeaders;
    QString filterText;
    std::vector<int> shownRows; // while filtered: the responses shown, ascending
};
