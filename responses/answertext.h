#pragma once

#include <QJsonObject>
#include <QString>

#include <string>

// How a number answer reads, wherever it is shown, counted or exported: whole numbers in the
// 64-bit range as integers, anything else in the shortest text that reads back as the same
// double; always with "." and never localized (4, -2, 4.5, 0.1, 1e+21).
QString numberText(double value);
// The same text, appended to out.
void appendNumberText(std::string& out, double value);

// The heading of a question in the window and the export: its "label", or the label of its type
// when it has none.
QString questionTitle(const QJsonObject& question);
