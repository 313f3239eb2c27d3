/*
 * Checks how scene lines read from a season or mod file find their tracks in the catalogue. A line
 * is first cut down to its scene, then compared with the catalogue, an exact match before a loose
 * one, and the position found becomes the track. Lines without a track are reported by name and
 * counted as rounds. Two lookups that ignore case, one for names and one for file names in paths,
 * follow at the end.
 */
#include "season/seasonmatch.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using Lines = std::vector<std::string>;
using Tracks = std::vector<TrackIndex>;

TEST(SceneOfLine, CutsTheCommentAndTheBlanksAroundTheScene) {
    EXPECT_EQ(SceneOfLine("Mills_Long"), "Mills_Long");
    EXPECT_EQ(SceneOfLine("  \tMills_Long \t"), "Mills_Long");
    EXPECT_EQ(SceneOfLine("    Mills_Long  // opener"), "Mills_Long");
    EXPECT_EQ(SceneOfLine("Mills Long/B"), "Mills Long/B"); // one slash is no comment
    // A line with nothing but a comment or blanks gives an empty scene, not an error.
    EXPECT_EQ(SceneOfLine("// Mills_Long"), "");
    EXPECT_EQ(SceneOfLine(" \t "), "");
}

TEST(MatchScenes, TakesTheFirstTrackOfEachSceneInFileOrderWithRepeats) {
    // Mills_Long stands here twice, and position 0 wins. The blanks around Spaced are in the
    // catalogue this time, and they are ignored there too.
    const Lines scenes = {"Mills_Long", "Mills_Long", "Kestrel", "  Spaced "};
    const SceneMatch match =
        MatchScenes({"Kestrel", "Mills_Long", "Kestrel", "Gone", "Spaced", "Lost", "Gone"}, scenes);
    EXPECT_EQ(match.Tracks, (Tracks{2, 0, 2, 3}));
    EXPECT_EQ(match.Missing, (Lines{"Gone", "Lost"})); // each once, in the file's order
    EXPECT_EQ(match.MissingRounds, 3u);                // rounds, not names
}

// How a scene line written by hand or copied from a mod file finds the track whose scene file
// begins with TOBAN_LONG.
TEST(MatchScenes, ASceneLineMatchesIgnoringCaseBlanksAndAComment) {
    // The wanted scene is at position 1, so a result of 0 cannot pass by accident.
    const Lines scenes = {"Other", "TOBAN_LONG"};
    const std::vector<std::pair<std::string, bool>> cases = {
        {"TOBAN_LONG", true},       {"Toban_Long", true},         {"toban_long", true},
        {"  Toban_Long", true},     {"Toban_Long // note", true}, {"Toban_Long\t", true},
        {"\tTOBAN_LONG  //", true}, {"Toban_Long2", false},       {"Toban Long", false},
        {"// Toban_Long", false},   {"Toban_Long / note", false},
    };
    for (const auto& [line, found] : cases) {
        const SceneMatch match = MatchScenes({line}, scenes);
        EXPECT_EQ(match.Tracks, found ? Tracks{1} : Tracks{}) << '"' << line << '"';
        // A line that holds only a comment counts as a missing round as well.
        EXPECT_EQ(match.MissingRounds, found ? 0u : 1u) << '"' << line << '"';
    }
}

TEST(MatchScenes, AnExactSceneIsTakenBeforeOneThatDiffersInCaseOrBlanks) {
    const Lines scenes = {"Track", "Track ", "TRACK"};
    // "Track " takes 1 and "TRACK" takes 2, as both match exactly. "track" matches none exactly,
    // so it falls back to the first loose match, 0.
    EXPECT_EQ(MatchScenes({"Track ", "Track", "TRACK", "track", " track // x"}, scenes).Tracks,
              (Tracks{1, 0, 2, 0, 0}));
}

