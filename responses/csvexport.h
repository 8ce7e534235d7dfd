#pragma once

class QIODevice;
class ResponsesTableModel;

// Writes the table as it is shown (its headers, then every row's cell texts) as CSV: UTF-8
// without a byte-order mark, every field in double quotes with inner quotes doubled, fields
// joined by ",", each line ended by "\n" (a device opened in text mode turns that into the
// platform's line end). A field that a spreadsheet would run as a formula gets a leading
// apostrophe (see guardsFormula in csvfield.h). False when a write failed; the device's
// errorString() says why.
bool writeCsv(QIODevice& device, const ResponsesTableModel& model);
