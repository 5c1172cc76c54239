/*
 * Describes a single code point for display from ICU property data. Describe gathers name or
 * label, alias, category, script, block, combining class, one-step decomposition, normalization
 * quick checks, composition exclusion and encodings into a Details. TooltipText turns that record
 * into newline-separated lines using caller-supplied words. NameOrLabel, Title and Describe first
 * map any value above U+10FFFF to U+FFFD, so ICU is only asked about valid code points.
 */
#include "text/characterinfo.h"

#include "text/codepoint.h"
#include "text/icuerror.h"
#include "text/utf8.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace CharacterInfo {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr char32_t kLastCodePoint = 0x10FFFF;

// ICU's long property value name, read with blanks: "Nonspacing_Mark" is
// shown as "Nonspacing Mark".
std::string valueName(UProperty property, std::int32_t value,
                      UPropertyNameChoice choice = U_LONG_PROPERTY_NAME)
{
    // A value ICU has no name for yields null, which becomes an empty string.
    const char* name = u_getPropertyValueName(property, value, choice);
    std::string text = name != nullptr ? name : "";
    std::replace(text.begin(), text.end(), '_', ' ');
    return text;
}

std::string icuName(char32_t codePoint, UCharNameChoice choice)
{
    // A name too long for this buffer makes ICU report failure, so an empty string comes back and
    // callers fall back to a label or show no alias.
    char buffer[256];
    UErrorCode status = U_ZERO_ERROR;
    const std::int32_t length = u_charName(static_cast<UChar32>(codePoint), choice, buffer,
                                           sizeof buffer, &status);
    if (U_FAILURE(status) || length <= 0)
        return {};
    return std::string(buffer, static_cast<std::size_t>(std::min<std::int32_t>(length, sizeof buffer - 1)));
}

// The label kinds of Unicode's code point labels, told apart by the
// character's own properties.
std::string labelKind(char32_t codePoint)
{
    const auto c = static_cast<UChar32>(codePoint);
    // Noncharacters are tested first because their general category is Cn, which the switch would
    // otherwise label unassigned.
    if (u_hasBinaryProperty(c, UCHAR_NONCHARACTER_CODE_POINT))
        return "noncharacter";
    switch (u_charType(c)) {
    case U_CONTROL_CHAR: return "control";
    case U_PRIVATE_USE_CHAR: return "private-use";
    case U_SURROGATE: return "surrogate";
    default: return "unassigned";
    }
}

// The tag that UnicodeData.txt writes before a compatibility mapping:
// "<compat>", "<font>", "<super>".
std::string decompositionTag(std::int32_t type)
{
    if (type == U_DT_NONE)
        return {};
    // Canonical mappings get a bare word instead of a tag; decompositionLine swaps it for the
    // caller's word.
    if (type == U_DT_CANONICAL)
        return "canonical";
    // For example, the long value name "Compat" becomes "<compat>" and "Super" becomes "<super>".
    std::string name = valueName(UCHAR_DECOMPOSITION_TYPE, type);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return "<" + name + ">";
}

QuickCheck quickCheck(char32_t codePoint, UProperty property)
{
    // Any value other than UNORM_NO or UNORM_MAYBE is read as Yes.
    switch (u_getIntPropertyValue(static_cast<UChar32>(codePoint), property)) {
    case UNORM_NO: return QuickCheck::No;
    case UNORM_MAYBE: return QuickCheck::Maybe;
    default: return QuickCheck::Yes;
    }
}

