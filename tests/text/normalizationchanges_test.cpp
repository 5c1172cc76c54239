/*
 * Checks NormalizationChanges::Map, which normalizes a text into one of four forms and lists runs:
 * spans of the input that changed, paired with the span they became in the result and a reason.
 * Offsets and lengths count characters, not bytes, and the result must equal plain
 * UnicodeNormalization::Form output. Other tests look runs up by an offset on either side, verify
 * that each run normalizes alone to its image with the gaps between runs identical, and check that
 * an unrecognized form name changes nothing.
 */
#include "text/normalizationchanges.h"

#include "text/unicodenormalization.h"
#include "text/utf8.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using NormalizationChanges::Map;

// One expected run with the reason already turned into text; the emoji case shows that offsets
// count code points, not bytes.
struct ExpectedRun {
    std::int64_t inputStart;
    std::int64_t inputLength;
    std::int64_t resultStart;
    std::int64_t resultLength;
    std::string reason;
    // Defaulted equality compares all five fields, so a run matches only if its spans and reason
    // all agree.
    friend bool operator==(const ExpectedRun&, const ExpectedRun&) = default;
    // Lets gtest print runs readably when the vectors differ.
    friend std::ostream& operator<<(std::ostream& out, const ExpectedRun& run)
    {
        return out << "{" << run.inputStart << "+" << run.inputLength << " -> " << run.resultStart
                   << "+" << run.resultLength << " \"" << run.reason << "\"}";
    }
};

// Turns a mapping into comparable values, resolving each run's reason through reasonOf and
// ReasonText.
std::vector<ExpectedRun> runsOf(const NormalizationChanges::Mapping& mapping)
{
    std::vector<ExpectedRun> runs;
    for (const auto& run : mapping.runs)
        runs.push_back({run.inputStart, run.inputLength, run.resultStart, run.resultLength,
                        NormalizationChanges::ReasonText(mapping.reasonOf(run))});
    return runs;
}

struct Case {
    const char* what;
    const char* form;
    std::string input;
    std::vector<ExpectedRun> runs;
};

