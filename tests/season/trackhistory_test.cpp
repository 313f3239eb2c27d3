/*
 * Checks undo and redo for a list of chosen tracks. The tests change a TrackList themselves and
 * then give TrackHistory the list before and after through Record; Undo and Redo rewrite the list
 * they are passed and return the index where it changed, or -1 if they did nothing. The list must
 * therefore still be as the history last left it when a step is taken. Two tests share
 * ChangeCases, one with a fresh list for each case and one with a single list going through them
 * all.
 */
#include "season/trackhistory.h"

#include "platform/random.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

const TrackList All = {"Alpha", "Bravo", "Charlie", "Delta", "Echo"};

struct ChangeCase {
    const char* Name;
    TrackList Before;
    std::function<void(TrackList&)> Change;
    // This is the first index at which the two lists differ, which need not be the entry acted on.
    // Removing one of two equal neighbours shows it: {"A", "Alpha", "Alpha"} becomes {"A",
    // "Alpha"}, and the lists first differ at 2.
    int At; // where undo and redo say the list changed
};

std::vector<ChangeCase> ChangeCases() {
    return {
        {"choose", {"Bravo", "Alpha"}, [](TrackList& t) { ChooseTrack(All, t, "echo"); }, 2},
        {"choose into empty", {}, [](TrackList& t) { ChooseTrack(All, t, "Alpha"); }, 0},
        {"remove middle", {"A", "B", "C", "D"}, [](TrackList& t) { RemoveChosenAt(t, 1); }, 1},
        {"remove one of neighbours alike",
         {"A", "B", "B", "C"},
         [](TrackList& t) { RemoveChosenAt(t, 2); },
         2},
        {"remove last", {"A", "B"}, [](TrackList& t) { RemoveChosenAt(t, 1); }, 1},
        {"unchoose", {"A", "Alpha", "Alpha"}, [](TrackList& t) { UnchooseTrack(t, "alpha"); }, 2},
        {"move up", {"A", "B", "C", "D"}, [](TrackList& t) { MoveChosenUp(t, 2); }, 1},
        {"move down", {"A", "B", "C", "D"}, [](TrackList& t) { MoveChosenDown(t, 0); }, 0},
        {"drag down", {"A", "B", "C", "D", "E"}, [](TrackList& t) { MoveChosenTo(t, 1, 3); }, 1},
        {"drag up", {"A", "B", "C", "D", "E"}, [](TrackList& t) { MoveChosenTo(t, 4, 0); }, 0},
        {"all", {"Delta", "Delta"}, [](TrackList& t) { ChooseAllTracks(All, t); }, 0},
        {"all over a prefix", {"Alpha", "Bravo"}, [](TrackList& t) { ChooseAllTracks(All, t); }, 2},
        {"none", {"A", "B", "C"}, [](TrackList& t) { ClearChosenTracks(t); }, 0},
        {"random", {"A"}, [](TrackList& t) { ChooseRandomTracks(All, t, 7); }, 1},
    };
}

TEST(TrackHistory, UndoAndRedoOfEachKindOfChangeRestoreTheListExactly) {
    // One case draws random tracks; a fixed seed makes its draws the same on each run.
    SeedRandom(7);
    for (const ChangeCase& c : ChangeCases()) {
        SCOPED_TRACE(c.Name);
        TrackList tracks = c.Before;
        c.Change(tracks);
        const TrackList after = tracks;
        // A case that leaves its list as it was would record no step, and the checks below would
        // then test nothing.
        ASSERT_NE(after, c.Before);
        TrackHistory history;
        history.Record(c.Before, after);
        ASSERT_TRUE(history.CanUndo());
        EXPECT_FALSE(history.CanRedo());

        EXPECT_EQ(history.Undo(tracks), c.At);
        EXPECT_EQ(tracks, c.Before);
        EXPECT_FALSE(history.CanUndo());
        EXPECT_TRUE(history.CanRedo());

        EXPECT_EQ(history.Redo(tracks), c.At);
        EXPECT_EQ(tracks, after);
        EXPECT_TRUE(history.CanUndo());
        EXPECT_FALSE(history.CanRedo());
    }
}

