/*
 * Holds the table of question types and turns the question list of a save into records fit to
 * store. normalize walks the list in order and stops at the first problem, so a person gets one
 * message at a time. The table serves normalize, which refuses a type without an entry, and
 * displayName, which falls back on the type's label. Nothing here keeps state between calls.
 */
#include "questions.h"

#include <QJsonObject>
#include <QSet>

namespace Questions {

namespace {
// One row of the type table: key is the value of a question's “type”, label the text a person
// reads. Both are read as Latin-1, so other characters would come out garbled.
struct TypeName {
    const char* key;
    const char* label;
};
const TypeName kTypeNames[] = {
    {"short_text", "Short answer"},
    {"long_text", "Paragraph"},
    {"choice", "Multiple choice"},
    {"checkbox", "Checkboxes"},
    {"dropdown", "Dropdown"},
    {"number", "Number"},
    {"email", "Email"},
    {"date", "Date"},
    {"rating", "Rating"},
};
} // namespace

bool isKnownType(const QString& type) {
    for (const TypeName& entry : kTypeNames) {
        if (type == QLatin1String(entry.key))
            return true;
    }
    return false;
}

QString typeLabel(const QString& type) {
    for (const TypeName& entry : kTypeNames) {
        if (type == QLatin1String(entry.key))
            return QLatin1String(entry.label);
    }
    // An unknown type is named by its own key, so that a message still has something to show.
    return type;
}

QString displayName(const QJsonObject& question) {
    // A label of blanks counts as none: a “date” question labelled with two spaces is named
    // “Date”.
    const QString label = question.value(QLatin1String("label")).toString().trimmed();
    return label.isEmpty() ? typeLabel(question.value(QLatin1String("type")).toString()) : label;
}

// out is written once, after the whole list has passed, so on false it keeps what it held. error
// is set just on false.
bool normalize(const QJsonValue& fields, QJsonArray* out, QString* error) {
    if (!fields.isArray()) {
        *error = QStringLiteral("“fields” must be a list of questions.");
        return false;
    }
    const QJsonArray list = fields.toArray();
    if (list.size() > kMaxQuestions) {
        *error = QStringLiteral("A form can have at most %1 questions.").arg(kMaxQuestions);
        return false;
    }
    QSet<QString> seen;
    QJsonArray result;
    for (int i = 0; i < list.size(); ++i) {
        // Messages count from 1: the entry at index 0 is “Question 1”.
        const int number = i + 1;
        if (!list[i].isObject()) {
            *error = QStringLiteral("Question %1 is not an object.").arg(number);
            return false;
        }
        const QJsonObject in = list[i].toObject();

        const QJsonValue id = in.value(QLatin1String("id"));
        if (!id.isString() || id.toString().isEmpty() || id.toString().size() > kMaxIdLength) {
            *error = QStringLiteral("Question %1 needs an id (text of 1 to %2 characters).")
                         .arg(number)
                         .arg(kMaxIdLength);
            return false;
        }
        // Ids are compared exactly, so “a1” and “A1” are two ids. The number is filled in before
        // the id, so a “%1” inside the id stays as it is.
        if (seen.contains(id.toString())) {
            *error = QStringLiteral("Question %1 has the same id as an earlier question (“%2”).")
                         .arg(number)
                         .arg(id.toString());
            return false;
        }
        seen.insert(id.toString());

        const QJsonValue type = in.value(QLatin1String("type"));
        if (!type.isString() || !isKnownType(type.toString())) {
            *error = QStringLiteral("Question %1 has an unknown type.").arg(number);
            return false;
        }

        const QJsonValue label = in.value(QLatin1String("label"));
        // A missing label is accepted and stored as empty text, but a JSON null is refused: it is
        // neither undefined nor a string.
        if (!label.isUndefined() && !label.isString()) {
            *error = QStringLiteral("The label of question %1 must be text.").arg(number);
            return false;
        }
        if (label.toString().size() > kMaxTextLength) {
            *error = QStringLiteral("The label of question %1 is too long.").arg(number);
            return false;
        }

        const QJsonValue required = in.value(QLatin1String("required"));
        if (!required.isUndefined() && !required.isBool()) {
            *error = QStringLiteral("“required” of question %1 must be true or false.").arg(number);
            return false;
        }

        const QJsonValue options = in.value(QLatin1String("options"));
        if (!options.isUndefined() && !options.isArray()) {
            *error = QStringLiteral("The options of question %1 must be a list.").arg(number);
            return false;
        }
        // toArray gives an empty list when the options are missing, so the checks below pass and
        // an empty list is stored, whatever the type.
        const QJsonArray optionList = options.toArray();
        if (optionList.size() > kMaxOptions) {
            *error = QStringLiteral("Question %1 has more than %2 options.")
                         .arg(number)
                         .arg(kMaxOptions);
            return false;
        }
        for (const QJsonValue& option : optionList) {
            if (!option.isString() || option.toString().size() > kMaxTextLength) {
                *error = QStringLiteral("Every option of question %1 must be text.").arg(number);
                return false;
            }
        }

        // Built afresh from the checked values, so other members of the input are dropped. A
        // question with just id “q1” and type “date” is stored with an empty label, required false
        // and no options.
        QJsonObject stored;
        stored.insert(QStringLiteral("id"), id);
        stored.insert(QStringLiteral("type"), type);
        stored.insert(QStringLiteral("label"), label.toString());
        stored.insert(QStringLiteral("required"), required.toBool());
        stored.insert(QStringLiteral("options"), optionList);
        result.append(stored);
    }
    *out = result;
    return true;
}

} // namespace Questions
