#pragma once

#include <QByteArray>
#include <QByteArrayView>

// Appends text (UTF-8) to out as one CSV field: in double quotes, each inner quote doubled, and
// with a leading apostrophe when guardsFormula(text). Returns whether the apostrophe was added.
bool appendCsvField(QByteArray& out, QByteArrayView text);

// The same in two steps, for writing many fields into room made once: text (viewed, not copied)
// as the field appendCsvField writes.
struct CsvField {
    explicit CsvField(QByteArrayView text);
    // Its size in bytes, quotes included.
    qsizetype size() const { return 2 + (guarded ? 1 : 0) + text.size() + quotes; }
    // Writes it at to, which has room for size() bytes; returns the end.
    char* write(char* to) const;

    QByteArrayView text;
    qsizetype quotes; // inner quotes, each written twice
    bool guarded;     // an apostrophe in front
};

// Whether text begins with "=", "+", "-", "@", a tab or a carriage return and is not a plain
// number such as -2 or +1.5e3: a spreadsheet would run such a field as a formula.
bool guardsFormula(QByteArrayView text);
