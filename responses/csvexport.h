#pragma once

#include <QString>
#include <QStringView>

class QIODevice;
class ResponsesTableModel;

// Writes the table as it is shown (its headers, then every row's cell texts) as CSV: UTF-8
// without a byte-order mark, every field in double quotes with inner quotes doubled, fields
// joined by ",", each line ended by "\n" (a device opened in text mode turns that into the
// platform's line end). A field that a spreadsheet would run as a formula gets a leading
// apostrophe (see guardsFormula). False when a write failed; the device's errorString() says why.
bool writeCsv(QIODevice& device, const ResponsesTableModel& model);

// Whether text begins with "=", "+", "-", "@", a tab or a carriage return and is not a plain
// number such as -2 or +1.5e3: such a field is written with a leading apostrophe.
bool guardsFormula(QStringView text);
