// Saving an opened season: its own lines stay, byte for byte, and a change touches only its lines.
#include "season/seasonfile.h"
#include "season/seasonmatch.h"
#include "season/seasonreader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// The points block of the season below.
const std::string handScoring = "  SeasonScoringInfo\r\n"
                                "  {\r\n"
                                "    FirstPlace = 10\r\n"
                                "    PolePosition = 1\r\n"
                                "    SecondPlace = 8\r\n"
                                "    // no points from third on\r\n"
                                "  }\r\n";

// A season written by hand: a long name, opponents, a rule override and career keys, comments,
// blank lines, odd spacing, keys in another case, scenes in another case and with a comment, a
// repeated track, and line ends of both kinds.
const std::string handWritten = "// Winter league, second half\r\n"
                                "RFM = Open Wheel 2000\r\n"
                                "Season = WinterCup  // can't be more than 19 characters\r\n"
                                "{\r\n"
                                "  FullSeasonName = Winter Cup of the Open Wheel League\r\n"
                                "  Vehicle Filter = OW2000\r\n"
                                "  safetycar=pace.veh\r\n"
                                "\r\n"
                                "  Min Championship Opponents = 5\r\n"
                                "  Max Opponents   = 19\n"
                                "  RacePitKPH = 80.0   // slower in the pits\r\n"
                                "  MinExperience = 0\r\n"
                                "  EntryFee = 1000\r\n"
                                "  BaseCreditMult = 1.5\r\n" +
                                handScoring +
                                "  SceneOrder\r\n"
                                "  {\r\n"
                                "    Toban_Long  // opener\r\n"
                                "    mills_long\r\n"
                                "    TOBAN_LONG\r\n"
                                "  }\r\n"
                                "}\r\n";

// TrackIndex values in these tests are positions in this list: 0 is TOBAN_LONG, 1 is Mills_Long
// and 2 is Kestrel. The spelling differs on purpose from the scene lines of the season above, so a
// kept line and a rewritten one can be told apart.
const Lines catalogueScenes = {"TOBAN_LONG", "Mills_Long", "Kestrel"};

// Parsing comes first because matching works on the scene lines that parsing leaves in the season.
// Matching then fills Tracks and remembers the same list as the opened one, which is how a later
// save can tell whether the list was changed.
Season Opened(const std::string& text) {
    Season season = ParseSeasonFile(text, "Winter.aos");
    MatchSeasonScenes(season, catalogueScenes);
    return season;
}

// The text with the first occurrence of a part replaced.
std::string Replaced(std::string text, const std::string& part, const std::string& by) {
    const auto at = text.find(part);
    // A part that is not in the text fails the test here. Otherwise a typo in an expected edit
    // would quietly compare against the unedited text.
    EXPECT_NE(at, std::string::npos) << part;
    // std::string::replace throws std::out_of_range for npos, so the text is returned as it is
    // after the failure above has been recorded.
    return at == std::string::npos ? text : text.replace(at, part.size(), by);
}

// The added line ends in CRLF, so this fits texts whose lines end that way. Tests with plain LF
// files put ProgramFirstLine() and "\n" together themselves.
std::string WithProgramLine(const std::string& text) {
    return ProgramFirstLine() + "\r\n" + text;
}

TEST(OpenedSeasonFile, UnchangedIsByteIdenticalApartFromTheProgramsFirstLine) {
    const Season season = Opened(handWritten);
    // Toban_Long, mills_long and TOBAN_LONG find entries 0, 1 and 0: case and the trailing comment
    // do not matter, and a repeated track stays a round of its own.
    EXPECT_EQ(season.Tracks, (std::vector<TrackIndex>{0, 1, 0}));
    // The season already begins with a comment, but not one of the program's, so it stays and the
    // program's line goes above it.
    EXPECT_EQ(SeasonFileText(season, catalogueScenes), WithProgramLine(handWritten));
}

TEST(OpenedSeasonFile, AnOlderProgramLineIsReplacedAndTheLineEndsStay) {
    // A first line the program wrote earlier, with another version in it. It has to be replaced,
    // not kept below a second one.
    const std::string text = "// File created by Vexo's Calendora 1.0\n";
    // The body has every key the writer would add, so nothing is inserted and the first line is
    // the only difference. The last brace has no line end, which the save must not add.
    const std::string body = "RFM = M\nSeason = S\n{\nFullSeasonName = S\nVehicle Filter = \n"
                             "SafetyCar = \nSceneOrder\n{\nkestrel\n}\n}";
    const Season season = Opened(text + body);
    // The file's own line end, and no line end added at the end of the file.
    EXPECT_EQ(SeasonFileText(season, catalogueScenes), ProgramFirstLine() + "\n" + body);
}

