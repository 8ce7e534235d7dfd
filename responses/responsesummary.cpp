#include "responses/responsesummary.h"

#include "responses/answertext.h"
#include "responses/responsetable.h"
#include "service/questiontypes.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QMap>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <deque>
#include <string>
#include <string_view>
#include <thread>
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

// How often each distinct text was chosen. Texts view the table's own text, or a copy held here
// when the table's field had quotes undone into scratch.
//
// Most responses repeat a few texts: each text first claims a slot of a small table found by a
// plain hash of its bytes, and counts there. A text whose slot another holds is set aside and
// counted by sorting at the end. Answers come from anyone who can open the fill page, so nothing
// here may grow worse than sorting them: a collision costs a place in the sorted part, never a
// chain to walk (and Qt's seeded hash of bytes, safe for that, costs more than the whole summary).
class TextCounts {
public:
    TextCounts() = default;
    // A copy would view the texts the original holds.
    TextCounts(const TextCounts&) = delete;
    TextCounts& operator=(const TextCounts&) = delete;
    TextCounts(TextCounts&&) = default;
    TextCounts& operator=(TextCounts&&) = default;

    void add(QByteArrayView view, const std::string& scratch) {
        std::string_view text(view.data(), size_t(view.size()));
        if (frequent.empty()) // only questions that are answered need the table
            frequent.resize(kSlots);
        Slot& slot = frequent[std::hash<std::string_view>()(text) % kSlots];
        if (slot.count > 0 && slot.text == text) {
            ++slot.count;
            return;
        }
        if (text.data() == scratch.data())
            text = held.emplace_back(text);
        if (slot.count == 0)
            slot = {text, 1};
        else
            others.push_back(text);
    }

