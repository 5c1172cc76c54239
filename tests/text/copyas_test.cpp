/*
 * Checks CopyAs. It formats a list of code points in one of several notations, and it reads code
 * points back from a space-separated hex readout line.
 */
#include "text/copyas.h"

#include <gtest/gtest.h>

namespace {

using CopyAs::Format;

TEST(CopyAsTest, EveryFormat)
{
    struct Case {
        Format format;
        std::vector<char32_t> codePoints;
        const char* expected;
    };
    // One pair stays in the BMP and one has a supplementary code point. UTF-16 escapes and units
    // split U+1F600 into D83D DE00, while the braced, U+ and HTML forms keep one number.
    const std::vector<char32_t> eAcute{0x0065, 0x0301};  // e + COMBINING ACUTE ACCENT
    const std::vector<char32_t> grinning{0x0041, 0x1F600};  // A + GRINNING FACE
    // A lone surrogate has no UTF-8 form, so Utf8Bytes writes the replacement character's bytes.
    const Case cases[] = {
        {Format::UPlus, eAcute, "U+0065 U+0301"},
        {Format::UPlus, grinning, "U+0041 U+1F600"},
        {Format::Escapes16, eAcute, "\\u0065\\u0301"},
        {Format::Escapes16, grinning, "\\u0041\\uD83D\\uDE00"},
        {Format::EscapesBraced, eAcute, "\\u{65}\\u{301}"},
        {Format::EscapesBraced, grinning, "\\u{41}\\u{1F600}"},
        {Format::HtmlHex, eAcute, "&#x65;&#x301;"},
        {Format::HtmlHex, grinning, "&#x41;&#x1F600;"},
        {Format::Utf8Bytes, eAcute, "65 CC 81"},
        {Format::Utf8Bytes, grinning, "41 F0 9F 98 80"},
        {Format::Utf8Bytes, {0xD800}, "EF BF BD"},
        {Format::Utf16Units, eAcute, "0065 0301"},
        {Format::Utf16Units, grinning, "0041 D83D DE00"},
        {Format::Names, eAcute, "U+0065 LATIN SMALL LETTER E\nU+0301 COMBINING ACUTE ACCENT"},
        {Format::Names, {0x000D}, "U+000D <control-000D>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CopyAs::Text(c.codePoints, c.format), c.expected);
    // Every format listed in kFormats turns an empty list into empty text.
    for (const Format format : CopyAs::kFormats)
        EXPECT_EQ(CopyAs::Text({}, format), "");
}

TEST(CopyAsTest, ReadsTheCodePointsOfAReadoutLine)
{
    EXPECT_EQ(CopyAs::CodePointsOfReadout("0065 0301"), (std::vector<char32_t>{0x65, 0x301}));
    EXPECT_EQ(CopyAs::CodePointsOfReadout("0041 1F600 10FFFF"), (std::vector<char32_t>{0x41, 0x1F600, 0x10FFFF}));
    EXPECT_EQ(CopyAs::CodePointsOfReadout(""), std::vector<char32_t>{});
    EXPECT_EQ(CopyAs::CodePointsOfReadout("  00e9  "), std::vector<char32_t>{0xE9});
    // Tokens above 0x10FFFF or too large for 64 bits are dropped without stopping the read.
    // Surrounding spaces and lower-case digits are accepted.
    EXPECT_EQ(CopyAs::CodePointsOfReadout("110000 FFFFFFFFFFFFFFFFFFFF 0041"), std::vector<char32_t>{0x41});
}

}  // namespace
