/*
 * Keeps responses as CSV text and reads cells back out of it. Building adds to the last part,
 * noting where each row starts and which cells carry a guard; append takes over another table's
 * parts and shifts its row and cell numbers. Reading goes from a row to its part and start offset,
 * then walks the fields forward, since no column offsets are kept.
 */
#include "responses/responsetable.h"

#include "responses/csvfield.h"

#include <algorithm>
#include <cstring>

// Cells are numbered across the whole table: with 4 columns, row 2 starts at cell 8, and the
// binary search finds the first guarded cell from 8 on, which may lie in a later row. It needs
// guardedCells ascending.
ResponseTable::RowReader::RowReader(const ResponseTable& table, int row)
    : table(table), cell(qsizetype(row) * table.columns),
      guard(std::lower_bound(table.guardedCells.begin(), table.guardedCells.end(), cell)) {
    const QByteArray& part = table.partOf(row);
    at = part.constData() + table.rowStart[size_t(row)];
    limit = part.constData() + part.size();
}

QByteArrayView ResponseTable::RowReader::field(bool* doubled) {
    const char* const begin = at + 1;
    const char* end = begin;
    *doubled = false;
    // Every field is closed by a quote that is followed by "," or "\n"; inner quotes come in
    // pairs.
    for (;;) {
        end = static_cast<const char*>(std::memchr(end, '"', size_t(limit - end)));
        // Reading one byte past the quote stays inside the part, as even its last field is
        // followed by a line end.
        if (end[1] != '"')
            break;
        *doubled = true;
        end += 2;
    }
    at = end + 2;
    QByteArrayView text(begin, end - begin);
    // The guard moves on only when its own cell is passed, so skipped cells have to come through
    // here too.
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

const QByteArray& ResponseTable::partOf(int row) const {
    // With parts starting at rows 0 and 50, row 49 gives part 0 and row 50 gives part 1.
    const auto next = std::upper_bound(firstRowOfPart.begin(), firstRowOfPart.end(), row);
    return parts[size_t(next - firstRowOfPart.begin() - 1)];
}

QByteArrayView ResponseTable::csvLine(int row) const {
    const QByteArray& part = partOf(row);
    const qsizetype begin = rowStart[size_t(row)];
    // The next row starts behind this one, unless it starts the next part.
    const qsizetype next = row + 1 < rowCount() ? rowStart[size_t(row) + 1] : 0;
    // A row that opens the next part has offset 0, which is not beyond begin, so this line then
    // runs to the end of its own part.
    const qsizetype end = next > begin ? next : part.size();
    return QByteArrayView(part.constData() + begin, end - begin);
}

QByteArray ResponseTable::csvLines() const {
    if (parts.size() == 1)
        return parts.front();
    QByteArray all;
    for (const QByteArray& part : parts)
        all.append(part);
    return all;
}

void ResponseTable::addCell(QByteArrayView text) {
    QByteArray& lines = parts.back();
    if (cellsInRow == 0)
        rowStart.push_back(lines.size());
    else
        lines.append(',');
    if (appendCsvField(lines, text))
        guardedCells.push_back(qsizetype(rowStart.size() - 1) * columns + cellsInRow);
    ++cellsInRow;
}

void ResponseTable::addRow(const std::vector<CsvField>& fields) {
    // Sized once, written in place: fields, the commas between them and the line's end.
    QByteArray& lines = parts.back();
    const qsizetype start = lines.size();
    // One extra byte per field covers the separators: three fields need two commas and one line
    // end.
    qsizetype size = qsizetype(fields.size());
    for (const CsvField& field : fields)
        size += field.size();
    // Computed before rowStart grows; addCell has already pushed its row and therefore subtracts
    // one.
    const qsizetype firstCell = qsizetype(rowStart.size()) * columns;
    rowStart.push_back(start);
    lines.resize(start + size);
    char* to = lines.data() + start;
    for (size_t cell = 0; cell < fields.size(); ++cell) {
        if (cell > 0)
            *to++ = ',';
        if (fields[cell].guarded)
            guardedCells.push_back(firstCell + qsizetype(cell));
        to = fields[cell].write(to);
    }
    *to = '\n';
}

void ResponseTable::append(ResponseTable&& other) {
    if (other.rowCount() == 0)
        return;
    const int rows = rowCount();
    const qsizetype cellOffset = qsizetype(rows) * columns;
    if (rows == 0) {
        parts.clear();
        firstRowOfPart.clear();
    }
    for (size_t part = 0; part < other.parts.size(); ++part) {
        parts.push_back(std::move(other.parts[part]));
        firstRowOfPart.push_back(rows + other.firstRowOfPart[part]);
    }
    other.parts.assign(1, QByteArray());
    other.firstRowOfPart.assign(1, 0);
    // Row starts are relative to their part and stay valid unchanged, while guarded cells count
    // from the table's first row: behind 10 rows of 4 columns, cell 5 becomes 45.
    rowStart.insert(rowStart.end(), other.rowStart.begin(), other.rowStart.end());
    for (const qsizetype cell : other.guardedCells)
        guardedCells.push_back(cellOffset + cell);
}

void ResponseTable::endRow() {
    parts.back().append('\n');
    cellsInRow = 0;
}
