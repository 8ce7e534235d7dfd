#pragma once

#include "responses/responsetable.h"

#include <QAbstractTableModel>
#include <QJsonArray>
#include <QString>
#include <QStringList>

// The individual responses as a read-only table: one row per response in service order, the
// column "Submitted" (the response's "at", verbatim) and one column per question (its answer
// text).
class ResponsesTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    ResponsesTableModel(const QJsonArray& questions, ResponseTable cells,
                        QObject* parent = nullptr);

    // "Submitted", then each question's title.
    const QStringList& headers() const { return columnHeaders; }
    // The cells; the export writes them as they are.
    const ResponseTable& table() const { return cells; }
    // What the cell shows.
    QString cellText(int row, int column) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    ResponseTable cells;
    QStringList columnHeaders;
};
