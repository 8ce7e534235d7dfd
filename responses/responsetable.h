#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include "responses/csvfield.h"

#include <string>
#include <vector>

// The cells of the individual table — per response, the "Submitted" text and one answer text per
// question — held once, already in the form the CSV export writes: one UTF-8 line per response,
// a quoted field per cell (see appendCsvField), lines ended by "\n". The export writes the lines
// as they are; the table view and the summary read cells back out of their fields. A hundred
// thousand responses thus cost about the size of their CSV file and no per-cell objects.
class ResponseTable {
public:
    explicit ResponseTable(int columns = 1) : columns(columns) {}

    int rowCount() const { return int(rowStart.size()); }
    int columnCount() const { return columns; }

    // The cells of one row, read in column order.
    class RowReader {
    public:
        RowReader(const ResponseTable& table, int row);
        // The next cell's text as UTF-8: a view into the table, or into scratch when its field
        // had doubled quotes to undo. Valid until the table or scratch changes.
        QByteArrayView next(std::string& scratch);
        void skip();

    private:
        // The next field's text, guard removed, quotes still doubled.
        QByteArrayView field(bool* doubled);

        const ResponseTable& table;
        const char* at;                               // the next field's opening quote
        const char* limit;                            // the end of the row's part
        qsizetype cell;                               // the next cell's index
        std::vector<qsizetype>::const_iterator guard; // the next guarded cell
    };

    // One cell's text.
    QString text(int row, int column) const;

    // Every row as a CSV line, in the parts the table was built in: a table appended to another
    // stays a part of its own rather than being copied.
    const std::vector<QByteArray>& csvParts() const { return parts; }
    // Every row as a CSV line, in one array (a copy when there are several parts).
    QByteArray csvLines() const;
    // One row's CSV line, with its "\n".
    QByteArrayView csvLine(int row) const;

    // Building, row by row: columnCount() cells, then endRow(). bytes is a guess of the size of
    // all lines, to grow the storage once.
    void reserve(qsizetype bytes) { parts.back().reserve(bytes); }
    void addCell(QByteArrayView text);
    void endRow();
    // Or a whole row at once: columnCount() fields.
    void addRow(const std::vector<CsvField>& fields);
    // Appends the rows of other, a table of as many columns built apart (both at a row's end).
    void append(ResponseTable&& other);

private:
    int columns;
    qsizetype cellsInRow = 0;
    // Never empty; rows are added to the last part.
    std::vector<QByteArray> parts{QByteArray()};
    std::vector<int> firstRowOfPart{0};
    std::vector<qsizetype> rowStart; // in its part
    const QByteArray& partOf(int row) const;
    // Cells (row × columns + column) whose field starts with a formula guard, ascending; the
    // apostrophe is not part of their text.
    std::vector<qsizetype> guardedCells;
};
