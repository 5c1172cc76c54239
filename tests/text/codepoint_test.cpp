/*
 * Checks Codepoint's two conversions. CharacterToCodepoint reads the first UTF-8 character of a
 * string and writes its code point as upper-case hex of at least four digits. CodepointToCharacter
 * reads leading hex digits and returns the UTF-8 character. Table cases pin down the edges, and a
 * sweep over every scalar value checks that each direction undoes the other, using an independent
 * encoder.
 */
#include "text/codepoint.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

using Codepoint::CharacterToCodepoint;
using Codepoint::CodepointToCharacter;

const std::string kReplacement = "\xEF\xBF\xBD";  // U+FFFD REPLACEMENT CHARACTER

TEST(CodepointTest, CharacterToCodepointWritesUpperCaseHexWithAtLeastFourDigits)
{
    struct Case {
        std::string text;
        std::string expected;
    };
    // Empty input gives empty text. Any ill-formed first sequence reads as U+FFFD: a bad or
    // truncated lead byte, an encoded surrogate, an overlong form or a stray continuation byte.
    // Only the first character counts, so a byte-order mark before a gives FEFF.
    const Case cases[] = {
        {"", ""},
        {"A", "0041"},
        {"\xC3\xA9", "00E9"},               // U+00E9 LATIN SMALL LETTER E WITH ACUTE
        {"\xE3\x81\x82", "3042"},           // U+3042 HIRAGANA LETTER A
        {"\t", "0009"},
        {std::string(1, '\0'), "0000"},
        {"\xF0\x9F\x98\x80", "1F600"},      // U+1F600 GRINNING FACE
        {"\xF4\x8F\xBF\xBF", "10FFFF"},
        {"\xEF\xBB\xBF" "a", "FEFF"},       // U+FEFF ZERO WIDTH NO-BREAK SPACE
        {"e\xCC\x81", "0065"},              // U+0065 U+0301: the first character only
        {"\xFF" "A", "FFFD"},               // ill-formed first sequences read as U+FFFD
        {"\xC3", "FFFD"},
        {"\xED\xA0\x80", "FFFD"},           // an encoded surrogate
        {"\xC0\x80", "FFFD"},               // an overlong NUL
        {"\x80" "A", "FFFD"},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(testing::PrintToString(text));
        EXPECT_EQ(CharacterToCodepoint(text), expected);
    }
}

TEST(CodepointTest, CodepointToCharacterReadsTheLeadingHexDigits)
{
    struct Case {
        std::string text;
        std::string expected;
    };
    // Parsing stops at the first non-hex character and no digits means 0, so "4G" gives U+0004 and
    // "" a NUL; any number of leading zeros is accepted. Surrogates, values above 0x10FFFF and
    // digit runs too long for 64 bits give U+FFFD.
    const Case cases[] = {
        {"41", "A"},
        {"041", "A"},
        {"0041", "A"},
        {"000000000041", "A"},
        {"e9", "\xC3\xA9"},
        {"E9", "\xC3\xA9"},
        {"1F600", "\xF0\x9F\x98\x80"},
        {"1f600 and more", "\xF0\x9F\x98\x80"},
        {"10FFFF", "\xF4\x8F\xBF\xBF"},
        {"", std::string(1, '\0')},
        {"G1", std::string(1, '\0')},
        {"U0041", std::string(1, '\0')},
        {" 41", std::string(1, '\0')},
        {"4G", "\x04"},
        {"D800", kReplacement},              // surrogates are not scalar values
        {"DFFF", kReplacement},
        {"110000", kReplacement},
        {"1234567", kReplacement},
        {"FFFFFFFFFFFFFFFFFFFF", kReplacement},  // overflows 64 bits
        {std::string(400, '9'), kReplacement},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(CodepointToCharacter(text), expected);
    }
}

// Encodes a scalar value by the UTF-8 table, independently of the code under test.
std::string utf8Of(char32_t c)
{
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // 0x80 to 0x7FF take two bytes, the top five bits after 0xC0 and the low six after 0x80:
        // 0xE9 gives 0xC3 0xA9.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        // Four bytes for 0x10000 and up; the sweep skips surrogates before calling, so this table
        // never sees them.
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

TEST(CodepointTest, EveryScalarValueSurvivesTheRoundTrip)
{
    int failures = 0;
    char32_t firstFailure = 0;
    for (char32_t codePoint = 0; codePoint <= 0x10FFFF; ++codePoint) {
        // Surrogates are not scalar values, and CodepointToCharacter turns them into U+FFFD, so
        // they cannot round-trip.
        if (codePoint >= 0xD800 && codePoint <= 0xDFFF)
            continue;
        char hex[16];
        // %04X gives the same shape as CharacterToCodepoint: zero-padded to four digits, with more
        // digits when needed, as in 1F600.
        std::snprintf(hex, sizeof hex, "%04X", static_cast<unsigned>(codePoint));
        const std::string character = utf8Of(codePoint);
        const std::string codepointText = CharacterToCodepoint(character);
        if (codepointText != hex || CodepointToCharacter(codepointText) != character) {
            // Only the first failure is recorded, so a systematic fault reports one code point
            // rather than over a million messages.
            if (failures++ == 0)
                firstFailure = codePoint;
        }
    }
    EXPECT_EQ(failures, 0) << "first failing code point: " << static_cast<unsigned>(firstFailure);
}

}  // namespace
