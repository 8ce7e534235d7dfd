#include "responses/csvexport.h"

#include "responses/responsestablemodel.h"

#include <QByteArray>
#include <QIODevice>
#include <QStringEncoder>

namespace {

bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// [+-]digits[.digits][(e|E)[+-]digits], with digits on at least one side of the point.
bool isPlainNumber(QStringView text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        ++i;
    qsizetype digits = 0;
    while (i < n && isDigit(text[i]))
        ++i, ++digits;
    if (i < n && text[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && isDigit(text[i]))
            ++i, ++digits;
    }
    if (digits == 0)
        return false;
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        ++i;
        if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
            ++i;
        qsizetype exponentDigits = 0;
        while (i < n && isDigit(text[i]))
            ++i, ++exponentDigits;
        if (exponentDigits == 0)
            return false;
    }
    return i == n;
}

// Collects encoded lines and hands them to the device in large blocks.
class CsvWriter {
public:
    explicit CsvWriter(QIODevice& device) : device(device) { grow(kBlock); }

    void field(QStringView text, bool first) {
        // Worst case: separator, apostrophe, two quotes, 3 bytes per UTF-16 unit (a doubled quote
        // takes 2).
        reserve(4 + text.size() * 3);
        if (!first)
            data[used++] = ',';
        data[used++] = '"';
        if (guardsFormula(text))
            data[used++] = '\'';
        qsizetype start = 0;
        for (qsizetype quote = text.indexOf(QLatin1Char('"')); quote >= 0;
             quote = text.indexOf(QLatin1Char('"'), start)) {
            encode(text.sliced(start, quote + 1 - start));
            data[used++] = '"';
            start = quote + 1;
        }
        encode(text.sliced(start));
        data[used++] = '"';
    }

    void endLine() {
        reserve(1);
        data[used++] = '\n';
    }

    bool ok() const { return !failed; }
    bool finish() { return flush(); }

private:
    static constexpr qsizetype kBlock = 1 << 20;

    void encode(QStringView text) { used = encoder.appendToBuffer(data + used, text) - data; }

    void reserve(qsizetype bytes) {
        if (used + bytes <= buffer.size())
            return;
        flush();
        if (bytes > buffer.size())
            grow(bytes);
    }

    void grow(qsizetype bytes) {
        buffer.resize(bytes);
        data = buffer.data();
    }

    bool flush() {
        if (used > 0 && device.write(data, used) != used)
            failed = true;
        used = 0;
        return !failed;
    }

    QIODevice& device;
    QStringEncoder encoder{QStringEncoder::Utf8, QStringEncoder::Flag::Stateless};
    QByteArray buffer;
    char* data = nullptr;
    qsizetype used = 0;
    bool failed = false;
};

} // namespace

bool guardsFormula(QStringView text) {
    if (text.isEmpty())
        return false;
    switch (text.front().unicode()) {
    case '=':
    case '+':
    case '-':
    case '@':
    case '\t':
    case '\r':
        return !isPlainNumber(text);
    default:
        return false;
    }
}

bool writeCsv(QIODevice& device, const ResponsesTableModel& model) {
    CsvWriter writer(device);
    const QStringList& header = model.headers();
    const int columns = int(header.size());
    for (int column = 0; column < columns; ++column)
        writer.field(header.at(column), column == 0);
    writer.endLine();
    const int rows = model.rowCount();
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            writer.field(model.cellText(row, column), column == 0);
        writer.endLine();
        if (!writer.ok())
            return false;
    }
    return writer.finish();
}
