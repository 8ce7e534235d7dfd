#pragma once

#include <QFont>

struct ReportContent;
class QIODevice;

// The report's text face made from base: without the ligatures that would hide words from a PDF
// reader's search ("ﬁrst"), but shaped, so that Arabic letters join.
QFont reportFont(QFont base);

// Writes the report as a PDF (A4, real text, the chart drawn, numbered pages) to device. A write
// that fails shows on the device (QSaveFile::commit() then fails).
void writeResponsesReport(QIODevice& device, const ReportContent& content);
