#include "responses/responsesreply.h"

#include "responses/answertext.h"

#include <QJsonObject>
#include <QJsonValue>

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// Arrays and objects nested deeper than this make the reply unreadable, as for Qt's JSON reader
// (the reply object is level 1).
constexpr int kMaxLevel = 1024;
// How many unanswered questions in a row the learned key order steps over before a lookup.
constexpr int kSkips = 2;

// Length of the UTF-8 sequence at s (a byte of 0x80 or more), 0 when it is not well-formed.
int utf8SequenceLength(const unsigned char* s, const unsigned char* end) {
    const unsigned char c = s[0];
    int length;
    unsigned char low = 0x80, high = 0xBF; // range of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        if (c == 0xE0)
            low = 0xA0; // overlong
        else if (c == 0xED)
            high = 0x9F; // surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        if (c == 0xF0)
            low = 0x90; // overlong
        else if (c == 0xF4)
            high = 0x8F; // beyond U+10FFFF
    } else {
        return 0;
    }
    if (end - s < length || s[1] < low || s[1] > high)
        return 0;
    for (int i = 2; i < length; ++i)
        if (s[i] < 0x80 || s[i] > 0xBF)
            return 0;
    return length;
}

void appendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out.push_back(char(code));
    } else if (code < 0x800) {
        out.push_back(char(0xC0 | (code >> 6)));
        out.push_back(char(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(char(0xE0 | (code >> 12)));
        out.push_back(char(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(char(0x80 | (code & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (code >> 18)));
        out.push_back(char(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(char(0x80 | (code & 0x3F)));
    }
}

void appendText(std::string& out, const QByteArray& text) {
    out.append(text.constData(), size_t(text.size()));
}

// Where one cell's text sits in the current row's scratch text.
struct Span {
    size_t begin = 0;
    size_t size = 0;
};

class ReplyReader {
public:
    ReplyReader(QByteArrayView reply, const QJsonArray& questions);
    std::optional<ResponseTable> read();

private:
    // Each reads one JSON value at p and moves past it; false when the text is not JSON.
    // level: the nesting level an array or object at p would open.
    bool skipValue(int level);
    bool string(std::string* out);
    bool escape(std::string* out);
    bool hex4(char32_t* code);
    bool number(std::string* out);
    bool literal(const char* word);
    // Members of the object at p: calls member(key) with p at each value (never at the end),
    // which must read it.
    template <typename Member> bool members(Member member);
    // The elements of the array at p, likewise.
    template <typename Element> bool elements(Element element);

    bool responses();
    bool response();
    bool answers();
    bool answerValue(Span* span);
    int slotOf(const std::string& key, int previous);
    void addRow();

    void skipSpace() {
        while (p < end && (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t'))
            ++p;
    }
    bool take(char c) {
        skipSpace();
        if (p == end || *p != c)
            return false;
        ++p;
        return true;
    }
    bool next(char c) {
        skipSpace();
        return p < end && *p == c;
    }

    const char* p;
    const char* end;
    int columns;
    std::optional<ResponseTable> table;

    std::vector<std::string> slotIds;              // distinct question ids, UTF-8
    std::unordered_map<std::string, int> slotOfId; // id → slot
    std::vector<int> slotOfQuestion;               // question index → slot
    std::vector<int> nextSlot;                     // learned order: the slot after each slot
    // The current response: its cells' texts in scratch, and where each slot's text is.
    std::string scratch;
    Span at;
    std::vector<Span> answerOfSlot;
};

ReplyReader::ReplyReader(QByteArrayView reply, const QJsonArray& questions)
    : p(reply.data()), end(reply.data() + reply.size()), columns(int(questions.size()) + 1) {
    for (const QJsonValue& question : questions) {
        std::string id = question.toObject().value(QLatin1String("id")).toString().toStdString();
        auto it = slotOfId.find(id);
        if (it == slotOfId.end()) {
            it = slotOfId.emplace(id, int(slotIds.size())).first;
            slotIds.push_back(std::move(id));
        }
        slotOfQuestion.push_back(it->second);
    }
    // Index slotIds.size() stands for "start of the answers object".
    nextSlot.assign(slotIds.size() + 1, -1);
    answerOfSlot.resize(slotIds.size());
}

std::optional<ResponseTable> ReplyReader::read() {
    if (end - p >= 3 && QByteArrayView(p, 3) == "\xEF\xBB\xBF")
        p += 3; // a byte-order mark
    skipSpace();
    if (p == end || *p != '{')
        return std::nullopt;
    const bool ok = members([this](const std::string& name) {
        if (name != "responses")
            return skipValue(2);
        // A later "responses" member replaces an earlier one.
        table.reset();
        return next('[') ? responses() : skipValue(2);
    });
    skipSpace();
    if (!ok || p != end)
        return std::nullopt;
    return std::move(table);
}

template <typename Member> bool ReplyReader::members(Member member) {
    if (!take('{'))
        return false;
    if (take('}'))
        return true;
    std::string key; // of this object: values read by member may hold objects of their own
    do {
        skipSpace();
        key.clear();
        if (p == end || *p != '"' || !string(&key) || !take(':'))
            return false;
        skipSpace();
        if (p == end || !member(std::as_const(key)))
            return false;
    } while (take(','));
    return take('}');
}

template <typename Element> bool ReplyReader::elements(Element element) {
    if (!take('['))
        return false;
    if (take(']'))
        return true;
    do {
        skipSpace();
        if (p == end || !element())
            return false;
    } while (take(','));
    return take(']');
}

bool ReplyReader::responses() {
    table.emplace(columns);
    // The lines come out a little smaller than the reply on most forms.
    table->reserve(end - p);
    return elements([this] {
        scratch.clear();
        at = Span();
        std::fill(answerOfSlot.begin(), answerOfSlot.end(), Span());
        // Anything but an object is a response without answers.
        if (!(p < end && *p == '{' ? response() : skipValue(3)))
            return false;
        addRow();
        return true;
    });
}

bool ReplyReader::response() {
    return members([this](const std::string& name) {
        if (name == "at") {
            at = Span();
            if (*p != '"')
                return skipValue(4);
            at.begin = scratch.size();
            const bool ok = string(&scratch);
            at.size = scratch.size() - at.begin;
            return ok;
        }
        if (name == "answers") {
            // A later "answers" member replaces an earlier one.
            std::fill(answerOfSlot.begin(), answerOfSlot.end(), Span());
            return *p == '{' ? answers() : skipValue(4);
        }
        return skipValue(4);
    });
}

bool ReplyReader::answers() {
    int previous = int(slotIds.size());
    return members([this, &previous](const std::string& id) {
        const int slot = slotOf(id, previous);
        if (slot < 0) // an answer to a question that is not in the form (any more)
            return skipValue(5);
        previous = slot;
        return answerValue(&answerOfSlot[size_t(slot)]);
    });
}

// Answers of one form mostly carry the same keys in the same order: each key is first compared
// with the one that followed the previous key last time, a step or two on for skipped questions.
int ReplyReader::slotOf(const std::string& id, int previous) {
    int slot = nextSlot[size_t(previous)];
    for (int step = 0; slot >= 0 && step <= kSkips; ++step, slot = nextSlot[size_t(slot)])
        if (slotIds[size_t(slot)] == id)
            return slot;
    const auto it = slotOfId.find(id);
    if (it == slotOfId.end())
        return -1;
    nextSlot[size_t(previous)] = it->second;
    return it->second;
}

// The answer text of the value at p, into scratch.
bool ReplyReader::answerValue(Span* span) {
    *span = Span();
    const size_t begin = scratch.size();
    bool ok;
    switch (*p) {
    case '"':
        ok = string(&scratch);
        break;
    case 't':
        ok = literal("true");
        scratch += "true";
        break;
    case 'f':
        ok = literal("false");
        scratch += "false";
        break;
    case 'n':
    case '[':
    case '{':
        return skipValue(5); // no text
    default:
        ok = number(&scratch);
        break;
    }
    span->begin = begin;
    span->size = scratch.size() - begin;
    return ok;
}

void ReplyReader::addRow() {
    const auto cell = [this](const Span& span) {
        return QByteArrayView(scratch.data() + span.begin, qsizetype(span.size));
    };
    table->addCell(cell(at));
    for (const int slot : slotOfQuestion)
        table->addCell(cell(answerOfSlot[size_t(slot)]));
    table->endRow();
}

bool ReplyReader::skipValue(int level) {
    skipSpace();
    if (p == end)
        return false;
    switch (*p) {
    case '"':
        return string(nullptr);
    case 't':
        return literal("true");
    case 'f':
        return literal("false");
    case 'n':
        return literal("null");
    case '[':
        return level <= kMaxLevel && elements([this, level] { return skipValue(level + 1); });
    case '{':
        return level <= kMaxLevel &&
               members([this, level](const std::string&) { return skipValue(level + 1); });
    default:
        return number(nullptr);
    }
}

bool ReplyReader::literal(const char* word) {
    const size_t length = std::strlen(word);
    if (size_t(end - p) < length || std::memcmp(p, word, length) != 0)
        return false;
    p += length;
    return true;
}

// A string at p (its opening quote), decoded into out when out is given.
bool ReplyReader::string(std::string* out) {
    ++p;
    for (;;) {
        const char* run = p;
        while (p < end && *p != '"' && *p != '\\' && static_cast<unsigned char>(*p) < 0x80)
            ++p;
        if (out)
            out->append(run, size_t(p - run));
        if (p == end)
            return false;
        if (*p == '"') {
            ++p;
            return true;
        }
        if (*p == '\\') {
            if (!escape(out))
                return false;
            continue;
        }
        const int length = utf8SequenceLength(reinterpret_cast<const unsigned char*>(p),
                                              reinterpret_cast<const unsigned char*>(end));
        if (length == 0)
            return false;
        if (out)
            out->append(p, size_t(length));
        p += length;
    }
}

bool ReplyReader::escape(std::string* out) {
    if (end - p < 2)
        return false;
    const char c = p[1];
    p += 2;
    char plain;
    switch (c) {
    case '"':
    case '\\':
    case '/':
        plain = c;
        break;
    case 'b':
        plain = '\b';
        break;
    case 'f':
        plain = '\f';
        break;
    case 'n':
        plain = '\n';
        break;
    case 'r':
        plain = '\r';
        break;
    case 't':
        plain = '\t';
        break;
    case 'u': {
        char32_t code;
        if (!hex4(&code))
            return false;
        if (code >= 0xD800 && code <= 0xDBFF && end - p >= 6 && p[0] == '\\' && p[1] == 'u') {
            const char* const low = p;
            p += 2;
            char32_t second;
            if (hex4(&second) && second >= 0xDC00 && second <= 0xDFFF)
                code = 0x10000 + ((code - 0xD800) << 10) + (second - 0xDC00);
            else
                p = low; // read again as an escape of its own
        }
        if (code >= 0xD800 && code <= 0xDFFF)
            code = 0xFFFD; // half a pair stands for nothing: the replacement character
        if (out)
            appendUtf8(*out, code);
        return true;
    }
    default:
        return false;
    }
    if (out)
        out->push_back(plain);
    return true;
}

bool ReplyReader::hex4(char32_t* code) {
    if (end - p < 4)
        return false;
    char32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        const char c = p[i];
        value <<= 4;
        if (c >= '0' && c <= '9')
            value |= char32_t(c - '0');
        else if (c >= 'a' && c <= 'f')
            value |= char32_t(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            value |= char32_t(c - 'A' + 10);
        else
            return false;
    }
    p += 4;
    *code = value;
    return true;
}

// A JSON number at p; its answer text into out when out is given.
bool ReplyReader::number(std::string* out) {
    const char* const start = p;
    const auto digits = [this] {
        const char* const first = p;
        while (p < end && *p >= '0' && *p <= '9')
            ++p;
        return p - first;
    };
    if (p < end && *p == '-')
        ++p;
    const qsizetype whole = digits();
    if (whole == 0 || (whole > 1 && p[-whole] == '0'))
        return false; // no digits, or a leading zero
    bool integral = true;
    if (p < end && *p == '.') {
        ++p;
        integral = false;
        if (digits() == 0)
            return false;
    }
    if (p < end && (*p == 'e' || *p == 'E')) {
        ++p;
        integral = false;
        if (p < end && (*p == '+' || *p == '-'))
            ++p;
        if (digits() == 0)
            return false;
    }
    const QByteArrayView token(start, p - start);
    // Whole numbers of up to 18 digits read as themselves; anything else as Qt's JSON reader
    // takes it: a 64-bit integer when it is one, else a double, out of range is no number.
    if (integral && whole <= 18) {
        if (out) {
            if (token == "-0")
                out->push_back('0');
            else
                out->append(token.data(), size_t(token.size()));
        }
        return true;
    }
    bool ok = false;
    if (integral) {
        const qlonglong value = token.toLongLong(&ok);
        if (ok) {
            if (out)
                appendText(*out, QByteArray::number(value));
            return true;
        }
    }
    const double value = token.toDouble(&ok);
    if (!ok)
        return false;
    if (out)
        appendText(*out, numberText(value).toUtf8());
    return true;
}

} // namespace

std::optional<ResponseTable> readResponsesReply(QByteArrayView reply, const QJsonArray& questions) {
    return ReplyReader(reply, questions).read();
}
