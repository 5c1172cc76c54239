#include "text/invisibles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(InvisiblesTest, LabelsCharactersThatDrawNothingOrLookLikeASpace)
{
    struct Case {
        char32_t codePoint;
        const char* label;  // empty: drawn as itself
    };
    const Case cases[] = {
        {U'\0', "0000"},        // NUL
        {U'\t', "0009"},        // TAB
        {U'\v', "000B"},        // VT: a control, not a line break
        {U'\f', "000C"},        // FF
        {0x1B, "001B"},         // ESCAPE
        {0x7F, "007F"},         // DELETE
        {0x80, "0080"},         // a C1 control
        {0x9F, "009F"},
        {0xA0, "00A0"},         // NO-BREAK SPACE
        {0xAD, "00AD"},         // SOFT HYPHEN
        {0x034F, "034F"},       // COMBINING GRAPHEME JOINER
        {0x061C, "061C"},       // ARABIC LETTER MARK
        {0x1680, "1680"},       // OGHAM SPACE MARK
        {0x180E, "180E"},       // MONGOLIAN VOWEL SEPARATOR
        {0x2003, "2003"},       // EM SPACE
        {0x200B, "200B"},       // ZERO WIDTH SPACE
        {0x200C, "200C"},       // ZERO WIDTH NON-JOINER
        {0x200D, "200D"},       // ZERO WIDTH JOINER
        {0x200E, "200E"},       // LEFT-TO-RIGHT MARK
        {0x202E, "202E"},       // RIGHT-TO-LEFT OVERRIDE
        {0x2066, "2066"},       // LEFT-TO-RIGHT ISOLATE
        {0x202F, "202F"},       // NARROW NO-BREAK SPACE
        {0x2060, "2060"},       // WORD JOINER
        {0x2065, "2065"},       // unassigned, but default-ignorable
        {0x3000, "3000"},       // IDEOGRAPHIC SPACE
        {0x3164, "3164"},       // HANGUL FILLER
        {0xFE0E, "FE0E"},       // VARIATION SELECTOR-15
        {0xFE0F, "FE0F"},       // VARIATION SELECTOR-16
        {0xFEFF, "FEFF"},       // ZERO WIDTH NO-BREAK SPACE (BOM)
        {0xFFF9, "FFF9"},       // INTERLINEAR ANNOTATION ANCHOR
        {0x13430, "13430"},     // EGYPTIAN HIEROGLYPH VERTICAL JOINER
        {0x1BCA0, "1BCA0"},     // SHORTHAND FORMAT LETTER OVERLAP
        {0xE0001, "E0001"},     // LANGUAGE TAG
        {0xE0061, "E0061"},     // TAG LATIN SMALL LETTER A
        {0xE0100, "E0100"},     // VARIATION SELECTOR-17
        {U' ', ""},
        {U'A', ""},
        {U'~', ""},
        {0xE9, ""},             // LATIN SMALL LETTER E WITH ACUTE
        {0x0301, ""},           // COMBINING ACUTE ACCENT has a glyph
        {0x0378, ""},           // unassigned, not default-ignorable
        {0x0600, ""},           // ARABIC NUMBER SIGN: a format character with a glyph
        {0x110BD, ""},          // KAITHI NUMBER SIGN, likewise
        {0xE000, ""},           // private use
        {0xFDD0, ""},           // a noncharacter
        {0xFFFC, ""},           // OBJECT REPLACEMENT CHARACTER
        {0xFFFD, ""},           // REPLACEMENT CHARACTER
        {0x1F600, ""},          // GRINNING FACE
        {U'\n', ""},            // line breaks are named at the end of their line
        {U'\r', ""},
        {0x85, ""},             // NEXT LINE
        {0x2028, ""},           // LINE SEPARATOR
        {0x2029, ""},           // PARAGRAPH SEPARATOR
    };
    for (const auto& [codePoint, label] : cases) {
        SCOPED_TRACE(testing::Message() << "U+" << std::hex << static_cast<unsigned>(codePoint));
        EXPECT_EQ(Invisibles::labelOf(codePoint), label);
        EXPECT_EQ(Invisibles::isLabelled(codePoint), *label != '\0');
    }
}

TEST(InvisiblesTest, EverySpaceSeparatorButTheSpaceIsLabelled)
{
    // The general category decides, so no space character can be missed.
    const char32_t spaces[] = {0x00A0, 0x1680, 0x2000, 0x2001, 0x2002, 0x2004, 0x2005, 0x2006,
                               0x2007, 0x2008, 0x2009, 0x200A, 0x202F, 0x205F, 0x3000};
    for (const char32_t space : spaces)
        EXPECT_TRUE(Invisibles::isLabelled(space)) << std::hex << static_cast<unsigned>(space);
}

struct ExpectedLabel {
    std::size_t offset;
    std::size_t length;
    std::string text;
    bool lineBreak;
};

std::vector<ExpectedLabel> simplified(const std::vector<Invisibles::Label>& labels)
{
    std::vector<ExpectedLabel> result;
    for (const auto& label : labels)
        result.push_back({label.offset, label.length, label.text, label.lineBreak});
    return result;
}

bool operator==(const ExpectedLabel& a, const ExpectedLabel& b)
{
    return a.offset == b.offset && a.length == b.length && a.text == b.text && a.lineBreak == b.lineBreak;
}

void PrintTo(const ExpectedLabel& label, std::ostream* out)
{
    *out << "{" << label.offset << ", " << label.length << ", " << label.text << ", " << label.lineBreak << "}";
}

TEST(InvisiblesTest, LabelsInTextGiveByteRangesInTextOrder)
{
    const std::string text = std::string("a\xE2\x80\x8B")  // a, U+200B ZERO WIDTH SPACE
        + "b\r\n"                                           // CRLF, one break
        + "\xEF\xBB\xBF"                                     // U+FEFF at a line start
        + "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD"                // U+1F44D U+1F3FD: nothing to label
        + "\xE2\x9D\xA4\xEF\xB8\x8F"                         // U+2764 U+FE0F
        + std::string(1, '\0')                               // NUL
        + "\xC2\x85"                                         // NEL
        + "\xE2\x80\xA8"                                     // LS
        + "\xE2\x80\xA9"                                     // PS
        + "\r\r\n";                                          // CR, then CRLF
    const std::vector<ExpectedLabel> expected = {
        {1, 3, "200B", false},
        {5, 2, "CRLF", true},
        {7, 3, "FEFF", false},
        {21, 3, "FE0F", false},
        {24, 1, "0000", false},
        {25, 2, "NEL", true},
        {27, 3, "LS", true},
        {30, 3, "PS", true},
        {33, 1, "CR", true},
        {34, 2, "CRLF", true},
    };
    EXPECT_EQ(simplified(Invisibles::labelsIn(text)), expected);
}

TEST(InvisiblesTest, IllFormedTextIsSteppedOverUnlabelled)
{
    // A stray continuation byte, an invalid lead byte and a truncated
    // sequence around a real ZERO WIDTH JOINER.
    const std::string text = "\x80\xFF\xE2\x80\x8D\xE2\x80";
    const std::vector<ExpectedLabel> expected = {{2, 3, "200D", false}};
    EXPECT_EQ(simplified(Invisibles::labelsIn(text)), expected);
    EXPECT_TRUE(Invisibles::labelsIn("").empty());
    EXPECT_TRUE(Invisibles::labelsIn("plain text").empty());
}

}  // namespace
