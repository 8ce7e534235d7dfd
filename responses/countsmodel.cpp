/*
 * Serves a list of answer counts to a view as a two-column table. Both constructors end in the one
 * that takes over the list; no method changes it afterwards, so no change signals are needed.
 * data() picks the pair by row, and the column then decides between text and number, except for
 * the share roles, which ignore the column.
 */
#include "responses/countsmodel.h"

#include <utility>

CountsModel::CountsModel(const QuestionSummary& summary, QObject* parent)
    : CountsModel(summary.counts, summary.answered, parent) {}

CountsModel::CountsModel(QList<QPair<QString, int>> counts, int of, QObject* parent)
    : QAbstractTableModel(parent), counts(std::move(counts)), of(of) {}

QString CountsModel::answerAt(int row) const {
    // A row out of range, such as the -1 of an invalid index, gives an empty string.
    return row >= 0 && row < counts.size() ? counts.at(row).first : QString();
}

int CountsModel::rowCount(const QModelIndex& parent) const {
    // Cells have no children, so a valid parent has no rows.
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
        return index.column() == 0 ? QVariant(text) : QVariant(count);
    case Qt::ToolTipRole:
        return index.column() == 0 ? QVariant(text) : QVariant(countWithShare(count, of));
    case Qt::AccessibleTextRole:
        return index.column() == 0 ? QVariant(text) : QVariant(countWithShare(count, of));
    case ShareTextRole:
        return countWithShare(count, of);
    case OfRole:
        return of;
    default:
        return QVariant();
    }
}

Qt::ItemFlags CountsModel::flags(const QModelIndex& index) const {
    // Without ItemIsSelectable and ItemIsEditable, cells can be neither selected nor edited.
    return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}
