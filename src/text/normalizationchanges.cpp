#include "text/normalizationchanges.h"

#include "text/icuerror.h"
#include "text/normalizers.h"
#include "text/utf8.h"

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
        // Up to eight bytes at a time. Runs lie a few bytes apart, so a short
        // step is the common one: it loads a whole word and keeps the bytes
        // before byte, the low ones on a little-endian machine.
        if constexpr (std::endian::native == std::endian::little) {
            const auto size = static_cast<std::int32_t>(mText.size());
            while (mByte < byte && mByte + 8 <= size) {
                const std::int32_t step = std::min(byte - mByte, 8);
                std::uint64_t word = 0;
                std::memcpy(&word, mText.data() + mByte, sizeof word);
                std::uint64_t continuation = Utf8::continuationFlags(word);
                if (step < 8)
                    continuation &= (std::uint64_t{1} << (8 * step)) - 1;
                mCodePoints += step - Utf8::flagCount(continuation);
                mByte += step;
            }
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
        // No form decomposes an ASCII character or joins it to what stands
        // before it, and text is mostly ASCII: spare ICU the question.
        if (mBytes[byte] < 0x80)
            return true;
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

// Finds the reason already found for a run's bytes. A long text repeats the
// same few changes, so this is asked once per run, a million times in 10 MiB:
// open addressing on a power-of-two table keeps each ask to a short hash
// and mostly one probe, where std::unordered_map divides to find a bucket.
class ReasonIndex {
public:
    static constexpr std::uint32_t kAbsent = std::numeric_limits<std::uint32_t>::max();

    // Returns the reason stored for key; when there is none, stores next
    // for it and returns kAbsent.
    std::uint32_t findOrAdd(std::string_view key, std::uint32_t next)
    {
        if ((mCount + 1) * 2 > mSlots.size())
            grow();
        const std::size_t mask = mSlots.size() - 1;
        const std::uint32_t keyHash = hash(key);
        for (std::size_t i = keyHash & mask;; i = (i + 1) & mask) {
            Slot& slot = mSlots[i];
            if (slot.reason == kAbsent) {
                slot = {key, keyHash, next};
                ++mCount;
                return kAbsent;
            }
            if (slot.hash == keyHash && sameBytes(slot.key, key))
                return slot.reason;
        }
    }

private:
    struct Slot {
        std::string_view key;
        std::uint32_t hash = 0;
        std::uint32_t reason = kAbsent;
    };

    static std::uint32_t hash(std::string_view key)
    {
        // FNV-1a: runs are a few bytes long.
        std::uint64_t value = 0xCBF29CE484222325ULL;
        for (const char byte : key)
            value = (value ^ static_cast<unsigned char>(byte)) * 0x100000001B3ULL;
        return static_cast<std::uint32_t>(value ^ (value >> 32));
    }

    // Compares in place: for a few bytes a call to memcmp costs more.
    static bool sameBytes(std::string_view a, std::string_view b)
    {
        if (a.size() != b.size())
            return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (a[i] != b[i])
                return false;
        }
        return true;
    }

    void grow()
    {
        std::vector<Slot> old(std::max<std::size_t>(64, mSlots.size() * 2));
        old.swap(mSlots);
        mCount = 0;
        for (const Slot& slot : old) {
            if (slot.reason != kAbsent)
                findOrAdd(slot.key, slot.reason);
        }
    }

    std::vector<Slot> mSlots;
    std::size_t mCount = 0;
};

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
    if (normalizer == nullptr || isAscii(text)) {
        Mapping unchanged;
        unchanged.result = text;
        return unchanged;
    }
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw std::length_error("Text too long to normalize (2 GiB or more)");

    Mapping mapping;
    // Decomposing lengthens a text: room to spare costs address space only,
    // where growing past the room would copy the whole result once more.
    const std::size_t room = Normalizers::Composes(formName) ? text.size() : text.size() + text.size() / 2;
    mapping.result.reserve(room);
    icu::StringByteSink<std::string> sink(&mapping.result);
    icu::Edits edits;
    UErrorCode status = U_ZERO_ERROR;
    normalizer->normalizeUTF8(0, icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())),
                              sink, &edits, status);
    IcuError::throwIfFailed(status, "Unicode normalization");

    const FormTraits form = traitsOf(formName);
    CodePointCursor inputCursor(text);
    // Between runs the two texts hold the same bytes, so a run's start in
    // the result is its start in the input moved by what the runs before
    // it added or took away; only the runs themselves are counted there.
    std::int32_t resultShift = 0;
    // A run normalizes on its own, so its bytes decide its image and its
    // reason: each distinct run is looked into once.
    ReasonIndex reasonOfBytes;
    mapping.runs.reserve(static_cast<std::size_t>(edits.numberOfChanges()));
    forEachChangedRun(edits, SegmentCutter(*normalizer, text), [&](const ByteRun& bytes) {
        ChangedRun run;
        run.inputStart = inputCursor.offsetOf(bytes.inputStart);
        run.inputLength = inputCursor.offsetOf(bytes.inputEnd) - run.inputStart;
        run.resultStart = run.inputStart + resultShift;
        run.resultLength = static_cast<std::int32_t>(Utf8::codePointCount(std::string_view(
            mapping.result.data() + bytes.resultStart, static_cast<std::size_t>(bytes.resultEnd - bytes.resultStart))));
        resultShift += run.resultLength - run.inputLength;
        const std::string_view key(text.data() + bytes.inputStart,
                                   static_cast<std::size_t>(bytes.inputEnd - bytes.inputStart));
        const auto next = static_cast<std::uint32_t>(mapping.reasons.size());
        run.reason = reasonOfBytes.findOrAdd(key, next);
        if (run.reason == ReasonIndex::kAbsent) {
            mapping.reasons.push_back(reasonFor(codePointsOf(text, bytes.inputStart, bytes.inputEnd),
                                                codePointsOf(mapping.result, bytes.resultStart, bytes.resultEnd),
                                                form));
            run.reason = next;
        }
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
