/*
 * Checks that FormStatus reports which of the four normalization forms a text is already in,
 * counts a text four ways, and classifies how two texts relate, then checks that FormSurvey
 * reaches the same three answers when fed in budgeted steps. The survey tests use the whole-text
 * FormStatus functions as the reference, so any change to one side must keep both in agreement.
 * Each table row names itself, so a failure points at its case.
 */
#include "text/formstatus.h"
#include "text/formsurvey.h"
#include "text/unicodenormalization.h"

#include <gtest/gtest.h>

namespace {

using FormStatus::Badges;
using FormStatus::Relation;

TEST(FormStatusTest, BadgesSayWhichFormsTheTextIsIn)
{
    struct Case {
        const char* what;
        std::string text;
        Badges badges;  // NFC, NFD, NFKC, NFKD
    };
    // The fi ligature has only a compatibility mapping, so it stays in both canonical forms and
    // leaves both compatibility forms. "marks out of order" fails every form because canonical
    // ordering puts dot below (220) before acute (230).
    const Case cases[] = {
        {"empty", "", {true, true, true, true}},
        {"ASCII", "plain, text!", {true, true, true, true}},
        {"precomposed e acute", "caf\u00E9", {true, false, true, false}},
        {"decomposed e acute", "cafe\u0301", {false, true, false, true}},
        // U+0301 alone after a letter it cannot compose with: quick check
        // says "maybe" for NFC, and the text is in NFC after all.
        {"maybe that resolves to yes", "x\u0301", {true, true, true, true}},
        {"fi ligature", "\uFB01", {true, true, false, false}},
        {"marks out of order", "a\u0301\u0323", {false, false, false, false}},
        {"Hangul syllable", "\uAC00", {true, false, true, false}},
        {"emoji", "\U0001F600", {true, true, true, true}},
    };
    // Badges compares as a whole, so a mismatch in any one form fails the row.
    for (const auto& c : cases)
        EXPECT_EQ(FormStatus::InForms(c.text), c.badges) << c.what;
}

TEST(FormStatusTest, CountsEveryMeasure)
{
    struct Case {
        const char* what;
        std::string text;
        FormStatus::Counts counts;  // code points, clusters, bytes, units
    };
    const Case cases[] = {
        {"empty", "", {0, 0, 0, 0}},
        {"ASCII with a line break", "ab\r\nc", {5, 4, 5, 5}},  // CR LF is one cluster
        {"decomposed e acute", "e\u0301", {2, 1, 3, 2}},
        {"emoji with a skin tone", "\U0001F44D\U0001F3FD", {2, 1, 8, 4}},
        {"flag", "\U0001F1EF\U0001F1F5", {2, 1, 8, 4}},
        {"Hangul jamo", "\u1100\u1161\u11A8", {3, 1, 9, 3}},
        {"ill-formed byte", "a\xFF", {2, 2, 2, 2}},
    };
    // Both the full and the cheap count must agree on every measure except clusters.
    for (const auto& c : cases) {
        EXPECT_EQ(FormStatus::Count(c.text), c.counts) << c.what;
        // CountEncodings is expected to leave graphemeClusters at zero, so the expected value is
        // the full count with that field cleared.
        FormStatus::Counts cheap = c.counts;
        cheap.graphemeClusters = 0;
        EXPECT_EQ(FormStatus::CountEncodings(c.text), cheap) << c.what;
    }
}

// Relation is checked in both argument orders, so Relate must be symmetric.
TEST(FormStatusTest, RelatesTwoTexts)
{
    struct Case {
        std::string first;
        std::string second;
        Relation relation;
        const char* name;
    };
    const Case cases[] = {
        {"caf\u00E9", "caf\u00E9", Relation::Identical, "identical"},
        {"", "", Relation::Identical, "identical"},
        {"caf\u00E9", "cafe\u0301", Relation::CanonicallyEquivalent, "canonically equivalent"},
        {"\u212B", "\u00C5", Relation::CanonicallyEquivalent, "canonically equivalent"},
        {"\uFB01", "fi", Relation::CompatibilityEquivalent, "compatibility equivalent"},
        {"\uFF76\uFF9E", "\u30AC", Relation::CompatibilityEquivalent, "compatibility equivalent"},
        {"caf\u00E9", "cafe", Relation::NotEquivalent, "not equivalent"},
        {"\u0410", "A", Relation::NotEquivalent, "not equivalent"},  // CYRILLIC CAPITAL A looks alike
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormStatus::Relate(c.first, c.second), c.relation) << c.name;
        EXPECT_EQ(FormStatus::Relate(c.second, c.first), c.relation) << c.name;
        // The name string is compared for every row, covering each Relation value at least once.
        EXPECT_STREQ(FormStatus::RelationName(c.relation), c.name);
    }
}

}  // namespace

namespace {

// Every pair of texts is surveyed at four budgets, so any slicing of the work must give the same
// badges, counts and relation as the one-shot functions.
TEST(FormSurveyTest, SlicedAnswersEqualTheWholeTextAnswers)
{
    // Mixes precomposed, decomposed, ligature, Hangul syllable and jamo, an emoji with modifier,
    // Hebrew points and out-of-order marks, so every badge and relation path is reached inside one
    // text.
    const std::string mixed =
        "caf\u00E9 cafe\u0301 \uFB01 \uAC00 \u1100\u1161 \U0001F44D\U0001F3FD \u05D1\u05BC\u05B8 a\u0301\u0323";
    // Equivalent texts of other lengths and a text that only starts like
    // another: the relation compares both normalizations as they grow.
    const std::string texts[] = {
        "",
        "plain ASCII",
        mixed,
        UnicodeNormalization::NFD(mixed),
        UnicodeNormalization::NFKC(mixed),
        mixed + "\u00E9",
        "e\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301",  // one long segment
        "\U0001F1EF\U0001F1F5\U0001F1EF\U0001F1F5 \uFF76\uFF9E",
    };
    for (const auto& text : texts) {
        for (const auto& other : texts) {
            // A budget of 1 forces the most slices; 1000 finishes most texts in one call.
            for (const std::size_t budget : {1u, 3u, 7u, 1000u}) {
                FormSurvey survey(text, other);
                int steps = 0;
                // advance returns true once the survey is finished; the 10000-step cap turns a
                // survey that never ends into a failure instead of a hang.
                while (!survey.advance(budget))
                    ASSERT_LT(++steps, 10000) << "the survey must end";
                EXPECT_EQ(survey.badges(), FormStatus::InForms(text)) << text << " budget " << budget;
                EXPECT_EQ(survey.counts(), FormStatus::Count(text)) << text << " budget " << budget;
                EXPECT_EQ(survey.relation(), FormStatus::Relate(text, other)) << text << " / " << other;
            }
        }
    }
}

// The text is 1000 copies of a six-byte word, 6000 bytes, so more than 50 steps means each
// advance(64) handles on average less than 120 bytes.
TEST(FormSurveyTest, ASmallBudgetTakesManySteps)
{
    std::string text;
    for (int i = 0; i < 1000; ++i)
        text += "caf\u00E9 ";
    FormSurvey survey(text, text);
    // Starts at 1 because the final advance, the one that returns true, is also a step.
    int steps = 1;
    while (!survey.advance(64))
        ++steps;
    EXPECT_GT(steps, 50) << "each step must stay near its budget";
    EXPECT_EQ(survey.relation(), FormStatus::Relation::Identical);
}

}  // namespace
