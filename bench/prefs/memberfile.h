#pragma once

#include <cstddef>
#include <string>

// The text of a preferences file of count small members ("k00000": 0,
// "k00001": 1, ...), the shape that fills the 16 MiB limit with the most
// members, with a sound "WindowLTWH" at the end.
inline std::string memberFileText(std::size_t count)
{
    constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string text = "{";
    text.reserve(count * 11 + 64);
    for (std::size_t i = 0; i < count; ++i) {
        char key[] = "\"k00000\":0,";
        std::size_t rest = i;
        for (int digit = 6; digit >= 2; --digit, rest /= 36)
            key[digit] = kDigits[rest % 36];
        key[9] = static_cast<char>('0' + i % 10);
        text += key;
    }
    return text + "\"WindowLTWH\":[120,96,700,295]}";
}
