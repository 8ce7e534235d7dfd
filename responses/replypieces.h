#pragma once

#include <simdjson.h>

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

// A large responses reply cut into pieces that simdjson reads one at a time, so that the parsed
// document never holds more than a piece.
//
// The reply is cut at commas guessed to stand between two records: a "}", then the comma, then a
// "{" (white space allowed between them). Each piece is read as a document of its own: the bytes
// before the first cut closed by "]}", those after the last cut opened by {"":[, and those between
// two cuts both. A wrong guess (a comma in a string, or between deeper values) makes a piece that
// is not JSON or holds more than the array, as does a reply that is not JSON: the reply must then
// be read whole, which decides. When every piece reads, so does the whole reply, as their sum: each
// piece starts in the state its cut leaves the reply in (inside the root object's last member, an
// array, behind one of its values), and its records stand at the depth they have in the reply.
class ReplyPieces {
public:
    // Cuts json, which must outlive this, about every pieceBytes bytes.
    ReplyPieces(std::string_view json, size_t pieceBytes);

    // How many pieces; 1 when no cut was found.
    size_t count() const { return cuts.size() + 1; }

    // Parses a piece into parser, through text (grown as needed, kept by the caller for the next
    // piece): its records, or empty when it does not read as its piece of the "responses" array.
    std::optional<simdjson::dom::array> parse(size_t piece, simdjson::dom::parser& parser,
                                              std::vector<char>& text) const;

private:
    std::string_view json;
    std::vector<size_t> cuts; // the commas cut at
};