TEST(OpenedSeasonFile, OneAddedTrackChangesOnlyTheSceneOrder) {
    Season season = Opened(handWritten);
    // Kestrel joins the opened list {0, 1, 0}. As the list now differs, the whole block is written
    // anew, so the comment after Toban_Long goes although that round did not change.
    season.Tracks.push_back(2);
    // Each track then in the installation's own spelling, indented as the block was.
    const std::string expected = Replaced(handWritten,
                                          "    Toban_Long  // opener\r\n"
                                          "    mills_long\r\n"
                                          "    TOBAN_LONG\r\n",
                                          "    TOBAN_LONG\r\n"
                                          "    Mills_Long\r\n"
                                          "    TOBAN_LONG\r\n"
                                          "    Kestrel\r\n");
    EXPECT_EQ(SeasonFileText(season, catalogueScenes), WithProgramLine(expected));
}

// Runs one edit at a time and compares the whole text, so a change that spills over into another
// line shows up. A rewritten line takes the writer's own form: no indentation, the writer's
// spelling of the key and no trailing comment. For example "  safetycar=pace.veh" becomes
// "SafetyCar = other.veh".
TEST(OpenedSeasonFile, EachChangedValueRewritesItsOwnLineOnly) {
    struct Case {
        const char* What;
        // The lambdas below capture nothing, so they convert to a plain function pointer.
        void (*Change)(Season&);
        // The complete old line with its indentation and comment, but without its line end. It
        // must match the text exactly, because Replaced looks it up there.
        std::string Line;
        std::string NewLine;
    };
    const std::vector<Case> cases = {
        {"mod", [](Season& s) { s.Mod = "Closed Wheel"; }, "RFM = Open Wheel 2000",
         "RFM = Closed Wheel"},
        {"short name", [](Season& s) { s.ShortName = "Spring"; },
         "Season = WinterCup  // can't be more than 19 characters", "Season = Spring"},
        {"long name", [](Season& s) { s.LongName = "Spring Cup"; },
         "  FullSeasonName = Winter Cup of the Open Wheel League", "FullSeasonName = Spring Cup"},
        {"classes", [](Season& s) { s.VehicleFilter = "OW2000 F3"; }, "  Vehicle Filter = OW2000",
         "Vehicle Filter = OW2000 F3"},
        {"pace car", [](Season& s) { s.PaceCar = "other.veh"; }, "  safetycar=pace.veh",
         "SafetyCar = other.veh"},
    };
    for (const Case& c : cases) {
        // A fresh season for each case, so that an earlier change does not show up in a later
        // comparison.
        Season season = Opened(handWritten);
        c.Change(season);
        // The line end is added to both parts, so the match covers the line to its end and cannot
        // stop at the beginning of a longer one.
        EXPECT_EQ(SeasonFileText(season, catalogueScenes),
                  WithProgramLine(Replaced(handWritten, c.Line + "\r\n", c.NewLine + "\r\n")))
            << c.What;
    }
}

TEST(OpenedSeasonFile, OtherPointsRewriteThePlaceLinesAndKeepTheRestOfTheBlock) {
    Season season = Opened(handWritten);
    // Three rows in place of two place lines. The new lines stand together at the top of the block
    // with its indentation, PolePosition moves from between the old ones to below them, and the
    // comment keeps its place at the end.
    season.Points.Rows = {{"1", "25"}, {"2", "18"}, {"3", "15"}};
    const std::string expected = Replaced(handWritten,
                                          "    FirstPlace = 10\r\n"
                                          "    PolePosition = 1\r\n"
                                          "    SecondPlace = 8\r\n",
                                          "    FirstPlace = 25\r\n"
                                          "    SecondPlace = 18\r\n"
                                          "    ThirdPlace = 15\r\n"
                                          "    PolePosition = 1\r\n");
    EXPECT_EQ(SeasonFileText(season, catalogueScenes), WithProgramLine(expected));

    // No points at all: the block goes, as the writer writes none.
    season.Points.Rows.clear();
    // The pole position and the comment go with the block, since they have no place outside it.
    // The expected text is cut from the hand-written season, not from the first save: saving
    // leaves the opened lines in the season as they were.
    const std::string without = Replaced(handWritten, handScoring, "");
    EXPECT_EQ(SeasonFileText(season, catalogueScenes), WithProgramLine(without));
}

