// The CSV writer on any cell texts: every cell must read back unchanged from the fields written,
// and a field a spreadsheet would run as a formula must carry its guard.
//
// Input: the first byte sets the number of columns (1 to 8); the rest is cell texts separated
// by NUL bytes.
#include "fuzzsupport.h"
#include "responses/csvfield.h"
#include "responses/responsetable.h"

#include <QList>

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const int columns = 1 + data[0] % 8;
    const QList<QByteArray> cells = fuzzBytes(data + 1, size - 1).split('\0');

    // Whole rows only: a trailing part row is left out.
    const int rows = int(cells.size() / columns);
    ResponseTable table(columns);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            table.addCell(cells[row * columns + column]);
        table.endRow();
    }
    FUZZ_CHECK(table.rowCount() == rows);

    std::string scratch;
    for (int row = 0; row < rows; ++row) {
        ResponseTable::RowReader reader(table, row);
        for (int column = 0; column < columns; ++column) {
            const QByteArray& cell = cells[row * columns + column];
            FUZZ_CHECK(reader.next(scratch) == QByteArrayView(cell));
            FUZZ_CHECK(table.text(row, column) == QString::fromUtf8(cell));
        }
    }

    for (const QByteArray& cell : cells) {
        QByteArray field;
        const bool guarded = appendCsvField(field, cell);
        FUZZ_CHECK(guarded == guardsFormula(cell));
        FUZZ_CHECK(field.startsWith(guarded ? "\"'" : "\"") && field.endsWith('"'));
        FUZZ_CHECK(field.size() >= cell.size() + 2);
    }
    return 0;
}
