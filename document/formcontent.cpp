/*
 * Converts form records between the service's JSON and the plain values the editor holds. Reading
 * replaces unusable values with defaults instead of failing, and writing cleans up the options,
 * which are an array on the wire but one text with a line per option in the editor. The form-level
 * functions handle questions one by one in list order.
 */
#include "document/formcontent.h"

#include "service/questiontypes.h"

#include <QCoreApplication>
#include <QStringList>
#include <QUuid>

#include <algorithm>

namespace {

bool knownType(const QString& type) {
    return std::any_of(kTypes.begin(), kTypes.end(),
                       [&type](const auto& entry) { return entry.first == type; });
}

} // namespace

// Id128 prints 32 hexadecimal digits without braces or dashes. The first seven precede the UUID's
// version digit, so all of them are random, giving 16^7 or about 268 million values.
QString newQuestionId() {
    return QUuid::createUuid().toString(QUuid::Id128).left(7);
}

QString revisionOf(const QJsonObject& form) {
    const QJsonValue revision = form.value(QLatin1String("revision"));
    // Going through an integer keeps all digits: 1234567 formatted as a double would become
    // "1.23457e+06". A missing revision falls through to toString() and gives an empty text.
    if (revision.isDouble())
        return QString::number(revision.toInteger());
    return revision.toString();
}

// Translated on each call, so the text follows the translator installed at that moment.
QString QuestionContent::defaultOption() {
    return QCoreApplication::translate("FormContent", "Option 1");
}

QStringList QuestionContent::sentOptions() const {
    QStringList options;
    if (!choicey(type))
        return options;
    // "Red", a blank line and "  Blue " become the two options "Red" and "Blue"; optionsText
    // itself stays as typed.
    for (const QString& line : optionsText.split(QLatin1Char('\n'))) {
        const QString option = line.trimmed();
        if (!option.isEmpty())
            options.append(option);
    }
    // The box may be left empty (its placeholder asks for options): never saved without one.
    if (options.isEmpty())
        options.append(defaultOption());
    return options;
}

// sameOnWire() compares these objects, so a member added here also counts in deciding whether two
// questions are saved alike.
QJsonObject QuestionContent::toWire() const {
    const QJsonArray options = QJsonArray::fromStringList(sentOptions());
    return QJsonObject{{QStringLiteral("id"), id},
                       {QStringLiteral("type"), type},
                       {QStringLiteral("label"), label},
                       {QStringLiteral("required"), required},
                       {QStringLiteral("options"), options}};
}

QuestionContent QuestionContent::fromWire(const QJsonObject& record) {
    QuestionContent question;
    const QJsonValue id = record.value(QLatin1String("id"));
    // A record without a text id gets a different id on each reading, so two readings of it do not
    // match by id.
    question.id = id.isString() ? id.toString() : newQuestionId();
    const QString type = record.value(QLatin1String("type")).toString(QStringLiteral("short_text"));
    // The fallback is whichever entry kTypes lists first, so reordering that table changes how
    // unknown types are read.
    question.type = knownType(type) ? type : kTypes.first().first;
    question.label = record.value(QLatin1String("label")).toString();
    question.required = record.value(QLatin1String("required")).toBool();
    QStringList options;
    // An option that is not a string becomes an empty line, which sentOptions() later drops: ["A",
    // 5, "B"] is sent back as ["A", "B"].
    for (const QJsonValue& option : record.value(QLatin1String("options")).toArray())
        options.append(option.toString());
    question.optionsText = options.join(QLatin1Char('\n'));
    return question;
}

QJsonArray FormContent::fieldsToWire() const {
    QJsonArray fields;
    for (const QuestionContent& question : questions)
        fields.append(question.toWire());
    return fields;
}

FormContent FormContent::fromWire(const QJsonObject& form) {
    FormContent content;
    content.title = form.value(QLatin1String("title")).toString();
    content.description = form.value(QLatin1String("description")).toString();
    content.published = form.value(QLatin1String("published")).toBool();
    // An element that is not an object reads as an empty record, giving a blank question with a
    // new id rather than being skipped.
    for (const QJsonValue& field : form.value(QLatin1String("fields")).toArray())
        content.questions.append(QuestionContent::fromWire(field.toObject()));
    return content;
}
