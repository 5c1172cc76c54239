#include "text/normalizationchanges.h"

#include "text/icuerror.h"
#include "text/normalizers.h"

#include <unicode/bytestream.h>
#include <unicode/edits.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <cctype>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

namespace NormalizationChanges {
namespace {

// A changed run in bytes, before its code-point offsets are known.
struct ByteRun {
    std::int32_t inputStart;
    std::int32_t inputEnd;
    std::int32_t resultStart;
    std::int32_t resultEnd;
};

bool isContinuationByte(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Walks a text once from start to end, turning ascending byte offsets into
// code-point offsets; every byte is looked at once over the whole walk.
class CodePointCursor {
public:
    explicit CodePointCursor(const std::string& text) : mText(text) {}

    std::int32_t offsetOf(std::int32_t byte)
    {
        // Eight bytes at a time: a byte starts a code point unless it is
        // 10xxxxxx, that is unless bit 7 is set and bit 6 is clear.
        constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
        for (; mByte + 8 <= byte; mByte += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, mText.data() + mByte, sizeof word);
            const std::uint64_t continuation = word & ~(word << 1) & kHighBits;
            mCodePoints += 8 - std::popcount(continuation);
        }
        for (; mByte < byte; ++mByte)
            mCodePoints += isContinuationByte(mText[static_cast<std::size_t>(mByte)]) ? 0 : 1;
        return mCodePoints;
    }

private:
    const std::string& mText;
    std::int32_t mByte = 0;
    std::int32_t mCodePoints = 0;
};

// Cuts runs at normalization boundaries of the input: a run that starts or
// ends inside a segment grows to the segment's edges, so it pairs with an
// image that the rest of the text does not touch.
class SegmentCutter {
public:
    SegmentCutter(const icu::Normalizer2& normalizer, const std::string& text)
        : mNormalizer(normalizer), mBytes(reinterpret_cast<const std::uint8_t*>(text.data())),
          mLength(static_cast<std::int32_t>(text.size()))
    {
    }

    // Returns the boundary at or before byte.
    std::int32_t boundaryAtOrBefore(std::int32_t byte) const
    {
        while (byte > 0 && !boundaryBefore(byte))
            U8_BACK_1(mBytes, 0, byte);
        return byte;
    }

    // Returns the boundary at or after byte.
    std::int32_t boundaryAtOrAfter(std::int32_t byte) const
    {
        while (byte < mLength && !boundaryBefore(byte))
            U8_FWD_1(mBytes, byte, mLength);
        return byte;
    }

private:
    // Ill-formed bytes pass through normalization unchanged, so ICU treats
    // them as boundaries; so does this.
    bool boundaryBefore(std::int32_t byte) const
    {
        UChar32 c = 0;
        U8_NEXT(mBytes, byte, mLength, c);
        return c < 0 || mNormalizer.hasBoundaryBefore(c);
    }

