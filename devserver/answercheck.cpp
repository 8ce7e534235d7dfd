/*
 * Validates submitted answers against a form's questions and builds the cleaned object to store.
 * check first refuses ids the form does not have, then walks the questions, settles empty answers
 * itself and hands the others to checkOne, which picks a rule by question type and converts the
 * value. The first failure ends the run with a message in Problem, and stored is written only
 * after the whole form has passed.
 */
#include "answercheck.h"

#include "questions.h"

#include <QDate>
#include <QLocale>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace AnswerCheck {

namespace {
constexpr int kMaxAnswerLength = 10000;

QString quoted(const QJsonObject& question) {
    return QStringLiteral("“%1”").arg(Questions::displayName(question));
}

// No answer at all: missing, null, blank text or an empty list.
bool isEmptyAnswer(const QJsonValue& value) {
    if (value.isUndefined() || value.isNull())
        return true;
    if (value.isString())
        return value.toString().trimmed().isEmpty();
    if (value.isArray())
        return value.toArray().isEmpty();
    // Numbers, booleans and objects count as answers, so 0 and false go on to checkOne.
    return false;
}

// A number given as a JSON number or as text in C locale notation.
bool readNumber(const QJsonValue& value, double* out) {
    double number = 0;
    if (value.isDouble()) {
        number = value.toDouble();
    } else if (value.isString()) {
        bool ok = false;
        number = QLocale::c().toDouble(value.toString().trimmed(), &ok);
        if (!ok)
            return false;
    } else {
        return false;
    }
    // Infinity and NaN have no JSON number form, so text that parses to either is refused.
    if (!std::isfinite(number))
        return false;
    *out = number;
    return true;
}

// Missing options give an empty list, which makes checkOne refuse each answer to a choice,
// dropdown or checkbox question.
QStringList optionTexts(const QJsonObject& question) {
    QStringList options;
    for (const QJsonValue& option : question.value(QLatin1String("options")).toArray())
        options.append(option.toString());
    return options;
}

// Checks one non-empty answer; on success sets out to the value to store.
bool checkOne(const QJsonObject& question, const QJsonValue& value, QJsonValue* out,
              QString* detail) {
    const QString type = question.value(QLatin1String("type")).toString();
    const QString name = quoted(question);

    if (type == QLatin1String("number")) {
        double number = 0;
        if (!readNumber(value, &number)) {
            *detail = QStringLiteral("%1 needs a number.").arg(name);
            return false;
        }
        *out = number;
        return true;
    }
    if (type == QLatin1String("rating")) {
        double number = 0;
        // The floor comparison refuses fractions: 4.5 fails, while 4 and the text "4" are both
        // stored as the number 4.
        if (!readNumber(value, &number) || number != std::floor(number) || number < 1 ||
            number > 5) {
            *detail = QStringLiteral("%1 needs a rating from 1 to 5.").arg(name);
            return false;
        }
        *out = int(number);
        return true;
    }
    if (type == QLatin1String("checkbox")) {
        const QStringList options = optionTexts(question);
        QSet<QString> chosen;
        if (value.isArray()) {
            for (const QJsonValue& item : value.toArray()) {
                if (!item.isString() || !options.contains(item.toString())) {
                    // One unknown or non-text item voids the whole answer: clearing the set leads
                    // to the same refusal as a value that is no list.
                    chosen.clear();
                    break;
                }
                chosen.insert(item.toString());
            }
        }
        if (chosen.isEmpty()) {
            *detail = QStringLiteral("%1 needs one or more of its options.").arg(name);
            return false;
        }
        // Kept in the order of the options, one text, as the summaries count it.
        QStringList ordered;
        // Walking the options rather than the submission fixes the order and drops repeats: with
        // options Red, Green and Blue, the answer Blue, Red, Blue is stored as "Red, Blue". The
        // second test covers an option listed twice in the form.
        for (const QString& option : options) {
            if (chosen.contains(option) && !ordered.contains(option))
                ordered.append(option);
        }
        *out = ordered.join(QLatin1String(", "));
        return true;
    }

    // The types left all need a string; one not named below is stored as plain text, unchanged.
    if (!value.isString()) {
        *detail = QStringLiteral("%1 needs a text answer.").arg(name);
        return false;
    }
    const QString text = value.toString();
    if (text.size() > kMaxAnswerLength) {
        *detail = QStringLiteral("%1 is too long.").arg(name);
        return false;
    }
    if (type == QLatin1String("choice") || type == QLatin1String("dropdown")) {
        if (!optionTexts(question).contains(text)) {
            *detail = QStringLiteral("%1 needs one of its options.").arg(name);
            return false;
        }
    } else if (type == QLatin1String("email")) {
        const QString trimmed = text.trimmed();
        const int at = trimmed.indexOf(QLatin1Char('@'));
        const bool spaced =
            std::any_of(trimmed.begin(), trimmed.end(), [](QChar c) { return c.isSpace(); });
        // at is -1 without an @ and 0 when it comes first; the second test catches "a@", where at
        // is 1 and the size 2.
        if (at <= 0 || at == trimmed.size() - 1 || spaced) {
            *detail = QStringLiteral("%1 needs an email address.").arg(name);
            return false;
        }
        *out = trimmed;
        return true;
    } else if (type == QLatin1String("date")) {
        const QDate date = QDate::fromString(text.trimmed(), Qt::ISODate);
        // Days missing from the calendar are refused: 2023-02-29 fails, 2024-02-29 is kept.
        if (!date.isValid()) {
            *detail = QStringLiteral("%1 needs a date.").arg(name);
            return false;
        }
        *out = date.toString(Qt::ISODate);
        return true;
    }
    *out = text;
    return true;
}
} // namespace

bool check(const QJsonArray& questions, const QJsonValue& answers, QJsonObject* stored,
           Problem* problem) {
    if (!answers.isObject()) {
        problem->detail = QStringLiteral("“answers” must be an object keyed by question id.");
        return false;
    }
    const QJsonObject given = answers.toObject();

    QSet<QString> known;
    for (const QJsonValue& question : questions)
        known.insert(question.toObject().value(QLatin1String("id")).toString());
    // Unknown ids are refused before any value is looked at, so they are reported ahead of a
    // missing required answer.
    for (auto it = given.begin(); it != given.end(); ++it) {
        if (!known.contains(it.key())) {
            problem->detail =
                QStringLiteral("This form has no question with the id “%1”.").arg(it.key());
            problem->field = it.key();
            return false;
        }
    }

    QJsonObject result;
    for (const QJsonValue& item : questions) {
        const QJsonObject question = item.toObject();
        const QString id = question.value(QLatin1String("id")).toString();
        const QJsonValue value = given.value(id);
        if (isEmptyAnswer(value)) {
            if (question.value(QLatin1String("required")).toBool()) {
                problem->detail = QStringLiteral("%1 is required.").arg(quoted(question));
                problem->field = id;
                return false;
            }
            // An optional blank gets no member in the result, not even an empty one.
            continue;
        }
        QJsonValue keep;
        if (!checkOne(question, value, &keep, &problem->detail)) {
            problem->field = id;
            return false;
        }
        result.insert(id, keep);
    }
    *stored = result;
    return true;
}

} // namespace AnswerCheck
