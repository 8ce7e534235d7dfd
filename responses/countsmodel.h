#pragma once

#include "responses/responsesummary.h"

#include <QAbstractTableModel>
#include <QList>
#include <QPair>
#include <QString>

// Counts of answers as a read-only table, in the summary's order: column 0 the option or answer
// piece, column 1 how often it was chosen (OfRole: what its share is of, the bar's full length;
// ShareTextRole: the count with its share, "8 · 22%").
class CountsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Role { OfRole = Qt::UserRole + 1, ShareTextRole };

    // The counts of a choice question, shares of the responses that answered it.
    explicit CountsModel(const QuestionSummary& summary, QObject* parent = nullptr);
    // Any counts, shares of of.
    CountsModel(QList<QPair<QString, int>> counts, int of, QObject* parent = nullptr);

    // The option or answer piece of row.
    QString answerAt(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QList<QPair<QString, int>> counts;
    int of;
};