    // Each distinct text once with its count, in no particular order.
    std::vector<std::pair<std::string_view, int>> take() {
        std::vector<std::pair<std::string_view, int>> counted;
        for (const Slot& slot : frequent)
            if (slot.count > 0)
                counted.emplace_back(slot.text, slot.count);
        std::sort(others.begin(), others.end());
        for (auto it = others.begin(); it != others.end();) {
            const auto run = std::find_if(it, others.end(), [it](auto t) { return t != *it; });
            counted.emplace_back(*it, int(run - it));
            it = run;
        }
        return counted;
    }

private:
    static constexpr size_t kSlots = 256;
    struct Slot {
        std::string_view text;
        int count = 0;
    };
    std::vector<Slot> frequent;
    std::vector<std::string_view> others; // texts whose slot holds another, repeats included
    std::deque<std::string> held;         // entries in blocks, not a node each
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

// One ", "-separated piece of the chosen texts of a question, and how often it was chosen.
struct Piece {
    Piece(std::string_view text, int count)
        : text(text), count(count), byteOrdered(std::all_of(text.begin(), text.end(), [](char c) {
              return static_cast<unsigned char>(c) < 0xEE;
          })) {}
    std::string_view text;
    int count;
    bool byteOrdered; // no character from U+E000 on: bytes compare as QString does
};

bool pieceLess(const Piece& a, const Piece& b) {
    return a.byteOrdered && b.byteOrdered ? a.text < b.text : utf16Less(a.text, b.text);
}

// The texts split into their pieces, sorted in QString's order (equal pieces next to each other).
std::vector<Piece> sortedPieces(const std::vector<std::pair<std::string_view, int>>& texts) {
    const std::string_view separator(", ");
    std::vector<Piece> pieces;
    pieces.reserve(size_t(texts.size()));
    for (const auto& [text, count] : texts) {
        size_t from = 0;
        for (size_t at = text.find(separator); at != std::string_view::npos;
             from = at + separator.size(), at = text.find(separator, from))
            pieces.emplace_back(text.substr(from, at - from), count);
        pieces.emplace_back(text.substr(from), count);
    }
    std::sort(pieces.begin(), pieces.end(), pieceLess);
    return pieces;
}

// The options with their counts, then the pieces of both sorted runs, each text once, in
// QString's order. Each piece becomes a QString once and is appended in order: with one distinct
// text per response, sorting QStrings or inserting each into a map costs several times the rest
// of the summary.
QList<QPair<QString, int>> countPieces(const QMap<QString, int>& options,
                                       const std::vector<Piece>& first,
                                       const std::vector<Piece>& second) {
    QList<QPair<QString, int>> counts;
    counts.reserve(options.size() + qsizetype(first.size() + second.size()));
    const auto add = [&counts](const QString& text, int count) {
        if (!counts.isEmpty() && counts.back().first == text)
            counts.back().second += count;
        else
            counts.append({text, count});
    };
    auto option = options.cbegin();
    auto a = first.cbegin(), b = second.cbegin();
    while (a != first.cend() || b != second.cend()) {
        // The smaller of the two runs' next pieces, with every equal piece of both.
        const std::string_view text =
            b == second.cend() || (a != first.cend() && !pieceLess(*b, *a)) ? a->text : b->text;
        int total = 0;
        for (; a != first.cend() && a->text == text; ++a)
            total += a->count;
        for (; b != second.cend() && b->text == text; ++b)
            total += b->count;
        const QString piece = QString::fromUtf8(text.data(), qsizetype(text.size()));
        for (; option != options.cend() && option.key() < piece; ++option)
            add(option.key(), option.value());
        add(piece, total);
    }
    for (; option != options.cend(); ++option)
        add(option.key(), option.value());
    return counts;
}

// What a stretch of rows adds to one question's summary.
struct Tally {
    int answered = 0;
    // Counts: each distinct text, split once the rows are read (most responses repeat a few).
    TextCounts texts;
    std::vector<Piece> pieces; // Counts: the texts split and sorted
    double sum = 0;            // Average
    int numeric = 0;
    QStringList samples; // List: the first answers
    std::vector<int> ratings = std::vector<int>(QuestionSummary::kRatingSteps); // 1 to 5
};

// Reads the rows at [begin, end) of the row list (the table's rows when null) into one tally per
// question of the given kinds.
std::vector<Tally> tallyRows(const ResponseTable& table, const std::vector<int>* rows, int begin,
                             int end, const std::vector<QuestionSummary::Kind>& kinds,
                             SubmissionTimes* times) {
    std::vector<Tally> tallies(kinds.size());
    std::string scratch;
    if (times)
        times->seconds.reserve(size_t(end - begin));
    for (int i = begin; i < end; ++i) {
        ResponseTable::RowReader cells(table, rows ? (*rows)[size_t(i)] : i);
        if (times)
            times->add(cells.next(scratch)); // "Submitted"
        else
            cells.skip();
        for (size_t q = 0; q < kinds.size(); ++q) {
            Tally& tally = tallies[q];
            const QByteArrayView text = cells.next(scratch);
            if (text.isEmpty())
                continue;
            ++tally.answered;
            switch (kinds[q]) {
            case QuestionSummary::Kind::Counts:
                tally.texts.add(text, scratch);
                break;
            case QuestionSummary::Kind::Average: {
                bool ok = false;
                const double value = numberFromText(text, &ok);
                if (ok) {
                    tally.sum += value;
                    ++tally.numeric;
                    if (value >= 1 && value <= QuestionSummary::kRatingSteps && value == int(value))
                        ++tally.ratings[size_t(value) - 1];
                }
                break;
            }
            case QuestionSummary::Kind::List:
                // Past the first few answers a list question only counts them.
                if (tally.samples.size() < QuestionSummary::kMaxSamples)
                    tally.samples.append(QString::fromUtf8(text));
                break;
            }
        }
    }
    for (Tally& tally : tallies)
        tally.pieces = sortedPieces(tally.texts.take());
    return tallies;
}

// From this many rows on, the two halves of the table are read side by side.
constexpr int kRowsForTwoReaders = 2048;

// The counts with the options first, in the form's order, then the other pieces as they came.
QList<QPair<QString, int>> inOptionOrder(const QList<QPair<QString, int>>& counts,
                                         const QStringList& options) {
    if (options.isEmpty())
        return counts;
    QHash<QString, qsizetype> rank;
    for (qsizetype i = 0; i < options.size(); ++i)
        rank.insert(options.at(i), i);
    QList<QPair<QString, int>> ordered(options.size());
    ordered.reserve(counts.size());
    for (const auto& entry : counts) {
        const auto found = rank.constFind(entry.first);
        if (found != rank.cend())
            ordered[*found] = entry;
        else
            ordered.append(entry);
    }
    return ordered;
}

} // namespace

