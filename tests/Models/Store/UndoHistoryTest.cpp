/*
 * Pins down how an undo history moves states between its two stacks. The tests record states, hand
 * undo or redo the current state, then check what comes back and what both stacks hold, listed
 * oldest first. The caller keeps the current state and the history keeps the others, so undo and
 * redo must be given it to leave a way back. Depth, copying and entry serials are checked through
 * the same calls.
 */
#include "Models/UndoHistory.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace veltrana {
namespace {

using Stack = std::vector<std::string>;

TEST(UndoHistory, DepthBelowOneIsOne) {
    const struct {
        std::int64_t requested;
        std::int64_t expected;
    } cases[] = {{0, 1}, {-5, 1}, {1, 1}, {50, 50}};
    for (const auto& c : cases) {
        EXPECT_EQ(UndoHistory<std::string>(c.requested).maxDepth(), c.expected) << c.requested;
    }
}

TEST(UndoHistory, RecordingTrimsTheOldestAndSkipsARepeatOfTheNewest) {
    UndoHistory<std::string> history(3);
    for (const char* s : {"A", "B", "C", "D"}) history.record(s);
    EXPECT_EQ(history.undoStack(), (Stack{"B", "C", "D"}));

    history.record("D");
    EXPECT_EQ(history.undoStack(), (Stack{"B", "C", "D"}));

    // Only the newest entry is compared: an older equal one is recorded again.
    history.record("C");
    // The stack would be B, C, D, C; trimming to three entries drops B.
    EXPECT_EQ(history.undoStack(), (Stack{"C", "D", "C"}));
}

TEST(UndoHistory, UndoKeepsTheCurrentStateForRedo) {
    UndoHistory<std::string> history(50);
    history.record("A");
    history.record("B");
    EXPECT_EQ(history.undo("C"), std::optional<std::string>("B"));
    EXPECT_EQ(history.undoStack(), Stack{"A"});
    EXPECT_EQ(history.redoStack(), Stack{"C"});

    // A repeat of the newest undo entry leaves the redo stack alone...
    history.record("A");
    EXPECT_EQ(history.undoStack(), Stack{"A"});
    EXPECT_EQ(history.redoStack(), Stack{"C"});

    // ...any other state empties it.
    history.record("D");
    EXPECT_EQ(history.undoStack(), (Stack{"A", "D"}));
    EXPECT_TRUE(history.redoStack().empty());
}

TEST(UndoHistory, RedoReturnsWhatUndoReplaced) {
    UndoHistory<std::string> history(50);
    history.record("A");
    history.record("B");
    ASSERT_EQ(history.undo("C"), std::optional<std::string>("B"));
    // The argument is the state undo returned: it goes back on the undo stack while C leaves the
    // redo stack, so the two calls together restore A, B.
    EXPECT_EQ(history.redo("B"), std::optional<std::string>("C"));
    EXPECT_EQ(history.undoStack(), (Stack{"A", "B"}));
    EXPECT_TRUE(history.redoStack().empty());
    EXPECT_EQ(history.undoCount(), 2);
    EXPECT_EQ(history.redoCount(), 0);
}

TEST(UndoHistory, UndoAndRedoOnEmptyStacksChangeNothing) {
    UndoHistory<std::string> history(5);
    // With nothing to go back to, X must not land on the redo stack, or a later redo would return
    // a state that was never undone.
    EXPECT_EQ(history.undo("X"), std::nullopt);
    EXPECT_FALSE(history.canRedo());
    history.record("A");
    EXPECT_EQ(history.redo("Y"), std::nullopt);
    EXPECT_EQ(history.undoStack(), Stack{"A"});
    EXPECT_TRUE(history.redoStack().empty());
}

TEST(UndoHistory, StacksTogetherStayWithinTheDepth) {
    UndoHistory<int> history(3);
    for (int i = 0; i < 10; ++i) history.record(i);
    // 100 is the live state and was never recorded. The loop hands in 100, 9 and 8 and gets 9, 8
    // and 7; the fourth call, with 7, finds nothing and returns no value, which ends the loop.
    int current = 100;
    while (auto snapshot = history.undo(current)) current = *snapshot;
    EXPECT_EQ(current, 7);
    // The redo stack now holds 100, 9, 8, one entry for each undone step, so the emptied undo
    // stack has made room for it within the depth.
    EXPECT_EQ(history.redoCount(), 3);
    while (auto snapshot = history.redo(current)) current = *snapshot;
    EXPECT_EQ(current, 100);
    EXPECT_EQ(history.undoStack(), (std::vector<int>{7, 8, 9}));
}

TEST(UndoHistory, ClearEmptiesBothStacksAndKeepsTheDepth) {
    UndoHistory<std::string> history(4);
    history.record("A");
    history.record("B");
    history.undo("C");
    history.clear();
    EXPECT_FALSE(history.canUndo());
    EXPECT_FALSE(history.canRedo());
    EXPECT_EQ(history.maxDepth(), 4);
}

TEST(UndoHistory, CopiesAreIndependent) {
    UndoHistory<std::string> history(4);
    history.record("A");
    UndoHistory<std::string> copy = history;
    copy.record("B");
    EXPECT_EQ(history.undoCount(), 1);
    EXPECT_EQ(copy.undoCount(), 2);
}

// Work that outlives a change finds the entries recorded since by their
// serials, which follow an entry from one stack to the other.
TEST(UndoHistory, SerialsFollowTheirEntriesAndSurviveTrimming) {
    UndoHistory<std::string> history(2);
    history.record("A");
    const auto a = history.newestUndoSerial();
    history.record("B");
    const auto b = history.newestUndoSerial();
    ASSERT_TRUE(a && b);
    EXPECT_LT(*a, *b);

    history.undo("C");
    // The redo entry holds C, yet carries the serial B had: the serial names the step, not the
    // state stored in it.
    EXPECT_EQ(history.newestRedoSerial(), b);
    EXPECT_EQ(history.newestUndoSerial(), a);
    history.redo("B");
    EXPECT_EQ(history.newestUndoSerial(), b);

    // Trimming drops the oldest entry with its serial.
    history.record("C");
    std::vector<std::uint64_t> serials;
    history.modifyEntries([&](std::string& state, std::uint64_t serial, bool redo) {
        EXPECT_FALSE(redo);
        serials.push_back(serial);
        state += "'";
    });
    EXPECT_EQ(serials.size(), 2u);
    EXPECT_EQ(serials.front(), *b);
    EXPECT_EQ(history.undoStack(), (Stack{"B'", "C'"}));

    // A repeat recorded on purpose is an entry of its own; clearRedo leaves undo alone.
    history.record("C'", true);
    // Without the flag this would be skipped as a repeat of the newest entry. Recorded, it makes
    // three entries, so B' is trimmed.
    EXPECT_EQ(history.undoStack(), (Stack{"C'", "C'"}));
    history.undo("D");
    history.clearRedo();
    EXPECT_FALSE(history.canRedo());
    EXPECT_EQ(history.undoCount(), 1);
}

}  // namespace
}  // namespace veltrana
