/*
 * Checks CharacterInfo, which reports for a code point its title line, its name and correction
 * alias, Unicode properties, one-step decomposition, normalization quick-check answers,
 * composition exclusion and its UTF-8 and UTF-16 forms. Describe returns a details record whose
 * fields the tests read directly. TooltipText formats such a record into labelled lines, and
 * callers may supply their own labels.
 */
#include "text/characterinfo.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using CharacterInfo::Describe;
using CharacterInfo::QuickCheck;

TEST(CharacterInfoTest, NamesAndLabels)
{
    struct Case {
        char32_t codePoint;
        const char* title;
    };
    // Code points without a stored name get a bracketed label of their kind with the hex value.
    // Derived names such as CJK ideographs and Hangul syllables come out in full, and a value
    // above 0x10FFFF is reported as the replacement character.
    const Case cases[] = {
        {0x0301, "U+0301 COMBINING ACUTE ACCENT"},
        {0x0065, "U+0065 LATIN SMALL LETTER E"},
        {0x1F600, "U+1F600 GRINNING FACE"},
        {0x4E00, "U+4E00 CJK UNIFIED IDEOGRAPH-4E00"},  // a name ICU derives, not stores
        {0xAC00, "U+AC00 HANGUL SYLLABLE GA"},
        {0x000D, "U+000D <control-000D>"},
        {0x0085, "U+0085 <control-0085>"},
        {0xE000, "U+E000 <private-use-E000>"},
        {0x10FFFD, "U+10FFFD <private-use-10FFFD>"},
        {0x0378, "U+0378 <unassigned-0378>"},
        {0xFDD0, "U+FDD0 <noncharacter-FDD0>"},
        {0x10FFFF, "U+10FFFF <noncharacter-10FFFF>"},
        {0xD800, "U+D800 <surrogate-D800>"},
        {0xDFFF, "U+DFFF <surrogate-DFFF>"},
        {0x110000, "U+FFFD REPLACEMENT CHARACTER"},  // beyond Unicode
    };
    for (const auto& c : cases)
        EXPECT_EQ(CharacterInfo::Title(c.codePoint), c.title);
}

TEST(CharacterInfoTest, AliasComesFromIcusCorrections)
{
    // name keeps the stored name, while alias holds the corrected one; a code point without a
    // correction gives an empty alias.
    EXPECT_EQ(Describe(0x01A2).name, "LATIN CAPITAL LETTER OI");
    EXPECT_EQ(Describe(0x01A2).alias, "LATIN CAPITAL LETTER GHA");
    EXPECT_EQ(Describe(0x0301).alias, "");
}

TEST(CharacterInfoTest, PropertiesOfACombiningMark)
{
    const auto details = Describe(0x0301);  // COMBINING ACUTE ACCENT
    EXPECT_EQ(details.categoryCode, "Mn");
    EXPECT_EQ(details.category, "Nonspacing Mark");
    EXPECT_EQ(details.script, "Inherited");
    EXPECT_EQ(details.block, "Combining Diacritical Marks");
    EXPECT_EQ(details.combiningClass, 230);
    EXPECT_EQ(details.combiningClassName, "Above");
    EXPECT_TRUE(details.decomposition.empty());
    EXPECT_EQ(details.decompositionType, "");
    // The four answers are in the order NFC, NFD, NFKC, NFKD, as the tooltip's Quick check line
    // shows. The composed forms answer Maybe because this mark could combine with the character
    // before it.
    const std::array<QuickCheck, 4> quick{QuickCheck::Maybe, QuickCheck::Yes, QuickCheck::Maybe, QuickCheck::Yes};
    EXPECT_EQ(details.quickCheck, quick);
    EXPECT_FALSE(details.compositionExcluded);
    // U+0301 takes two UTF-8 bytes: 0xC0 | (0x301 >> 6) = 0xCC and 0x80 | (0x301 & 0x3F) = 0x81.
    EXPECT_EQ(details.utf8, (std::vector<std::uint8_t>{0xCC, 0x81}));
    EXPECT_EQ(details.utf16, (std::vector<std::uint16_t>{0x0301}));
}

