/*
 * Decides for each code point whether a view draws a code-point label for it, and collects those
 * labels over a text. isLabelled rules out visible ASCII and line breaks first, then asks ICU's
 * Unicode properties. labelOf turns a labelled code point's UTF-8 into code-point text. labelsIn
 * walks the bytes, gives each line break one label named by its kind, and gives each labelled code
 * point its code-point text.
 */
#include "text/invisibles.h"

#include "text/codepoint.h"
#include "text/linebreak.h"
#include "text/utf8.h"

#include <unicode/uchar.h>

namespace Invisibles {
namespace {

bool isVisibleAscii(char32_t codePoint)
{
    // U+0020 through U+007E draw themselves; U+007F DEL falls outside and is labelled as a
    // control.
    return codePoint >= 0x20 && codePoint < 0x7F;
}

bool isFormatWithoutGlyph(UChar32 codePoint)
{
    // Format characters with the prepended concatenation mark property draw a glyph, so they are
    // left unlabelled.
    return u_charType(codePoint) == U_FORMAT_CHAR
        && !u_hasBinaryProperty(codePoint, UCHAR_PREPENDED_CONCATENATION_MARK);
}

// Default_Ignorable_Code_Point already holds the joiners, variation
// selectors and bidi controls; naming them keeps them labelled should a
// Unicode version ever move one out of it.
bool drawsNothing(UChar32 codePoint)
{
    return u_hasBinaryProperty(codePoint, UCHAR_DEFAULT_IGNORABLE_CODE_POINT)
        || u_hasBinaryProperty(codePoint, UCHAR_JOIN_CONTROL)
        || u_hasBinaryProperty(codePoint, UCHAR_VARIATION_SELECTOR)
        || u_hasBinaryProperty(codePoint, UCHAR_BIDI_CONTROL);
}

}  // namespace

bool isLabelled(char32_t codePoint)
{
    // Checked before ICU so the common case needs no property lookups; line breaks are labelled
    // per line by labelsIn instead.
    if (isVisibleAscii(codePoint) || LineBreak::isLineBreak(codePoint))
        return false;
    const auto value = static_cast<UChar32>(codePoint);
    return u_hasBinaryProperty(value, UCHAR_WHITE_SPACE)
        || u_charType(value) == U_CONTROL_CHAR
        || isFormatWithoutGlyph(value)
        || drawsNothing(value);
}

std::string labelOf(char32_t codePoint)
{
    if (!isLabelled(codePoint))
        return {};
    return Codepoint::CharacterToCodepoint(Utf8::encode(codePoint));
}

std::vector<Label> labelsIn(std::string_view text)
{
    std::vector<Label> labels;
    std::size_t offset = 0;
    while (offset < text.size()) {
        // Breaks are matched on bytes first, so CR LF gets one label of length 2 rather than two
        // labels.
        if (const auto lineBreak = LineBreak::at(text, offset)) {
            labels.push_back({offset, lineBreak->length, std::string(LineBreak::name(lineBreak->kind)), true});
            offset += lineBreak->length;
            continue;
        }
        const std::size_t start = offset;
        // Utf8::next moves offset past the code point it reads, so offset - start is that code
        // point's byte length.
        const char32_t codePoint = Utf8::next(text, offset);
        if (isLabelled(codePoint))
            labels.push_back({start, offset - start, labelOf(codePoint), false});
    }
    return labels;
}

}  // namespace Invisibles
