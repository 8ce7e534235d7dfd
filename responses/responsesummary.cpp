#include "responses/responsesummary.h"

#include "responses/answertext.h"
#include "responses/responsereader.h"
#include "workspace/questiontypes.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QThread>

#include <algorithm>
#include <system_error>
#include <thread>
#include <vector>

namespace {

constexpr qsizetype kParallelRows = 20000;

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

// What one stretch of the responses adds to the summaries.
struct Partial {
    std::vector<QHash<QString, int>> choiceTexts; // distinct answer text → responses giving it
    std::vector<double> sums;
    std::vector<int> numeric;
    std::vector<QStringList> samples;
};

void summarizeRows(const QJsonArray& questions, const QJsonArray& responses,
                   const std::vector<QuestionSummary::Kind>& kinds, qsizetype first, qsizetype last,
                   Partial& partial) {
    const size_t questionCount = kinds.size();
    partial.choiceTexts.resize(questionCount);
    partial.sums.assign(questionCount, 0);
    partial.numeric.assign(questionCount, 0);
    partial.samples.resize(questionCount);

    ResponseReader reader(questions, responses);
    for (qsizetype index = first; index < last; ++index) {
        reader.read(index);
        for (size_t q = 0; q < questionCount; ++q) {
            switch (kinds[q]) {
            case QuestionSummary::Kind::Counts: {
                const QString text = answerText(reader.answer(qsizetype(q)));
                if (!text.isEmpty())
                    ++partial.choiceTexts[q][text];
                break;
            }
            case QuestionSummary::Kind::Average: {
                const QCborValue answer = reader.answer(qsizetype(q));
                if (answer.isInteger() || answer.isDouble()) {
                    // A number's text reads back as the same value.
                    partial.sums[q] += answer.toDouble();
                    ++partial.numeric[q];
                } else if (answer.isString()) {
                    bool ok = false;
                    const double value = numberFromText(answer.toString(), &ok);
                    if (ok) {
                        partial.sums[q] += value;
                        ++partial.numeric[q];
                    }
                }
                break;
            }
            case QuestionSummary::Kind::List:
                // Past the first few answers a list question needs nothing more.
                if (partial.samples[q].size() < QuestionSummary::kMaxSamples) {
                    QString text = answerText(reader.answer(qsizetype(q)));
                    if (!text.isEmpty())
                        partial.samples[q].append(std::move(text));
                }
                break;
            }
        }
    }
}

} // namespace

QList<QuestionSummary> summarizeResponses(const QJsonArray& questions, const QJsonArray& responses,
                                          int parts) {
    const qsizetype questionCount = questions.size();
    QList<QuestionSummary> summaries(questionCount);
    std::vector<QuestionSummary::Kind> kinds(questionCount);
    for (qsizetype q = 0; q < questionCount; ++q) {
        const QJsonObject question = questions.at(q).toObject();
        QuestionSummary& summary = summaries[q];
        summary.title = questionTitle(question);
        summary.kind = kinds[q] = kindOf(question.value(QLatin1String("type")).toString());
        if (summary.kind == QuestionSummary::Kind::Counts) {
            const QJsonArray options = question.value(QLatin1String("options")).toArray();
            for (const QJsonValue& option : options)
                summary.counts.insert(option.toString(), 0);
        }
    }

    // A large form is summarized in two halves at once. Both only read the parsed reply, each
    // through its own handles; the helper is joined before anything else happens.
    const qsizetype rows = responses.size();
    if (parts <= 0)
        parts = rows >= kParallelRows && QThread::idealThreadCount() > 1 ? 2 : 1;
    const qsizetype split = parts > 1 ? rows / 2 : rows;
    Partial front, back;
    std::thread helper;
    if (parts > 1) {
        try {
            helper =
                std::thread([&] { summarizeRows(questions, responses, kinds, split, rows, back); });
        } catch (const std::system_error&) {
            summarizeRows(questions, responses, kinds, split, rows, back);
        }
    }
    summarizeRows(questions, responses, kinds, 0, split, front);
    if (helper.joinable())
        helper.join();

    const QString separator = QStringLiteral(", ");
    for (qsizetype q = 0; q < questionCount; ++q) {
        QuestionSummary& summary = summaries[q];
        for (const Partial* partial : {&front, &back}) {
            if (partial->sums.empty())
                continue;
            summary.sum += partial->sums[q];
            summary.numeric += partial->numeric[q];
            for (const QString& sample : partial->samples[q])
                if (summary.samples.size() < QuestionSummary::kMaxSamples)
                    summary.samples.append(sample);
            const QHash<QString, int>& texts = partial->choiceTexts[q];
            for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
                const QStringList pieces = it.key().split(separator, Qt::KeepEmptyParts);
                for (const QString& piece : pieces)
                    summary.counts[piece] += it.value();
            }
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