TEST(CharacterInfoTest, OneStepDecompositionWithItsType)
{
    struct Case {
        char32_t codePoint;
        std::vector<char32_t> mapping;
        const char* type;
    };
    // Only the first level of the mapping is expected, not the full recursive decomposition.
    // Canonical mappings are typed "canonical", compatibility ones by their bracketed tag, and a
    // code point without a mapping gives an empty list and an empty type.
    const Case cases[] = {
        {0x00E9, {0x0065, 0x0301}, "canonical"},  // LATIN SMALL LETTER E WITH ACUTE
        {0x1E17, {0x0113, 0x0301}, "canonical"},  // one step only: E WITH MACRON, then the acute
        {0x212B, {0x00C5}, "canonical"},          // ANGSTROM SIGN, a singleton
        {0xFB01, {0x0066, 0x0069}, "<compat>"},   // LATIN SMALL LIGATURE FI
        {0x1D400, {0x0041}, "<font>"},            // MATHEMATICAL BOLD CAPITAL A
        {0x00B2, {0x0032}, "<super>"},            // SUPERSCRIPT TWO
        {0xFF21, {0x0041}, "<wide>"},             // FULLWIDTH LATIN CAPITAL LETTER A
        {0xFF76, {0x30AB}, "<narrow>"},           // HALFWIDTH KATAKANA LETTER KA
        {0x00A0, {0x0020}, "<nobreak>"},          // NO-BREAK SPACE
        {0xAC01, {0xAC00, 0x11A8}, "canonical"},  // HANGUL SYLLABLE GAG: LV + T
        {0x0041, {}, ""},
        {0x1F600, {}, ""},
    };
    // For the Hangul case, (0xAC01 - 0xAC00) % 28 = 1, so GAG splits into the LV syllable 0xAC00
    // and the trailing consonant 0x11A7 + 1 = 0x11A8.
    for (const auto& c : cases) {
        const auto details = Describe(c.codePoint);
        // The hex code point is printed with a failure, which tells the cases apart.
        EXPECT_EQ(details.decomposition, c.mapping) << std::hex << static_cast<unsigned>(c.codePoint);
        EXPECT_EQ(details.decompositionType, c.type) << std::hex << static_cast<unsigned>(c.codePoint);
    }
}

TEST(CharacterInfoTest, CompositionExclusionAndEncodings)
{
    // A listed exclusion and a singleton both count as excluded, while U+00E9 recomposes and does
    // not.
    EXPECT_TRUE(Describe(0x0958).compositionExcluded);  // DEVANAGARI LETTER QA
    EXPECT_TRUE(Describe(0x212B).compositionExcluded);  // singletons never recompose
    EXPECT_FALSE(Describe(0x00E9).compositionExcluded);

    const auto emoji = Describe(0x1F600);
    EXPECT_EQ(emoji.utf8, (std::vector<std::uint8_t>{0xF0, 0x9F, 0x98, 0x80}));
    // UTF-16 needs a surrogate pair here: 0x1F600 - 0x10000 = 0xF600, whose high ten bits 0x3D and
    // low ten bits 0x200 give 0xD800 + 0x3D and 0xDC00 + 0x200.
    EXPECT_EQ(emoji.utf16, (std::vector<std::uint16_t>{0xD83D, 0xDE00}));
    // A lone surrogate still has its single UTF-16 unit but gets an empty UTF-8 list.
    const auto surrogate = Describe(0xD800);
    EXPECT_TRUE(surrogate.utf8.empty()) << "a lone surrogate has no UTF-8 form";
    EXPECT_EQ(surrogate.utf16, (std::vector<std::uint16_t>{0xD800}));
}

TEST(CharacterInfoTest, TooltipTextListsEveryItem)
{
    // The lines follow the details: U+0301 has no alias or exclusion line, while U+212B's class 0
    // is printed without a name and gains the exclusion line.
    EXPECT_EQ(CharacterInfo::TooltipText(Describe(0x0301)),
              "U+0301 COMBINING ACUTE ACCENT\n"
              "Category: Mn Nonspacing Mark\n"
              "Script: Inherited\n"
              "Block: Combining Diacritical Marks\n"
              "Combining class: 230 Above\n"
              "Decomposition: none\n"
              "Quick check: NFC Maybe, NFD Yes, NFKC Maybe, NFKD Yes\n"
              "UTF-8: CC 81\n"
              "UTF-16: 0301");
    EXPECT_EQ(CharacterInfo::TooltipText(Describe(0x212B)),
              "U+212B ANGSTROM SIGN\n"
              "Category: Lu Uppercase Letter\n"
              "Script: Latin\n"
              "Block: Letterlike Symbols\n"
              "Combining class: 0\n"
              "Decomposition: canonical 00C5\n"
              "Quick check: NFC No, NFD No, NFKC No, NFKD No\n"
              "Excluded from composition\n"
              "UTF-8: E2 84 AB\n"
              "UTF-16: 212B");
}

TEST(CharacterInfoTest, TooltipTakesTheCallersWords)
{
    // Caller words replace the alias label, the decomposition label and the quick-check answers,
    // the first answer standing for Yes. The word none is untouched, as the expected D: none line
    // shows.
    CharacterInfo::TooltipWords words;
    words.alias = "A";
    words.decomposition = "D";
    words.answers = {"y", "n", "m"};
    const std::string text = CharacterInfo::TooltipText(Describe(0x01A2), words);
    EXPECT_NE(text.find("\nA: LATIN CAPITAL LETTER GHA\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nD: none\n"), std::string::npos) << text;
    EXPECT_NE(text.find("NFC y, NFD y"), std::string::npos) << text;
}

}  // namespace
