/*
 * Surveys a text in slices, so a long text can be worked through a little at a time, one
 * budget-sized step per call to FormSurvey::advance. The first phase walks the text slice by
 * slice: it adds the encoding and grapheme counts and narrows the normalization badges. The second
 * phase relates the text to another one, first byte for byte, then under NFD, then under NFKD. In
 * that phase it normalizes both texts side by side in slices and compares the output as it goes.
 * Slices end only where every normalizer in use has a boundary, so each slice normalizes and
 * checks as it would within the whole text.
 */
#include "text/formsurvey.h"

#include "text/icuerror.h"
#include "text/normalizers.h"

#include <unicode/brkiter.h>
#include <unicode/bytestream.h>
#include <unicode/normalizer2.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>
#include <string_view>

namespace {

icu::StringPiece piece(std::string_view text)
{
    return icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size()));
}

// Returns the first position at or after wanted (and after from) where
// every normalizer given may cut the text: segments on either side then
// normalize, and check, on their own.
template <typename... Normalizer>
std::size_t boundaryFrom(std::string_view text, std::size_t from, std::size_t wanted,
                         const Normalizer*... normalizers)
{
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    // The search starts at least one byte past from, so each slice takes at least one code point.
    // With NFD on 65 CC 81 78 ("e", U+0301, "x"), from 0 and wanted 1, at starts on the lead byte
    // of U+0301. U+0301 has no boundary before it and is passed over, while "x" has one, so the
    // result is 3.
    auto at = static_cast<std::int32_t>(std::min(std::max(wanted, from + 1), text.size()));
    // Moves at back to the lead byte of its code point. If that lands at or before from, U8_FWD_1
    // steps past the code point at from.
    U8_SET_CP_START(bytes, 0, at);
    if (static_cast<std::size_t>(at) <= from)
        U8_FWD_1(bytes, at, length);
    while (at < length) {
        std::int32_t next = at;
        UChar32 c = 0;
        U8_NEXT(bytes, next, length, c);
        // An ill-formed sequence (negative c) also ends the slice. The fold requires every
        // normalizer given to have a boundary before c.
        if (c < 0 || (normalizers->hasBoundaryBefore(c) && ...))
            break;
        at = next;
    }
    return static_cast<std::size_t>(at);
}

}  // namespace

// One text's normalization in one form, built a segment-aligned slice at a time.
class FormSurvey::Normalized {
public:
    Normalized(std::string_view text, const char* form)
        : mText(text), mNormalizer(Normalizers::Named(form))
    {
    }

    // Returns the bytes of input it took, or 0 once finished.
    std::size_t advance(std::size_t budget)
    {
        // Once all input is taken, each call returns 0 and changes nothing.
        if (mPosition >= mText.size())
            return 0;
        const std::size_t end = boundaryFrom(mText, mPosition, mPosition + budget, mNormalizer);
        icu::StringByteSink<std::string> sink(&mResult);
        UErrorCode status = U_ZERO_ERROR;
        // Each slice is normalized on its own and appended to mResult through the sink. Because
        // boundaryFrom chose the cut, the pieces join into the normalization of the whole text.
        mNormalizer->normalizeUTF8(0, piece(std::string_view(mText).substr(mPosition, end - mPosition)),
                                   sink, nullptr, status);
        IcuError::throwIfFailed(status, "Unicode normalization");
        const std::size_t taken = end - mPosition;
        mPosition = end;
        return taken;
    }

    bool finished() const { return mPosition >= mText.size(); }
    // The normalized text not yet compared.
    std::string_view pending() const { return mResult; }
    // Drops the bytes both sides have matched, so mResult keeps only the output that runs ahead of
    // the other text.
    void dropCompared(std::size_t length) { mResult.erase(0, length); }

private:
    std::string_view mText;
    const icu::Normalizer2* mNormalizer;
    std::size_t mPosition = 0;
    std::string mResult;
};