QList<QuestionSummary> summarizeResponses(const QJsonArray& questions, const ResponseTable& table,
                                          const std::vector<int>* rows, SubmissionTimes* times) {
    const qsizetype questionCount = questions.size();
    QList<QuestionSummary> summaries(questionCount);
    std::vector<QuestionSummary::Kind> kinds;
    // Each question's options, equal ones once: sorted for counting, and in the form's order.
    std::vector<QMap<QString, int>> optionsOf(static_cast<size_t>(questionCount));
    std::vector<QStringList> optionOrder(static_cast<size_t>(questionCount));
    for (qsizetype q = 0; q < questionCount; ++q) {
        const QJsonObject question = questions.at(q).toObject();
        QuestionSummary& summary = summaries[q];
        const QString type = question.value(QLatin1String("type")).toString();
        summary.title = questionTitle(question);
        summary.kind = kindOf(type);
        summary.severalChoices = type == QLatin1String("checkbox");
        summary.identifying = type == QLatin1String("email");
        summary.dates = type == QLatin1String("date");
        if (type == QLatin1String("rating"))
            summary.ratings.fill(0, QuestionSummary::kRatingSteps);
        kinds.push_back(summary.kind);
        if (summary.kind == QuestionSummary::Kind::Counts) {
            const QJsonArray options = question.value(QLatin1String("options")).toArray();
            for (const QJsonValue& option : options) {
                const QString text = option.toString();
                if (!optionsOf[size_t(q)].contains(text))
                    optionOrder[size_t(q)].append(text);
                optionsOf[size_t(q)].insert(text, 0);
            }
        }
    }

    const int count = rows ? int(rows->size()) : table.rowCount();
    const int half = count < kRowsForTwoReaders ? count : count / 2;
    std::vector<Tally> second(kinds.size());
    SubmissionTimes secondTimes;
    std::thread secondHalf;
    if (half < count)
        secondHalf = std::thread([&] {
            second = tallyRows(table, rows, half, count, kinds, times ? &secondTimes : nullptr);
        });
    const std::vector<Tally> first = tallyRows(table, rows, 0, half, kinds, times);
    if (secondHalf.joinable())
        secondHalf.join();
    if (times)
        times->append(secondTimes);

    for (qsizetype q = 0; q < questionCount; ++q) {
        QuestionSummary& summary = summaries[q];
        const Tally &a = first[size_t(q)], &b = second[size_t(q)];
        summary.responses = count;
        summary.answered = a.answered + b.answered;
        summary.sum = a.sum + b.sum;
        summary.numeric = a.numeric + b.numeric;
        for (qsizetype step = 0; step < summary.ratings.size(); ++step)
            summary.ratings[step] = a.ratings[size_t(step)] + b.ratings[size_t(step)];
        summary.samples =
            a.samples + b.samples.mid(0, QuestionSummary::kMaxSamples - a.samples.size());
        summary.counts = inOptionOrder(countPieces(optionsOf[size_t(q)], a.pieces, b.pieces),
                                       optionOrder[size_t(q)]);
        for (const auto& [text, count] : std::as_const(summary.counts))
            summary.maximum = std::max(summary.maximum, count);
    }
    return summaries;
}

QList<QPair<QString, int>> ratingRows(const QuestionSummary& summary, int* most) {
    QList<QPair<QString, int>> steps;
    *most = 1;
    for (qsizetype step = 0; step < summary.ratings.size(); ++step) {
        steps.append({QString::number(step + 1), summary.ratings.at(step)});
        *most = std::max(*most, summary.ratings.at(step));
    }
    return steps;
}

QString answeredLine(const QuestionSummary& summary) {
    return QCoreApplication::translate("ResponsesDialog", "%1 of %2 answered")
        .arg(summary.answered)
        .arg(summary.responses);
}

QString countWithShare(int count, int of) {
    const int percent = of > 0 ? int(std::lround(100.0 * count / of)) : 0;
    return QCoreApplication::translate("ResponsesDialog", "%1 · %2%").arg(count).arg(percent);
}

// Each count text has two English sources, chosen by n == 1, so English needs no catalogue; the
// catalogues translate both in every plural form of their language (%n is the count).
QString summaryHeader(int summarized, int total, bool filtered) {
    if (!filtered)
        return total == 1 ? QCoreApplication::translate("ResponsesDialog", "Summary of %n response",
                                                        nullptr, total)
                          : QCoreApplication::translate("ResponsesDialog",
                                                        "Summary of %n responses", nullptr, total);
    return (total == 1 ? QCoreApplication::translate("ResponsesDialog",
                                                     "Summary of %1 of %n response", nullptr, total)
                       : QCoreApplication::translate(
                             "ResponsesDialog", "Summary of %1 of %n responses", nullptr, total))
        .arg(summarized);
}

QString averageLine(const QuestionSummary& summary) {
    if (summary.numeric == 0)
        return QCoreApplication::translate("ResponsesDialog", "No numeric responses.");
    const int n = summary.numeric;
    return (n == 1 ? QCoreApplication::translate("ResponsesDialog", "Average %1 · %n response",
                                                 nullptr, n)
                   : QCoreApplication::translate("ResponsesDialog", "Average %1 · %n responses",
                                                 nullptr, n))
        .arg(QString::number(summary.sum / summary.numeric, 'f', 1));
}

QString responseCountHeader(int count) {
    return count == 1 ? QCoreApplication::translate("ResponsesDialog", "<b>%n response</b>",
                                                    nullptr, count)
                      : QCoreApplication::translate("ResponsesDialog", "<b>%n responses</b>",
                                                    nullptr, count);
}

QString shownCountHeader(int shown, int total) {
    return (total == 1 ? QCoreApplication::translate("ResponsesDialog", "<b>%1 of %n response</b>",
                                                     nullptr, total)
                       : QCoreApplication::translate("ResponsesDialog", "<b>%1 of %n responses</b>",
                                                     nullptr, total))
        .arg(shown);
}
