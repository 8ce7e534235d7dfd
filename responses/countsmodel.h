#pragma once

#include "responses/responsesummary.h"

#include <QAbstractTableModel>
#include <QList>
#include <QPair>
#include <QString>

// The counts of one choice question as a read-only table, in the summary's order: column 0 the
// option or answer piece, column 1 how often it was chosen (MaximumRole: the largest count).
class CountsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Role { MaximumRole = Qt::UserRole + 1 };

    explicit CountsModel(const QuestionSummary& summary, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QList<QPair<QString, int>> counts;
    int maximum;
};
