/*
 * Writes a list of code points in one of the copy formats, and reads code points back out of a
 * readout line. Text joins the piece each code point gives with the separator of its format. piece
 * builds hexadecimal through snprintf and builds UTF-8 and UTF-16 sequences through ICU's append
 * macros. CodePointsOfReadout scans runs of hexadecimal digits and caps each run, so a long run
 * cannot overflow.
 */
#include "text/copyas.h"

#include "text/characterinfo.h"
#include "text/codepoint.h"
#include "text/hexdigits.h"

#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <cstdint>
#include <algorithm>
#include <cstdio>

namespace CopyAs {
namespace {

constexpr char32_t kLastCodePoint = 0x10FFFF;

// Formats one number with a printf format and keeps the length snprintf reports. Sixteen bytes
// hold the widest text these formats give for a 32-bit value, such as "&#xFFFFFFFF;" with its
// terminator.
std::string hex(unsigned value, const char* format)
{
    char digits[16];
    const int length = std::snprintf(digits, sizeof digits, format, value);
    return std::string(digits, static_cast<std::size_t>(length));
}

std::vector<std::uint8_t> utf8Bytes(char32_t codePoint)
{
    UChar32 c = static_cast<UChar32>(codePoint);
    // A surrogate or a value past U+10FFFF has no UTF-8 form, so it is written as U+FFFD (EF BF
    // BD). The unchecked append macro then only ever gets a value it can encode.
    if (U_IS_SURROGATE(c) || codePoint > kLastCodePoint)
        c = 0xFFFD;
    std::uint8_t bytes[U8_MAX_LENGTH];
    std::int32_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, c);
    return {bytes, bytes + length};
}

std::vector<std::uint16_t> utf16Units(char32_t codePoint)
{
    std::uint16_t units[U16_MAX_LENGTH];
    std::int32_t length = 0;
    U16_APPEND_UNSAFE(units, length, static_cast<UChar32>(codePoint));
    return {units, units + length};
}

// Writes one code point in format, without the separator between code points.
std::string piece(char32_t codePoint, Format format)
{
    std::string text;
    switch (format) {
    case Format::UPlus:
        return "U+" + Codepoint::hexText(codePoint);
    case Format::Escapes16:
        for (const std::uint16_t unit : utf16Units(codePoint))
            text += hex(unit, "\\u%04X");
        return text;
    case Format::EscapesBraced:
        return hex(codePoint, "\\u{%X}");
    case Format::HtmlHex:
        return hex(codePoint, "&#x%X;");
    case Format::Utf8Bytes:
        for (const std::uint8_t byte : utf8Bytes(codePoint))
            text += (text.empty() ? "" : " ") + hex(byte, "%02X");
        return text;
    case Format::Utf16Units:
        for (const std::uint16_t unit : utf16Units(codePoint))
            text += (text.empty() ? "" : " ") + hex(unit, "%04X");
        return text;
    case Format::Names:
        return CharacterInfo::Title(codePoint);
    }
    return text;
}

// Escape formats run together, names take a line each, and the plain hexadecimal lists use a
// space.
const char* separator(Format format)
{
    switch (format) {
    case Format::Escapes16:
    case Format::EscapesBraced:
    case Format::HtmlHex:
        return "";
    case Format::Names:
        return "\n";
    default:
        return " ";
    }
}

}  // namespace

std::string Text(const std::vector<char32_t>& codePoints, Format format)
{
    std::string text;
    for (std::size_t i = 0; i < codePoints.size(); ++i) {
        if (i > 0)
            text += separator(format);
        text += piece(codePoints[i], format);
    }
    return text;
}

std::string Example(Format format)
{
    // Names returns fixed text rather than calling CharacterInfo::Title.
    if (format == Format::Names)
        return "U+0065 LATIN SMALL LETTER E";
    return Text({0x65}, format);
}

std::vector<char32_t> CodePointsOfReadout(std::string_view line)
{
    std::vector<char32_t> codePoints;
    std::size_t at = 0;
    while (at < line.size()) {
        // Any byte that is not a hexadecimal digit, such as a space, "U" or "+", only separates
        // runs, so "U+0065" reads as 0x65.
        if (HexDigits::Value(line[at]) < 0) {
            ++at;
            continue;
        }
        std::uint64_t value = 0;
        for (; at < line.size() && HexDigits::Value(line[at]) >= 0; ++at)
            value = std::min<std::uint64_t>(value * 16 + static_cast<unsigned>(HexDigits::Value(line[at])),
                                            kLastCodePoint + 1);
        if (value <= kLastCodePoint)
            codePoints.push_back(static_cast<char32_t>(value));
    }
    return codePoints;
}

}  // namespace CopyAs
