#include "text/asciiwordspace.h"

#include "text/unicodenormalization.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

const std::string kFastPathPattern = "^[\\w\\s]+$";

bool regexAnswer(const std::string& text)
{
    return UnicodeNormalization::Mach_TreatAsOneLIne(text, kFastPathPattern, 0, true);
}

TEST(AsciiWordSpaceTest, AgreesWithTheFastPathPatternOnEdgeCases)
{
    const std::string cases[] = {
        "",
        "\n",
        "a\n",
        "\n\n",
        "\v",
        "\x0b\x0c\r\t ",
        "abc_XYZ_019",
        "a-b",
        std::string("a\0b", 3),
        std::string(1, '\0'),
        "\x7f",
        "\x80",
        "a\xC3\xA9",       // U+00E9
        "\xC2\xA0",        // U+00A0 NO-BREAK SPACE
        "\xE3\x80\x80",    // U+3000 IDEOGRAPHIC SPACE
        "\xFF\xFE",        // ill-formed
        "@[`{",            // the neighbours of the letter ranges
        "/:",              // and of the digits
        "\x08\x0e\x1f!",   // and of the white space
    };
    for (const auto& text : cases) {
        SCOPED_TRACE(testing::PrintToString(text));
        EXPECT_EQ(AsciiWordSpace::isWordOrSpaceOnly(text), regexAnswer(text));
    }
}

// Every byte value at positions that fall in the vector blocks, at a block
// edge and in the tail the blocks leave over.
TEST(AsciiWordSpaceTest, AgreesWithTheFastPathPatternForEveryByteAtEveryKindOfPosition)
{
    const std::string base(150, 'a');
    int disagreements = 0;
    for (int byte = 0; byte < 256; ++byte) {
        for (const std::size_t position : {0, 15, 16, 63, 64, 100, 127, 128, 149}) {
            std::string text = base;
            text[position] = static_cast<char>(byte);
            if (AsciiWordSpace::isWordOrSpaceOnly(text) != regexAnswer(text))
                ++disagreements;
        }
    }
    EXPECT_EQ(disagreements, 0);
}

TEST(AsciiWordSpaceTest, AgreesWithTheFastPathPatternOnRandomTexts)
{
    // Mostly members, so that long accepted texts are common too.
    const std::string members = "aZ09_ \t\n\v\f\r";
    std::mt19937 random(20240613);
    std::uniform_int_distribution<std::size_t> length(0, 300);
    std::uniform_int_distribution<int> anyByte(0, 255);
    std::uniform_int_distribution<std::size_t> member(0, members.size() - 1);
    std::uniform_int_distribution<int> percent(0, 99);
    int disagreements = 0;
    for (int round = 0; round < 5000; ++round) {
        std::string text(length(random), 'x');
        const int strangeness = percent(random) < 50 ? 0 : 1;
        for (char& c : text)
            c = percent(random) < strangeness ? static_cast<char>(anyByte(random)) : members[member(random)];
        if (AsciiWordSpace::isWordOrSpaceOnly(text) != regexAnswer(text))
            ++disagreements;
    }
    EXPECT_EQ(disagreements, 0);
}

}  // namespace
