#include "responses/responsestablemodel.h"

#include "responses/answertext.h"
#include "responses/submissiontimes.h"

#include <QJsonObject>
#include <QJsonValue>

#include <string>
#include <utility>

ResponsesTableModel::ResponsesTableModel(const QJsonArray& questions, ResponseTable cells,
                                         QObject* parent)
    : QAbstractTableModel(parent), cells(std::move(cells)) {
    columnHeaders.reserve(questions.size() + 1);
    columnHeaders.append(tr("Submitted"));
    for (const QJsonValue& question : questions)
        columnHeaders.append(questionTitle(question.toObject()));
    Q_ASSERT(this->cells.columnCount() == columnHeaders.size());
}

void ResponsesTableModel::setTable(ResponseTable table) {
    Q_ASSERT(table.columnCount() == columnHeaders.size());
    beginResetModel();
    cells = std::move(table);
    applyFilter();
    endResetModel();
}

void ResponsesTableModel::setFilter(const QString& text) {
    if (text == filterText)
        return;
    beginResetModel();
    filterText = text;
    applyFilter();
    endResetModel();
}

void ResponsesTableModel::applyFilter() {
    shownRows.clear();
    if (filterText.isEmpty())
        return;
    std::string scratch;
    for (int row = 0; row < cells.rowCount(); ++row) {
        ResponseTable::RowReader reader(cells, row);
        for (int column = 0; column < cells.columnCount(); ++column) {
            if (QString::fromUtf8(reader.next(scratch)).contains(filterText, Qt::CaseInsensitive)) {
                shownRows.push_back(row);
                break;
            }
        }
    }
}

QString ResponsesTableModel::cellText(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0 || column >= cells.columnCount())
        return QString();
    return cells.text(responseAt(row), column);
}

int ResponsesTableModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid())
        return 0;
    return filterText.isEmpty() ? cells.rowCount() : int(shownRows.size());
}

int ResponsesTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(columnHeaders.size());
}

QVariant ResponsesTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return index.column() == 0 ? submittedText(cellText(index.row(), 0))
                                   : cellText(index.row(), index.column());
    case Qt::ToolTipRole:
        // The service's own text of the time.
        return index.column() == 0 ? QVariant(cellText(index.row(), 0)) : QVariant();
    default:
        return QVariant();
    }
}

QVariant ResponsesTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && (role == Qt::DisplayRole || role == Qt::ToolTipRole) &&
        section >= 0 && section < columnHeaders.size())
        return columnHeaders.at(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags ResponsesTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}