TEST(TrackHistory, StepsGoBackOneByOneToTheStartAndForwardAgain) {
    SeedRandom(11);
    std::vector<TrackList> states = {{}};
    TrackHistory history;
    TrackList tracks;
    // The changes run on one growing list here, not on their own Before lists, so several find
    // nothing to do. After three of them the list is just {"Echo"}, and removing entry 2 has no
    // effect.
    for (const ChangeCase& c : ChangeCases()) {
        const TrackList before = tracks;
        c.Change(tracks);
        history.Record(before, tracks);
        // Keeps states in step with the history, which records nothing for equal lists. Without
        // this test the backward walk would expect an undo that does not exist.
        if (tracks != before) {
            states.push_back(tracks);
        }
    }
    ASSERT_GT(states.size(), 5u);
    // Walks back to states[0], the empty list; one more Undo must then report -1 and leave the
    // list alone.
    for (std::size_t i = states.size() - 1; i > 0; --i) {
        EXPECT_GE(history.Undo(tracks), 0) << i;
        EXPECT_EQ(tracks, states[i - 1]) << i;
    }
    EXPECT_EQ(history.Undo(tracks), -1);
    EXPECT_TRUE(tracks.empty());
    for (std::size_t i = 1; i < states.size(); ++i) {
        EXPECT_GE(history.Redo(tracks), 0) << i;
        EXPECT_EQ(tracks, states[i]) << i;
    }
    EXPECT_EQ(history.Redo(tracks), -1);
    EXPECT_EQ(tracks, states.back());
}

TEST(TrackHistory, AChangeThatChangesNothingIsNoStep) {
    TrackHistory history;
    history.Record({"A", "B"}, {"A", "B"});
    // Two empty lists are equal as well and must not count as a step.
    history.Record({}, {});
    EXPECT_FALSE(history.CanUndo());
    TrackList tracks = {"A", "B"};
    EXPECT_EQ(history.Undo(tracks), -1);
    EXPECT_EQ(tracks, (TrackList{"A", "B"}));
}

TEST(TrackHistory, ANewChangeAfterUndoForgetsWhatCouldBeRedone) {
    TrackHistory history;
    TrackList tracks = {"A"};
    history.Record({}, tracks);
    EXPECT_EQ(history.Undo(tracks), 0);
    ASSERT_TRUE(history.CanRedo());
    // The undone "A" is on the redo side at this moment. Recording "B" from the same empty list
    // starts another branch, on which redoing "A" would make no sense.
    history.Record(tracks, {"B"});
    tracks = {"B"};
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.Redo(tracks), -1);
    EXPECT_EQ(history.Undo(tracks), 0);
    EXPECT_TRUE(tracks.empty());
}

TEST(TrackHistory, ClearForgetsBothWays) {
    TrackHistory history;
    TrackList tracks = {"A", "B"};
    history.Record({"A"}, tracks);
    history.Record(tracks, {"A", "B", "C"});
    tracks.push_back("C");
    // Undoing one of two steps leaves something in both directions, so Clear has both an undo and
    // a redo to forget.
    EXPECT_EQ(history.Undo(tracks), 2);
    history.Clear();
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.Undo(tracks), -1);
    EXPECT_EQ(history.Redo(tracks), -1);
    EXPECT_EQ(tracks, (TrackList{"A", "B"}));
}

TEST(TrackHistory, AListThatIsNotWhatTheHistoryLeftIsNotTouched) {
    TrackHistory history;
    history.Record({"A", "B"}, {"A", "B", "C"});
    history.Record({"A", "B", "C"}, {"A", "C"});
    // This list has as many entries as {"A", "C"}, which the history last left, so comparing
    // lengths would not be enough to tell them apart.
    TrackList other = {"X", "Y"};
    EXPECT_EQ(history.Undo(other), -1);
    EXPECT_EQ(other, (TrackList{"X", "Y"}));
    EXPECT_FALSE(history.CanUndo()); // forgotten rather than applied to the wrong entries
    EXPECT_FALSE(history.CanRedo());
}

TEST(TrackHistory, AMoveInALongSeasonIsUndoneAtItsPlace) {
    TrackList tracks;
    for (int i = 0; i < 2000; ++i) {
        tracks.push_back("T" + std::to_string(i));
    }
    const TrackList before = tracks;
    MoveChosenUp(tracks, 1500);
    TrackHistory history;
    history.Record(before, tracks);
    // Moving entry 1500 up swaps it with 1499, and the lower of the two is where the lists first
    // differ.
    EXPECT_EQ(history.Undo(tracks), 1499);
    EXPECT_EQ(tracks, before);
}

} // namespace
