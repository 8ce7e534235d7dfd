#include "responses/csvexport.h"

#include "responses/csvfield.h"
#include "responses/responsestablemodel.h"

#include <QByteArray>
#include <QIODevice>

bool writeCsv(QIODevice& device, const ResponsesTableModel& model) {
    QByteArray header;
    const QStringList& headers = model.headers();
    for (qsizetype column = 0; column < headers.size(); ++column) {
        if (column > 0)
            header.append(',');
        appendCsvField(header, headers.at(column).toUtf8());
    }
    header.append('\n');
    // The rows are kept as CSV lines already.
    const QByteArray& rows = model.table().csvLines();
    return device.write(header) == header.size() && device.write(rows) == rows.size();
}
