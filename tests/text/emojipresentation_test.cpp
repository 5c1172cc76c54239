/*
 * Checks EmojiPresentation. isEmoji decides whether one grapheme cluster, given as UTF-8, shows as
 * emoji. emojiRuns finds the byte ranges made of such clusters and joins neighbouring ones. The
 * utf8 helper builds the texts from code points with Utf8::encode, so the expected offsets count
 * UTF-8 bytes.
 */
#include "text/emojipresentation.h"

#include "text/utf8.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace {

std::string utf8(std::initializer_list<char32_t> codePoints)
{
    std::string text;
    for (const char32_t codePoint : codePoints)
        text += Utf8::encode(codePoint);
    return text;
}

TEST(EmojiPresentationTest, ClustersChooseEmojiOrTextPresentation)
{
    struct Case {
        const char* what;
        std::string cluster;
        bool emoji;
    };
    // For a character with an emoji form, VS15 asks for text and VS16 for emoji; without either,
    // the character's default decides. Keycaps, skin tones, flag pairs, ZWJ sequences and tag
    // sequences count as emoji even without VS16. A VS16 after A, a lone joiner or selector,
    // ill-formed bytes and empty input do not.
    const Case cases[] = {
        {"GRINNING FACE, emoji by default", utf8({0x1F600}), true},
        {"GRINNING FACE + VS15", utf8({0x1F600, 0xFE0E}), false},
        {"GRINNING FACE + VS16", utf8({0x1F600, 0xFE0F}), true},
        {"HEAVY BLACK HEART, text by default", utf8({0x2764}), false},
        {"HEAVY BLACK HEART + VS16", utf8({0x2764, 0xFE0F}), true},
        {"HEAVY BLACK HEART + VS15", utf8({0x2764, 0xFE0E}), false},
        {"COPYRIGHT SIGN", utf8({0xA9}), false},
        {"COPYRIGHT SIGN + VS16", utf8({0xA9, 0xFE0F}), true},
        {"WATCH, emoji by default", utf8({0x231A}), true},
        {"DIGIT ONE", "1", false},
        {"NUMBER SIGN", "#", false},
        {"keycap 1 + VS16 + ENCLOSING KEYCAP", utf8({U'1', 0xFE0F, 0x20E3}), true},
        {"keycap # + ENCLOSING KEYCAP, no VS16", utf8({U'#', 0x20E3}), true},
        {"keycap 1 + VS15 + ENCLOSING KEYCAP", utf8({U'1', 0xFE0E, 0x20E3}), false},
        {"A + ENCLOSING KEYCAP is no keycap", utf8({U'A', 0x20E3}), false},
        {"A + VS16: no emoji character", utf8({U'A', 0xFE0F}), false},
        {"THUMBS UP + skin tone", utf8({0x1F44D, 0x1F3FD}), true},
        {"WHITE UP POINTING INDEX + skin tone", utf8({0x261D, 0x1F3FB}), true},
        {"WHITE UP POINTING INDEX alone", utf8({0x261D}), false},
        {"a skin tone alone", utf8({0x1F3FF}), true},
        {"flag of Japan: regional indicators J P", utf8({0x1F1EF, 0x1F1F5}), true},
        {"family: MAN ZWJ WOMAN ZWJ GIRL", utf8({0x1F468, 0x200D, 0x1F469, 0x200D, 0x1F467}), true},
        {"rainbow flag without VS16: WHITE FLAG ZWJ RAINBOW", utf8({0x1F3F3, 0x200D, 0x1F308}), true},
        {"eye in speech bubble, unqualified", utf8({0x1F441, 0x200D, 0x1F5E8}), true},
        {"flag of England: BLACK FLAG + tags", utf8({0x1F3F4, 0xE0067, 0xE0062, 0xE0065, 0xE006E, 0xE0067, 0xE007F}), true},
        {"GRINNING FACE + COMBINING ACUTE ACCENT", utf8({0x1F600, 0x0301}), true},
        {"e + COMBINING ACUTE ACCENT", utf8({U'e', 0x0301}), false},
        {"ZERO WIDTH JOINER alone", utf8({0x200D}), false},
        {"VS16 alone", utf8({0xFE0F}), false},
        {"an ill-formed byte", "\xFF", false},
        {"empty", "", false},
    };
    for (const auto& [what, cluster, emoji] : cases)
        EXPECT_EQ(EmojiPresentation::isEmoji(cluster), emoji) << what;
}

using Runs = std::vector<std::pair<std::size_t, std::size_t>>;

Runs runsOf(std::string_view text)
{
    Runs runs;
    // Each run is reduced to an offset and length pair, so whole lists compare with one EXPECT_EQ.
    for (const auto& run : EmojiPresentation::emojiRuns(text))
        runs.emplace_back(run.offset, run.length);
    return runs;
}

TEST(EmojiPresentationTest, RunsCoverWholeClustersAndMergeNeighbours)
{
    struct Case {
        const char* what;
        std::string text;
        Runs runs;
    };
    // In the heart case x takes 1 byte, U+2764 takes 3 and the space 1, so the emoji heart starts
    // at 5 and spans 6 with its 3-byte VS16. The family is 4 + 3 + 4 + 3 + 4 = 18 bytes from
    // offset 1.
    const Case cases[] = {
        {"plain ASCII with emoji characters # and 1", "a#1*", {}},
        {"empty", "", {}},
        {"text heart, then an emoji heart",
         utf8({U'x', 0x2764, U' ', 0x2764, 0xFE0F, U'y'}), {{5, 6}}},
        {"two emoji side by side form one run",
         utf8({0x1F600, 0x1F44D, 0x1F3FD, U'a'}), {{0, 12}}},
        {"a flag pair and a lone regional indicator",
         utf8({0x1F1EF, 0x1F1F5, U' ', 0x1F1EF}), {{0, 8}, {9, 4}}},
        {"a ZWJ family is one cluster",
         utf8({U'a', 0x1F468, 0x200D, 0x1F469, 0x200D, 0x1F467, U'b'}), {{1, 18}}},
        {"VS15 keeps its cluster out", utf8({0x1F600, 0xFE0E, 0x1F600}), {{7, 4}}},
        {"keycap after text", utf8({U'n', U'o', U'1', 0xFE0F, 0x20E3}), {{2, 7}}},
        {"ill-formed bytes around an emoji", "\xFF\xF0\x9F\x98\x80\x80", {{1, 4}}},
    };
    // In the VS15 case the first cluster takes 7 bytes and is left out, so the run starts at 7.
    // Around the emoji, the ill-formed bytes at 0 and 5 stay outside the run at 1 of length 4.
    for (const auto& [what, text, runs] : cases)
        EXPECT_EQ(runsOf(text), runs) << what;
}

}  // namespace
