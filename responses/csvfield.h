#pragma once

#include <QByteArray>
#include <QByteArrayView>

// Appends text (UTF-8) to out as one CSV field: in double quotes, each inner quote doubled, and
// with a leading apostrophe when guardsFormula(text). Returns whether the apostrophe was added.
bool appendCsvField(QByteArray& out, QByteArrayView text);

// Whether text begins with "=", "+", "-", "@", a tab or a carriage return and is not a plain
// number such as -2 or +1.5e3: a spreadsheet would run such a field as a formula.
bool guardsFormula(QByteArrayView text);
