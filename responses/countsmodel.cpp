#include "responses/countsmodel.h"

CountsModel::CountsModel(const QuestionSummary& summary, QObject* parent)
    : QAbstractTableModel(parent), counts(summary.counts), maximum(summary.maximum) {}

int CountsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(counts.size());
}

int CountsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant CountsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= counts.size())
        return QVariant();
    const auto& [text, count] = counts.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return index.column() == 0 ? QVariant(text) : QVariant(count);
    case MaximumRole:
        return maximum;
    default:
        return QVariant();
    }
}

Qt::ItemFlags CountsModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}
