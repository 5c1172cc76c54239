#pragma once

#include <string>
#include <string_view>
#include <vector>

// A list of code points written out in the notations people paste into
// code, markup and bug reports.
namespace CopyAs {

enum class Format {
    UPlus,          // U+0065 U+0301
    Escapes16,      // \u0065\u0301 (a surrogate pair above U+FFFF)
    EscapesBraced,  // \u{65}\u{301}
    HtmlHex,        // &#x65;&#x301;
    Utf8Bytes,      // 65 CC 81
    Utf16Units,     // 0065 0301
    Names,          // U+0065 LATIN SMALL LETTER E, one line per code point
};

// Every format, in the order a menu lists them.
inline constexpr Format kFormats[] = {Format::UPlus, Format::Escapes16, Format::EscapesBraced,
                                      Format::HtmlHex, Format::Utf8Bytes, Format::Utf16Units,
                                      Format::Names};

// Returns the code points written in format. A surrogate code point has no
// UTF-8 form and is written as EF BF BD (U+FFFD) among UTF-8 bytes.
std::string Text(const std::vector<char32_t>& codePoints, Format format);

// Returns a short example of format, as a menu shows it: "\u{65}".
std::string Example(Format format);

// Reads the code points of a readout line ("0065 0301"): one per run of
// hexadecimal digits; a run beyond U+10FFFF is left out.
std::vector<char32_t> CodePointsOfReadout(std::string_view line);

}  // namespace CopyAs
