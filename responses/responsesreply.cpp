#include "responses/responsesreply.h"

#include "responses/answertext.h"
#include "responses/csvfield.h"
#include "responses/lenientreply.h"
#include "responses/replypieces.h"

#include <QJsonObject>
#include <QJsonValue>

#include <simdjson.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

namespace dom = simdjson::dom;

namespace {

// How many unanswered questions in a row the learned key order steps over before a lookup.
constexpr int kSkips = 2;

// The answer text of a number: whole numbers within 64 bits as themselves, anything else as the
// double it reads as (numberText).
void appendNumber(std::string& out, dom::element value) {
    if (value.type() == dom::element_type::INT64) {
        char digits[24];
        const std::to_chars_result written =
            std::to_chars(std::begin(digits), std::end(digits), int64_t(value));
        out.append(digits, written.ptr);
        return;
    }
    // Beyond the signed range, too: a double, as Qt reads it.
    appendNumberText(out, double(value));
}

// One cell's text: a string of the parsed document, or a stretch of the row's scratch text.
struct Span {
    const char* text = nullptr; // in the document; scratch when null
    size_t begin = 0;           // in scratch
    size_t size = 0;
};

class TableBuilder {
public:
    // bytesGuess: the size the table's lines will probably reach, to grow them once.
    TableBuilder(const QJsonArray& questions, size_t bytesGuess);
    void addRows(dom::array records);
    ResponseTable take() { return std::move(table); }

private:
    void addRow(dom::element record);
    void readAnswers(dom::object answers);
    Span answerText(dom::element value);
    int slotOf(std::string_view key, int previous);

