#include "text/textequality.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>

namespace TextEquality {
namespace {

bool isAscii(const std::string& text)
{
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

bool equalsIgnoringCase(const std::string& left, const std::string& right)
{
    // Unicode case folding of ASCII text is plain ASCII folding, so the
    // common case needs no conversion to UTF-16.
    if (isAscii(left) && isAscii(right)) {
        return left.size() == right.size()
            && std::equal(left.begin(), left.end(), right.begin(),
                          [](char a, char b) { return asciiLower(a) == asciiLower(b); });
    }
    const auto unicodeLeft = icu::UnicodeString::fromUTF8(left);
    const auto unicodeRight = icu::UnicodeString::fromUTF8(right);
    return unicodeLeft.caseCompare(unicodeRight, U_FOLD_CASE_DEFAULT) == 0;
}

}  // namespace TextEquality
