#include "text/codepoint.h"
#include "text/regexplume.h"
#include "text/unicodenormalization.h"

#include "messagerecorder.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace {

constexpr std::size_t k64MiB = 64u << 20;

// Text of words and white space, the shape of a large paste.
std::string wordsAndSpaces(std::size_t size)
{
    const std::string pattern = "Lorem ipsum dolor_sit amet 2024\tconsectetur\n";
    std::string text;
    text.reserve(size + pattern.size());
    while (text.size() < size)
        text += pattern;
    text.resize(size);
    return text;
}

class LargeTextTest : public MessageRecorder {
protected:
    static void SetUpTestSuite() { text = new std::string(wordsAndSpaces(k64MiB)); }
    static void TearDownTestSuite() { delete text; }
    static std::string* text;
};
std::string* LargeTextTest::text = nullptr;

// Far beyond the regex engine's default budget of ten million backtracks.
TEST_F(LargeTextTest, FastPathPatternAnswersOn64MiBWithoutAnError)
{
    EXPECT_TRUE(UnicodeNormalization::Mach_TreatAsOneLIne(*text, "^[\\w\\s]+$", 0, true));
    EXPECT_FALSE(UnicodeNormalization::Mach_TreatAsOneLIne(*text + "-", "^[\\w\\s]+$", 0, true));
    EXPECT_TRUE(messages.empty());
}

TEST_F(LargeTextTest, NormalizationOf64MiBKeepsEveryByte)
{
    // EXPECT_TRUE on the comparison: a failure must not print 64 MiB.
    EXPECT_TRUE(UnicodeNormalization::NFKD(*text) == *text);
    const std::string withAccent = *text + "e\xCC\x81";  // U+0065 U+0301
    EXPECT_TRUE(UnicodeNormalization::NFC(withAccent) == *text + "\xC3\xA9");  // U+00E9
    EXPECT_TRUE(messages.empty());
}

TEST_F(LargeTextTest, ReplaceAllCleansUp64MiBWithoutAnError)
{
    std::string punctuated = *text;
    for (std::size_t i = 7; i < punctuated.size(); i += 11)
        punctuated[i] = '-';
    std::string expected;
    expected.reserve(punctuated.size());
    for (const char c : punctuated) {
        const bool word = std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == ' ';
        if (word)
            expected += c;
    }
    EXPECT_TRUE(RegExPlume::ReplaceAll(punctuated, "[^\\w ]", "", true) == expected);
    EXPECT_TRUE(RegExPlume::Replace(*text + "]", "\"*\\]$", "", 0, true) == *text);
    EXPECT_TRUE(messages.empty());
}

// The preference readers' patterns on one huge element: the lazy group steps
// through every byte, which the work limit has to allow for.
TEST_F(LargeTextTest, PreferenceReaderPatternsPassOn64MiB)
{
    std::string line = *text;
    std::replace(line.begin(), line.end(), '\n', ' ');
    EXPECT_TRUE(RegExPlume::Replace("\"" + line + "\"", "^\"*(.+?)\"*$", "\\1", 0, true) == line);
    EXPECT_TRUE(RegExPlume::Replace("[\"" + line, "^\\[\"*", "", 0, true) == line);
    EXPECT_TRUE(messages.empty());
}

using IllFormedInputTest = MessageRecorder;

