#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// The line breaks that end a displayed line: CR, LF, CR LF taken as one,
// NEL (U+0085), LINE SEPARATOR (U+2028) and PARAGRAPH SEPARATOR (U+2029).
// FF and VT do not end a line; they are shown like other controls.
namespace LineBreak {

enum class Kind { CR, LF, CRLF, NEL, LS, PS };

struct Break {
    Kind kind;
    std::size_t length;  // bytes of the break in the UTF-8 text
};

// Returns the line break that starts at byte offset of text, if one does.
std::optional<Break> at(std::string_view text, std::size_t offset);

// Returns the byte offset of the first line break at or after from, or
// std::string_view::npos when the rest of text has none.
std::size_t findNext(std::string_view text, std::size_t from);

// Returns the short name of a kind, the label shown at the end of its line.
std::string_view name(Kind kind);

// Returns whether codePoint on its own ends a line (CR and LF included).
bool isLineBreak(char32_t codePoint);

}  // namespace LineBreak
