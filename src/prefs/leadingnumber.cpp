/*
 * Reads the number a text starts with. measure finds the span of blanks, sign, digits, fraction
 * and exponent, and ReadLeadingNumber parses that span with from_chars: as an int64 when it has
 * neither point nor exponent, and as a double otherwise. Values beyond the 64-bit range come back
 * clamped with saturated set, and text without digits gives a result not found.
 */
#include "prefs/leadingnumber.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace {

using Limits = std::numeric_limits<std::int64_t>;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::size_t skipDigits(std::string_view text, std::size_t at)
{
    while (at < text.size() && isDigit(text[at]))
        ++at;
    return at;
}

// The extent of the number at the start of text, split where the parse
// needs it: the mantissa's integer digits and the optional exponent.
struct NumberShape {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t integerDigits = 0;
    bool integral = true;
    long exponent = 0;
};

// Returns false when no digit stands on either side of an optional point, so "-", "." and "e5"
// hold no number. A point or an exponent makes the number non-integral, so "5." takes the double
// path. An 'e' with no digits after it is left out: for "7e+" the span ends after the 7.
bool measure(std::string_view text, NumberShape& shape)
{
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
        ++at;
    shape.begin = at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        ++at;
    const std::size_t integerStart = at;
    at = skipDigits(text, at);
    shape.integerDigits = at - integerStart;
    std::size_t fractionDigits = 0;
    if (at < text.size() && text[at] == '.') {
        const std::size_t fractionEnd = skipDigits(text, at + 1);
        fractionDigits = fractionEnd - at - 1;
        if (shape.integerDigits + fractionDigits > 0) {
            shape.integral = false;
            at = fractionEnd;
        }
    }
    if (shape.integerDigits + fractionDigits == 0)
        return false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t exponentAt = at + 1;
        if (exponentAt < text.size() && (text[exponentAt] == '+' || text[exponentAt] == '-'))
            ++exponentAt;
        const std::size_t exponentEnd = skipDigits(text, exponentAt);
        if (exponentEnd > exponentAt) {
            shape.integral = false;
            long exponent = 0;
            const auto parsed = std::from_chars(text.data() + exponentAt, text.data() + exponentEnd, exponent);
            // An exponent too long to count is past any double either way.
            if (parsed.ec == std::errc::result_out_of_range)
                exponent = std::numeric_limits<long>::max() / 2;
            // text[at + 1] is the exponent's sign, if any, because from_chars read only the digits
            // after it.
            shape.exponent = text[at + 1] == '-' ? -exponent : exponent;
            at = exponentEnd;
        }
    }
    shape.end = at;
    return true;
}

LeadingNumber saturate(bool negative)
{
    return {negative ? Limits::min() : Limits::max(), true, true};
}

// The cast truncates toward zero, so -2.9 gives -2. Exactly -2^63 still fits, which is why only
// values below it saturate.
LeadingNumber truncateToInt64(double value)
{
    // 2^63 is exact in a double; anything at or beyond it does not fit.
    constexpr double kTwoTo63 = 9223372036854775808.0;
    if (value >= kTwoTo63)
        return saturate(false);
    if (value < -kTwoTo63)
        return saturate(true);
    return {static_cast<std::int64_t>(value), false, true};
}

}  // namespace

LeadingNumber ReadLeadingNumber(std::string_view text)
{
    NumberShape shape;
    if (!measure(text, shape))
        return {};
    // The sign is read from the text because from_chars gives back no value when the result is out
    // of range.
    const bool negative = text[shape.begin] == '-';
    // from_chars takes no '+', and is locale-independent unlike strtod.
    const std::size_t first = text[shape.begin] == '+' ? shape.begin + 1 : shape.begin;
    const char* begin = text.data() + first;
    const char* end = text.data() + shape.end;

    if (shape.integral) {
        std::int64_t value = 0;
        const auto result = std::from_chars(begin, end, value);
        if (result.ec == std::errc::result_out_of_range)
            return saturate(negative);
        return {value, false, true};
    }
    double value = 0.0;
    const auto result = std::from_chars(begin, end, value);
    if (result.ec == std::errc::result_out_of_range) {
        // Out of range either way: huge numbers saturate, tiny ones are 0.
        const long magnitude = static_cast<long>(shape.integerDigits) + shape.exponent;
        return magnitude > 0 ? saturate(negative) : LeadingNumber{0, false, true};
    }
    return truncateToInt64(value);
}