    const icu::Normalizer2& mNormalizer;
    const std::uint8_t* mBytes;
    std::int32_t mLength;
};

// Pairs ICU's changes into runs that start and end on boundaries. A change
// that starts before the current run's segment ends joins that run. Each
// byte is scanned for boundaries at most once, so the pass stays linear
// however many changes a long segment holds.
template <typename Consumer>
void forEachChangedRun(const icu::Edits& edits, const SegmentCutter& cutter, Consumer consume)
{
    bool pending = false;
    ByteRun run{};
    std::int32_t segmentEnd = 0;
    auto finish = [&] {
        // The grown part is unchanged text, the same bytes on both sides.
        run.resultEnd += segmentEnd - run.inputEnd;
        run.inputEnd = segmentEnd;
        consume(run);
    };
    UErrorCode status = U_ZERO_ERROR;
    for (icu::Edits::Iterator change = edits.getFineChangesIterator(); change.next(status);) {
        if (!change.hasChange())
            continue;
        const std::int32_t start = change.sourceIndex();
        if (pending && start < segmentEnd) {
            run.inputEnd = start + change.oldLength();
            run.resultEnd = change.destinationIndex() + change.newLength();
        } else {
            if (pending)
                finish();
            const std::int32_t cut = cutter.boundaryAtOrBefore(start);
            run = {cut, start + change.oldLength(), change.destinationIndex() - (start - cut),
                   change.destinationIndex() + change.newLength()};
            pending = true;
        }
        if (run.inputEnd > segmentEnd || segmentEnd <= run.inputStart)
            segmentEnd = cutter.boundaryAtOrAfter(run.inputEnd);
    }
    IcuError::throwIfFailed(status, "Reading the normalization changes");
    if (pending)
        finish();
}

std::vector<UChar32> codePointsOf(const std::string& text, std::int64_t start, std::int64_t end)
{
    std::vector<UChar32> result;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    for (std::int64_t at = start; at < end;) {
        UChar32 c = 0;
        U8_NEXT(bytes, at, end, c);
        result.push_back(c < 0 ? 0xFFFD : c);
    }
    return result;
}

bool isHangulSyllable(UChar32 c)
{
    const std::int32_t type = u_getIntPropertyValue(c, UCHAR_HANGUL_SYLLABLE_TYPE);
    return type == U_HST_LV_SYLLABLE || type == U_HST_LVT_SYLLABLE;
}

bool isConjoiningJamo(UChar32 c)
{
    const std::int32_t type = u_getIntPropertyValue(c, UCHAR_HANGUL_SYLLABLE_TYPE);
    return type == U_HST_LEADING_JAMO || type == U_HST_VOWEL_JAMO || type == U_HST_TRAILING_JAMO;
}

std::string compatibilityTag(std::int32_t type)
{
    std::string name = u_getPropertyValueName(UCHAR_DECOMPOSITION_TYPE, type, U_LONG_PROPERTY_NAME);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return "<" + name + ">";
}

template <typename Value>
void addOnce(std::vector<Value>& values, const Value& value)
{
    if (std::find(values.begin(), values.end(), value) == values.end())
        values.push_back(value);
}

// Adds the classes of marks that stand out of canonical order once every
// character is fully decomposed: that order is what the form restores.
void findReordering(const std::vector<UChar32>& input, const icu::Normalizer2& decomposer,
                    Reason& reason)
{
    std::vector<int> classes;
    icu::UnicodeString decomposition;
    for (const UChar32 c : input) {
        if (!decomposer.getDecomposition(c, decomposition))
            decomposition.setTo(c);
        for (std::int32_t i = 0; i < decomposition.length(); i += U16_LENGTH(decomposition.char32At(i)))
            classes.push_back(u_getCombiningClass(decomposition.char32At(i)));
    }
    for (std::size_t i = 1; i < classes.size(); ++i) {
        if (classes[i] != 0 && classes[i - 1] > classes[i]) {
            addOnce(reason.reorderedClasses, classes[i - 1]);
            addOnce(reason.reorderedClasses, classes[i]);
        }
    }
}

struct FormTraits {
    bool composes;
    bool compatibility;
    const icu::Normalizer2* decomposer;  // NFD or NFKD
};

Reason reasonFor(const std::vector<UChar32>& input, const std::vector<UChar32>& result,
                 const FormTraits& form)
{
    Reason reason;
    auto inResult = [&](UChar32 c) { return std::find(result.begin(), result.end(), c) != result.end(); };
    auto inInput = [&](UChar32 c) { return std::find(input.begin(), input.end(), c) != input.end(); };
    for (const UChar32 c : input) {
        const std::int32_t type = u_getIntPropertyValue(c, UCHAR_DECOMPOSITION_TYPE);
        if (isHangulSyllable(c)) {
            reason.hangulDecomposed = reason.hangulDecomposed || !form.composes;
        } else if (type == U_DT_CANONICAL && !inResult(c)) {
            if (form.composes && u_hasBinaryProperty(c, UCHAR_FULL_COMPOSITION_EXCLUSION))
                reason.compositionExcluded = true;
            else
                reason.canonicalDecomposition = true;
        } else if (type != U_DT_NONE && type != U_DT_CANONICAL && form.compatibility) {
            addOnce(reason.compatibilityTags, compatibilityTag(type));
        }
    }
    if (form.composes) {
        const bool fromJamo = std::any_of(input.begin(), input.end(), isConjoiningJamo);
        for (const UChar32 c : result) {
            if (inInput(c))
                continue;
            if (isHangulSyllable(c))
                reason.hangulComposed = reason.hangulComposed || fromJamo;
            else if (u_getIntPropertyValue(c, UCHAR_DECOMPOSITION_TYPE) == U_DT_CANONICAL)
                reason.composed = true;
        }
    }
    findReordering(input, *form.decomposer, reason);
    return reason;
}

FormTraits traitsOf(const std::string& formName)
{
    const bool compatibility = Normalizers::IsCompatibility(formName);
    return {Normalizers::Composes(formName), compatibility,
            Normalizers::Named(compatibility ? "NFKD" : "NFD")};
}

bool isAscii(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0x80) == 0; });
}