std::vector<char32_t> oneStepDecomposition(char32_t codePoint)
{
    UErrorCode status = U_ZERO_ERROR;
    // ICU owns the returned instance; status is checked before nfkd is used.
    const icu::Normalizer2* nfkd = icu::Normalizer2::getNFKDInstance(status);
    IcuError::throwIfFailed(status, "Loading the Unicode normalization data");
    icu::UnicodeString mapping;
    // The raw decomposition is one mapping step, not the full recursive one, and NFKD data holds
    // both canonical and compatibility mappings. For example, U+01C4 maps to 0044 017D, not on to
    // 0044 005A 030C. False means the code point has no mapping.
    if (!nfkd->getRawDecomposition(static_cast<UChar32>(codePoint), mapping))
        return {};
    std::vector<char32_t> result;
    // The mapping is UTF-16, so the index advances by one unit for a BMP code point and by two for
    // a supplementary one.
    for (std::int32_t i = 0; i < mapping.length(); i += U16_LENGTH(mapping.char32At(i)))
        result.push_back(static_cast<char32_t>(mapping.char32At(i)));
    return result;
}

void addEncodings(Details& details)
{
    const auto c = static_cast<UChar32>(details.codePoint);
    // UTF-8 has no form for a surrogate, so utf8 stays empty and TooltipText leaves its line out.
    if (U_IS_SURROGATE(c)) {
        // A lone surrogate has no UTF-8 form; its one UTF-16 unit is itself.
        details.utf16.push_back(static_cast<std::uint16_t>(c));
        return;
    }
    std::uint8_t bytes[U8_MAX_LENGTH];
    std::int32_t length = 0;
    // These macros do no bounds checks; buffers of U8_MAX_LENGTH and U16_MAX_LENGTH hold any code
    // point. For example, U+1F600 takes 4 bytes and 2 units.
    U8_APPEND_UNSAFE(bytes, length, c);
    details.utf8.assign(bytes, bytes + length);
    std::uint16_t units[U16_MAX_LENGTH];
    length = 0;
    U16_APPEND_UNSAFE(units, length, c);
    details.utf16.assign(units, units + length);
}

std::string joinedHex(const std::vector<char32_t>& codePoints)
{
    std::string text;
    for (const char32_t c : codePoints)
        text += (text.empty() ? "" : " ") + Codepoint::hexText(c);
    return text;
}

template <typename Unit>
std::string joinedUnits(const std::vector<Unit>& units, const char* format)
{
    std::string text;
    for (const Unit unit : units) {
        // Eight bytes hold the four hex digits of a UTF-16 unit plus the terminator. For example,
        // 0xD83D prints as D83D with "%04X", and byte 0xF0 prints as F0 with "%02X".
        char digits[8];
        std::snprintf(digits, sizeof digits, format, static_cast<unsigned>(unit));
        text += (text.empty() ? "" : " ") + std::string(digits);
    }
    return text;
}

std::string decompositionLine(const Details& details, const TooltipWords& words)
{
    if (details.decomposition.empty())
        return words.none;
    // The stored "canonical" marker is replaced by the caller's word; compatibility tags such as
    // "<font>" are shown as they are.
    const std::string type = details.decompositionType == "canonical" ? words.canonical
                                                                      : details.decompositionType;
    return type + " " + joinedHex(details.decomposition);
}

std::string quickCheckLine(const Details& details, const TooltipWords& words)
{
    std::string line;
    for (std::size_t form = 0; form < kFormNames.size(); ++form) {
        // The enum's numeric value indexes words.answers directly, so that array must list the
        // answers in the enum's order.
        const auto answer = static_cast<std::size_t>(details.quickCheck[form]);
        line += (form == 0 ? "" : ", ") + std::string(kFormNames[form]) + " " + words.answers[answer];
    }
    return line;
}

}  // namespace

std::string NameOrLabel(char32_t codePoint)
{
    if (codePoint > kLastCodePoint)
        codePoint = kReplacementCharacter;
    std::string name = icuName(codePoint, U_UNICODE_CHAR_NAME);
    // Code points with no Unicode name, such as controls or unassigned ones, get a label built
    // from labelKind and the hex value.
    if (!name.empty())
        return name;
    return "<" + labelKind(codePoint) + "-" + Codepoint::hexText(codePoint) + ">";
}