// Trace for "several runs keep their offsets" under NFKD: é at input 0 becomes 2 characters at
// result 0, the space shifts to result 2, the ligature at input 2 lands at result 3 as "fi", the
// next space at 5, and the last é at input 4 lands at result 6. In the ill-formed row, \xFF is
// character 1 and \x80 counts as none, so the second é is input 2 and result 3.
const Case kCases[] = {
    // Latin
    {"e acute decomposes", "NFD", "caf\u00E9", {{3, 1, 3, 2, "decomposed (canonical)"}}},
    {"e and combining acute compose", "NFC", "cafe\u0301", {{3, 2, 3, 1, "composed"}}},
    {"marks out of order", "NFD", "a\u0301\u0323",  // acute (230) before dot below (220)
     {{0, 3, 0, 3, "reordered by combining class (230 Above, 220 Below)"}}},
    {"precomposed letter before a lower mark", "NFC", "\u00E9\u0323",  // becomes U+1EB9 U+0301
     {{0, 2, 0, 2, "decomposed (canonical); reordered by combining class (230 Above, 220 Below); composed"}}},
    {"several runs keep their offsets", "NFKD", "\u00E9 \uFB01 \u00E9",
     {{0, 1, 0, 2, "decomposed (canonical)"},
      {2, 1, 3, 2, "compatibility mapping <compat>"},
      {4, 1, 6, 2, "decomposed (canonical)"}}},
    {"a singleton is excluded, then composed", "NFC", "\u212B",  // ANGSTROM SIGN
     {{0, 1, 0, 1, "composition excluded; composed"}}},
    {"an excluded composite stays decomposed", "NFC", "\u0958",  // DEVANAGARI LETTER QA
     {{0, 1, 0, 2, "composition excluded"}}},
    // Hangul
    {"syllable decomposes", "NFD", "\uAC00\uAC01",
     {{0, 1, 0, 2, "Hangul syllable decomposed"}, {1, 1, 2, 3, "Hangul syllable decomposed"}}},
    {"jamo compose", "NFC", "\u1100\u1161\u11A8", {{0, 3, 0, 1, "Hangul syllable composed"}}},
    {"syllable and trailing jamo compose", "NFC", "\uAC00\u11A8", {{0, 2, 0, 1, "Hangul syllable composed"}}},
    // Hebrew points: dagesh (21) typed before qamats (18)
    {"points reorder", "NFD", "\u05D1\u05BC\u05B8",
     {{0, 3, 0, 3, "reordered by combining class (21 CCC21, 18 CCC18)"}}},
    {"bet with dagesh is excluded from composition", "NFC", "\uFB31",
     {{0, 1, 0, 2, "composition excluded"}}},
    // Half-width katakana: KA and the voiced sound mark
    {"half-width kana compose", "NFKC", "\uFF76\uFF9E",
     {{0, 2, 0, 1, "compatibility mapping <narrow>; composed"}}},
    {"half-width kana decompose", "NFKD", "\uFF76\uFF9E",
     {{0, 2, 0, 2, "compatibility mapping <narrow>"}}},
    // Ligatures
    {"fi ligature", "NFKC", "\uFB01x", {{0, 1, 0, 2, "compatibility mapping <compat>"}}},
    {"ij digraph", "NFKD", "\u0133", {{0, 1, 0, 2, "compatibility mapping <compat>"}}},
    // Emoji count as one code point each
    {"change after an emoji", "NFD", "\U0001F600\u00E9\U0001F600",
     {{1, 1, 1, 2, "decomposed (canonical)"}}},
    {"superscript and wide", "NFKC", "x\u00B2\uFF21", {{1, 1, 1, 1, "compatibility mapping <super>"},
                                                      {2, 1, 2, 1, "compatibility mapping <wide>"}}},
    // Texts where nothing changes
    {"ASCII", "NFD", "plain text, punctuation!", {}},
    {"empty", "NFC", "", {}},
    {"emoji with a skin tone", "NFKD", "\U0001F44D\U0001F3FD", {}},
    {"Japanese", "NFC", "\u65E5\u672C\u8A9E", {}},
    {"composed letter under NFC", "NFC", "\u00C5", {}},
    {"ligature under a canonical form", "NFC", "\uFB01", {}},
    {"ill-formed bytes pass through", "NFC", "a\xFF\xFE" "b", {}},
    // A stray lead byte counts as a character, a stray continuation byte
    // does not; both stand unchanged between two changes.
    {"ill-formed bytes between changes", "NFD", "\u00E9\xFF\x80\u00E9",
     {{0, 1, 0, 2, "decomposed (canonical)"}, {2, 1, 3, 2, "decomposed (canonical)"}}},
};

TEST(NormalizationChangesTest, RunsAndReasons)
{
    for (const auto& c : kCases) {
        const auto mapping = Map(c.form, c.input);
        EXPECT_EQ(runsOf(mapping), c.runs) << c.what;
        // Recording runs must not alter the output: the result equals a plain normalization of the
        // same input.
        EXPECT_EQ(mapping.result, UnicodeNormalization::Form(c.form, c.input)) << c.what;
    }
}

