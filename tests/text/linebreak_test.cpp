#include "text/linebreak.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using LineBreak::Kind;

TEST(LineBreakTest, RecognisesEachKindAndItsLength)
{
    struct Case {
        std::string text;
        Kind kind;
        std::size_t length;
        const char* name;
    };
    const Case cases[] = {
        {"\r", Kind::CR, 1, "CR"},
        {"\n", Kind::LF, 1, "LF"},
        {"\r\n", Kind::CRLF, 2, "CRLF"},
        {"\xC2\x85", Kind::NEL, 2, "NEL"},      // U+0085 NEXT LINE
        {"\xE2\x80\xA8", Kind::LS, 3, "LS"},    // U+2028 LINE SEPARATOR
        {"\xE2\x80\xA9", Kind::PS, 3, "PS"},    // U+2029 PARAGRAPH SEPARATOR
        {"\r\r", Kind::CR, 1, "CR"},            // two CRs are two breaks
        {"\n\r", Kind::LF, 1, "LF"},            // LF CR is not CRLF
    };
    for (const auto& [text, kind, length, name] : cases) {
        SCOPED_TRACE(testing::PrintToString(text));
        const auto found = LineBreak::at(text, 0);
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(found->kind, kind);
        EXPECT_EQ(found->length, length);
        EXPECT_EQ(LineBreak::name(found->kind), name);
    }
}

TEST(LineBreakTest, OtherControlsAndNeighboursAreNoBreaks)
{
    const std::string noBreaks[] = {
        "",
        "a",
        "\f",               // FF stays on its line
        "\v",               // VT
        "\t",
        std::string(1, '\0'),
        "\xC2\xA0",         // U+00A0 NO-BREAK SPACE shares NEL's lead byte
        "\xE2\x80\x8B",     // U+200B ZERO WIDTH SPACE shares LS's first two bytes
        "\xE2\x80\xAA",     // U+202A LEFT-TO-RIGHT EMBEDDING
        "\xC2",             // a truncated NEL
        "\xE2\x80",         // a truncated LS
    };
    for (const auto& text : noBreaks)
        EXPECT_FALSE(LineBreak::at(text, 0).has_value()) << testing::PrintToString(text);
}

TEST(LineBreakTest, FindNextSkipsToTheNextBreakOrTheEnd)
{
    const std::string text = "ab\xC2\xA0" "c\xE2\x80\xA9" "d\r\n";
    EXPECT_EQ(LineBreak::findNext(text, 0), 5u);
    EXPECT_EQ(LineBreak::findNext(text, 5), 5u);
    EXPECT_EQ(LineBreak::findNext(text, 6), 9u);
    EXPECT_EQ(LineBreak::findNext(text, 11), std::string::npos);
    EXPECT_EQ(LineBreak::findNext(text, 99), std::string::npos);
    EXPECT_EQ(LineBreak::findNext("", 0), std::string::npos);
}

TEST(LineBreakTest, BreakCodePointsAreTheSixKinds)
{
    for (const char32_t codePoint : {U'\r', U'\n', U'\u0085', U'\u2028', U'\u2029'})
        EXPECT_TRUE(LineBreak::isLineBreak(codePoint)) << std::hex << static_cast<unsigned>(codePoint);
    for (const char32_t codePoint : {U'\f', U'\v', U' ', U'\u00A0', U'\u200B'})
        EXPECT_FALSE(LineBreak::isLineBreak(codePoint)) << std::hex << static_cast<unsigned>(codePoint);
}

}  // namespace
