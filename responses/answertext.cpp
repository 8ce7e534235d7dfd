#include "responses/answertext.h"

#include "workspace/questiontypes.h"

#include <QVariant>

QString answerText(const QJsonValue& answer) {
    return answerText(QCborValue::fromJsonValue(answer));
}

QString answerText(const QCborValue& answer) {
    switch (answer.type()) {
    case QCborValue::String:
        return answer.toString();
    case QCborValue::True:
        return QStringLiteral("true");
    case QCborValue::False:
        return QStringLiteral("false");
    case QCborValue::Integer:
        return QString::number(answer.toInteger());
    case QCborValue::Double:
        // The shortest text that reads back as the same double, as a variant prints it.
        return QVariant(answer.toDouble()).toString();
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
