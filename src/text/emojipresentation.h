#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// Whether a grapheme cluster asks to be drawn as a colour emoji or as text,
// following Unicode's emoji presentation rules (UTS #51) on the emoji
// properties of the ICU build.
namespace EmojiPresentation {

// Returns whether cluster (one grapheme cluster, UTF-8) draws as an emoji:
// a character with emoji presentation by default, an emoji character with
// VS16 (U+FE0F), or a modifier, keycap, flag, tag or ZWJ sequence. VS15
// (U+FE0E) right after the first character asks for text presentation.
bool isEmoji(std::string_view cluster);

struct Run {
    std::size_t offset;  // bytes
    std::size_t length;  // bytes
};

// Returns the byte ranges of text whose grapheme clusters draw as emoji,
// neighbouring clusters merged into one run, in text order.
std::vector<Run> emojiRuns(std::string_view text);

}  // namespace EmojiPresentation