TEST_F(IllFormedInputTest, EveryTextServiceCopesWithIllFormedUtf8)
{
    const std::string cases[] = {
        "\xFF",
        "abc\xC3",                  // truncated U+00E9
        "\xED\xA0\x80",             // encoded surrogate U+D800
        "\xC0\x80",                 // overlong NUL
        "\xF4\x90\x80\x80",         // above U+10FFFF
        "e\x80\xCC\x81",            // stray continuation byte before U+0301
        "\xC3\xA9\xFE" "e\xCC\x81", // U+00E9, invalid byte, U+0065 U+0301
    };
    for (const auto& text : cases) {
        SCOPED_TRACE(testing::PrintToString(text));
        for (auto* form : {&UnicodeNormalization::NFC, &UnicodeNormalization::NFD,
                           &UnicodeNormalization::NFKC, &UnicodeNormalization::NFKD}) {
            const std::string once = form(text);
            EXPECT_FALSE(once.empty());
            EXPECT_EQ(form(once), once) << "a pass over ill-formed text is stable too";
        }
        EXPECT_FALSE(UnicodeNormalization::Mach_TreatAsOneLIne(text, "^[\\w\\s]+$", 0, true));
        EXPECT_EQ(Codepoint::CharacterToCodepoint(text).size() >= 4, true);
        EXPECT_EQ(RegExPlume::ReplaceAll(text, "z", "y", true), text);
        EXPECT_EQ(RegExPlume::Replace(text, "z", "y", 1, true), text);
    }
    // Ill-formed bytes are no characters: they survive a cleanup that keeps
    // only word characters, and the characters around them are still seen.
    EXPECT_EQ(RegExPlume::ReplaceAll("a-\xFF-b", "[^\\w ]", "", true), "a\xFF" "b");
    EXPECT_EQ(UnicodeNormalization::NFC("\xC3\xA9\xFE" "e\xCC\x81"), "\xC3\xA9\xFE\xC3\xA9");
    EXPECT_TRUE(messages.empty());
}

// A pattern or replacement that is not UTF-8 comes from code, never from a
// user's text: the engine rejects it like any other malformed pattern.
TEST_F(IllFormedInputTest, IllFormedPatternOrReplacementIsAnEngineError)
{
    EXPECT_FALSE(UnicodeNormalization::Mach_TreatAsOneLIne("abc", "a\xFF", 0, true));
    EXPECT_EQ(RegExPlume::ReplaceAll("abc", "\xC3", "x", true), "");
    EXPECT_EQ(RegExPlume::Replace("abc", "b", "\xFF", 0, true), "");
    ASSERT_EQ(messages.size(), 3u);
    for (const auto& message : messages)
        EXPECT_EQ(message.rfind("RegEx error: " + Platform::EndOfLine() + "UTF-8 error: ", 0), 0u) << message;
}

using HostilePatternTest = MessageRecorder;

// Nested quantifiers backtrack exponentially on a run that cannot match:
// 40 a's and a ! take minutes without a limit. The work limit ends the
// search in the engine-error path at once.
TEST_F(HostilePatternTest, CatastrophicBacktrackingEndsInTheEngineError)
{
    const std::string subject = std::string(40, 'a') + "!";
    EXPECT_FALSE(UnicodeNormalization::Mach_TreatAsOneLIne(subject, "(a+)+$", 0, true));
    EXPECT_EQ(RegExPlume::ReplaceAll(subject, "(a+)+$", "x", true), "");
    EXPECT_EQ(RegExPlume::Replace(subject, "(a+)+$", "x", 0, true), "");
    ASSERT_EQ(messages.size(), 3u);
    for (const auto& message : messages)
        EXPECT_EQ(message, "RegEx error: " + Platform::EndOfLine() + "match limit exceeded");
}

// \C matches a single byte and would cut a character in two, leaving text
// that is no longer UTF-8; the engine refuses the pattern.
TEST_F(HostilePatternTest, SingleByteEscapeIsRefused)
{
    const std::string text = "\xC3\xA9";  // U+00E9 LATIN SMALL LETTER E WITH ACUTE
    EXPECT_EQ(RegExPlume::ReplaceAll(text, "\\C", "x", true), "");
    EXPECT_EQ(RegExPlume::Replace(text, "^\\C", "", 0, true), "");
    EXPECT_FALSE(UnicodeNormalization::Mach_TreatAsOneLIne(text, "^\\C", 0, true));
    ASSERT_EQ(messages.size(), 3u);
    for (const auto& message : messages)
        EXPECT_EQ(message.rfind("RegEx error: " + Platform::EndOfLine(), 0), 0u) << message;
}

}  // namespace