TEST(MatchScenes, TwinsWithTheSameShownTextResolveToTheirOwnScene) {
    // Two versions of a circuit: the same EventName and VenueName, each its own scene.
    const Lines scenes = {"Mills_Long", "Mills_Long_B"};
    // The suffix _B keeps the two apart even in another case, since the whole scene is compared
    // and not its beginning.
    EXPECT_EQ(MatchScenes({"Mills_Long_B", "mills_long", "MILLS_LONG_B"}, scenes).Tracks,
              (Tracks{1, 0, 1}));
}

TEST(SceneLineTracks, GivesEachLineItsTrackOrNothingInTheFilesOrder) {
    const Lines scenes = {"Mills_Long", "Mills_Long_B", "Kestrel"};
    const std::vector<std::optional<TrackIndex>> tracks = SceneLineTracks(
        {"mills_long_b // second", "Gone", "Kestrel", "Gone", "Mills_Long"}, scenes);
    // A line without a track keeps its place as an empty entry, so result and lines can be walked
    // side by side. MatchScenes drops such lines from its list instead.
    EXPECT_EQ(tracks,
              (std::vector<std::optional<TrackIndex>>{1, std::nullopt, 2, std::nullopt, 0}));
}

TEST(MatchScenes, AMissingSceneIsListedOnceWithoutItsCommentAndBlanks) {
    // An indented block, as files written by hand often have it.
    const SceneMatch match =
        MatchScenes({"    Gone", "  Kept", "Gone  // later", "\tLost", "Gone"}, {"Kept"});
    EXPECT_EQ(match.Tracks, (Tracks{0}));
    EXPECT_EQ(match.Missing, (Lines{"Gone", "Lost"}));
    // Gone three times and Lost once.
    EXPECT_EQ(match.MissingRounds, 4u);
}

TEST(MatchSeasonScenes, MakesTheMatchTheSeasonsTracksAsOpened) {
    Season season;
    season.Source.Scenes = {"b", "A", "gone"};
    const SceneMatch match = MatchSeasonScenes(season, {"A", "B"});
    EXPECT_EQ(season.Tracks, (Tracks{1, 0}));
    // The copy records the list as opened. Saving compares against it, so both must be equal right
    // after matching.
    EXPECT_EQ(season.Source.SceneTracks, season.Tracks);
    EXPECT_EQ(match.Missing, (Lines{"gone"}));
}

TEST(FindNameIgnoringCase, FindsTheFirstEqualNameThenOneWithoutBlanks) {
    // The last name holds a single-byte character, not UTF-8, so folding its case takes more than
    // the ASCII letters.
    const Lines mods = {"Open Wheel", "open wheel", "My Mod   ", "\xc4rger"};
    EXPECT_EQ(FindNameIgnoringCase(mods, "OPEN WHEEL"), 0);
    EXPECT_EQ(FindNameIgnoringCase(mods, "My Mod   "), 2);
    // The entry is padded with blanks. No name equals the text as it is, so the comparison without
    // blanks finds it.
    EXPECT_EQ(FindNameIgnoringCase(mods, "my mod"), 2);
    EXPECT_EQ(FindNameIgnoringCase(mods, "\xe4rger"), 3); // a-umlaut and A-umlaut
    EXPECT_EQ(FindNameIgnoringCase(mods, "Closed Wheel"), -1);
}

TEST(FindByFileName, ComparesTheFileNamePartIgnoringCase) {
    // One path with backslashes and one with slashes: both separators have to be understood on
    // every platform.
    const Lines cars = {"C:\\r\\PaceCar\\A\\a_pc.veh", "/home/u/PaceCar/Hammer_PC/Hammer_PC.veh"};
    EXPECT_EQ(FindByFileName(cars, "hammer_pc.VEH"), 1);
    EXPECT_EQ(FindByFileName(cars, "A_PC.veh"), 0);
    // The extension is part of the name, so leaving it out finds nothing.
    EXPECT_EQ(FindByFileName(cars, "Hammer_PC"), -1);
    EXPECT_EQ(FindByFileName(cars, ""), -1);
}

} // namespace
