#include "service/questiontypes.h"

#include <QCoreApplication>

const QList<QPair<QString, QString>> kTypes = {
    {QStringLiteral("short_text"), QStringLiteral("Short answer")},
    {QStringLiteral("long_text"), QStringLiteral("Paragraph")},
    {QStringLiteral("choice"), QStringLiteral("Multiple choice")},
    {QStringLiteral("checkbox"), QStringLiteral("Checkboxes")},
    {QStringLiteral("dropdown"), QStringLiteral("Dropdown")},
    {QStringLiteral("number"), QStringLiteral("Number")},
    {QStringLiteral("email"), QStringLiteral("Email")},
    {QStringLiteral("date"), QStringLiteral("Date")},
    {QStringLiteral("rating"), QStringLiteral("Rating")},
};

QString typeLabel(const QString& key) {
    for (const auto& type : kTypes) {
        if (type.first == key)
            return type.second;
    }
    return key;
}

bool choicey(const QString& key) {
    return key == QLatin1String("choice") || key == QLatin1String("checkbox") ||
           key == QLatin1String("dropdown");
}
