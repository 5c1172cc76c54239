/*
 * Counts, locates, decodes, repairs and encodes code points in UTF-8 byte strings. `next` is the
 * single decoder, built on ICU's `U8_NEXT`, and `firstCodePoint` and `wellFormed` both go through
 * it, so every ill-formed sequence reads as U+FFFD the same way. The counting functions skip ICU
 * and use a cheaper rule: any byte that is not of the form 10xxxxxx starts a character. `encode`
 * checks its input before handing it to ICU's unchecked append.
 */
#include "text/utf8.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace Utf8 {
namespace {

constexpr std::int32_t kReplacementCharacter = 0xFFFD;

bool isContinuationByte(unsigned char byte)
{
    // The top two bits are 10 only in a continuation byte: 0xA9 & 0xC0 is 0x80, while a lead byte
    // such as 0xC3 gives 0xC0.
    return (byte & 0xC0) == 0x80;
}

}  // namespace

std::size_t byteOffsetOfCharacters(std::string_view text, std::int64_t count)
{
    std::size_t offset = 0;
    // Each pass takes one lead byte, then every continuation byte after it. A count of zero or
    // less gives 0, and the end of the text stops the walk. Example: for C3 A9 61 ("éa") and a
    // count of 1, the offset goes to 1, skips A9 and stops at 2.
    for (std::int64_t character = 0; character < count && offset < text.size(); ++character) {
        ++offset;
        while (offset < text.size() && isContinuationByte(static_cast<unsigned char>(text[offset])))
            ++offset;
    }
    return offset;
}

std::int32_t firstCodePoint(std::string_view text)
{
    if (text.empty())
        return -1;
    std::size_t offset = 0;
    // Goes through `next`, so an ill-formed first sequence gives 0xFFFD rather than a negative
    // value; only empty text gives -1.
    return static_cast<std::int32_t>(next(text, offset));
}

char32_t next(std::string_view text, std::size_t& offset)
{
    // ICU's macro takes a 32-bit length; no sequence is longer than four bytes.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data() + offset);
    // The length is measured from offset, so the macro never reads past the end of text. `index`
    // comes back as the number of bytes consumed, which is at least one even for an ill-formed
    // sequence.
    const auto length = static_cast<std::int32_t>(std::min<std::size_t>(text.size() - offset, U8_MAX_LENGTH));
    std::int32_t index = 0;
    UChar32 codePoint = 0;
    U8_NEXT(bytes, index, length, codePoint);
    offset += static_cast<std::size_t>(index);
    // ICU reports an ill-formed sequence as a negative value. A correctly encoded U+FFFD also
    // returns 0xFFFD, so callers that must tell the two apart compare the bytes.
    return static_cast<char32_t>(codePoint < 0 ? kReplacementCharacter : codePoint);
}

std::size_t codePointStart(std::string_view text, std::size_t offset)
{
    offset = std::min(offset, text.size());
    // The offset must be below `text.size()` both to read `text[offset]` and so that the end
    // position comes back unchanged. Example: for 61 C3 A9 and offset 2, A9 is a continuation
    // byte, so the offset steps back to 1; C3 is not, so the walk stops there.
    for (int back = 0; back < 3 && offset > 0 && offset < text.size()
         && isContinuationByte(static_cast<unsigned char>(text[offset]));
         ++back)
        --offset;
    return offset;
}

std::int64_t codePointCount(std::string_view text)
{
    // Eight bytes at a time: selecting all of a 10 MiB text asks for this count.
    std::size_t continuations = 0;
    std::size_t at = 0;
    // `memcpy` reads eight bytes with no alignment demand. Byte order does not matter because only
    // the number of flags is used. Example: C3 A9 repeated four times gives four flags.
    for (; at + 8 <= text.size(); at += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + at, sizeof word);
        continuations += static_cast<std::size_t>(flagCount(continuationFlags(word)));
    }
    // The last zero to seven bytes are checked one at a time.
    for (; at < text.size(); ++at)
        continuations += isContinuationByte(static_cast<unsigned char>(text[at])) ? 1 : 0;
    // Characters are bytes minus continuation bytes, matching the rule `byteOffsetOfCharacters`
    // uses: "éa" has 3 bytes and 1 continuation, so 2 characters.
    return static_cast<std::int64_t>(text.size() - continuations);
}

std::string wellFormed(std::string text)
{
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    std::size_t offset = 0;
    // ASCII runs are the common case and need no decoding.
    while (offset < text.size() && bytes[offset] < 0x80)
        ++offset;
    // The first pass only checks. Text stays valid while every U+FFFD that is read comes from the
    // literal bytes EF BF BD. Example: C3 28 reads as U+FFFD from bytes C3, so the text is not
    // valid.
    bool valid = true;
    for (std::size_t at = offset; at < text.size() && valid;) {
        const std::size_t start = at;
        const char32_t codePoint = next(text, at);
        valid = codePoint != kReplacementCharacter || text.compare(start, at - start, "\xEF\xBF\xBD") == 0;
    }
    // Well-formed text, the common case, is returned without a copy; the parameter was taken by
    // value.
    if (valid)
        return text;
    std::string repaired;
    repaired.reserve(text.size());
    // The ASCII prefix is already known to be good and is copied as it is. Each sequence after it
    // is either copied or replaced by the three bytes of U+FFFD, so a literal U+FFFD comes out the
    // same.
    repaired.append(text, 0, offset);
    while (offset < text.size()) {
        const std::size_t start = offset;
        const char32_t codePoint = next(text, offset);
        if (codePoint == kReplacementCharacter)
            repaired += encode(kReplacementCharacter);
        else
            repaired.append(text, start, offset - start);
    }
    return repaired;
}

std::string encode(std::int64_t codePoint)
{
    // Surrogates and values outside 0..0x10FFFF are not scalar values. Example: 0xD800 and -1 both
    // become U+FFFD.
    const bool scalar = codePoint >= 0 && codePoint <= 0x10FFFF
        && !(codePoint >= 0xD800 && codePoint <= 0xDFFF);
    const auto value = static_cast<UChar32>(scalar ? codePoint : kReplacementCharacter);
    std::uint8_t buffer[U8_MAX_LENGTH];
    std::int32_t length = 0;
    // The unchecked append is reached only with a valid scalar value, and a four-byte buffer holds
    // any of them. Example: 0x20AC writes E2 82 AC, so `length` is 3.
    U8_APPEND_UNSAFE(buffer, length, value);
    return std::string(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(length));
}

}  // namespace Utf8
