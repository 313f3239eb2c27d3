/*
 * Finds the way back from names in a season file to entries of the program's lists: scenes to
 * catalogue tracks, a mod by name and a safety car by its file name. The lookups try candidates in
 * list order, so the tests give them duplicates and near matches to fix which one wins. Scenes
 * without a track are collected separately, while the two single lookups return an index or -1.
 */
#include "season/seasonmatch.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

// Mills_Long stands at entries 0 and 1 and resolves to the first. "Spaced" finds "  Spaced "
// because blanks around a name are ignored once no exact match exists.
TEST(MatchSceneOrder, TakesTheFirstTrackOfEachSceneInFileOrderWithRepeats) {
    const TrackList all = {"Mills Long, Mills", "Mills Copy, Mills", "Kestrel, Park", "Blank, B"};
    const Lines scenes = {"Mills_Long", "Mills_Long", "Kestrel", "  Spaced "};
    const SceneOrderMatch match = MatchSceneOrder(
        {"Kestrel", "Mills_Long", "Kestrel", "Gone", "Spaced", "Lost", "Gone"}, all, scenes);
    EXPECT_EQ(match.Chosen,
              (Lines{"Kestrel, Park", "Mills Long, Mills", "Kestrel, Park", "Blank, B"}));
    EXPECT_EQ(match.Missing, (Lines{"Gone", "Lost"})); // each once, in the file's order
}

// "Track " equals entry 1 exactly and takes it, although entry 0 would match with the blanks
// removed. Trimming first would give "Plain, V" for both names.
TEST(MatchSceneOrder, ASceneNameIsMatchedExactlyBeforeWithoutBlanks) {
    const TrackList all = {"Plain, V", "Trailing, V"};
    const Lines scenes = {"Track", "Track "};
    EXPECT_EQ(MatchSceneOrder({"Track ", "Track"}, all, scenes).Chosen,
              (Lines{"Trailing, V", "Plain, V"}));
    // Letter case counts in scene names.
    EXPECT_EQ(MatchSceneOrder({"TRACK"}, all, scenes).Missing, (Lines{"TRACK"}));
}

// Blanks are removed before duplicates are compared, so the three spellings of "Gone" leave one
// entry. A tab counts as a blank here.
TEST(MatchSceneOrder, AMissingSceneIsListedOnceWithoutTheBlanksAroundIt) {
    // An indented block, as files written by hand often have it.
    const SceneOrderMatch match =
        MatchSceneOrder({"    Gone", "  Kept", "Gone  ", "\tLost", "Gone"}, {"Kept, K"}, {"Kept"});
    EXPECT_EQ(match.Chosen, (Lines{"Kept, K"}));
    EXPECT_EQ(match.Missing, (Lines{"Gone", "Lost"}));
}

// "OPEN WHEEL" equals entries 0 and 1 when case is ignored, and the lower index wins. "my mod" has
// no such equal and reaches entry 2 only after the trailing blanks are dropped.
TEST(FindNameIgnoringCase, FindsTheFirstEqualNameThenOneWithoutBlanks) {
    const Lines mods = {"Open Wheel", "open wheel", "My Mod   ", "\xc4rger"};
    EXPECT_EQ(FindNameIgnoringCase(mods, "OPEN WHEEL"), 0);
    EXPECT_EQ(FindNameIgnoringCase(mods, "My Mod   "), 2);
    EXPECT_EQ(FindNameIgnoringCase(mods, "my mod"), 2);
    EXPECT_EQ(FindNameIgnoringCase(mods, "\xe4rger"), 3); // a-umlaut and A-umlaut
    EXPECT_EQ(FindNameIgnoringCase(mods, "Closed Wheel"), -1);
}

// Both backslash and slash end the folder part, so paths of either style can stand in one list.
// The extension belongs to the comparison, and an empty name finds nothing.
TEST(FindByFileName, ComparesTheFileNamePartIgnoringCase) {
    const Lines cars = {"C:\\r\\PaceCar\\A\\a_pc.veh", "/home/u/PaceCar/Hammer_PC/Hammer_PC.veh"};
    EXPECT_EQ(FindByFileName(cars, "hammer_pc.VEH"), 1);
    EXPECT_EQ(FindByFileName(cars, "A_PC.veh"), 0);
    EXPECT_EQ(FindByFileName(cars, "Hammer_PC"), -1);
    EXPECT_EQ(FindByFileName(cars, ""), -1);
}

} // namespace
