#pragma once

struct ReportContent;
class QIODevice;

// Writes the report as a PDF (A4, real text, the chart drawn, numbered pages) to device. A write
// that fails shows on the device (QSaveFile::commit() then fails).
void writeResponsesReport(QIODevice& device, const ReportContent& content);