// Grapheme clusters of a text, counted up to a growing byte position.
class FormSurvey::Graphemes {
public:
    explicit Graphemes(std::string_view text)
    {
        UErrorCode status = U_ZERO_ERROR;
        mText = utext_openUTF8(nullptr, text.data(), static_cast<std::int64_t>(text.size()), &status);
        mBreaks.reset(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        IcuError::throwIfFailed(status, "Loading the character break rules");
        mBreaks->setText(mText, status);
        IcuError::throwIfFailed(status, "Finding user-perceived characters");
        mBreaks->first();
    }
    ~Graphemes() { utext_close(mText); }
    Graphemes(const Graphemes&) = delete;
    Graphemes& operator=(const Graphemes&) = delete;

    // Counts the clusters that end at or before end (a byte offset).
    std::int64_t countUpTo(std::size_t end)
    {
        std::int64_t count = 0;
        // The iterator only moves forward, so end must not shrink between calls, and the return
        // value counts only the clusters newly passed. A cluster that crosses end is counted now,
        // and because mLastBreak then lies past end, it is not counted again.
        while (mLastBreak < static_cast<std::int32_t>(end)) {
            mLastBreak = mBreaks->next();
            if (mLastBreak == icu::BreakIterator::DONE)
                break;
            ++count;
        }
        return count;
    }

private:
    UText* mText = nullptr;
    std::unique_ptr<icu::BreakIterator> mBreaks;
    std::int32_t mLastBreak = 0;
};

FormSurvey::FormSurvey(std::string_view text, std::string_view other)
    : mText(text), mOther(other)
{
    // Both texts are checked before any slicing, since boundaryFrom and the ICU calls hold offsets
    // in 32 bits.
    for (const std::string_view each : {mText, mOther}) {
        if (each.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
            throw std::length_error("Text too long for Unicode services (2 GiB or more)");
    }
    mGraphemes = std::make_unique<Graphemes>(mText);
}

FormSurvey::~FormSurvey() = default;

bool FormSurvey::done() const
{
    // The survey is done once the text phase is through and the relation step has reached 3.
    return mTextSurveyed && mRelationStep == 3;
}

bool FormSurvey::advance(std::size_t budget)
{
    // A zero budget is raised to one, so every call moves on.
    budget = std::max<std::size_t>(budget, 1);
    if (!mTextSurveyed)
        surveyText(budget);
    else if (mRelationStep < 3)
        relate(budget);
    return done();
}

void FormSurvey::surveyText(std::size_t budget)
{
    const icu::Normalizer2* nfc = Normalizers::Named("NFC");
    const icu::Normalizer2* nfd = Normalizers::Named("NFD");
    const icu::Normalizer2* nfkc = Normalizers::Named("NFKC");
    const icu::Normalizer2* nfkd = Normalizers::Named("NFKD");
    const std::size_t end = boundaryFrom(mText, mPosition, mPosition + budget, nfc, nfd, nfkc, nfkd);
    const std::string_view slice = std::string_view(mText).substr(mPosition, end - mPosition);
    const FormStatus::Counts counts = FormStatus::CountEncodings(slice);
    mCounts.codePoints += counts.codePoints;
    mCounts.utf8Bytes += counts.utf8Bytes;
    mCounts.utf16Units += counts.utf16Units;
    // mGraphemes keeps its own position, so the clusters that end in this slice are added to the
    // total.
    mCounts.graphemeClusters += mGraphemes->countUpTo(end);
    const FormStatus::Badges sliceBadges = FormStatus::InForms(slice);
    for (std::size_t form = 0; form < mBadges.size(); ++form)
        mBadges[form] = mBadges[form] && sliceBadges[form];
    mPosition = end;
    mTextSurveyed = mPosition >= mText.size();
}

void FormSurvey::relate(std::size_t budget)
{
    if (mRelationStep == 0) {
        // Step 0 is the byte comparison. Equal texts end the relation phase as Identical;
        // otherwise step 1 (NFD) starts on the next call. mRelation holds Identical either way
        // until a later step decides.
        mRelationStep = mText == mOther ? 3 : 1;
        mRelation = FormStatus::Relation::Identical;
        return;
    }
    if (!mFirst) {
        const char* form = mRelationStep == 1 ? "NFD" : "NFKD";
        mFirst = std::make_unique<Normalized>(mText, form);
        mSecond = std::make_unique<Normalized>(mOther, form);
    }
    // Both normalizations go forward side by side and what both have made
    // is compared and dropped at once, so neither text is held normalized
    // whole, and the first difference ends the step.
    if (!mFirst->finished() && (mSecond->finished() || mFirst->pending().size() <= mSecond->pending().size()))
        mFirst->advance(budget);
    else
        mSecond->advance(budget);
    const std::size_t common = std::min(mFirst->pending().size(), mSecond->pending().size());
    // Only the overlapping prefix can be compared; the rest of the longer output waits for the
    // other side.
    const bool differ = mFirst->pending().substr(0, common) != mSecond->pending().substr(0, common);
    mFirst->dropCompared(common);
    mSecond->dropCompared(common);
    const bool finished = mFirst->finished() && mSecond->finished();
    // While the outputs agree and input remains, the step goes on in later calls.
    if (!differ && !finished)
        return;
    // If both are finished but bytes are still pending, the normalized texts differ in length, so
    // they are not equal under this form.
    const bool equal = !differ && mFirst->pending().empty() && mSecond->pending().empty();
    mFirst.reset();
    mSecond.reset();
    if (equal) {
        mRelation = mRelationStep == 1 ? FormStatus::Relation::CanonicallyEquivalent
                                       : FormStatus::Relation::CompatibilityEquivalent;
        mRelationStep = 3;
    } else {
        mRelation = FormStatus::Relation::NotEquivalent;
        // A failed NFD step moves on to NFKD. A failed NFKD step reaches 3 with NotEquivalent,
        // which ends the survey.
        ++mRelationStep;
    }
}