std::string Title(char32_t codePoint)
{
    if (codePoint > kLastCodePoint)
        codePoint = kReplacementCharacter;
    // NameOrLabel gets the already-mapped value, so the hex and the name always describe the same
    // code point.
    return "U+" + Codepoint::hexText(codePoint) + " " + NameOrLabel(codePoint);
}

Details Describe(char32_t codePoint)
{
    if (codePoint > kLastCodePoint)
        codePoint = kReplacementCharacter;
    const auto c = static_cast<UChar32>(codePoint);
    Details details;
    details.codePoint = codePoint;
    details.name = NameOrLabel(codePoint);
    // The alias is empty when ICU has none, and TooltipText then omits its line.
    details.alias = icuName(codePoint, U_CHAR_NAME_ALIAS);
    const std::int32_t category = u_getIntPropertyValue(c, UCHAR_GENERAL_CATEGORY);
    details.categoryCode = valueName(UCHAR_GENERAL_CATEGORY, category, U_SHORT_PROPERTY_NAME);
    details.category = valueName(UCHAR_GENERAL_CATEGORY, category);
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(c, &status);
    // A failed script lookup leaves the script blank instead of naming an invalid value.
    details.script = U_SUCCESS(status) ? valueName(UCHAR_SCRIPT, script) : std::string();
    details.block = valueName(UCHAR_BLOCK, u_getIntPropertyValue(c, UCHAR_BLOCK));
    details.combiningClass = u_getCombiningClass(c);
    // Class 0 is shown by its number alone, without a name.
    if (details.combiningClass != 0)
        details.combiningClassName = valueName(UCHAR_CANONICAL_COMBINING_CLASS, details.combiningClass);
    details.decomposition = oneStepDecomposition(codePoint);
    // The type is looked up only when a mapping exists, so decompositionType stays empty
    // otherwise.
    if (!details.decomposition.empty())
        details.decompositionType = decompositionTag(u_getIntPropertyValue(c, UCHAR_DECOMPOSITION_TYPE));
    // quickCheckLine reads this array by index alongside kFormNames, so both must list the forms
    // in the same order: NFC, NFD, NFKC, NFKD.
    details.quickCheck = {quickCheck(codePoint, UCHAR_NFC_QUICK_CHECK),
                          quickCheck(codePoint, UCHAR_NFD_QUICK_CHECK),
                          quickCheck(codePoint, UCHAR_NFKC_QUICK_CHECK),
                          quickCheck(codePoint, UCHAR_NFKD_QUICK_CHECK)};
    details.compositionExcluded = u_hasBinaryProperty(c, UCHAR_FULL_COMPOSITION_EXCLUSION);
    addEncodings(details);
    return details;
}

std::string TooltipText(const Details& details, const TooltipWords& words)
{
    // Only the given Details is used: the alias, combining class name, composition exclusion and
    // UTF-8 lines appear only when Describe filled them.
    std::string text = "U+" + Codepoint::hexText(details.codePoint) + " " + details.name;
    if (!details.alias.empty())
        text += "\n" + words.alias + ": " + details.alias;
    text += "\n" + words.category + ": " + details.categoryCode + " " + details.category;
    text += "\n" + words.script + ": " + details.script;
    text += "\n" + words.block + ": " + details.block;
    text += "\n" + words.combiningClass + ": " + std::to_string(details.combiningClass);
    if (!details.combiningClassName.empty())
        text += " " + details.combiningClassName;
    text += "\n" + words.decomposition + ": " + decompositionLine(details, words);
    text += "\n" + words.quickCheck + ": " + quickCheckLine(details, words);
    if (details.compositionExcluded)
        text += "\n" + words.compositionExcluded;
    if (!details.utf8.empty())
        text += "\n" + words.utf8 + ": " + joinedUnits(details.utf8, "%02X");
    // UTF-16 is always shown, since even a lone surrogate has its one unit.
    text += "\n" + words.utf16 + ": " + joinedUnits(details.utf16, "%04X");
    return text;
}

}  // namespace CharacterInfo
