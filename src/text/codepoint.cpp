#include "text/codepoint.h"

#include "text/hexdigits.h"
#include "text/utf8.h"

#include <cstdint>

namespace Codepoint {
namespace {

constexpr std::int64_t kBeyondUnicode = 0x110000;

// Reads the leading run of hexadecimal digits. Past U+10FFFF the exact value
// no longer matters (it is not a character), so it saturates rather than
// overflowing on a long run.
std::int64_t leadingHexValue(const std::string& text)
{
    std::int64_t value = 0;
    for (const char c : text) {
        const int digit = HexDigits::Value(c);
        if (digit < 0)
            break;
        value = value * 16 + digit;
        if (value >= kBeyondUnicode)
            value = kBeyondUnicode;
    }
    return value;
}

}  // namespace

std::string CharacterToCodepoint(const std::string& text)
{
    if (text.empty())
        return {};
    return hexText(static_cast<std::uint32_t>(Utf8::firstCodePoint(text)));
}

std::string hexText(std::uint32_t value)
{
    std::string text;
    appendHexText(text, value);
    return text;
}

void appendHexText(std::string& out, std::uint32_t value)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    int digitCount = 4;
    while (digitCount < 8 && (value >> (4 * digitCount)) != 0)
        ++digitCount;
    char digits[8];
    for (int digit = 0; digit < digitCount; ++digit)
        digits[digitCount - 1 - digit] = kDigits[(value >> (4 * digit)) & 0xF];
    out.append(digits, static_cast<std::size_t>(digitCount));
}

std::string CodepointToCharacter(const std::string& codepointText)
{
    return Utf8::encode(leadingHexValue(codepointText));
}

}  // namespace Codepoint
