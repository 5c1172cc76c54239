#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The undo history of a text edited by byte ranges. Each step records what
// was removed and what was put in its place, so undoing and redoing give
// back the exact bytes. A run of typing joins into one step until
// breakCoalescing() is called or the typing stops being contiguous.
class EditHistory {
public:
    enum class Kind { Typing, Deleting, Other };

    struct Edit {
        std::size_t at = 0;
        std::string removed;
        std::string inserted;
        Kind kind = Kind::Other;
        // The selection before the edit, restored by undo.
        std::size_t anchorBefore = 0;
        std::size_t caretBefore = 0;
    };

    // Records an edit that has just been made; forgets what could be redone.
    void record(Edit edit);
    // Returns the edit to reverse, now counted as undone (nothing: empty at).
    const Edit* undo();
    // Returns the edit to make again, now counted as done.
    const Edit* redo();

    bool canUndo() const { return mDone > 0; }
    bool canRedo() const { return mDone < mSteps.size(); }

    // Makes the next edit start a step of its own.
    void breakCoalescing() { mJoinable = false; }
    // Forgets every step.
    void clear();

private:
    bool joins(const Edit& edit) const;

    std::vector<Edit> mSteps;
    std::size_t mDone = 0;
    bool mJoinable = false;
};
