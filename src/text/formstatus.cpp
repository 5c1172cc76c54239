/*
 * Reports, through ICU, which normalization forms a text is in, how long it is by each measure,
 * and how it relates to another text. InForms asks each of the four normalizers in turn. Count
 * takes the encoding counts from a single pass over the bytes and the grapheme count from a fresh
 * root-locale break iterator. Relate compares byte for byte first, then compares the NFD forms,
 * then the NFKD forms.
 */
#include "text/formstatus.h"

#include "text/icuerror.h"
#include "text/normalizers.h"

#include <unicode/brkiter.h>
#include <unicode/bytestream.h>
#include <unicode/normalizer2.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <stdexcept>

namespace FormStatus {
namespace {

constexpr const char* kForms[] = {"NFC", "NFD", "NFKC", "NFKD"};

// ICU's StringPiece and break iterator take 32-bit lengths, so text of 2^31 bytes or more is
// refused with length_error before its size would be cut short.
void checkLength(std::string_view text)
{
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw std::length_error("Text too long for Unicode services (2 GiB or more)");
}

icu::StringPiece piece(std::string_view text)
{
    return icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size()));
}

bool isAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0x80) == 0; });
}

std::string normalized(const char* formName, const std::string& text)
{
    std::string result;
    icu::StringByteSink<std::string> sink(&result);
    UErrorCode status = U_ZERO_ERROR;
    Normalizers::Named(formName)->normalizeUTF8(0, piece(text), sink, nullptr, status);
    IcuError::throwIfFailed(status, "Unicode normalization");
    return result;
}

std::int64_t graphemeClusters(std::string_view text)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UText, decltype(&utext_close)> utext(
        utext_openUTF8(nullptr, text.data(), static_cast<std::int64_t>(text.size()), &status), &utext_close);
    std::unique_ptr<icu::BreakIterator> breaks(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    IcuError::throwIfFailed(status, "Loading the character break rules");
    breaks->setText(utext.get(), status);
    IcuError::throwIfFailed(status, "Finding user-perceived characters");
    std::int64_t count = 0;
    // Each next() that returns a boundary closes one cluster: "e" followed by U+0301 is one
    // cluster of 3 bytes.
    for (breaks->first(); breaks->next() != icu::BreakIterator::DONE;)
        ++count;
    return count;
}

}  // namespace

Badges InForms(std::string_view text)
{
    // ASCII text is unchanged by all four normalizations, so it is in every form without loading a
    // normalizer; this answer comes before the length check.
    if (isAscii(text))
        return {true, true, true, true};
    checkLength(text);
    Badges badges{};
    for (std::size_t form = 0; form < badges.size(); ++form) {
        UErrorCode status = U_ZERO_ERROR;
        // isNormalizedUTF8 runs the quick check and normalizes only the
        // stretches it answers "maybe" for.
        badges[form] = Normalizers::Named(kForms[form])->isNormalizedUTF8(piece(text), status);
        IcuError::throwIfFailed(status, "Checking the normalization form");
    }
    return badges;
}

Counts CountEncodings(std::string_view text)
{
    Counts counts;
    counts.utf8Bytes = static_cast<std::int64_t>(text.size());
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int64_t>(text.size());
    for (std::int64_t at = 0; at < length;) {
        // Plain ASCII, byte by byte, without decoding.
        if (bytes[at] < 0x80) {
            ++at;
            ++counts.codePoints;
            ++counts.utf16Units;
            continue;
        }
        UChar32 c = 0;
        // U8_NEXT reads one sequence and moves at past it. For an ill-formed sequence it sets c
        // negative, which counts as one UTF-16 unit, just as U+FFFD would. For example, F0 9F 98
        // 80 (U+1F600) gives 1 code point and 2 units.
        U8_NEXT(bytes, at, length, c);
        ++counts.codePoints;
        counts.utf16Units += c > 0xFFFF ? 2 : 1;
    }
    return counts;
}

Counts Count(std::string_view text)
{
    checkLength(text);
    Counts counts = CountEncodings(text);
    // Empty text skips the break iterator and counts 0 clusters.
    counts.graphemeClusters = text.empty() ? 0 : graphemeClusters(text);
    return counts;
}

Relation Relate(const std::string& first, const std::string& second)
{
    // Identical bytes answer at once, with no normalizing and no length check.
    if (first == second)
        return Relation::Identical;
    checkLength(first);
    checkLength(second);
    // Canonical equivalence is tried first because it implies compatibility equivalence. "é" and
    // "e" U+0301 are equal under NFD, while U+FB01 and "fi" differ under NFD but are equal under
    // NFKD.
    if (normalized("NFD", first) == normalized("NFD", second))
        return Relation::CanonicallyEquivalent;
    if (normalized("NFKD", first) == normalized("NFKD", second))
        return Relation::CompatibilityEquivalent;
    return Relation::NotEquivalent;
}

const char* RelationName(Relation relation)
{
    switch (relation) {
    case Relation::Identical: return "identical";
    case Relation::CanonicallyEquivalent: return "canonically equivalent";
    case Relation::CompatibilityEquivalent: return "compatibility equivalent";
    case Relation::NotEquivalent: return "not equivalent";
    }
    // Reached only for a value outside the enumeration.
    return "";
}

}  // namespace FormStatus
