#include "text/utf8.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

TEST(Utf8Test, CharacterCountsBecomeByteOffsetsClampedToTheText)
{
    struct Case {
        std::string text;
        std::int64_t characters;
        std::size_t expected;
    };
    const std::string e = "\xC3\xA9";                 // U+00E9, two bytes
    const std::string grinning = "\xF0\x9F\x98\x80";  // U+1F600, four bytes
    const Case cases[] = {
        {"abc", 0, 0},
        {"abc", 2, 2},
        {"abc", 3, 3},
        {"abc", 4, 3},
        {"abc", INT64_MAX, 3},
        {"abc", -1, 0},
        {"", 1, 0},
        {e + e + "a", 2, 4},
        {grinning + "a", 1, 4},
        {"\x80\x80" "a", 1, 2},        // a run of stray continuation bytes counts as one character
        {"\xFF" "a", 1, 1},            // an invalid lead byte counts as one character
        {"\xE3\x81", 1, 2},            // a truncated sequence ends with the text
    };
    for (const auto& [text, characters, expected] : cases) {
        SCOPED_TRACE(testing::Message() << testing::PrintToString(text) << " " << characters);
        EXPECT_EQ(Utf8::byteOffsetOfCharacters(text, characters), expected);
    }
}

TEST(Utf8Test, NextStepsOverOneCharacterOrOneIllFormedSequence)
{
    struct Step {
        char32_t codePoint;
        std::size_t offsetAfter;
    };
    // A, U+00E9, U+1F600, a stray continuation byte, an encoded surrogate,
    // a truncated U+00E9 at the end.
    const std::string text = "A\xC3\xA9\xF0\x9F\x98\x80\x80\xED\xA0\x80\xC3";
    const Step steps[] = {{0x41, 1}, {0xE9, 3}, {0x1F600, 7}, {0xFFFD, 8},
                          {0xFFFD, 9}, {0xFFFD, 10}, {0xFFFD, 11}, {0xFFFD, 12}};
    std::size_t offset = 0;
    for (const auto& [codePoint, offsetAfter] : steps) {
        EXPECT_EQ(Utf8::next(text, offset), codePoint) << "before " << offsetAfter;
        EXPECT_EQ(offset, offsetAfter);
    }
}

TEST(Utf8Test, EncodeGivesReplacementCharacterForNonScalarValues)
{
    const std::string replacement = "\xEF\xBF\xBD";  // U+FFFD
    EXPECT_EQ(Utf8::encode(0x41), "A");
    EXPECT_EQ(Utf8::encode(0), std::string(1, '\0'));
    EXPECT_EQ(Utf8::encode(0xD7FF), "\xED\x9F\xBF");
    EXPECT_EQ(Utf8::encode(0xE000), "\xEE\x80\x80");
    for (const std::int64_t value : {std::int64_t{-1}, std::int64_t{0xD800}, std::int64_t{0xDFFF}, std::int64_t{0x110000}, INT64_MAX, INT64_MIN})
        EXPECT_EQ(Utf8::encode(value), replacement) << value;
}

}  // namespace

TEST(Utf8, WellFormedKeepsValidTextAndRepairsTheRest)
{
    // U+FEFF, U+FFFD itself, U+10FFFF, NUL: valid, kept byte for byte.
    const std::string valid = std::string("\xEF\xBB\xBF\xEF\xBF\xBD\xF4\x8F\xBF\xBF", 10) + std::string(1, '\0');
    EXPECT_EQ(Utf8::wellFormed(valid), valid);
    EXPECT_EQ(Utf8::wellFormed("a\xFF" "b"), "a\xEF\xBF\xBD" "b");
    EXPECT_EQ(Utf8::wellFormed("\xE2\x82"), "\xEF\xBF\xBD");  // cut short
    EXPECT_EQ(Utf8::wellFormed("\xED\xA0\x80"), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");  // a surrogate
}

TEST(Utf8, CountsAndFindsCodePointStarts)
{
    const std::string text = "a\xF0\x9F\x98\x80" "e\xCC\x81";  // a U+1F600 e U+0301
    EXPECT_EQ(Utf8::codePointCount(text), 4);
    EXPECT_EQ(Utf8::codePointStart(text, 3), 1u);
    EXPECT_EQ(Utf8::codePointStart(text, 5), 5u);
    EXPECT_EQ(Utf8::codePointStart(text, 7), 6u);
    EXPECT_EQ(Utf8::codePointStart(text, 99), text.size());
}

TEST(Utf8, CountsCodePointsAcrossWordEdges)
{
    // The count works eight bytes at a time: every length, so that each kind
    // of character falls across a word edge and into the tail.
    const std::string mixed = "a\xC3\xA9\xE6\xBC\xA2\xF0\x9F\x98\x80" "e\xCC\x81\xC2\x85z";
    std::string text;
    std::int64_t decoded = 0;
    for (int round = 0; round < 4; ++round) {
        for (std::size_t at = 0; at < mixed.size();) {
            const std::size_t start = at;
            Utf8::next(mixed, at);
            text.append(mixed, start, at - start);
            ++decoded;
            EXPECT_EQ(Utf8::codePointCount(text), decoded) << "after " << text.size() << " bytes";
        }
    }
}