// A file with hardly any keys gets the others in the writer's order right after the opening brace,
// unindented and with the file's own LF line ends. Lines that were already there keep their
// indentation, and Max Opponents, a key the writer does not know, ends up below the new ones.
TEST(OpenedSeasonFile, KeysTheFileLacksGoWhereTheWriterPutsThem) {
    const std::string bare = "RFM = M\n"
                             "Season = S\n"
                             "{\n"
                             "  Max Opponents = 9\n"
                             "  SceneOrder\n"
                             "  {\n"
                             "    Kestrel\n"
                             "  }\n"
                             "}\n";
    Season season = Opened(bare);
    // Without a FullSeasonName the long name is taken from the Season line, and the save then
    // writes it out.
    EXPECT_EQ(season.LongName, "S");
    season.Points.Rows = {{"1", "3"}};
    EXPECT_EQ(SeasonFileText(season, catalogueScenes), ProgramFirstLine() + "\n"
                                                                            "RFM = M\n"
                                                                            "Season = S\n"
                                                                            "{\n"
                                                                            "FullSeasonName = S\n"
                                                                            "Vehicle Filter = \n"
                                                                            "SafetyCar = \n"
                                                                            "SeasonScoringInfo\n"
                                                                            "{\n"
                                                                            "FirstPlace = 3\n"
                                                                            "}\n"
                                                                            "  Max Opponents = 9\n"
                                                                            "  SceneOrder\n"
                                                                            "  {\n"
                                                                            "    Kestrel\n"
                                                                            "  }\n"
                                                                            "}\n");
}

// FullSeasonName comes before Vehicle Filter in the writer's order and SafetyCar after it, so the
// two new lines land on either side of the line that is there. With no points no scoring block is
// added, and the empty scene order stays empty.
TEST(OpenedSeasonFile, AMissingKeyFollowsTheKeysBeforeItInTheWritersOrder) {
    Season season = Opened("RFM = M\r\nSeason = S\r\n{\r\nVehicle Filter = F\r\nSceneOrder\r\n"
                           "{\r\n}\r\n}\r\n");
    EXPECT_EQ(
        SeasonFileText(season, catalogueScenes),
        WithProgramLine("RFM = M\r\nSeason = S\r\n{\r\nFullSeasonName = S\r\n"
                        "Vehicle Filter = F\r\nSafetyCar = \r\nSceneOrder\r\n{\r\n}\r\n}\r\n"));
}

TEST(OpenedSeasonFile, TracksThatAreNotInstalledStayWhileTheListIsUnchanged) {
    const std::string text = "RFM = M\r\nSeason = S\r\n{\r\nFullSeasonName = S\r\nVehicle Filter = "
                             "\r\nSafetyCar = \r\nSceneOrder\r\n{\r\nGone\r\nKestrel\r\n}\r\n}\r\n";
    Season season = Opened(text);
    // Gone is not in the catalogue and gets no track, so the list holds one entry for two scene
    // lines.
    EXPECT_EQ(season.Tracks, (std::vector<TrackIndex>{2}));
    // Tracks still equals the list as matched on opening, so the scene lines are taken from the
    // file and Gone survives. Writing from Tracks alone would lose it.
    EXPECT_EQ(SeasonFileText(season, catalogueScenes), WithProgramLine(text));
    // Once the user changes the list, it is written as the wizard shows it.
    season.Tracks = {2, 2};
    // The new list differs from the opened {2}, so the block is built from Tracks. Gone has no
    // index there and disappears, and Kestrel is written twice.
    EXPECT_EQ(SeasonFileText(season, catalogueScenes),
              WithProgramLine(Replaced(text, "Gone\r\nKestrel\r\n", "Kestrel\r\nKestrel\r\n")));
}

TEST(OpenedSeasonFile, ANewSeasonIsWrittenAsTheWriterLaysItOut) {
    // A season that was not opened from a file has no lines of its own to keep, so the text comes
    // wholly from the fields.
    Season season;
    season.Mod = "M";
    season.ShortName = "S";
    season.LongName = "S";
    // Vehicle filter and pace car are left empty: their keys are still written, with the blank
    // after the equals sign. The empty points table leaves out the scoring block.
    season.Tracks = {2};
    EXPECT_EQ(
        SeasonFileText(season, catalogueScenes),
        WithProgramLine("RFM = M\r\nSeason = S\r\n{\r\nFullSeasonName = S\r\nVehicle Filter = "
                        "\r\nSafetyCar = \r\nSceneOrder\r\n{\r\nKestrel\r\n}\r\n}\r\n"));
}

} // namespace

