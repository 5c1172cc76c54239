#include "text/asciiwordspace.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace AsciiWordSpace {
namespace {

constexpr bool isMember(unsigned char byte)
{
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z')
        || (byte >= '0' && byte <= '9') || byte == '_' || byte == ' '
        || (byte >= '\t' && byte <= '\r');
}

constexpr std::array<bool, 256> kMembers = [] {
    std::array<bool, 256> table{};
    for (int byte = 0; byte < 256; ++byte)
        table[static_cast<std::size_t>(byte)] = isMember(static_cast<unsigned char>(byte));
    return table;
}();

bool scanBytes(const unsigned char* bytes, std::size_t length)
{
    for (std::size_t i = 0; i < length; ++i) {
        if (!kMembers[bytes[i]])
            return false;
    }
    return true;
}

#if defined(__GNUC__)
// Sixteen bytes at a time with GCC's portable vector extension (SSE2 on
// x86-64, NEON on ARM). Lanes are unsigned, so the arithmetic wraps as
// defined: a range test lo..hi becomes one compare of byte - lo, which
// wraps below lo to a large value, with hi - lo. Bytes 0x80 and above fall
// outside every range.
using Lanes = unsigned char __attribute__((vector_size(16)));
// What comparing lanes gives: all bits set in a lane where it holds.
using Mask = signed char __attribute__((vector_size(16)));

Lanes load(const unsigned char* bytes)
{
    Lanes lanes;
    std::memcpy(&lanes, bytes, sizeof lanes);
    return lanes;
}

Mask inRange(Lanes bytes, unsigned char low, unsigned char high)
{
    return (bytes - low) <= static_cast<unsigned char>(high - low);
}

Mask members(Lanes bytes)
{
    const Mask letters = inRange(bytes | 0x20, 'a', 'z');
    const Mask digits = inRange(bytes, '0', '9');
    const Mask controls = inRange(bytes, '\t', '\r');
    return letters | digits | controls | (bytes == '_') | (bytes == ' ');
}

bool allLanesSet(Mask mask)
{
    std::uint64_t halves[2];
    std::memcpy(halves, &mask, sizeof halves);
    return (halves[0] & halves[1]) == ~std::uint64_t{0};
}

constexpr std::size_t kBlock = 64;

std::size_t scanBlocks(const unsigned char* bytes, std::size_t length, bool& allMembers)
{
    std::size_t offset = 0;
    for (; offset + kBlock <= length; offset += kBlock) {
        Mask mask = members(load(bytes + offset));
        for (std::size_t lane = 16; lane < kBlock; lane += 16)
            mask &= members(load(bytes + offset + lane));
        if (!allLanesSet(mask)) {
            allMembers = false;
            return offset;
        }
    }
    allMembers = true;
    return offset;
}
#endif

}  // namespace

bool isWordOrSpaceOnly(std::string_view text)
{
    if (text.empty())
        return false;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    std::size_t offset = 0;
#if defined(__GNUC__)
    bool allMembers = true;
    offset = scanBlocks(bytes, text.size(), allMembers);
    if (!allMembers)
        return false;
#endif
    return scanBytes(bytes + offset, text.size() - offset);
}

}  // namespace AsciiWordSpace
