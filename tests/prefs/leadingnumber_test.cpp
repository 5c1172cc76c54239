/*
 * Table test for ReadLeadingNumber. Each text is read for the decimal number at its start, and the
 * test checks the int64 value, whether it was clamped to the int64 range, and whether any number
 * was found.
 */
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "prefs/leadingnumber.h"

namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// One expected reading: saturated tells that the number lay outside int64 and was clamped to kMax
// or kMin, and found tells that a number began the text at all.
struct NumberCase {
    std::string text;
    std::int64_t value;
    bool saturated;
    bool found;
};

TEST(LeadingNumber, ReadsTheNumberTheTextStartsWith)
{
    // The cases cover blanks, an optional sign, a fraction and an exponent. For example, "1.5E2"
    // gives 150, and "9223372036854775808" is one above the maximum, so it reads as kMax with
    // saturated set. "1e-999" reaches zero without saturating.
    const NumberCase cases[] = {
        {"", 0, false, false},
        {"120", 120, false, true},
        {"  42px", 42, false, true},
        {"+5", 5, false, true},
        {"-17", -17, false, true},
        {"10.9", 10, false, true},  // truncated toward zero, not rounded
        {"-3.7", -3, false, true},
        {".5", 0, false, true},
        {"-.9", 0, false, true},
        {"5.", 5, false, true},
        {"1e3", 1000, false, true},
        {"1.5E2", 150, false, true},
        {"2e-1", 0, false, true},
        {"1e", 1, false, true},     // an exponent without digits is not part of it
        {"7e+x", 7, false, true},
        {"12,5", 12, false, true},
        {"0x1F", 0, false, true},   // no hexadecimal: the number is the 0
        {"\"7", 0, false, false},   // a quote before the digits hides them
        {"abc", 0, false, false},
        {"-", 0, false, false},
        {".e3", 0, false, false},
        {"inf", 0, false, false},
        {"nan", 0, false, false},
        {"9223372036854775807", kMax, false, true},
        {"-9223372036854775808", kMin, false, true},
        {"9223372036854775808", kMax, true, true},
        {"-9223372036854775809", kMin, true, true},
        {"99999999999999999999999", kMax, true, true},
        {"1e19", kMax, true, true},
        {"-1.5e19", kMin, true, true},
        {"1e999", kMax, true, true},
        {"-1e999", kMin, true, true},
        {"1e-999", 0, false, true},
        {"1e-99999999999999999999", 0, false, true},
        {"1e99999999999999999999", kMax, true, true},
    };
    for (const auto& [text, value, saturated, found] : cases) {
        SCOPED_TRACE("text: " + text);
        const LeadingNumber number = ReadLeadingNumber(text);
        EXPECT_EQ(number.value, value);
        EXPECT_EQ(number.saturated, saturated);
        EXPECT_EQ(number.found, found);
    }
}

}  // namespace
