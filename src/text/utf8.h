#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Character (code point) arithmetic on UTF-8 text.
namespace Utf8 {

// Returns the byte length of the first count characters of text, clamped to
// 0 and to the whole text; a byte that is not a continuation byte starts a
// character, so ill-formed text is still counted safely.
std::size_t byteOffsetOfCharacters(std::string_view text, std::int64_t count);

// Returns the first code point of text, U+FFFD when its first sequence is
// ill-formed, or -1 for empty text.
std::int32_t firstCodePoint(std::string_view text);

// Returns the code point that starts at byte offset and moves offset past
// it; an ill-formed sequence reads as U+FFFD and is stepped over as a whole.
// offset must be inside text.
char32_t next(std::string_view text, std::size_t& offset);

// Returns the byte offset where the code point that contains offset starts
// (offset itself when it starts one; at most three bytes back).
std::size_t codePointStart(std::string_view text, std::size_t offset);

// Returns how many code points text holds (its non-continuation bytes).
std::int64_t codePointCount(std::string_view text);

// Flags the continuation bytes (10xxxxxx) of eight bytes read as a word:
// bit 0 of each flagged byte is set, every other bit is clear.
constexpr std::uint64_t continuationFlags(std::uint64_t word)
{
    return (word & ~(word << 1) & 0x8080808080808080u) >> 7;
}

// Returns how many bytes continuationFlags flagged. A multiplication adds
// the eight flags up in the top byte: without a popcnt instruction
// std::popcount is a library call.
constexpr int flagCount(std::uint64_t flags)
{
    return static_cast<int>((flags * 0x0101010101010101u) >> 56);
}

// Returns text unchanged when it is well-formed UTF-8, else a copy in which
// each ill-formed sequence is U+FFFD, so that what follows can rely on it.
std::string wellFormed(std::string text);

// Returns the UTF-8 encoding of a Unicode scalar value; anything else
// (a surrogate, a negative value or one above U+10FFFF) encodes U+FFFD.
std::string encode(std::int64_t codePoint);

}  // namespace Utf8
