#include "responses/answertext.h"

#include "workspace/questiontypes.h"

#include <QVariant>

QString answerText(const QJsonValue& answer) {
    switch (answer.type()) {
    case QJsonValue::String:
        return answer.toString();
    case QJsonValue::Bool:
        return answer.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double:
        // Integers stay integers and doubles get their shortest form, exactly as a variant
        // prints them.
        return answer.toVariant().toString();
    default:
        return QString();
    }
}

QString questionTitle(const QJsonObject& question) {
    const QString label = question.value(QLatin1String("label")).toString();
    if (!label.isEmpty())
        return label;
    return typeLabel(question.value(QLatin1String("type")).toString());
}