namespace {

// The whole season block of the mod file below in two parts: up to its long name, and the rest.
const std::string lienzHead =
    "Season = LienzFestival2006  // can't be more than 19 characters (put "
    "full name below)\r\n"
    "{\r\n"
    "  FullSeasonName = Lienz Festival 2006\r\n";
// The cut lies where the save below inserts the Vehicle Filter line, which this block does not
// have.
const std::string lienzTail = "  Min Championship Opponents = 5\r\n"
                              "  SafetyCar = pace.veh\r\n"
                              "  SceneOrder\r\n"
                              "  {\r\n"
                              "    Toban_Long // opener\r\n"
                              "    Mills_Long\r\n"
                              "  }\r\n"
                              "}\r\n";

// A mod file shaped as the stock ones: its own scene order, then its seasons, one cut short.
const std::string modFile = "Mod Name = Open Wheel 2000\r\n"
                            "Vehicle Filter = OW2000\r\n"
                            "SceneOrder\r\n"
                            "{\r\n"
                            "  Kestrel\r\n"
                            "}\r\n"
                            "Season = Trainer1\r\n"
                            "{\r\n"
                            "  SceneOrder\r\n"
                            "  {\r\n"
                            "    kestrel\r\n"
                            "  }\r\n"
                            "}\r\n"
                            "\r\n" +
                            lienzHead + lienzTail +
                            "Season = Cut\r\n"
                            "{\r\n"
                            "  FullSeasonName = Cut\r\n"
                            "}\r\n";

// Of the three Season entries two count. Cut has no SceneOrder and is left out, and the mod's own
// SceneOrder, which stands before the first Season line, does not become a season either.
TEST(ModSeasons, EachWholeSeasonBlockOfAModFileIsASeason) {
    const std::vector<Season> seasons = ParseModSeasons(modFile, "OW.rfm");
    // The checks below index into the list, so the test has to stop here if the count is wrong.
    ASSERT_EQ(seasons.size(), 2u);
    EXPECT_EQ(seasons[0].ShortName, "Trainer1");
    EXPECT_EQ(seasons[0].LongName, "Trainer1");
    // From the Season line to the closing brace: Season, brace, SceneOrder, brace, kestrel and two
    // closing braces. The blank line after the block does not belong to it.
    EXPECT_EQ(seasons[0].Source.Lines.size(), 7u);
    EXPECT_EQ(seasons[1].ShortName, "LienzFestival2006");
    EXPECT_EQ(seasons[1].LongName, "Lienz Festival 2006");
    EXPECT_EQ(seasons[1].PaceCar, "pace.veh");
    // A season block inside a mod file has no RFM line, so the mod stays empty until the caller
    // sets it.
    EXPECT_EQ(seasons[1].Mod, "");
    // Scene lines are kept raw, with indentation and comment, so that they can be written back
    // unchanged. Matching does the trimming.
    EXPECT_EQ(seasons[1].Source.Scenes, (Lines{"    Toban_Long // opener", "    Mills_Long"}));
}

TEST(ModSeasons, AModSeasonSavesAsANewSeasonFileWithEveryLineOfItsBlock) {
    Season season = ParseModSeasons(modFile, "OW.rfm")[1];
    MatchSeasonScenes(season, catalogueScenes);
    EXPECT_EQ(season.Tracks, (std::vector<TrackIndex>{0, 1}));
    // Both values have to come from the caller, as the block names neither.
    season.Mod = "Open Wheel 2000";
    season.VehicleFilter = "OW2000";
    // The RFM line goes above the Season line and the filter after the long name. SafetyCar stays
    // where the block had it, below the opponents line, and the scene lines keep their comment
    // because the tracks are unchanged.
    EXPECT_EQ(SeasonFileText(season, catalogueScenes),
              WithProgramLine("RFM = Open Wheel 2000\r\n" + lienzHead +
                              "Vehicle Filter = OW2000\r\n" + lienzTail));
}

TEST(ModSeasons, AModFileWithoutSeasonsHasNone) {
    // The key Seasons only begins like Season and must not open a block.
    EXPECT_TRUE(ParseModSeasons("Mod Name = X\r\nSeasons = 3\r\n", "X.rfm").empty());
    EXPECT_TRUE(ParseModSeasons("", "X.rfm").empty());
}

} // namespace
