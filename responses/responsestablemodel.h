#pragma once

#include "responses/responsereader.h"

#include <QAbstractTableModel>
#include <QJsonArray>
#include <QString>
#include <QStringList>

// The individual responses as a read-only table: one row per response in service order, the
// column "Submitted" (the response's "at", verbatim) and one column per question (its answer
// text). Cell texts are made when asked for, so a large reply is never copied into strings.
class ResponsesTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    ResponsesTableModel(const QJsonArray& questions, const QJsonArray& responses,
                        QObject* parent = nullptr);

    // "Submitted", then each question's title.
    const QStringList& headers() const { return columnHeaders; }
    // What the cell shows; the export writes the same text.
    QString cellText(int row, int column) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    // Cells are read row by row (painting, export): the reader keeps the last row read at hand.
    mutable ResponseReader reader;
    mutable qsizetype currentRow = -1;
    QStringList columnHeaders;
};
