/*
 * Holds the account's forms as one flat list of rows and answers a view's roles from them. A
 * loaded list replaces all rows inside a model reset; later news of a single form goes through
 * rowOf() to its row and is announced for that row alone. The ids of forms with waiting saves are
 * held apart from the rows, so they outlast a reload or clear() and may name forms that aren't
 * listed. Row text is put together in data() on each request, so nothing needs rebuilding when a
 * row changes.
 */
#include "session/formlistmodel.h"

#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>

#include <algorithm>
#include <limits>

FormListModel::FormListModel(QObject* parent) : QAbstractListModel(parent) {
    setObjectName(QStringLiteral("formListModel"));
}

int FormListModel::rowCount(const QModelIndex& parent) const {
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(rows.size());
}

QVariant FormListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(rows.size()))
        return {};
    const Row& row = rows[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return row.title + QLatin1Char('\n') + countLine(row.responses) +
               (waiting.contains(row.id) ? QStringLiteral(" · ") + tr("waiting to save")
                                         : QString());
    case Qt::ToolTipRole: // the whole title, where the row ends in "…"
    case TitleRole:
        return row.title;
    case IdRole:
        return row.id;
    case ResponseCountRole:
        return row.responses;
    case PublishedRole:
        // Three states in one int: -1 gives an invalid QVariant, so a view can tell "not said"
        // from false.
        return row.published < 0 ? QVariant() : QVariant(row.published == 1);
    case WaitingRole:
        return waiting.contains(row.id);
    case Qt::AccessibleTextRole: {
        QStringList parts{row.title};
        if (row.published >= 0)
            parts << (row.published == 1 ? tr("Live") : tr("Draft"));
        parts << countLine(row.responses);
        if (waiting.contains(row.id))
            parts << tr("waiting to save");
        return parts.join(QStringLiteral(", "));
    }
    default:
        return {};
    }
}

void FormListModel::setForms(const QJsonArray& forms) {
    // A list that doesn't say whether a form is published keeps what was learnt of it (from the
    // list before, or from opening or publishing it).
    QHash<QString, int> known;
    // Read out before rows is cleared below, since the old rows are the only place these states
    // are kept.
    for (const Row& row : rows) {
        if (row.published >= 0)
            known.insert(row.id, row.published);
    }
    beginResetModel();
    rows.clear();
    rows.reserve(size_t(forms.size()));
    for (const QJsonValue& value : forms) {
        const QJsonObject summary = value.toObject();
        const QString id = summary.value(QLatin1String("id")).toString();
        const QJsonValue published = summary.value(QLatin1String("published"));
        // A form held as 1 stays 1 when the reply has no boolean "published", becomes 0 when it
        // says false, and a form not seen before gets -1. A missing count becomes 0.
        rows.push_back({id, summary.value(QLatin1String("title")).toString(),
                        summary.value(QLatin1String("response_count")).toInteger(0),
                        published.isBool() ? int(published.toBool()) : known.value(id, -1)});
    }
    endResetModel();
}

void FormListModel::clear() {
    beginResetModel();
    rows.clear();
    endResetModel();
}

void FormListModel::takeRecord(const QJsonObject& record) {
    const QString id = record.value(QLatin1String("id")).toString();
    if (id.isEmpty())
        return;
    const QString title = record.value(QLatin1String("title")).toString();
    const int row = rowOf(id);
    // A listed form keeps its place, count and published state; only the title is taken from the
    // record.
    if (row >= 0) {
        rows[size_t(row)].title = title;
        const QModelIndex changed = index(row);
        emit dataChanged(changed, changed, {Qt::DisplayRole, Qt::ToolTipRole, TitleRole});
        return;
    }
    beginInsertRows(QModelIndex(), 0, 0);
    // The new row starts with no responses and published at -1, whatever the record says of them.
    rows.insert(rows.begin(), Row{id, title, 0});
    endInsertRows();
}

void FormListModel::removeForm(const QString& id) {
    const int row = rowOf(id);
    if (row < 0)
        return;
    beginRemoveRows(QModelIndex(), row, row);
    rows.erase(rows.begin() + row);
    endRemoveRows();
}

int FormListModel::rowOf(const QString& id) const {
    // setForms() stores an entry without an id under an empty one; this keeps such a row from
    // being found by an empty id.
    if (id.isEmpty())
        return -1;
    const auto found =
        std::find_if(rows.begin(), rows.end(), [&id](const Row& row) { return row.id == id; });
    return found == rows.end() ? -1 : int(found - rows.begin());
}

QString FormListModel::idAt(int row) const {
    return row >= 0 && row < int(rows.size()) ? rows[size_t(row)].id : QString();
}

QString FormListModel::titleAt(int row) const {
    return row >= 0 && row < int(rows.size()) ? rows[size_t(row)].title : QString();
}

qint64 FormListModel::responseCount(const QString& id) const {
    const int row = rowOf(id);
    return row < 0 ? 0 : rows[size_t(row)].responses;
}

void FormListModel::setResponseCount(const QString& id, qint64 count) {
    const int row = rowOf(id);
    if (row < 0)
        return;
    rows[size_t(row)].responses = count;
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {Qt::DisplayRole, ResponseCountRole});
}

void FormListModel::setPublished(const QString& id, bool published) {
    const int row = rowOf(id);
    // A state of -1 equals neither 0 nor 1, so the first state learnt is always announced.
    if (row < 0 || rows[size_t(row)].published == int(published))
        return;
    rows[size_t(row)].published = int(published);
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {PublishedRole, Qt::AccessibleTextRole});
}

void FormListModel::setWaiting(const QStringList& ids) {
    // The comparison includes order: the same ids in another order count as a change.
    if (ids == waiting)
        return;
    waiting = ids;
    // Any row may have gained or lost the mark, so the whole range is announced; with no rows
    // there is no valid index to name.
    if (!rows.empty())
        emit dataChanged(index(0), index(int(rows.size()) - 1),
                         {Qt::DisplayRole, WaitingRole, Qt::AccessibleTextRole});
}

int FormListModel::pluralCount(qint64 count) {
    // Clamped before the cast, which alone could turn a large count into a wrong one: 3000000000
    // becomes 2147483647.
    return int(std::clamp<qint64>(count, std::numeric_limits<int>::min(),
                                  std::numeric_limits<int>::max()));
}

// Count texts have two English sources, chosen by n == 1, so English needs no catalogue; the
// catalogues translate both in every plural form of their language.
QString FormListModel::countLine(qint64 count) {
    const int n = pluralCount(count);
    // 0 takes the second text, giving "0 responses".
    return n == 1 ? tr("%n response", nullptr, n) : tr("%n responses", nullptr, n);
}
