/*
 * Decides, cluster by cluster, whether text draws as an emoji, and finds the byte ranges that do.
 * emojiRuns skips text that has no non-ASCII byte. It splits the rest into grapheme clusters with
 * a per-thread ICU character break iterator, tests each cluster with isEmoji, and merges clusters
 * that touch into one run.
 */
#include "text/emojipresentation.h"

#include "text/icuerror.h"
#include "text/utf8.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace EmojiPresentation {
namespace {

constexpr UChar32 kTextPresentationSelector = 0xFE0E;   // VS15
constexpr UChar32 kEmojiPresentationSelector = 0xFE0F;  // VS16
constexpr UChar32 kZeroWidthJoiner = 0x200D;
constexpr UChar32 kCombiningEnclosingKeycap = 0x20E3;

bool has(UChar32 codePoint, UProperty property)
{
    return u_hasBinaryProperty(codePoint, property);
}

bool mayHoldEmoji(std::string_view text)
{
    // Every ASCII emoji character (# * 0-9) needs a non-ASCII partner to
    // draw as an emoji.
    return std::any_of(text.begin(), text.end(),
                       [](char byte) { return static_cast<unsigned char>(byte) >= 0x80; });
}

struct UTextCloser {
    void operator()(UText* text) const { utext_close(text); }
};

// A character break iterator of ICU's root locale; one per thread because
// an iterator holds its position. Cloned from ICU's cache once.
icu::BreakIterator& clusterIterator()
{
    // The lambda runs once per thread. If the rules fail to load, the call that first needs the
    // iterator throws.
    thread_local std::unique_ptr<icu::BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        IcuError::throwIfFailed(status, "Loading the grapheme cluster rules");
        return made;
    }();
    return *iterator;
}

}  // namespace

bool isEmoji(std::string_view cluster)
{
    if (cluster.empty())
        return false;
    std::size_t offset = 0;
    const auto first = static_cast<UChar32>(Utf8::next(cluster, offset));
    if (!has(first, UCHAR_EMOJI))
        return false;
    // An ASCII emoji character draws as text unless another sign follows it: "1" alone is text,
    // while "1" U+20E3 and "1" U+FE0F U+20E3 are emoji.
    const bool keycapBase = first < 0x80;
    bool emoji = has(first, UCHAR_EMOJI_PRESENTATION);
    bool secondCharacter = true;
    bool afterJoiner = false;
    while (offset < cluster.size()) {
        const auto next = static_cast<UChar32>(Utf8::next(cluster, offset));
        // VS15 counts only as the second character. A VS15 later in the cluster leaves the
        // decision made so far as it is.
        if (secondCharacter && next == kTextPresentationSelector)
            return false;
        if (next == kEmojiPresentationSelector
            || (keycapBase && next == kCombiningEnclosingKeycap)
            || (has(next, UCHAR_EMOJI_MODIFIER) && has(first, UCHAR_EMOJI_MODIFIER_BASE))
            || (afterJoiner && has(next, UCHAR_EMOJI)))
            emoji = true;
        afterJoiner = next == kZeroWidthJoiner;
        secondCharacter = false;
    }
    return emoji;
}

std::vector<Run> emojiRuns(std::string_view text)
{
    std::vector<Run> runs;
    // Text made only of ASCII gives no runs, and ICU is never opened for it.
    if (!mayHoldEmoji(text))
        return runs;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UText, UTextCloser> utext(
        utext_openUTF8(nullptr, text.data(), static_cast<std::int64_t>(text.size()), &status));
    IcuError::throwIfFailed(status, "Reading text for grapheme clusters");
    icu::BreakIterator& clusters = clusterIterator();
    clusters.setText(utext.get(), status);
    IcuError::throwIfFailed(status, "Reading text for grapheme clusters");
    // On UTF-8 text, ICU's boundaries are byte offsets.
    for (auto start = clusters.first(), end = clusters.next(); end != icu::BreakIterator::DONE;
         start = end, end = clusters.next()) {
        const auto offset = static_cast<std::size_t>(start);
        const auto length = static_cast<std::size_t>(end - start);
        if (!isEmoji(text.substr(offset, length)))
            continue;
        // A cluster that starts where the last run ends extends that run: two emoji clusters of 4
        // bytes at offsets 0 and 4 give one run {0, 8}.
        if (!runs.empty() && runs.back().offset + runs.back().length == offset)
            runs.back().length += length;
        else
            runs.push_back({offset, length});
    }
    return runs;
}

}  // namespace EmojiPresentation
