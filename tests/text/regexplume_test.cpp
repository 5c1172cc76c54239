/*
 * Tests RegExPlume's Replace and ReplaceAll through the MessageRecorder fixture, whose messages
 * vector collects every text the wrappers show and whose lookups vector records the
 * localized-string keys they fetch. The cases cover the silent early return on an empty source or
 * pattern, the refusal of a pattern that is a lone anchor, the backslash replacement syntax, start
 * offsets counted in characters, letter case, engine errors that yield empty text, and the RegEx
 * object each call leaves behind in RegExPlume::reg(). Loops clear messages per case, so each
 * expected list covers only the calls in that round.
 */
#include "text/regexplume.h"

#include "messagerecorder.h"
#include "text/regex.h"

#include <cstdint>
#include <string>

namespace {

// The refusal tests expect this exact text in messages whenever the fixture's default string
// lookup is in place.
const std::string kAlert = "Metacharacters ^ $ \\b cannot be used alone.";

using RegExPlumeTest = MessageRecorder;

TEST_F(RegExPlumeTest, EmptySourceOrPatternReturnsSourceSilentlyWithoutRegEx)
{
    // A RegEx is built first so reg() is not null; the pointer check at the end then shows that
    // none of the four early-return calls built a new one.
    RegExPlume::MakeRegEx();
    const RegEx* before = RegExPlume::reg();

    EXPECT_EQ(RegExPlume::ReplaceAll("", "a", "b", true), "");
    EXPECT_EQ(RegExPlume::ReplaceAll("abc", "", "b", true), "abc");
    EXPECT_EQ(RegExPlume::Replace("", "a", "b", 0, true), "");
    EXPECT_EQ(RegExPlume::Replace("abc", "", "b", 0, true), "abc");

    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(RegExPlume::reg(), before);
}

TEST_F(RegExPlumeTest, LoneAnchorsAreRefusedWithTheAlert)
{
    // Each pattern goes through both wrappers, so each round expects two alerts; clearing messages
    // and lookups per round keeps the earlier rounds out of the counts.
    for (const std::string pattern : {"^", "$", "\\b", "\\B"}) {
        SCOPED_TRACE(pattern);
        messages.clear();
        lookups.clear();
        EXPECT_EQ(RegExPlume::ReplaceAll("a b", pattern, "x", true), "a b");
        EXPECT_EQ(RegExPlume::Replace("a b", pattern, "x", 0, true), "a b");
        EXPECT_EQ(messages, std::vector<std::string>({kAlert, kAlert}));
        EXPECT_EQ(lookups.front(), "RegExPlume.kAlert_Metacharacters|");
    }
}

TEST_F(RegExPlumeTest, PatternsThatOnlyContainAnchorsAreNotRefused)
{
    // Only a pattern that is a single anchor is refused: "^$" reaches the engine and finds nothing
    // in "abc", and "\bc" matches the c after the space, giving "ab Xd".
    EXPECT_EQ(RegExPlume::ReplaceAll("abc", "^$", "x", true), "abc");
    EXPECT_EQ(RegExPlume::ReplaceAll("", "^$", "x", true), "");
    EXPECT_EQ(RegExPlume::ReplaceAll("ab cd", "\\bc", "X", true), "ab Xd");
    // The refusal also applies to Replace, so messages is cleared afterwards and the check on the
    // "^a" call sees only that call.
    EXPECT_EQ(RegExPlume::Replace("abc", "^", "x", 0, true), "abc");  // refused
    messages.clear();
    EXPECT_EQ(RegExPlume::Replace("abc", "^a", "x", 0, true), "xbc");
    EXPECT_TRUE(messages.empty());
}

TEST_F(RegExPlumeTest, AlertIsLookedUpInTheAskedLanguage)
{
    // The hook echoes the key and the language, and an empty language is shown as "current"; the
    // expected message shows that the refusal inside ReplaceAll asks with an empty language,
    // unlike the explicit "ja" call.
    Platform::InstallLocalizedString([](const std::string& key, const std::string&, const std::string& language) {
        return key + " in " + (language.empty() ? "current" : language);
    });
    EXPECT_EQ(RegExPlume::kAlert_Metacharacters("ja"), "RegExPlume.kAlert_Metacharacters in ja");
    RegExPlume::ReplaceAll("a", "$", "", true);
    EXPECT_EQ(messages, std::vector<std::string>({"RegExPlume.kAlert_Metacharacters in current"}));
}

TEST_F(RegExPlumeTest, EntryCleanupKeepsOnlyAsciiWordCharactersAndSpaces)
{
    struct Case {
        std::string source;
        std::string expected;
    };
    // The pattern deletes everything that is not a word character or a plain space, and these
    // cases show that \w is ASCII only here: e acute, U+3000, U+00A0, tabs and line breaks are
    // deleted, while digits, letters and underscores stay.
    const Case cases[] = {
        {"0041 00e9", "0041 00e9"},
        {"41,\t42;\n43\r\n_x", "414243_x"},
        {"1F600\xE3\x80\x80" "41", "1F60041"},  // U+3000 IDEOGRAPHIC SPACE
        {"\xC3\xA9" "e9\xC2\xA0" "e", "e9e"},     // U+00E9, U+00A0 NO-BREAK SPACE
        {"U+0041 &h42", "U0041 h42"},
        {"!?-", ""},
    };
    for (const auto& [source, expected] : cases) {
        SCOPED_TRACE(source);
        EXPECT_EQ(RegExPlume::ReplaceAll(source, "[^\\w ]", "", true), expected);
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(RegExPlumeTest, ReplaceStartsAtACharacterNotAByteOffset)
{
    struct Case {
        std::string source;
        std::string pattern;
        std::int64_t start;
        std::string expected;
    };
    const std::string e = "\xC3\xA9";           // U+00E9 LATIN SMALL LETTER E WITH ACUTE
    const std::string nichi = "\xE6\x97\xA5";   // U+65E5 CJK IDEOGRAPH (day)
    const std::string hon = "\xE6\x9C\xAC";     // U+672C CJK IDEOGRAPH (book)
    // The start is a character count that becomes a byte offset: with four e acutes, start 3 is
    // byte 6, so only the fourth is replaced; in the emoji case, start 2 is byte 5, which is past
    // the first a.
    const Case cases[] = {
        {"aaa", "a", 0, "Xaa"},
        {"aaa", "a", 2, "aaX"},
        {e + e + e + e, e, 3, e + e + e + "X"},
        {nichi + hon + nichi + hon, nichi, 1, nichi + hon + "X" + hon},
        {"\xF0\x9F\x98\x80" "a" "\xF0\x9F\x98\x80" "a", "a", 2, "\xF0\x9F\x98\x80" "a" "\xF0\x9F\x98\x80" "X"},
        {"abc", "a", 10, "abc"},  // start beyond the end: nothing to find
        {"abc", "a", -5, "Xbc"},  // a negative start counts as the beginning
    };
    for (const auto& [source, pattern, start, expected] : cases) {
        SCOPED_TRACE(testing::Message() << source << " @" << start);
        EXPECT_EQ(RegExPlume::Replace(source, pattern, "X", start, true), expected);
    }
}

TEST_F(RegExPlumeTest, ReplacementTextUsesBackslashGroupsAndKeepsTheRestLiteral)
{
    struct Case {
        std::string source;
        std::string pattern;
        std::string replacement;
        std::string expected;
    };
    // In the replacement, \N inserts group N and \0 inserts the whole match; "\2\1\0" on "ab"
    // gives "b" + "a" + "ab" = "baab". Dollar signs, \n and a trailing backslash are copied
    // unchanged.
    const Case cases[] = {
        {"\"abc\"", "^\"*(.+?)\"*$", "\\1", "abc"},
        {"\"\"x y\"\"", "^\"*(.+?)\"*$", "\\1", "x y"},
        {"[1,2,3,4]", "^\\[\"*", "", "1,2,3,4]"},
        {"[\"a\",\"b\"]", "\"*\\]$", "", "[\"a\",\"b"},
        {"{\"k\":1}", "^{", "", "\"k\":1}"},
        {"{\"k\":1}", "}$", "", "{\"k\":1"},
        {"ab", "(a)(b)", "\\2\\1\\0", "baab"},
        {"ab", "b", "$1$$x", "a$1$$x"},
        {"ab", "b", "\\n\\", "a\\n\\"},
        {"b", "(a)?b", "[\\1]", "[]"},     // an unset group is empty
        {"ab", "(a)", "<\\7>", "<>b"},     // so is a group the pattern lacks
    };
    for (const auto& [source, pattern, replacement, expected] : cases) {
        SCOPED_TRACE(pattern + " -> " + replacement);
        EXPECT_EQ(RegExPlume::Replace(source, pattern, replacement, 0, true), expected);
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(RegExPlumeTest, ReplaceAllReplacesEveryMatchAndReplaceOnlyTheFirst)
{
    EXPECT_EQ(RegExPlume::ReplaceAll("a.b.c", "\\.", "-", true), "a-b-c");
    EXPECT_EQ(RegExPlume::Replace("a.b.c", "\\.", "-", 0, true), "a-b.c");
    // "x*" matches the empty string at each of the four positions in "abc", including the end, so
    // four dashes are inserted.
    EXPECT_EQ(RegExPlume::ReplaceAll("abc", "x*", "-", true), "-a-b-c-");
    // A result much longer than the source needs a second, larger buffer.
    std::string tripled;
    for (int i = 0; i < 1000; ++i)
        tripled += "bcd";
    // Each of the 1000 a's becomes "bcd", so the result is 3000 bytes, three times the source.
    EXPECT_EQ(RegExPlume::ReplaceAll(std::string(1000, 'a'), "a", "bcd", true), tripled);
}

TEST_F(RegExPlumeTest, CaseSensitivityFlagDecidesLetterCase)
{
    EXPECT_EQ(RegExPlume::ReplaceAll("ABC abc", "abc", "x", true), "ABC x");
    EXPECT_EQ(RegExPlume::ReplaceAll("ABC abc", "abc", "x", false), "x x");
    // U+00C9 LATIN CAPITAL LETTER E WITH ACUTE against U+00E9
    EXPECT_EQ(RegExPlume::ReplaceAll("\xC3\x89", "\xC3\xA9", "e", false), "e");
    EXPECT_EQ(RegExPlume::ReplaceAll("\xC3\x89", "\xC3\xA9", "e", true), "\xC3\x89");
}

TEST_F(RegExPlumeTest, SourceWithoutMatchComesBackUnchanged)
{
    EXPECT_EQ(RegExPlume::ReplaceAll("hello", "z+", "x", true), "hello");
    EXPECT_EQ(RegExPlume::Replace("hello", "z+", "x", 0, true), "hello");
    EXPECT_TRUE(messages.empty());
}

TEST_F(RegExPlumeTest, RejectedPatternShowsTheEngineErrorAndGivesEmptyText)
{
    struct Case {
        std::string pattern;
        std::string engineMessage;
    };
    // A pattern the engine cannot compile yields empty text rather than the source, and each call
    // shows one message: "RegEx error: ", the platform line end, then the engine's text.
    const Case cases[] = {
        {"(abc", "missing closing parenthesis"},
        {"abc)", "unmatched closing parenthesis"},
        {"[a", "missing terminating ] for character class"},
    };
    for (const auto& [pattern, engineMessage] : cases) {
        SCOPED_TRACE(pattern);
        messages.clear();
        EXPECT_EQ(RegExPlume::ReplaceAll("abc", pattern, "x", true), "");
        EXPECT_EQ(RegExPlume::Replace("abc", pattern, "x", 0, true), "");
        const std::string expected = "RegEx error: " + Platform::EndOfLine() + engineMessage;
        EXPECT_EQ(messages, std::vector<std::string>({expected, expected}));
    }
}

TEST_F(RegExPlumeTest, EveryCallLeavesItsOwnFreshRegExInTheModule)
{
    RegExPlume::ReplaceAll("abc", "b", "x", false);
    // reg() points at the RegEx built by the latest call, so its fields show the options that call
    // passed.
    const RegEx* first = RegExPlume::reg();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->SearchPattern, "b");
    EXPECT_TRUE(first->Options.ReplaceAllMatches);
    EXPECT_FALSE(first->Options.CaseSensitive);

    RegExPlume::Replace("\xC3\xA9" "bc", "c", "x", 2, true);  // U+00E9 takes two bytes
    const RegEx* second = RegExPlume::reg();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->SearchPattern, "c");
    EXPECT_FALSE(second->Options.ReplaceAllMatches);
    EXPECT_TRUE(second->Options.CaseSensitive);
    // A start of 2 characters skips e acute (2 bytes) and b, so the stored start is byte 3.
    EXPECT_EQ(second->SearchStartPosition, 3);
}

}  // namespace
