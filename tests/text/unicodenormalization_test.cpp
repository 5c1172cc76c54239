/*
 * Tests the four normalization functions, the Form dispatcher that picks one by name, and
 * Mach_TreatAsOneLIne. All tests run under the MessageRecorder fixture, so a test that expects
 * messages to stay empty fails if any of these calls shows text. kAllForms pairs each name with
 * its function, so the loops check the dispatch by name against the direct call on the same input.
 */
#include "text/unicodenormalization.h"

#include "messagerecorder.h"

#include <cstdint>
#include <string>

namespace {

using UnicodeNormalization::Form;
using UnicodeNormalization::Mach_TreatAsOneLIne;
using UnicodeNormalization::NFC;
using UnicodeNormalization::NFD;
using UnicodeNormalization::NFKC;
using UnicodeNormalization::NFKD;

using Normalize = std::string (*)(const std::string&);

struct NamedForm {
    const char* name;
    Normalize function;
};
// Each name here is spelled as the dispatcher accepts it; the letter-case test covers other
// spellings.
const NamedForm kAllForms[] = {{"NFC", &NFC}, {"NFD", &NFD}, {"NFKC", &NFKC}, {"NFKD", &NFKD}};

using UnicodeNormalizationTest = MessageRecorder;

TEST_F(UnicodeNormalizationTest, EmptyTextGivesEmptyTextFromEveryForm)
{
    for (const auto& form : kAllForms) {
        EXPECT_EQ(form.function(""), "") << form.name;
        EXPECT_EQ(Form(form.name, ""), "") << form.name;
    }
    // An unknown name with empty text also gives empty text and shows no message.
    EXPECT_EQ(Form("bogus", ""), "");
    EXPECT_TRUE(messages.empty());
}

TEST_F(UnicodeNormalizationTest, AsciiWordsAndWhiteSpaceComeBackUnchanged)
{
    const std::string texts[] = {
        "abc 123", "_", "Hello\tworld\r\nline two\n", "\v\f", " ", "\n", "UPPER lower 0123456789",
    };
    for (const auto& text : texts) {
        for (const auto& form : kAllForms) {
            EXPECT_EQ(form.function(text), text) << form.name;
            EXPECT_EQ(Form(form.name, text), text) << form.name;
        }
        // Plain ASCII words and white space come back even under an unknown name, whereas "a-b"
        // under the empty name gives empty text in the test below; the hyphen is the difference.
        EXPECT_EQ(Form("no such form", text), text) << "the fast path ignores the name";
    }
}

TEST_F(UnicodeNormalizationTest, FormsConvertAsUnicodeDefines)
{
    struct Case {
        Normalize function;
        std::string input;
        std::string expected;
    };
    const std::string eAcute = "\xC3\xA9";           // U+00E9 LATIN SMALL LETTER E WITH ACUTE
    const std::string eCombining = "e\xCC\x81";      // U+0065 U+0301 COMBINING ACUTE ACCENT
    const std::string fi = "\xEF\xAC\x81";           // U+FB01 LATIN SMALL LIGATURE FI
    const std::string fullwidthA = "\xEF\xBC\xA1";   // U+FF21 FULLWIDTH LATIN CAPITAL LETTER A
    const std::string ideographicSpace = "\xE3\x80\x80";  // U+3000 IDEOGRAPHIC SPACE
    const std::string noBreakSpace = "\xC2\xA0";     // U+00A0 NO-BREAK SPACE
    const std::string han = "\xED\x95\x9C";          // U+D55C HANGUL SYLLABLE HAN
    const std::string hanJamo = "\xE1\x84\x92\xE1\x85\xA1\xE1\x86\xAB";  // U+1112 U+1161 U+11AB
    const std::string qa = "\xE0\xA5\x98";           // U+0958 DEVANAGARI LETTER QA (composition exclusion)
    const std::string kaNukta = "\xE0\xA4\x95\xE0\xA4\xBC";  // U+0915 U+093C
    const std::string acuteCedilla = "a\xCC\x81\xCC\xA7";    // a U+0301 U+0327
    const std::string cedillaAcute = "a\xCC\xA7\xCC\x81";    // canonical order: U+0327 (ccc 202) first
    // The cases cover composition and decomposition, compatibility mappings that apply only in the
    // K forms, the algorithmic Hangul mapping, a composition exclusion that NFC leaves decomposed,
    // and canonical reordering, where U+0301 (ccc 230) moves after U+0327.
    const Case cases[] = {
        {&NFD, "abc" + eAcute + "def", "abc" + eCombining + "def"},
        {&NFC, "abc" + eCombining + "def", "abc" + eAcute + "def"},
        {&NFC, "a-b", "a-b"},
        {&NFD, "a-b", "a-b"},
        {&NFC, fi, fi},
        {&NFD, fi, fi},
        {&NFKC, fi, "fi"},
        {&NFKD, fi, "fi"},
        {&NFKC, fullwidthA, "A"},
        {&NFC, fullwidthA, fullwidthA},
        {&NFKC, ideographicSpace, " "},
        {&NFKD, ideographicSpace, " "},
        {&NFKC, noBreakSpace, " "},
        {&NFKD, noBreakSpace, " "},
        {&NFC, noBreakSpace, noBreakSpace},
        {&NFD, "plain line\n" + eAcute, "plain line\n" + eCombining},
        {&NFD, han, hanJamo},
        {&NFC, hanJamo, han},
        {&NFC, qa, kaNukta},
        {&NFD, acuteCedilla, cedillaAcute},
        {&NFC, "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},  // U+1F600 GRINNING FACE
    };
    for (const auto& [function, input, expected] : cases) {
        SCOPED_TRACE(input);
        EXPECT_EQ(function(input), expected);
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(UnicodeNormalizationTest, FormNamesIgnoreLetterCaseAndUnknownNamesGiveEmptyText)
{
    const std::string eAcute = "\xC3\xA9";       // U+00E9
    const std::string eCombining = "e\xCC\x81";  // U+0065 U+0301
    // Names match in any letter case, but otherwise only exactly: "NFX", the empty name and "NFC "
    // with a trailing space all give empty text.
    EXPECT_EQ(Form("nfc", eCombining), eAcute);
    EXPECT_EQ(Form("Nfd", eAcute), eCombining);
    EXPECT_EQ(Form("nfkc", "\xEF\xAC\x81"), "fi");  // U+FB01
    EXPECT_EQ(Form("nFkD", "\xEF\xAC\x81"), "fi");
    EXPECT_EQ(Form("NFX", eAcute), "");
    EXPECT_EQ(Form("", "a-b"), "");
    EXPECT_EQ(Form("NFC ", "a-b"), "");
}

TEST_F(UnicodeNormalizationTest, MatchTreatsTheTargetAsOneLine)
{
    struct Case {
        std::string target;
        std::string pattern;
        std::int64_t start;
        bool caseSensitive;
        bool expected;
    };
    const std::string e = "\xC3\xA9";  // U+00E9, two bytes
    // ^ and $ match only at the very start and end: "c$" fails on "abc\n", while "^[\\w\\s]+$"
    // passes because \s takes the final newline. The start is in characters: e + e + "a" from
    // start 2 is byte 4, where only "a" remains. An empty target, an empty pattern and a start
    // past the end all report false.
    const Case cases[] = {
        {"abc", "^[\\w\\s]+$", 0, true, true},
        {"abc\n", "^[\\w\\s]+$", 0, true, true},
        {"abc\n" + e, "^[\\w\\s]+$", 0, true, false},
        {"abc\nxyz", "^xyz", 0, true, false},
        {"abc\nxyz", "abc$", 0, true, false},
        {"abc\n", "c$", 0, true, false},
        {"ABC", "abc", 0, true, false},
        {"ABC", "abc", 0, false, true},
        {e + e + "a", e, 2, true, false},
        {e + e + e, e, 2, true, true},
        {"abc", "a", 5, true, false},
        {"", "a*", 0, true, false},
        {"abc", "", 0, true, false},
    };
    for (const auto& [target, pattern, start, caseSensitive, expected] : cases) {
        SCOPED_TRACE(testing::Message() << pattern << " in " << target << " @" << start);
        EXPECT_EQ(Mach_TreatAsOneLIne(target, pattern, start, caseSensitive), expected);
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(UnicodeNormalizationTest, MatchWithRejectedPatternShowsTheErrorAndReportsFalse)
{
    // A rejected pattern reports no match and shows exactly one message with the engine's text.
    EXPECT_FALSE(Mach_TreatAsOneLIne("abc", "(a", 0, true));
    EXPECT_EQ(messages, std::vector<std::string>(
                            {"RegEx error: " + Platform::EndOfLine() + "missing closing parenthesis"}));
}

}  // namespace
