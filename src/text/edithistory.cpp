/*
 * Keeps the undo list as a vector of steps plus a count of the steps that are done; the steps past
 * that count form the redo list. record first cuts the redo list, then either merges the edit into
 * the last step, as joins allows, or appends it. undo and redo move the count and stop any
 * merging.
 */
#include "text/edithistory.h"

void EditHistory::record(Edit edit)
{
    // Recording drops the undone steps, so nothing can be redone after a new edit.
    mSteps.resize(mDone);
    if (joins(edit)) {
        Edit& last = mSteps.back();
        if (edit.kind == Kind::Typing) {
            last.inserted += edit.inserted;
        } else if (edit.at + edit.removed.size() == last.at) {
            // Backspace: the new removal lies before the last one.
            last.removed.insert(0, edit.removed);
            last.at = edit.at;
        } else {
            // Forward delete: the removal follows at the same place.
            last.removed += edit.removed;
        }
    } else {
        mSteps.push_back(std::move(edit));
        ++mDone;
    }
    // An Other edit never lets the next edit join it.
    mJoinable = mSteps.back().kind != Kind::Other;
}

bool EditHistory::joins(const Edit& edit) const
{
    if (!mJoinable || mSteps.empty() || mSteps.size() != mDone)
        return false;
    const Edit& last = mSteps.back();
    if (edit.kind != last.kind)
        return false;
    if (edit.kind == Kind::Typing)
        return edit.removed.empty() && edit.at == last.at + last.inserted.size();
    if (edit.kind == Kind::Deleting)
        return edit.inserted.empty() && last.inserted.empty()
            && (edit.at + edit.removed.size() == last.at || edit.at == last.at);
    return false;
}

const EditHistory::Edit* EditHistory::undo()
{
    mJoinable = false;
    return canUndo() ? &mSteps[--mDone] : nullptr;
}

const EditHistory::Edit* EditHistory::redo()
{
    mJoinable = false;
    return canRedo() ? &mSteps[mDone++] : nullptr;
}

void EditHistory::clear()
{
    mSteps.clear();
    mDone = 0;
    mJoinable = false;
}