template <typename Position>
const ChangedRun* runAt(const Mapping& mapping, std::int64_t offset, Position start, Position length)
{
    const auto after = std::upper_bound(mapping.runs.begin(), mapping.runs.end(), offset,
                                        [&](std::int64_t value, const ChangedRun& run) {
                                            return value < run.*start;
                                        });
    if (after == mapping.runs.begin())
        return nullptr;
    const ChangedRun& run = *std::prev(after);
    return offset < run.*start + run.*length ? &run : nullptr;
}

}  // namespace

Mapping Map(const std::string& formName, const std::string& text)
{
    const icu::Normalizer2* normalizer = Normalizers::Named(formName);
    // ASCII is in every form; skipping ICU keeps large plain texts cheap.
    if (normalizer == nullptr || isAscii(text))
        return {text, {}};
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw std::length_error("Text too long to normalize (2 GiB or more)");

    Mapping mapping;
    icu::StringByteSink<std::string> sink(&mapping.result, static_cast<std::int32_t>(text.size()));
    icu::Edits edits;
    UErrorCode status = U_ZERO_ERROR;
    normalizer->normalizeUTF8(0, icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())),
                              sink, &edits, status);
    IcuError::throwIfFailed(status, "Unicode normalization");

    const FormTraits form = traitsOf(formName);
    CodePointCursor inputCursor(text);
    CodePointCursor resultCursor(mapping.result);
    // A run normalizes on its own, so its bytes decide its image and its
    // reason: each distinct run is looked into once.
    std::unordered_map<std::string_view, std::uint32_t> reasonOfBytes;
    mapping.runs.reserve(static_cast<std::size_t>(edits.numberOfChanges()));
    forEachChangedRun(edits, SegmentCutter(*normalizer, text), [&](const ByteRun& bytes) {
        ChangedRun run;
        run.inputStart = inputCursor.offsetOf(bytes.inputStart);
        run.inputLength = inputCursor.offsetOf(bytes.inputEnd) - run.inputStart;
        run.resultStart = resultCursor.offsetOf(bytes.resultStart);
        run.resultLength = resultCursor.offsetOf(bytes.resultEnd) - run.resultStart;
        const std::string_view key(text.data() + bytes.inputStart,
                                   static_cast<std::size_t>(bytes.inputEnd - bytes.inputStart));
        const auto [known, added] =
            reasonOfBytes.try_emplace(key, static_cast<std::uint32_t>(mapping.reasons.size()));
        if (added)
            mapping.reasons.push_back(reasonFor(codePointsOf(text, bytes.inputStart, bytes.inputEnd),
                                                codePointsOf(mapping.result, bytes.resultStart, bytes.resultEnd),
                                                form));
        run.reason = known->second;
        mapping.runs.push_back(run);
    });
    return mapping;
}

const ChangedRun* RunAtInput(const Mapping& mapping, std::int64_t offset)
{
    return runAt(mapping, offset, &ChangedRun::inputStart, &ChangedRun::inputLength);
}

const ChangedRun* RunAtResult(const Mapping& mapping, std::int64_t offset)
{
    return runAt(mapping, offset, &ChangedRun::resultStart, &ChangedRun::resultLength);
}

std::string ReasonText(const Reason& reason, const ReasonWords& words)
{
    std::vector<std::string> parts;
    if (reason.hangulDecomposed)
        parts.push_back(words.hangulDecomposed);
    if (reason.canonicalDecomposition)
        parts.push_back(words.canonicalDecomposition);
    for (const std::string& tag : reason.compatibilityTags)
        parts.push_back(words.compatibilityMapping + " " + tag);
    if (!reason.reorderedClasses.empty()) {
        std::string classes;
        for (const int combiningClass : reason.reorderedClasses) {
            const char* name = u_getPropertyValueName(UCHAR_CANONICAL_COMBINING_CLASS, combiningClass,
                                                      U_LONG_PROPERTY_NAME);
            classes += (classes.empty() ? "" : ", ") + std::to_string(combiningClass);
            if (name != nullptr)
                classes += " " + std::string(name);
        }
        std::replace(classes.begin(), classes.end(), '_', ' ');
        parts.push_back(words.reordered + " (" + classes + ")");
    }
    if (reason.compositionExcluded)
        parts.push_back(words.compositionExcluded);
    if (reason.composed)
        parts.push_back(words.composed);
    if (reason.hangulComposed)
        parts.push_back(words.hangulComposed);
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : "; ") + part;
    return text;
}

}  // namespace NormalizationChanges
