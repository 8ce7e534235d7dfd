#pragma once

class QIODevice;
class ResponsesTableModel;

// Which responses an export writes: all of them, or only those the filter shows.
enum class CsvRows { All, Shown };

// Writes the table (its headers, then the cell texts of the chosen rows) as CSV: UTF-8 without
// a byte-order mark, every field in double quotes with inner quotes doubled, fields joined by
// ",", each line ended by "\n" (a device opened in text mode turns that into the platform's line
// end). A field that a spreadsheet would run as a formula gets a leading apostrophe (see
// guardsFormula in csvfield.h). False when a write failed; the device's errorString() says why.
bool writeCsv(QIODevice& device, const ResponsesTableModel& model, CsvRows rows = CsvRows::All);