    ResponseTable table;
    std::vector<std::string> slotIds;                   // distinct question ids, UTF-8
    std::unordered_map<std::string_view, int> slotOfId; // id → slot, viewing slotIds
    std::vector<int> slotOfQuestion;                    // question index → slot
    std::vector<int> nextSlot;                          // learned order: the slot after each slot
    // The current response: its number and boolean texts in scratch, and each slot's text.
    std::string scratch;
    Span at;
    std::vector<Span> answerOfSlot;
    std::vector<CsvField> fields; // the row's cells, written at once
};

TableBuilder::TableBuilder(const QJsonArray& questions, size_t bytesGuess)
    : table(int(questions.size()) + 1) {
    table.reserve(qsizetype(bytesGuess));
    std::vector<std::string> ids;
    for (const QJsonValue& question : questions)
        ids.push_back(question.toObject().value(QLatin1String("id")).toString().toStdString());
    slotIds.reserve(ids.size()); // slotOfId views these strings: they must not move
    std::unordered_map<std::string, int> seen;
    for (std::string& id : ids) {
        auto it = seen.find(id);
        if (it == seen.end()) {
            it = seen.emplace(id, int(slotIds.size())).first;
            slotIds.push_back(std::move(id));
        }
        slotOfQuestion.push_back(it->second);
    }
    for (size_t slot = 0; slot < slotIds.size(); ++slot)
        slotOfId.emplace(slotIds[slot], int(slot));
    // Index slotIds.size() stands for "start of the answers object".
    nextSlot.assign(slotIds.size() + 1, -1);
    answerOfSlot.resize(slotIds.size());
}

void TableBuilder::addRows(dom::array records) {
    for (const dom::element record : records)
        addRow(record);
}

void TableBuilder::addRow(dom::element record) {
    scratch.clear();
    at = Span();
    std::fill(answerOfSlot.begin(), answerOfSlot.end(), Span());
    // Anything but an object is a response without answers.
    dom::object members;
    if (record.get(members) == simdjson::SUCCESS) {
        for (const dom::key_value_pair member : members) {
            if (member.key == "at") {
                std::string_view text;
                at =
                    member.value.get(text) == simdjson::SUCCESS ? answerText(member.value) : Span();
            } else if (member.key == "answers") {
                // A later "answers" member replaces an earlier one.
                std::fill(answerOfSlot.begin(), answerOfSlot.end(), Span());
                dom::object answers;
                if (member.value.get(answers) == simdjson::SUCCESS)
                    readAnswers(answers);
            }
        }
    }
    const auto cell = [this](const Span& span) {
        return QByteArrayView(span.text ? span.text : scratch.data() + span.begin,
                              qsizetype(span.size));
    };
    fields.clear();
    fields.emplace_back(cell(at));
    for (const int slot : slotOfQuestion)
        fields.emplace_back(cell(answerOfSlot[size_t(slot)]));
    table.addRow(fields);
}

void TableBuilder::readAnswers(dom::object answers) {
    int previous = int(slotIds.size());
    for (const dom::key_value_pair answer : answers) {
        const int slot = slotOf(answer.key, previous);
        if (slot < 0) // an answer to a question that is not in the form (any more)
            continue;
        previous = slot;
        answerOfSlot[size_t(slot)] = answerText(answer.value);
    }
}

// Answers of one form mostly carry the same keys in the same order: each key is first compared
// with the one that followed the previous key last time, a step or two on for skipped questions.
int TableBuilder::slotOf(std::string_view key, int previous) {
    int slot = nextSlot[size_t(previous)];
    for (int step = 0; slot >= 0 && step <= kSkips; ++step, slot = nextSlot[size_t(slot)])
        if (slotIds[size_t(slot)] == key)
            return slot;
    const auto it = slotOfId.find(key);
    if (it == slotOfId.end())
        return -1;
    nextSlot[size_t(previous)] = it->second;
    return it->second;
}

// The answer text of value: strings as they are in the document, numbers and booleans written to
// scratch; null, arrays and objects have none.
Span TableBuilder::answerText(dom::element value) {
    Span span;
    span.begin = scratch.size();
    switch (value.type()) {
    case dom::element_type::STRING: {
        const std::string_view text(value);
        span.text = text.data();
        span.size = text.size();
        return span;
    }
    case dom::element_type::INT64:
    case dom::element_type::UINT64:
    case dom::element_type::DOUBLE:
        appendNumber(scratch, value);
        break;
    case dom::element_type::BOOL:
        scratch += bool(value) ? "true" : "false";
        break;
    default:
        break;
    }
    span.size = scratch.size() - span.begin;
    return span;
}

// The "responses" member of the reply's root object (the last one, when there are several).
std::optional<dom::array> recordsOf(dom::element root) {
    dom::object reply;
    if (root.get(reply) != simdjson::SUCCESS)
        return std::nullopt;
    std::optional<dom::element> last;
    for (const dom::key_value_pair member : reply)
        if (member.key == "responses")
            last = member.value;
    dom::array records;
    if (!last || last->get(records) != simdjson::SUCCESS)
        return std::nullopt;
    return records;
}

// A byte-order mark in front of the reply is not part of its JSON.
qsizetype bomLength(QByteArrayView reply) {
    return reply.startsWith("\xEF\xBB\xBF") ? 3 : 0;
}

// Replies up to this size are read whole by one parser kept for the process: fresh memory for its
// buffers (about three times the reply) costs more in page faults than the parse itself, and the
// next reply reuses them. Larger ones are read in pieces, and when that fails, whole by a parser of
// their own, so that a rare odd reply does not keep its memory for the rest of the session.
constexpr size_t kKeptParserCapacity = size_t(1) << 20;

// A piece parser whose buffers grew beyond this (for one huge record) lets them go after use.
constexpr size_t kKeptPieceCapacity = size_t(8) << 20;

// A parser kept for the process and the lock that lends it to one reader at a time.
struct KeptParser {
    std::mutex mutex;
    dom::parser parser;
};

enum class Kept { Whole, FirstPieces, LastPieces };

// Never destroyed: a reading thread whose fetch was cancelled may still hold one while the program
// exits.
KeptParser& keptParser(Kept which) {
    static KeptParser* const kept = new KeptParser[3];
    return kept[int(which)];
}

// Parses size bytes at json (padded behind, unless padded is false) and builds the table from
// them; release runs once the parsed document holds all it needs of the bytes.
template <typename Release>
std::optional<ResponseTable> readWhole(const char* json, size_t size, bool padded,
                                       const QJsonArray& questions, Release release) {
    KeptParser& kept = keptParser(Kept::Whole);
    std::unique_lock<std::mutex> lock(kept.mutex, std::defer_lock);
    std::optional<dom::parser> own;
    dom::parser* parser = &kept.parser;
    if (size <= kKeptParserCapacity)
        lock.lock();
    else
        parser = &own.emplace();
    dom::element root;
    const simdjson::error_code error = parser->parse(json, size, !padded).get(root);
    if (error == simdjson::NUMBER_ERROR || error == simdjson::STRING_ERROR) {
        // The parser's buffers are of no more use.
        own.reset();
        if (lock.owns_lock())
            lock.unlock();
        return readWellFormedWithQt(QByteArrayView(json, qsizetype(size)), questions);
    }
    if (error != simdjson::SUCCESS)
        return std::nullopt;
    // The document holds copies of every string.
    release();
    const std::optional<dom::array> records = recordsOf(root);
    if (!records)
        return std::nullopt;
    // The lines come out a little smaller than the reply on most forms.
    TableBuilder builder(questions, size);
    builder.addRows(*records);
    return builder.take();
}

// Reads the pieces [first, end) into builder; false when one of them does not read as its piece of
// the "responses" array, or when failed is set by the other reader.
bool readPieces(const ReplyPieces& pieces, size_t first, size_t end, TableBuilder& builder,
                dom::parser& parser, const std::atomic<bool>& failed) {
    std::vector<char> text;
    for (size_t piece = first; piece < end && !failed; ++piece) {
        const std::optional<dom::array> records = pieces.parse(piece, parser, text);
        if (!records)
            return false;
        builder.addRows(*records);
    }
    return !failed;
}

// Reads the pieces [first, end) with one of the kept piece parsers; sets failed when they do not
// read.
bool readPiecesWith(Kept which, const ReplyPieces& pieces, size_t first, size_t end,
                    TableBuilder& builder, std::atomic<bool>& failed) {
    KeptParser& kept = keptParser(which);
    const std::lock_guard<std::mutex> lock(kept.mutex);
    const bool read = readPieces(pieces, first, end, builder, kept.parser, failed);
    if (!read)
        failed = true;
    if (kept.parser.capacity() > kKeptPieceCapacity)
        kept.parser = dom::parser();
    return read;
}

// Reads the two halves of the pieces side by side; empty when a piece does not read.
std::optional<ResponseTable> readInPieces(const ReplyPieces& pieces, size_t replySize,
                                          const QJsonArray& questions) {
    const size_t count = pieces.count(), half = count / 2;
    std::atomic<bool> failed{false};
    // Each half's lines come out a little smaller than its half of the reply on most forms; the
    // second half's stay where they are built, as a part of the table of their own.
    TableBuilder second(questions, replySize / 2);
    bool secondRead = false;
    std::thread secondHalf([&] {
        secondRead = readPiecesWith(Kept::LastPieces, pieces, half, count, second, failed);
    });
    TableBuilder first(questions, replySize / 2);
    const bool firstRead = readPiecesWith(Kept::FirstPieces, pieces, 0, half, first, failed);
    secondHalf.join();
    if (!firstRead || !secondRead)
        return std::nullopt;
    ResponseTable table = first.take();
    table.append(second.take());
    return table;
}

// A large reply is read in pieces, so that the parsed document never holds more than two of them;
// one that does not read so, or a small one, is read whole.
template <typename Release>
std::optional<ResponseTable> readReply(const char* json, size_t size, bool padded,
                                       const QJsonArray& questions, size_t pieceBytes,
                                       Release release) {
    const ReplyPieces pieces(std::string_view(json, size), pieceBytes);
    if (pieces.count() > 1) {
        std::optional<ResponseTable> table = readInPieces(pieces, size, questions);
        if (table) {
            release();
            return table;
        }
    }
    return readWhole(json, size, padded, questions, release);
}

} // namespace

std::optional<ResponseTable> readResponsesReply(QByteArrayView reply, const QJsonArray& questions,
                                                size_t pieceBytes) {
    reply = reply.sliced(bomLength(reply));
    // The parser reads a padded copy of the bytes.
    return readReply(reply.data(), size_t(reply.size()), false, questions, pieceBytes, [] {});
}

std::optional<ResponseTable> takeResponsesReply(QByteArray reply, const QJsonArray& questions,
                                                size_t pieceBytes) {
    const qsizetype skip = bomLength(reply);
    const size_t size = size_t(reply.size() - skip);
    // The parser may read up to SIMDJSON_PADDING bytes past the end.
    reply.reserve(reply.size() + qsizetype(simdjson::SIMDJSON_PADDING));
    return readReply(reply.constData() + skip, size, true, questions, pieceBytes,
                     [&reply] { reply = QByteArray(); });
}
