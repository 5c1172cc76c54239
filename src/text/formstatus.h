#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Where a text stands: in which normalization forms it already is, how
// long it is by each measure, and how it relates to another text.
namespace FormStatus {

// Whether the text is already in NFC, NFD, NFKC, NFKD, in that order.
using Badges = std::array<bool, 4>;

// Answers with ICU's quick check, resolving its "maybe" answers.
Badges InForms(std::string_view text);

struct Counts {
    std::int64_t codePoints = 0;
    std::int64_t graphemeClusters = 0;  // user-perceived characters
    std::int64_t utf8Bytes = 0;
    std::int64_t utf16Units = 0;
    friend bool operator==(const Counts&, const Counts&) = default;
};

// Counts text; an ill-formed sequence counts as one code point (U+FFFD).
Counts Count(std::string_view text);
// Counts only code points, bytes and units, leaving grapheme clusters 0:
// cheap enough to run on every edit.
Counts CountEncodings(std::string_view text);

enum class Relation { Identical, CanonicallyEquivalent, CompatibilityEquivalent, NotEquivalent };

// Relates two texts: byte for byte, then under NFD, then under NFKD.
Relation Relate(const std::string& first, const std::string& second);

// Returns the relation as the status line names it: "identical",
// "canonically equivalent", "compatibility equivalent", "not equivalent".
const char* RelationName(Relation relation);

}  // namespace FormStatus
