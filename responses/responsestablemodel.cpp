/*
 * Presents a table of responses to Qt views without rearranging the stored cells: filtering and
 * sorting only compute lists of response indexes. A filter pass collects the matching responses in
 * ascending order, an order pass arranges that list (or all responses) by one column, and every
 * cell read goes from the shown row through responseAt() to the stored response. The order pass
 * copies the filter's result, so it has to run second. Changing the data or a filter resets the
 * model, while sorting announces a layout change and carries persistent indexes along.
 */
#include "responses/responsestablemodel.h"

#include "responses/answertext.h"
#include "responses/submissiontimes.h"

#include "service/questiontypes.h"

#include <QDate>
#include <QJsonObject>
#include <QJsonValue>
#include <QLocale>

#include <algorithm>
#include <numeric>
#include <string>
#include <utility>

namespace {

// A type that matches none of the tests, including a missing one read as an empty string, falls
// through to Text, which compares whole answers and sorts as text.
ResponsesTableModel::ColumnKind kindOfType(const QString& type) {
    if (choicey(type))
        return ResponsesTableModel::ColumnKind::Choice;
    if (type == QLatin1String("number") || type == QLatin1String("rating"))
        return ResponsesTableModel::ColumnKind::Number;
    if (type == QLatin1String("date"))
        return ResponsesTableModel::ColumnKind::Date;
    return ResponsesTableModel::ColumnKind::Text;
}

// Whether one cell gave the answer a filter asks for.
bool gave(const QString& cell, const QString& answer, ResponsesTableModel::ColumnKind kind) {
    // An empty filter answer asks only that the question was answered, whatever the column's kind.
    if (answer.isEmpty())
        return !cell.isEmpty();
    switch (kind) {
    case ResponsesTableModel::ColumnKind::Choice:
        // As the summary counts them: each ", "-separated piece on its own.
        for (const QStringView piece : QStringView(cell).split(QStringView(u", ")))
            if (piece == answer)
                return true;
        return false;
    case ResponsesTableModel::ColumnKind::Number: {
        bool cellOk = false, answerOk = false;
        const double value = cell.toDouble(&cellOk);
        return cellOk && value == answer.toDouble(&answerOk) && answerOk;
    }
    default:
        return cell == answer;
    }
}

// What a row sorts by in one column: a time, number or date as a number where it reads as one,
// before other texts, and empty cells last whichever the direction.
struct SortKey {
    enum Rank { Number, Text, Empty };
    Rank rank = Empty;
    double number = 0;
    QString text;
};

SortKey sortKey(const QString& cell, ResponsesTableModel::ColumnKind kind) {
    SortKey key;
    if (cell.isEmpty())
        return key;
    bool ok = false;
    switch (kind) {
    case ResponsesTableModel::ColumnKind::Submitted: {
        qint64 seconds = 0;
        ok = readSubmissionTime(cell.toUtf8(), &seconds);
        // A double holds whole seconds exactly far beyond any real date, so no two times merge
        // here.
        key.number = double(seconds);
        break;
    }
    case ResponsesTableModel::ColumnKind::Number:
        key.number = cell.toDouble(&ok);
        break;
    case ResponsesTableModel::ColumnKind::Date: {
        const QDate date = QDate::fromString(cell, Qt::ISODate);
        ok = date.isValid();
        // Day numbers make dates compare as numbers: "2024-03-01" becomes 2460371 and the day
        // after it 2460372.
        key.number = double(date.toJulianDay());
        break;
    }
    default:
        break;
    }
    // A cell that fails to parse keeps its text and ranks after the parsed ones; whatever number
    // was stored above is then never compared.
    key.rank = ok ? SortKey::Number : SortKey::Text;
    if (!ok)
        key.text = cell;
    return key;
}

// -1, 0 or 1 as a comes before, with or after b in ascending order, ranks aside.
int compareKeys(const SortKey& a, const SortKey& b) {
    // Looks at a's rank alone, so both keys must have the same rank; the caller settles differing
    // ranks first.
    if (a.rank == SortKey::Number)
        return a.number < b.number ? -1 : b.number < a.number ? 1 : 0;
    return a.text.compare(b.text, Qt::CaseInsensitive);
}

} // namespace

ResponsesTableModel::ResponsesTableModel(const QJsonArray& questions, ResponseTable cells,
                                         QObject* parent)
    : QAbstractTableModel(parent), cells(std::move(cells)) {
    columnHeaders.reserve(questions.size() + 1);
    columnHeaders.append(tr("Submitted"));
    kinds.append(ColumnKind::Submitted);
    for (const QJsonValue& question : questions) {
        columnHeaders.append(questionTitle(question.toObject()));
        kinds.append(kindOfType(question.toObject().value(QLatin1String("type")).toString()));
    }
    // The bare name cells means the constructor's parameter here, already moved from, hence
    // this->. Headers and kinds run parallel to the table's columns: 0 is "Submitted", question q
    // is q + 1.
    Q_ASSERT(this->cells.columnCount() == columnHeaders.size());
}

void ResponsesTableModel::setTable(ResponseTable table) {
    Q_ASSERT(table.columnCount() == columnHeaders.size());
    beginResetModel();
    cells = std::move(table);
    // Both index lists refer to rows of the old table and must be rebuilt before the reset ends;
    // the sort column stays in force too.
    applyFilter();
    applyOrder();
    endResetModel();
}

void ResponsesTableModel::setFilter(const QString& text) {
    if (text == filterText)
        return;
    beginResetModel();
    filterText = text;
    applyFilter();
    applyOrder();
    endResetModel();
}

void ResponsesTableModel::setAnswerFilters(const QList<AnswerFilter>& filters) {
    if (filters == answers)
        return;
    beginResetModel();
    answers = filters;
    applyFilter();
    applyOrder();
    endResetModel();
}

