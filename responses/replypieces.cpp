#include "responses/replypieces.h"

#include <algorithm>

namespace dom = simdjson::dom;

namespace {

// The records of a piece: of the first piece, the array of its root's last member, which must be
// "responses"; of later ones, the array of the first member, which a piece between others must
// hold alone. Empty otherwise, or when a "responses" member after the array replaces it.
std::optional<dom::array> recordsOfPiece(dom::element root, bool first, bool last) {
    dom::object members;
    if (root.get(members) != simdjson::SUCCESS)
        return std::nullopt;
    std::optional<dom::element> records;
    std::string_view lastKey;
    size_t count = 0;
    for (const dom::key_value_pair member : members) {
        if (first || count == 0)
            records = member.value;
        else if (!last || member.key == "responses")
            return std::nullopt;
        lastKey = member.key;
        ++count;
    }
    dom::array array;
    if ((first && lastKey != "responses") || !records || records->get(array) != simdjson::SUCCESS)
        return std::nullopt;
    return array;
}

} // namespace

ReplyPieces::ReplyPieces(std::string_view json, size_t pieceBytes) : json(json) {
    constexpr std::string_view space = " \t\n\r";
    if (pieceBytes >= json.size())
        return;
    size_t at = pieceBytes;
    while ((at = json.find('}', at)) != std::string_view::npos) {
        const size_t comma = json.find_first_not_of(space, at + 1);
        if (comma == std::string_view::npos || json[comma] != ',') {
            at = comma;
            continue;
        }
        const size_t open = json.find_first_not_of(space, comma + 1);
        if (open == std::string_view::npos || json[open] != '{') {
            at = open;
            continue;
        }
        cuts.push_back(comma);
        at = comma + pieceBytes;
    }
}

std::optional<dom::array> ReplyPieces::parse(size_t piece, dom::parser& parser,
                                             std::vector<char>& text) const {
    constexpr std::string_view opener = R"({"":[)", closer = "]}";
    const bool first = piece == 0, last = piece == cuts.size();
    const size_t begin = first ? 0 : cuts[piece - 1] + 1;
    const std::string_view bytes = json.substr(begin, (last ? json.size() : cuts[piece]) - begin);
    const size_t size = (first ? 0 : opener.size()) + bytes.size() + (last ? 0 : closer.size());
    // The parser reads up to its padding behind the piece; what the padding holds does not matter.
    if (text.size() < size + simdjson::SIMDJSON_PADDING)
        text.resize(size + simdjson::SIMDJSON_PADDING);
    char* out = text.data();
    if (!first)
        out = std::copy(opener.begin(), opener.end(), out);
    out = std::copy(bytes.begin(), bytes.end(), out);
    if (!last)
        std::copy(closer.begin(), closer.end(), out);
    dom::element root;
    if (parser.parse(text.data(), size, false).get(root) != simdjson::SUCCESS)
        return std::nullopt;
    return recordsOfPiece(root, first, last);
}
