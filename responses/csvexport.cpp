/*
 * Exports in two stages: the header line is escaped here field by field, then the rows go out as
 * the table already holds them. A write that takes fewer bytes than given ends the export with
 * false.
 */
#include "responses/csvexport.h"

#include "responses/csvfield.h"
#include "responses/responsestablemodel.h"

#include <QByteArray>
#include <QIODevice>

bool writeCsv(QIODevice& device, const ResponsesTableModel& model, CsvRows rows) {
    QByteArray header;
    const QStringList& headers = model.headers();
    for (qsizetype column = 0; column < headers.size(); ++column) {
        if (column > 0)
            header.append(',');
        appendCsvField(header, headers.at(column).toUtf8());
    }
    header.append('\n');
    if (device.write(header) != header.size())
        return false;
    // The rows are kept as CSV lines already.
    const ResponseTable& table = model.table();
    // Without a filter, CsvRows::Shown takes this path too, and the parts go out without being
    // joined first.
    if (rows == CsvRows::All || !model.isFiltered()) {
        for (const QByteArray& part : table.csvParts())
            if (device.write(part) != part.size())
                return false;
        return true;
    }
    // responseAt() turns a shown row into the index csvLine() takes. When no row is shown, nothing
    // is appended and 0 == 0 still gives true.
    QByteArray shown;
    for (int row = 0; row < model.rowCount(); ++row)
        shown.append(table.csvLine(model.responseAt(row)));
    return device.write(shown) == shown.size();
}