TEST(NormalizationChangesTest, FindsTheRunAtAnOffsetOnEitherSide)
{
    // NFD result is x, e, U+0301, y, e, U+0301: run 0 maps input 1 to result 1..2, run 1 maps
    // input 3 to result 4..5.
    const auto mapping = Map("NFD", "x\u00E9y\u00E9");  // x é y é
    ASSERT_EQ(mapping.runs.size(), 2u);
    // Input 0 is x and input 2 is y, both unchanged; input 4 is past the end, so all three return
    // null.
    EXPECT_EQ(NormalizationChanges::RunAtInput(mapping, 0), nullptr);
    EXPECT_EQ(NormalizationChanges::RunAtInput(mapping, 1), &mapping.runs[0]);
    EXPECT_EQ(NormalizationChanges::RunAtInput(mapping, 2), nullptr);
    EXPECT_EQ(NormalizationChanges::RunAtInput(mapping, 3), &mapping.runs[1]);
    EXPECT_EQ(NormalizationChanges::RunAtInput(mapping, 4), nullptr);
    // Result 2 is the combining acute inside run 0, result 3 is y, and a negative offset matches
    // nothing.
    EXPECT_EQ(NormalizationChanges::RunAtResult(mapping, 2), &mapping.runs[0]);
    EXPECT_EQ(NormalizationChanges::RunAtResult(mapping, 3), nullptr);
    EXPECT_EQ(NormalizationChanges::RunAtResult(mapping, 5), &mapping.runs[1]);
    EXPECT_EQ(NormalizationChanges::RunAtResult(mapping, -1), nullptr);
}

// Returns length characters of utf8 from the character at start.
std::string slice(const std::string& utf8, std::int64_t start, std::int64_t length)
{
    // Converts character counts to byte offsets, so slices stay aligned with how runs count
    // characters.
    const std::size_t from = Utf8::byteOffsetOfCharacters(utf8, start);
    const std::size_t to = Utf8::byteOffsetOfCharacters(utf8, start + length);
    return utf8.substr(from, to - from);
}

// Gaps between runs have equal length on both sides and identical text, and each run normalized
// alone yields exactly its result span; together these show the mapping covers every change.
TEST(NormalizationChangesTest, EachRunNormalizesToItsImage)
{
    // Runs cut at boundaries are independent: a run normalized alone gives
    // exactly its image, and the text between runs is the same on both sides.
    // Long unchanged stretches and a long run (marks out of order) too,
    // so that counting takes whole words as well as single bytes.
    const std::string text = "\u1E0B\u0323 q\u0307\u0323 \uAC00\u11A8 \uFB01\u0301 \u00C5\u0301\u0323 \u0F73\u0F75"
                             " a long stretch of plain words, then \u00E9 "
                             "a\u0301\u0302\u0303\u0323\u0324\u0325\u0301 and \u00E9t\u00E9 at the end";
    for (const char* form : {"NFC", "NFD", "NFKC", "NFKD"}) {
        const auto mapping = Map(form, text);
        ASSERT_FALSE(mapping.runs.empty()) << form;
        std::int64_t inputAt = 0;
        std::int64_t resultAt = 0;
        for (const auto& run : mapping.runs) {
            // Unchanged stretches cannot grow or shrink, so the gap before a run has the same
            // length in input and result.
            EXPECT_EQ(run.inputStart - inputAt, run.resultStart - resultAt) << form;
            EXPECT_EQ(slice(text, inputAt, run.inputStart - inputAt),
                      slice(mapping.result, resultAt, run.resultStart - resultAt)) << form;
            EXPECT_EQ(UnicodeNormalization::Form(form, slice(text, run.inputStart, run.inputLength)),
                      slice(mapping.result, run.resultStart, run.resultLength))
                << form << " run at " << run.inputStart;
            // Moves both cursors past the run, so the next gap is measured from its end.
            inputAt = run.inputStart + run.inputLength;
            resultAt = run.resultStart + run.resultLength;
        }
        // Compares the tail after the last run, using a length larger than either text.
        EXPECT_EQ(slice(text, inputAt, 1 << 20), slice(mapping.result, resultAt, 1 << 20)) << form;
    }
}

TEST(NormalizationChangesTest, UnknownFormMapsNothing)
{
    // An unknown form name leaves the text as it is and yields no runs.
    const auto mapping = Map("NFX", "\u00E9");
    EXPECT_EQ(mapping.result, "\u00E9");
    EXPECT_TRUE(mapping.runs.empty());
}

}  // namespace
