/*
 * Maps the stored type keys to labels through one table, searched from the top. sourceTypeLabel
 * does the lookup and typeLabel translates what it finds, so both hand back an unknown key
 * unchanged. choicey tests fixed keys and not the table, so a new type with options has to be
 * added in both places.
 */
#include "service/questiontypes.h"

#include <QCoreApplication>

// The labels are marked for lupdate here and translated when they are shown.
const QList<QPair<QString, QString>> kTypes = {
    {QStringLiteral("short_text"),
     QStringLiteral(QT_TRANSLATE_NOOP("QuestionType", "Short answer"))},
    {QStringLiteral("long_text"), QStringLiteral(QT_TRANSLATE_NOOP("QuestionType", "Paragraph"))},
    {QStringLiteral("choice"),
     QStringLiteral(QT_TRANSLATE_NOOP("QuestionType", "Multiple choice"))},
    {QStringLiteral("checkbox"), QStringLiteral(QT_TRANSLATE_NOOP("QuestionType", "Checkboxes"))},
    {QStringLiteral("dropdown"), QStringLiteral(QT_TRANSLATE_NOOP("QuestionType", "Dropdown"))},
    {QStringLiteral("number"), QStringLiteral(QT_TRANSLATE_NOOP("QuestionType", "Number"))},
    {QStringLiteral("email"), QStringLiteral(QT_TRANSLATE_NOOP("QuestionType", "Email"))},
    {QStringLiteral("date"), QStringLiteral(QT_TRANSLATE_NOOP("QuestionType", "Date"))},
    {QStringLiteral("rating"), QStringLiteral(QT_TRANSLATE_NOOP("QuestionType", "Rating"))},
};

QString sourceTypeLabel(const QString& key) {
    for (const auto& type : kTypes) {
        if (type.first == key)
            return type.second;
    }
    return key;
}

QString typeLabel(const QString& key) {
    // Getting the key back means it was not found. This relies on no label being equal to its key;
    // "email" and "Email" differ only in case.
    const QString label = sourceTypeLabel(key);
    if (label == key)
        return key;
    return QCoreApplication::translate("QuestionType", label.toUtf8().constData());
}

bool choicey(const QString& key) {
    return key == QLatin1String("choice") || key == QLatin1String("checkbox") ||
           key == QLatin1String("dropdown");
}
