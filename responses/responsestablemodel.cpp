#include "responses/responsestablemodel.h"

#include "responses/answertext.h"

#include <QJsonObject>
#include <QJsonValue>

ResponsesTableModel::ResponsesTableModel(const QJsonArray& questions, const QJsonArray& responses,
                                         QObject* parent)
    : QAbstractTableModel(parent), reader(questions, responses) {
    columnHeaders.reserve(questions.size() + 1);
    columnHeaders.append(tr("Submitted"));
    for (const QJsonValue& question : questions)
        columnHeaders.append(questionTitle(question.toObject()));
}

QString ResponsesTableModel::cellText(int row, int column) const {
    if (row < 0 || row >= reader.rowCount() || column < 0 || column >= columnHeaders.size())
        return QString();
    if (row != currentRow) {
        reader.read(row);
        currentRow = row;
    }
    if (column == 0) {
        const QCborValue at = reader.at();
        return at.isString() ? at.toString() : QString();
    }
    return answerText(reader.answer(column - 1));
}

int ResponsesTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(reader.rowCount());
}

int ResponsesTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(columnHeaders.size());
}

QVariant ResponsesTableModel::data(const QModelIndex& index, int role) const {
    if ((role != Qt::DisplayRole && role != Qt::EditRole) || !index.isValid())
        return QVariant();
    return cellText(index.row(), index.column());
}

QVariant ResponsesTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < columnHeaders.size())
        return columnHeaders.at(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags ResponsesTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}
