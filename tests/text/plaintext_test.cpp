#include "text/plaintext.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ReplaceCase {
    const char* text;
    const char* from;
    const char* to;
    const char* expected;
};

TEST(PlainTextReplaceAll, ReplacesEveryOccurrenceLeftToRight)
{
    const ReplaceCase cases[] = {
        {"41\u300042", "\u3000", " ", "41 42"},  // U+3000 IDEOGRAPHIC SPACE
        {"\u3000\u3000", "\u3000", " ", "  "},
        {"[\"a\",\"b\",\"c\"]", "\",\"", ",", "[\"a,b,c\"]"},
        {"aaa", "aa", "b", "ba"},             // no overlap
        {"aaa", "a", "aa", "aaaaaa"},         // replacements are not searched again
        {"abc", "x", "y", "abc"},
        {"abc", "", "y", "abc"},
        {"", "a", "b", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PlainText::ReplaceAll(c.text, c.from, c.to), c.expected);
    }
}

// Four million replacements: replacing in place would move the rest of the
// text each time, some 10^13 bytes; one pass takes milliseconds.
TEST(PlainTextReplaceAll, TakesOnePassOverALargeText)
{
    constexpr std::size_t kSpaces = 4u << 20;
    std::string entry;
    entry.reserve(kSpaces * 4);
    for (std::size_t i = 0; i < kSpaces; ++i)
        entry += "1\u3000";
    const std::string cleaned = PlainText::ReplaceAll(entry, "\u3000", " ");
    ASSERT_EQ(cleaned.size(), kSpaces * 2);
    EXPECT_EQ(cleaned.find_first_not_of("1 "), std::string::npos);
}

}  // namespace
