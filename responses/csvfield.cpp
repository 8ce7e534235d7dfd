/*
 * Turns a text into a quoted CSV field in two passes. Constructing a CsvField counts the inner
 * quotes and decides on the apostrophe, which fixes size(); write() then fills exactly that many
 * bytes. appendCsvField() depends on the two agreeing, as it makes the room before writing.
 */
#include "responses/csvfield.h"

#include <algorithm>
#include <cstring>

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// [+-]digits[.digits][(e|E)[+-]digits], with digits on at least one side of the point.
bool isPlainNumber(QByteArrayView text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    if (i < n && (text[i] == '+' || text[i] == '-'))
        ++i;
    // Counted over both sides of the point, so "-.5" and "+1." pass while "-" and "+." don't.
    qsizetype digits = 0;
    while (i < n && isDigit(text[i]))
        ++i, ++digits;
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && isDigit(text[i]))
            ++i, ++digits;
    }
    if (digits == 0)
        return false;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            ++i;
        qsizetype exponentDigits = 0;
        while (i < n && isDigit(text[i]))
            ++i, ++exponentDigits;
        if (exponentDigits == 0)
            return false;
    }
    // Anything left over makes it no number: "-2+3" stops at i = 2 of 4 and so gets the
    // apostrophe.
    return i == n;
}

qsizetype quotesIn(QByteArrayView text) {
    qsizetype quotes = 0;
    const char* const end = text.data() + text.size();
    // memchr jumps from quote to quote, and the loop's step moves behind the one found and counts
    // it. Empty text ends the loop before memchr could be given a null pointer.
    for (const char* at = text.data(); at != end; ++at, ++quotes) {
        at = static_cast<const char*>(std::memchr(at, '"', size_t(end - at)));
        if (!at)
            break;
    }
    return quotes;
}

} // namespace

bool guardsFormula(QByteArrayView text) {
    if (text.isEmpty())
        return false;
    switch (text.front()) {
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

CsvField::CsvField(QByteArrayView text)
    : text(text), quotes(quotesIn(text)), guarded(guardsFormula(text)) {}

char* CsvField::write(char* to) const {
    *to++ = '"';
    if (guarded)
        *to++ = '\'';
    // Without inner quotes the text is copied in one go; the check for empty text keeps a null
    // pointer from memcpy.
    if (quotes == 0) {
        if (!text.isEmpty())
            std::memcpy(to, text.data(), size_t(text.size()));
        to += text.size();
    } else {
        for (const char c : text) {
            *to++ = c;
            if (c == '"')
                *to++ = '"';
        }
    }
    *to++ = '"';
    return to;
}

bool appendCsvField(QByteArray& out, QByteArrayView text) {
    const CsvField field(text);
    const qsizetype old = out.size();
    // For =a"b that is 2 + 1 + 4 + 1 = 8 bytes: two outer quotes, the apostrophe, the text and one
    // doubled quote. text must not view out's own bytes, since growing out may move them.
    out.resize(old + field.size());
    field.write(out.data() + old);
    return field.guarded;
}
