#include "responses/responsesummary.h"

#include "responses/answertext.h"
#include "responses/responsetable.h"
#include "service/questiontypes.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QJsonValue>

#include <algorithm>
#include <charconv>
#include <deque>
#include <iterator>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

QuestionSummary::Kind kindOf(const QString& type) {
    if (choicey(type))
        return QuestionSummary::Kind::Counts;
    if (type == QLatin1String("rating") || type == QLatin1String("number"))
        return QuestionSummary::Kind::Average;
    return QuestionSummary::Kind::List;
}

// QString::toDouble (C locale), with the common case of a plain decimal number read directly:
// both round correctly, and the general parser costs a lot per answer on large forms.
double numberFromText(QByteArrayView text, bool* ok) {
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const qsizetype sign = text.startsWith('-') ? 1 : 0;
    if (text.size() > sign && text[sign] >= '0' && text[sign] <= '9') {
        double value = 0;
        const std::from_chars_result read = std::from_chars(begin, end, value);
        if (read.ec == std::errc() && read.ptr == end) {
            *ok = true;
            return value;
        }
    }
    return QString::fromUtf8(text).toDouble(ok);
}

// How often each distinct text was chosen. Keys view the table's own text, or a copy held here
// when the table's field had quotes undone into scratch.
class TextCounts {
public:
    void add(std::string_view text, const std::string& scratch) {
        auto it = counts.find(text);
        if (it == counts.end()) {
            if (text.data() == scratch.data())
                text = held.emplace_back(text);
            it = counts.emplace(text, 0).first;
        }
        ++it->second;
    }
    const std::unordered_map<std::string_view, int>& all() const { return counts; }

private:
    std::unordered_map<std::string_view, int> counts;
    std::deque<std::string> held;
};

// QString's order (UTF-16 code units) on valid UTF-8 text. Byte order is code point order; the
// two differ only where a character beyond U+FFFF (lead byte F0-F4) meets one of U+E000-U+FFFF
// (lead EE or EF), which UTF-16's surrogates put first. Equal bytes before the first difference
// put both strings at a character boundary there, so comparing lead bytes is enough.
bool utf16Less(std::string_view a, std::string_view b) {
    const auto [inA, inB] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    if (inB == b.end())
        return false;
    if (inA == a.end())
        return true;
    const auto rank = [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte == 0xEE || byte == 0xEF ? byte + 0x10 : int(byte);
    };
    return rank(*inA) < rank(*inB);
}

// The options with their counts, then the chosen texts split into their pieces, in QMap key
// order. The pieces are sorted as UTF-8 and become QStrings once each, appended in order: with
// one distinct text per response, sorting QStrings or inserting each into the map on its own
// costs several times the rest of the summary.
QMap<QString, int> countPieces(const QMap<QString, int>& options,
                               const std::unordered_map<std::string_view, int>& texts) {
    const std::string_view separator(", ");
    std::vector<std::pair<std::string_view, int>> pieces;
    pieces.reserve(texts.size());
    for (const auto& [text, count] : texts) {
        size_t from = 0;
        for (size_t at = text.find(separator); at != std::string_view::npos;
             from = at + separator.size(), at = text.find(separator, from))
            pieces.emplace_back(text.substr(from, at - from), count);
        pieces.emplace_back(text.substr(from), count);
    }
    std::sort(pieces.begin(), pieces.end(),
              [](const auto& a, const auto& b) { return utf16Less(a.first, b.first); });

    QMap<QString, int> counts;
    const auto add = [&counts](const QString& key, int count) {
        if (!counts.isEmpty() && std::prev(counts.end()).key() == key)
            std::prev(counts.end()).value() += count;
        else
            counts.insert(counts.cend(), key, count);
    };
    auto option = options.cbegin();
    for (size_t i = 0; i < pieces.size();) {
        int total = 0;
        size_t next = i;
        for (; next < pieces.size() && pieces[next].first == pieces[i].first; ++next)
            total += pieces[next].second;
        const QString piece =
            QString::fromUtf8(pieces[i].first.data(), qsizetype(pieces[i].first.size()));
        for (; option != options.cend() && option.key() < piece; ++option)
            add(option.key(), option.value());
        add(piece, total);
        i = next;
    }
    for (; option != options.cend(); ++option)
        add(option.key(), option.value());
    return counts;
}

} // namespace

QList<QuestionSummary> summarizeResponses(const QJsonArray& questions, const ResponseTable& table) {
    const qsizetype questionCount = questions.size();
    QList<QuestionSummary> summaries(questionCount);
    // Distinct choice answers are counted whole and split once at the end: most responses repeat
    // the same few texts.
    std::vector<TextCounts> choiceTexts(static_cast<size_t>(questionCount));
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

    std::string scratch;
    for (int row = 0; row < table.rowCount(); ++row) {
        ResponseTable::RowReader cells(table, row);
        cells.skip(); // "Submitted"
        for (qsizetype q = 0; q < questionCount; ++q) {
            QuestionSummary& summary = summaries[q];
            // Past the first few answers a list question needs nothing more.
            if (summary.kind == QuestionSummary::Kind::List &&
                summary.samples.size() >= QuestionSummary::kMaxSamples) {
                cells.skip();
                continue;
            }
            const QByteArrayView text = cells.next(scratch);
            if (text.isEmpty())
                continue;
            switch (summary.kind) {
            case QuestionSummary::Kind::Counts:
                choiceTexts[size_t(q)].add(std::string_view(text.data(), size_t(text.size())),
                                           scratch);
                break;
            case QuestionSummary::Kind::Average: {
                bool ok = false;
                const double value = numberFromText(text, &ok);
                if (ok) {
                    summary.sum += value;
                    ++summary.numeric;
                }
                break;
            }
            case QuestionSummary::Kind::List:
                summary.samples.append(QString::fromUtf8(text));
                break;
            }
        }
    }

    for (qsizetype q = 0; q < questionCount; ++q) {
        QuestionSummary& summary = summaries[q];
        summary.counts = countPieces(summary.counts, choiceTexts[size_t(q)].all());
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

QString shownCountHeader(int shown, int total) {
    return QCoreApplication::translate("ResponsesDialog", "<b>%1 of %2 response%3</b>")
        .arg(QString::number(shown), QString::number(total),
             total == 1 ? QString() : QStringLiteral("s"));
}
