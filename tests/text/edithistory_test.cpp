/*
 * Checks EditHistory's undo grouping. Edits of the same kind at adjoining places join into one
 * undo step until breakCoalescing or an edit elsewhere. Recording after an undo discards the redo
 * steps.
 */
#include "text/edithistory.h"

#include <gtest/gtest.h>

namespace {

using Kind = EditHistory::Kind;

EditHistory::Edit typed(std::size_t at, const std::string& text)
{
    // Fields are position, removed text, inserted text and kind, then two more positions, both set
    // to at here.
    return {at, "", text, Kind::Typing, at, at};
}

EditHistory::Edit deleted(std::size_t at, const std::string& text)
{
    return {at, text, "", Kind::Deleting, at, at};
}

}  // namespace

TEST(EditHistory, ContiguousTypingIsOneStepUntilBroken)
{
    EditHistory history;
    history.record(typed(0, "a"));
    history.record(typed(1, "b"));
    history.breakCoalescing();
    history.record(typed(2, "c"));
    // Position 9 does not follow c, which ends at 3, so d starts its own step.
    history.record(typed(9, "d"));  // elsewhere: a new step
    const EditHistory::Edit* step = history.undo();
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->inserted, "d");
    EXPECT_EQ(history.undo()->inserted, "c");
    EXPECT_EQ(history.undo()->inserted, "ab");
    EXPECT_FALSE(history.canUndo());
    EXPECT_EQ(history.redo()->inserted, "ab");
    EXPECT_TRUE(history.canRedo());
}

TEST(EditHistory, BackspacesAndDeletesJoinIntoOneRemoval)
{
    EditHistory history;
    history.record(deleted(4, "d"));
    // The backspace at 3 ends where the removal at 4 began, so c is put in front. The forward
    // delete at 3 is added after, giving cde from 3.
    history.record(deleted(3, "c"));  // backspace
    history.record(deleted(3, "e"));  // forward delete at the same place
    const EditHistory::Edit* step = history.undo();
    EXPECT_EQ(step->at, 3u);
    EXPECT_EQ(step->removed, "cde");
    EXPECT_FALSE(history.canUndo());
}

TEST(EditHistory, NewEditAfterUndoDropsTheRedo)
{
    EditHistory history;
    history.record({0, "old", "new", Kind::Other, 0, 3});
    history.record(typed(3, "x"));
    history.undo();
    EXPECT_TRUE(history.canRedo());
    history.record(typed(3, "y"));
    EXPECT_FALSE(history.canRedo());
    // An undone step is never joined by later typing.
    EXPECT_EQ(history.undo()->inserted, "y");
    EXPECT_EQ(history.undo()->removed, "old");
}
