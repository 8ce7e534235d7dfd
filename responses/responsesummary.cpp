#include "responses/responsesummary.h"

#include "responses/answertext.h"
#include "responses/responsereader.h"
#include "workspace/questiontypes.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonObject>
#include <QJsonValue>

#include <algorithm>
#include <vector>

namespace {

QuestionSummary::Kind kindOf(const QString& type) {
    if (choicey(type))
        return QuestionSummary::Kind::Counts;
    if (type == QLatin1String("rating") || type == QLatin1String("number"))
        return QuestionSummary::Kind::Average;
    return QuestionSummary::Kind::List;
}

// QString::toDouble (C locale), with the common case of a short whole number read directly: its
// value is exact either way, and the general parser costs a lot per answer on large forms.
double numberFromText(const QString& text, bool* ok) {
    const qsizetype size = text.size();
    qsizetype i = size > 0 && (text[0] == QLatin1Char('-') || text[0] == QLatin1Char('+')) ? 1 : 0;
    if (size > i && size - i <= 15) {
        qint64 value = 0;
        for (; i < size; ++i) {
            const char16_t c = text[i].unicode();
            if (c < u'0' || c > u'9')
                break;
            value = value * 10 + (c - u'0');
        }
        if (i == size) {
            *ok = true;
            return text[0] == QLatin1Char('-') ? -double(value) : double(value);
        }
    }
    return text.toDouble(ok);
}

} // namespace

QList<QuestionSummary> summarizeResponses(const QJsonArray& questions,
                                          const QJsonArray& responses) {
    const qsizetype questionCount = questions.size();
    QList<QuestionSummary> summaries(questionCount);
    // Distinct choice answers are counted whole and split once at the end: most responses repeat
    // the same few texts.
    std::vector<QHash<QString, int>> choiceTexts(static_cast<size_t>(questionCount));
    for (qsizetype q = 0; q < questionCount; ++q) {
        const QJsonObject question = questions.at(q).toObject();
        QuestionSummary& summary = summaries[q];
        summary.title = questionTitle(question);
        summary.kind = kindOf(question.value(QLatin1String("type")).toString());
        if (summary.kind == QuestionSummary::Kind::Counts) {
            const QJsonArray options = question.value(QLatin1String("options")).toArray();
            for (const QJsonValue& option : options)
                summary.counts.insert(option.toString(), 0);
        }
    }

    ResponseReader reader(questions, responses);
    for (qsizetype index = 0; index < responses.size(); ++index) {
        reader.read(index);
        for (qsizetype q = 0; q < questionCount; ++q) {
            QuestionSummary& summary = summaries[q];
            switch (summary.kind) {
            case QuestionSummary::Kind::Counts: {
                const QString text = answerText(reader.answer(q));
                if (!text.isEmpty())
                    ++choiceTexts[size_t(q)][text];
                break;
            }
            case QuestionSummary::Kind::Average: {
                const QCborValue answer = reader.answer(q);
                if (answer.isInteger() || answer.isDouble()) {
                    // A number's text reads back as the same value.
                    summary.sum += answer.toDouble();
                    ++summary.numeric;
                } else if (answer.isString()) {
                    bool ok = false;
                    const double value = numberFromText(answer.toString(), &ok);
                    if (ok) {
                        summary.sum += value;
                        ++summary.numeric;
                    }
                }
                break;
            }
            case QuestionSummary::Kind::List:
                // Past the first few answers a list question needs nothing more.
                if (summary.samples.size() < QuestionSummary::kMaxSamples) {
                    QString text = answerText(reader.answer(q));
                    if (!text.isEmpty())
                        summary.samples.append(std::move(text));
                }
                break;
            }
        }
    }

    const QString separator = QStringLiteral(", ");
    for (qsizetype q = 0; q < questionCount; ++q) {
        QuestionSummary& summary = summaries[q];
        const QHash<QString, int>& texts = choiceTexts[size_t(q)];
        for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
            const QStringList pieces = it.key().split(separator, Qt::KeepEmptyParts);
            for (const QString& piece : pieces)
                summary.counts[piece] += it.value();
        }
        for (const int count : std::as_const(summary.counts))
            summary.maximum = std::max(summary.maximum, count);
    }
    return summaries;
}

QString averageLine(const QuestionSummary& summary) {
    if (summary.numeric == 0)
        return QCoreApplication::translate("ResponsesDialog", "No numeric responses.");
    return QCoreApplication::translate("ResponsesDialog", "Average %1 · %2 response%3")
        .arg(QString::number(summary.sum / summary.numeric, 'f', 1),
             QString::number(summary.numeric),
             summary.numeric == 1 ? QString() : QStringLiteral("s"));
}

QString responseCountHeader(int count) {
    return QCoreApplication::translate("ResponsesDialog", "<b>%1 response%2</b>")
        .arg(QString::number(count), count == 1 ? QString() : QStringLiteral("s"));
}
