#include "responses/responsestablemodel.h"

#include "responses/answertext.h"

#include <QJsonValue>

ResponsesTableModel::ResponsesTableModel(const QJsonArray& questions, const QJsonArray& responses,
                                         QObject* parent)
    : QAbstractTableModel(parent), responses(responses) {
    columnHeaders.reserve(questions.size() + 1);
    columnHeaders.append(tr("Submitted"));
    questionIds.reserve(questions.size());
    for (const QJsonValue& value : questions) {
        const QJsonObject question = value.toObject();
        columnHeaders.append(questionTitle(question));
        questionIds.push_back(question.value(QLatin1String("id")).toString());
    }
}

const QJsonObject& ResponsesTableModel::responseAt(int row) const {
    if (row != cachedRow) {
        cachedRow = row;
        cachedResponse = responses.at(row).toObject();
        cachedAnswers = cachedResponse.value(QLatin1String("answers")).toObject();
    }
    return cachedResponse;
}

QString ResponsesTableModel::cellText(int row, int column) const {
    if (row < 0 || row >= responses.size() || column < 0 || column >= columnHeaders.size())
        return QString();
    const QJsonObject& response = responseAt(row);
    if (column == 0)
        return response.value(QLatin1String("at")).toString();
    return answerText(cachedAnswers.value(questionIds[column - 1]));
}

int ResponsesTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(responses.size());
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
