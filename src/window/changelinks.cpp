#include "window/changelinks.h"

#include "widgets/textarea.h"
#include "window/changedruntints.h"

#include <utility>

ChangeLinks::ChangeLinks(Platform::TextArea* target, Platform::TextArea* result, QObject* parent)
    : QObject(parent), mTarget(target), mResult(result)
{
    connect(mTarget, &Platform::TextArea::selChange, this, [this] { selectionMoved(mTarget); });
    connect(mResult, &Platform::TextArea::selChange, this, [this] { selectionMoved(mResult); });
    connect(mTarget, &Platform::TextArea::textChanged, this, &ChangeLinks::areaEdited);
    connect(mResult, &Platform::TextArea::textChanged, this, &ChangeLinks::areaEdited);
}

void ChangeLinks::commandRan(NormalizationChanges::Mapping mapping)
{
    // The result's text is in the area now; the runs are all that is needed.
    mapping.result = std::string();
    mMapping = std::make_shared<const NormalizationChanges::Mapping>(std::move(mapping));
    // A light background on each changed run and on its image; the text
    // itself is drawn as ever.
    const QColor tint(255, 236, 179);
    using Side = ChangedRunTints::Side;
    mTarget->setTintSource(ChangedRunTints(mMapping, Side::Input, mTarget->utf8(), tint));
    mResult->setTintSource(ChangedRunTints(mMapping, Side::Result, mResult->utf8(), tint));
}

const NormalizationChanges::Mapping* ChangeLinks::mapping() const
{
    return mMapping.get();
}

void ChangeLinks::areaEdited()
{
    // An edit in one area clears its own tints; the other's go with them.
    if (!mMapping)
        return;
    mMapping.reset();
    mTarget->setTintSource({});
    mResult->setTintSource({});
}

void ChangeLinks::selectionMoved(Platform::TextArea* area)
{
    // Selecting the counterpart raises its own selection change, which
    // must not select back.
    if (mSelecting || !mMapping || area->SelLength() <= 0)
        return;
    const bool fromTarget = area == mTarget;
    const std::int64_t start = area->SelStart();
    const std::int64_t end = start + area->SelLength();
    const NormalizationChanges::ChangedRun* run = fromTarget ? NormalizationChanges::RunAtInput(*mMapping, start)
                                                             : NormalizationChanges::RunAtResult(*mMapping, start);
    if (run == nullptr)
        return;
    const std::int64_t runEnd = fromTarget ? run->inputStart + run->inputLength : run->resultStart + run->resultLength;
    if (end > runEnd)
        return;
    Platform::TextArea* other = fromTarget ? mResult : mTarget;
    mSelecting = true;
    other->setSelStart(fromTarget ? run->resultStart : run->inputStart);
    other->setSelLength(fromTarget ? run->resultLength : run->inputLength);
    mSelecting = false;
}
