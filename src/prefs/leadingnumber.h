#pragma once

#include <cstdint>
#include <string_view>

// The number a text starts with, as a 64-bit integer truncated toward zero.
struct LeadingNumber {
    std::int64_t value = 0;
    // True when the number lay beyond the 64-bit range and was clamped to it.
    bool saturated = false;
    // True when the text starts with a number at all (after leading blanks).
    bool found = false;
};

// Reads the number that the text starts with: blanks, sign, digits, fraction,
// exponent. No number gives 0; a number beyond the 64-bit range gives the
// nearest 64-bit limit with saturated set.
LeadingNumber ReadLeadingNumber(std::string_view text);

// Returns the leading number of the text as ReadLeadingNumber gives it.
inline std::int64_t ValInt64(std::string_view text)
{
    return ReadLeadingNumber(text).value;
}
