#include "responses/answertext.h"

#include "service/questiontypes.h"

#include <QVariant>

#include <charconv>
#include <cmath>
#include <iterator>

void appendNumberText(std::string& out, double value) {
    char digits[32];
    std::to_chars_result written;
    // Qt's JSON values hold such numbers as integers.
    if (value >= -9223372036854775808.0 && value < 9223372036854775808.0 &&
        std::trunc(value) == value) {
        written = std::to_chars(std::begin(digits), std::end(digits), qint64(value));
    } else if (std::trunc(value) != value) {
        // The shortest text that reads back as the same double: for a fraction, what a variant
        // prints, without the detour through QString.
        written = std::to_chars(std::begin(digits), std::end(digits), value);
    } else {
        // Whole numbers beyond 64 bits, which a variant prints with rounded digits (1e+21).
        out += QVariant(value).toString().toStdString();
        return;
    }
    out.append(digits, written.ptr);
}

QString numberText(double value) {
    std::string text;
    appendNumberText(text, value);
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

QString questionTitle(const QJsonObject& question) {
    const QString label = question.value(QLatin1String("label")).toString();
    if (!label.isEmpty())
        return label;
    return typeLabel(question.value(QLatin1String("type")).toString());
}
