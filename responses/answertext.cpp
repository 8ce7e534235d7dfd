#include "responses/answertext.h"

#include "service/questiontypes.h"

#include <QVariant>

#include <cmath>

QString numberText(double value) {
    // Qt's JSON values hold such numbers as integers.
    if (value >= -9223372036854775808.0 && value < 9223372036854775808.0 &&
        std::trunc(value) == value)
        return QString::number(qint64(value));
    // The shortest text that reads back as the same double, as a variant prints it.
    return QVariant(value).toString();
}

QString questionTitle(const QJsonObject& question) {
    const QString label = question.value(QLatin1String("label")).toString();
    if (!label.isEmpty())
        return label;
    return typeLabel(question.value(QLatin1String("type")).toString());
}