void ResponsesTableModel::sort(int column, Qt::SortOrder direction) {
    if (column >= columnCount())
        column = -1;
    // Without a sort column the direction has no effect, so a change of direction alone is no
    // change.
    if (column == sortedBy && (column < 0 || direction == sortOrder))
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    // The responses behind the persistent indexes must be noted now, since responseAt() reads the
    // order that applyOrder() replaces.
    std::vector<int> responses;
    responses.reserve(size_t(before.size()));
    for (const QModelIndex& index : before)
        responses.push_back(responseAt(index.row()));
    sortedBy = column;
    sortOrder = direction;
    applyOrder();
    // Persistent indexes (the current cell, the selection) follow their responses.
    std::vector<int> rowOf(size_t(cells.rowCount()), -1);
    // Inverts the row order: rows showing responses 2, 0, 1 give rowOf[2] = 0, rowOf[0] = 1,
    // rowOf[1] = 2. Sorting hides no row, so each noted response finds its new one; -1 remains
    // only for filtered-out responses.
    for (int row = 0; row < rowCount(); ++row)
        rowOf[size_t(responseAt(row))] = row;
    QModelIndexList after;
    after.reserve(before.size());
    for (qsizetype i = 0; i < before.size(); ++i)
        after.append(index(rowOf[size_t(responses[size_t(i)])], before.at(i).column()));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

bool ResponsesTableModel::keeps(int response) const {
    std::string scratch;
    if (!answers.isEmpty()) {
        for (const AnswerFilter& filter : answers)
            if (!gave(cells.text(response, filter.column), filter.answer,
                      kinds.value(filter.column, ColumnKind::Text)))
                return false;
    }
    if (filterText.isEmpty())
        return true;
    // The search runs over the stored text, not the localized dates and times that data() shows.
    // The reader advances by itself, so column only counts the cells.
    ResponseTable::RowReader reader(cells, response);
    for (int column = 0; column < cells.columnCount(); ++column)
        if (QString::fromUtf8(reader.next(scratch)).contains(filterText, Qt::CaseInsensitive))
            return true;
    return false;
}

void ResponsesTableModel::applyFilter() {
    kept.clear();
    // An empty list can also mean that nothing matched, so callers tell the cases apart by
    // isFiltered(), not by the list's size.
    if (!isFiltered())
        return;
    for (int row = 0; row < cells.rowCount(); ++row)
        if (keeps(row))
            kept.push_back(row);
}

void ResponsesTableModel::applyOrder() {
    // With neither filter nor sorting, a row number is the response number and no list is kept.
    ordered = isFiltered() || sortedBy >= 0;
    order.clear();
    if (!ordered)
        return;
    if (isFiltered()) {
        order = kept;
    } else {
        order.resize(size_t(cells.rowCount()));
        std::iota(order.begin(), order.end(), 0);
    }
    if (sortedBy < 0)
        return;
    const ColumnKind kind = kinds.at(sortedBy);
    // Each cell is parsed once here instead of at every comparison. Keys are numbered by position
    // in order, not by response, so positions are what gets sorted.
    std::vector<SortKey> keys(order.size());
    for (size_t i = 0; i < order.size(); ++i)
        keys[i] = sortKey(cells.text(order[i], sortedBy), kind);
    std::vector<size_t> at(order.size());
    std::iota(at.begin(), at.end(), 0);
    const bool descending = sortOrder == Qt::DescendingOrder;
    // Stable: equal cells keep the service's order in both directions.
    std::stable_sort(at.begin(), at.end(), [&keys, descending](size_t a, size_t b) {
        const SortKey &x = keys[a], &y = keys[b];
        // Decided before the direction is considered, which keeps empty cells last in descending
        // order as well.
        if (x.rank != y.rank)
            return x.rank < y.rank;
        if (x.rank == SortKey::Empty)
            return false;
        const int compared = compareKeys(x, y);
        // Equal keys yield false either way; negating the ascending result instead would break the
        // ordering std::stable_sort requires.
        return descending ? compared > 0 : compared < 0;
    });
    std::vector<int> sorted(order.size());
    // Turns positions back into responses: order {4, 7, 9} with at {2, 0, 1} gives {9, 4, 7}.
    for (size_t i = 0; i < at.size(); ++i)
        sorted[i] = order[at[i]];
    order = std::move(sorted);
}

QString ResponsesTableModel::cellText(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0 || column >= cells.columnCount())
        return QString();
    return cells.text(responseAt(row), column);
}

int ResponsesTableModel::rowCount(const QModelIndex& parent) const {
    // A flat table: cells have no children, so any valid parent has no rows.
    if (parent.isValid())
        return 0;
    return isFiltered() ? int(kept.size()) : cells.rowCount();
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
        switch (kinds.at(index.column())) {
        case ColumnKind::Submitted:
            return submittedText(cellText(index.row(), 0));
        case ColumnKind::Date:
            return dateText(cellText(index.row(), index.column()));
        default:
            return cellText(index.row(), index.column());
        }
    case Qt::ToolTipRole: {
        // The service's own text of a time or date.
        const ColumnKind kind = kinds.at(index.column());
        return kind == ColumnKind::Submitted || kind == ColumnKind::Date
                   ? QVariant(cellText(index.row(), index.column()))
                   : QVariant();
    }
    default:
        return QVariant();
    }
}

QVariant ResponsesTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && (role == Qt::DisplayRole || role == Qt::ToolTipRole) &&
        section >= 0 && section < columnHeaders.size())
        return columnHeaders.at(section);
    // Row headers come from the base class, which numbers the shown rows from 1, so the numbers
    // don't follow a response when the order changes.
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags ResponsesTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}
