#pragma once

// Hexadecimal digits as code-point texts and escapes write them.
namespace HexDigits {

// Returns the value of a hexadecimal digit in either letter case, or -1 for
// any other character.
constexpr int Value(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace HexDigits
