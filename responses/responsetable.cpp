#include "responses/responsetable.h"

#include "responses/csvfield.h"

#include <algorithm>
#include <cstring>

ResponseTable::RowReader::RowReader(const ResponseTable& table, int row)
    : table(table), at(table.lines.constData() + table.rowStart[size_t(row)]),
      cell(qsizetype(row) * table.columns),
      guard(std::lower_bound(table.guardedCells.begin(), table.guardedCells.end(), cell)) {}

QByteArrayView ResponseTable::RowReader::field(bool* doubled) {
    const char* const begin = at + 1;
    const char* const limit = table.lines.constData() + table.lines.size();
    const char* end = begin;
    *doubled = false;
    // Every field is closed by a quote that is followed by "," or "\n"; inner quotes come in
    // pairs.
    for (;;) {
        end = static_cast<const char*>(std::memchr(end, '"', size_t(limit - end)));
        if (end[1] != '"')
            break;
        *doubled = true;
        end += 2;
    }
    at = end + 2;
    QByteArrayView text(begin, end - begin);
    if (guard != table.guardedCells.end() && *guard == cell) {
        text = text.sliced(1);
        ++guard;
    }
    ++cell;
    return text;
}

QByteArrayView ResponseTable::RowReader::next(std::string& scratch) {
    bool doubled;
    const QByteArrayView text = field(&doubled);
    if (!doubled)
        return text;
    scratch.clear();
    for (qsizetype i = 0; i < text.size(); ++i) {
        scratch.push_back(text[i]);
        if (text[i] == '"')
            ++i; // its double
    }
    return QByteArrayView(scratch.data(), qsizetype(scratch.size()));
}

void ResponseTable::RowReader::skip() {
    bool doubled;
    field(&doubled);
}

QString ResponseTable::text(int row, int column) const {
    RowReader reader(*this, row);
    for (int i = 0; i < column; ++i)
        reader.skip();
    std::string scratch;
    return QString::fromUtf8(reader.next(scratch));
}

QByteArrayView ResponseTable::csvLine(int row) const {
    const qsizetype begin = rowStart[size_t(row)];
    const qsizetype end = row + 1 < rowCount() ? rowStart[size_t(row) + 1] : lines.size();
    return QByteArrayView(lines.constData() + begin, end - begin);
}

void ResponseTable::addCell(QByteArrayView text) {
    if (cellsInRow == 0)
        rowStart.push_back(lines.size());
    else
        lines.append(',');
    if (appendCsvField(lines, text))
        guardedCells.push_back(qsizetype(rowStart.size() - 1) * columns + cellsInRow);
    ++cellsInRow;
}

void ResponseTable::append(ResponseTable&& other) {
    const qsizetype offset = lines.size();
    const qsizetype cellOffset = qsizetype(rowStart.size()) * columns;
    lines.append(other.lines);
    other.lines = QByteArray();
    rowStart.reserve(rowStart.size() + other.rowStart.size());
    for (const qsizetype start : other.rowStart)
        rowStart.push_back(offset + start);
    for (const qsizetype cell : other.guardedCells)
        guardedCells.push_back(cellOffset + cell);
}

void ResponseTable::endRow() {
    lines.append('\n');
    cellsInRow = 0;
}
