/*
 * Checks the scan of an installation's tracks from choosing the folder to the finished lists.
 * LocationsFolder picks the folder from Config.ini or falls back to the default, the walk takes
 * one track file per folder, and each file gives a name, a scene and a record. The tests build a
 * folder tree on disk first and then run the whole scan through LoadTracksOf, or call
 * LocationsFolder, FindFirstGdb and ReadFirstLine directly. Problems with the folder are counted
 * apart from track files that cannot be read.
 */
#include "rfactor/tracks.h"

#include "platform/errors.h"
#include "rfactor/column.h"
#include "support/catalogscans.h"
#include "support/installation.h"
#include "support/systemfixtures.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// Runs the test body in another working folder and goes back afterwards.
class WorkingFolder {
  public:
    // The working folder belongs to the whole process, so objects of this class must end in the
    // reverse order of their making, as nested scopes see to. A failed change of folder marks the
    // test as failed but lets it run on.
    explicit WorkingFolder(const std::string& folder) {
        char buffer[PATH_MAX];
        if (getcwd(buffer, sizeof buffer)) {
            previous_ = buffer;
        }
        EXPECT_EQ(chdir(folder.c_str()), 0);
    }
    ~WorkingFolder() {
        // Empty when the former folder could not be found out, and then there is nowhere to go
        // back to.
        if (!previous_.empty()) {
            EXPECT_EQ(chdir(previous_.c_str()), 0);
        }
    }

  private:
    std::string previous_;
};

TEST(LoadTracks, StockInstallationInFolderOrder) {
    Installation inst;
    inst.WriteConfigIni();
    inst.AddTrack("Mills/Mills_Long/MILLS_LONG.gdb", "Mills_Long", "Mills Long Course",
                  "Mills Raceway");
    inst.AddTrack("Mills/Mills_Short/Mills_Short.gdb", "Mills_Short", "Mills Short Course",
                  "Mills Raceway", "\n");
    inst.AddTrack("Essington/ESSINGTON.gdb", "Essington", "Essington Park", "Essington", "\n");
    // A file of another kind beside the track file must not add an entry or a problem.
    inst.Dir().WriteFile("GameData/Locations/Mills/Mills_Long/MILLS_LONG.mas", "binary");
    const TrackScan c = LoadTracksOf(inst);
    // Essington comes first although it was added last: the order is that of the folders' names,
    // not of their making.
    EXPECT_EQ(c.Tracks, (Strings{"Essington Park, Essington", "Mills Long Course, Mills Raceway",
                                 "Mills Short Course, Mills Raceway"}));
    EXPECT_EQ(c.Scenes, (Strings{"Essington", "Mills_Long", "Mills_Short"}));
    EXPECT_EQ(c.LocationsProblems, 0);
    EXPECT_TRUE(c.Problems.empty());
}

TEST(LoadTracks, NamesAndScenesAsTheFilesGiveThem) {
    struct Case {
        std::string Text;
        std::string Name;
        std::string Scene;
    };
    // The name joins event and venue with ", ", which stays even when both are missing. Quotes
    // stay in the name while a comment after the value is cut. The scene is the first line with
    // its blanks kept, and a lone carriage return ends a line too.
    const Case cases[] = {
        {Installation::TrackText("Monza   ", "Grand Prix", "Main Circuit"),
         "Grand Prix, Main Circuit", "Monza   "},
        {"  Spaced\r\n{\r\n}\r\n", ", ", "  Spaced"},
        {"", ", ", ""},
        {"Scene\r\n  EventName = \"Quoted\" // c\r\n", "\"Quoted\", ", "Scene"},
        {"Scene\r  VenueName = Venue\r", ", Venue", "Scene"},
        {"OnlyLine", ", ", "OnlyLine"},
    };
    for (const Case& c : cases) {
        // A new installation for each text, so that each scan finds one track and nothing left
        // from the case before.
        Installation inst;
        inst.Dir().WriteFile("GameData/Locations/T/T.gdb", c.Text);
        const TrackScan cat = LoadTracksOf(inst);
        EXPECT_EQ(cat.Tracks, Strings{c.Name}) << c.Text;
        EXPECT_EQ(cat.Scenes, Strings{c.Scene}) << c.Text;
    }
}

// The tracks of a folder tree: each track file written (path below GameData/Locations, scene,
// event and venue) and the empty folders made beside them.
struct TrackFile {
    std::string Relative;
    std::string Scene;
    std::string Event;
    std::string Venue;
};

struct TrackListingCase {
    const char* Name;
    std::vector<TrackFile> Files;
    Strings EmptyFolders;
    Strings Tracks;
    Strings Scenes;
};

void PrintTo(const TrackListingCase& c, std::ostream* os) {
    *os << c.Name;
}

class TrackListing : public ::testing::TestWithParam<TrackListingCase> {};

TEST_P(TrackListing, TracksAndScenesInWalkingOrder) {
    Installation inst;
    for (const TrackFile& file : GetParam().Files) {
        inst.AddTrack(file.Relative, file.Scene, file.Event, file.Venue);
    }
    // Folders without a track file must leave no trace in either list.
    for (const std::string& folder : GetParam().EmptyFolders) {
        inst.Dir().MakeFolder("GameData/Locations/" + folder);
    }
    const TrackScan c = LoadTracksOf(inst);
    EXPECT_EQ(c.Tracks, GetParam().Tracks);
    EXPECT_EQ(c.Scenes, GetParam().Scenes);
}

// Outer holds two track files and gives one track, from a.gdb, though b.gdb is written first.
// Finding it does not end the walk there: Outer/Inner/Deep is still reached, through a folder that
// has no track file itself.
INSTANTIATE_TEST_SUITE_P(
    LoadTracks, TrackListing,
    ::testing::Values(TrackListingCase{"OneTrackPerFolderAtAnyDepthOuterFirst",
                                       {{"Outer/b.gdb", "B", "Second", "Outer"},
                                        {"Outer/a.gdb", "A", "First", "Outer"},
                                        {"Outer/Inner/Deep/inner.gdb", "I", "Inner", "Deep"},
                                        // not a track: no folder of its own
                                        {"Loose.gdb", "L", "Loose", "Locations"}},
                                       {"Empty/Sub"},
                                       {"First, Outer", "Inner, Deep"},
                                       {"A", "I"}},
                      TrackListingCase{"EqualNamesGiveEqualEntries",
                                       {{"One/one.gdb", "One", "Same", "Venue"},
                                        {"Two/two.gdb", "Two", "Same", "Venue"}},
                                       {},
                                       {"Same, Venue", "Same, Venue"},
                                       {"One", "Two"}}),
    [](const ::testing::TestParamInfo<TrackListingCase>& info) { return info.param.Name; });

TEST(LoadTracks, HiddenFoldersAndLinkCyclesAreNotWalkedAgain) {
    Installation inst;
    inst.AddTrack("Mills/Mills_Long/MILLS_LONG.gdb", "Mills_Long", "Long", "Mills");
    inst.AddTrack(".svn/Copy/copy.gdb", "Copy", "Copy", "Hidden");
    MarkHidden(inst.Dir() / "GameData/Locations/.svn");
    // The link lies in Mills_Long and points to its parent, Mills, so a walk that followed it
    // would come to Mills_Long again and again. Where links cannot be made the test is skipped.
    if (!MakeFolderLink("..", inst.Dir() / "GameData/Locations/Mills/Mills_Long/up")) {
        GTEST_SKIP() << kNoLinks;
    }
    const TrackScan c = LoadTracksOf(inst);
    EXPECT_EQ(c.Tracks, Strings{"Long, Mills"});
}

TEST(LoadTracks, EachTrackKeepsItsFileFolderAndFacts) {
    Installation inst;
    inst.AddTrack("Mills/Mills_2007/Long/MILLS_LONG.gdb", "Mills_Long", "Long", "Mills");
    inst.AddTrack("Essington/ESSINGTON.gdb", "Essington", "Park", "Essington");
    const TrackScan c = LoadTracksOf(inst);
    // The records are indexed below, so the test has to stop here if there are fewer.
    ASSERT_EQ(c.Records.size(), 2u);
    // The expected paths use backslashes although the tree was written with forward slashes.
    // Folder is the part below the locations folder, with its final backslash: "Essington\" for
    // the first record.
    const std::string locations = inst.RFactorPath() + "GameData\\Locations\\";
    EXPECT_EQ(c.Records[0].TrackFile(), locations + "Essington\\ESSINGTON.gdb");
    EXPECT_EQ(c.Records[0].Folder(), "Essington\\");
    EXPECT_EQ(c.Records[1].TrackFile(), locations + "Mills\\Mills_2007\\Long\\MILLS_LONG.gdb");
    EXPECT_EQ(c.Records[1].Folder(), "Mills\\Mills_2007\\Long\\");
    // The test passes no location or length to AddTrack: these two are what the helper writes into
    // each track file itself.
    EXPECT_EQ(c.Records[1].Facts().Location, "Mills, USA");
    EXPECT_EQ(c.Records[1].Facts().Length, "5.1 km / 3.17 miles");
    EXPECT_EQ(Column(c.Records, &Track::Scene), (Strings{"Essington", "Mills_Long"}));
}

TEST(LoadTracks, UnreadableTrackFileEndsTheSecondPhase) {
    Installation inst;
    inst.AddTrack("A/a.gdb", "A", "Alpha", "V");
    inst.AddTrack("B/b.gdb", "B", "Beta", "V");
    inst.AddTrack("C/c.gdb", "C", "Gamma", "V");
    const std::string locked = inst.Dir() / "GameData/Locations/B/b.gdb";
    // Held in a named variable so that it lasts until the test ends, past the scan.
    const UnreadableFile unreadable(locked);
    // An account with full rights can read the file regardless, and then there is no failure to
    // test.
    if (ReadableAnyway(locked)) {
        GTEST_SKIP() << kReadableAnyway;
    }
    const TrackScan c = LoadTracksOf(inst);
    // A is read before the failure and keeps its place, B is named as the problem, and C is
    // missing although its file can be read.
    EXPECT_EQ(c.Tracks, Strings{"Alpha, V"});
    EXPECT_EQ(c.Scenes, Strings{"A"});
    EXPECT_EQ(c.Problems, Strings{inst.RFactorPath() + "GameData\\Locations\\B\\b.gdb"});
}

TEST(LoadTracks, NoLocationsGiveAnEmptyCatalogue) {
    Installation inst;
    inst.WriteConfigIni();
    inst.Dir().MakeFolder("GameData/Locations");
    const TrackScan c = LoadTracksOf(inst);
    EXPECT_TRUE(c.Tracks.empty());
    EXPECT_TRUE(c.Scenes.empty());
    // An empty locations folder is no problem, as it does exist.
    EXPECT_EQ(c.LocationsProblems, 0);
    EXPECT_TRUE(c.Problems.empty());
}

TEST(LoadTracks, ConfiguredFolderIsScanned) {
    Installation inst;
    inst.WriteConfigIni("TracksDir=" + inst.ProgramPath("Tracks"));
    inst.Dir().WriteFile("Tracks/Own/own.gdb", "Own\r\nEventName = Own\r\nVenueName = Place\r\n");
    inst.AddTrack("Default/default.gdb", "Default", "Default", "Place");
    const TrackScan c = LoadTracksOf(inst);
    // The configured folder replaces the default one and is not added to it, so the track under
    // GameData/Locations must not appear.
    EXPECT_EQ(c.Tracks, Strings{"Own, Place"});
    EXPECT_EQ(c.LocationsProblems, 0);
}

TEST(LoadTracks, MissingConfiguredFolderFallsBackToTheDefault) {
    Installation inst;
    inst.WriteConfigIni("TracksDir=Tracks\\");
    inst.AddTrack("Default/default.gdb", "Default", "Default", "Place");
    const TrackScan c = LoadTracksOf(inst);
    EXPECT_EQ(c.Tracks, Strings{"Default, Place"});
    // One report for the folder that was not found, while the scan goes on with the default folder
    // and still gives its track.
    EXPECT_EQ(c.LocationsProblems, 1);
}

struct LocationsCase {
    std::string Name;
    bool WriteConfig;
    std::string Line;     // the TracksDir line; "<abs>" stands for the installation's Tracks
    bool MakeDefault;     // create GameData/Locations
    std::string Expected; // "<default>", "<abs>\" or a literal result
    // True for exactly one report, false for none.
    bool Problem;
};

void PrintTo(const LocationsCase& c, std::ostream* os) {
    *os << c.Name;
}

class LocationsFolderTest : public ::testing::TestWithParam<LocationsCase> {};

std::string Expand(const std::string& text, const Installation& inst) {
    std::string out = text;
    const std::string abs = inst.ProgramPath("Tracks");
    for (const auto& [token, value] :
         {std::pair<std::string, std::string>{"<abs>", abs},
          {"<default>", inst.RFactorPath() + "GameData\\Locations\\"}}) {
        // The search starts from the front after each replacement, so the loop ends only if the
        // value put in does not contain its own token. "TracksDir=<abs>\" becomes the full path of
        // Tracks followed by one backslash.
        for (auto pos = out.find(token); pos != std::string::npos; pos = out.find(token)) {
            out.replace(pos, token.size(), value);
        }
    }
    return out;
}

TEST_P(LocationsFolderTest, ChoosesTheFolderAndReportsWhereTheRulesSaySo) {
    const LocationsCase& c = GetParam();
    Installation inst;
    // Made in all cases, so MissingRelativeFolder does not fail for want of this folder: a
    // relative value is looked up from the working folder, not from the installation.
    inst.Dir().MakeFolder("Tracks");
    if (c.MakeDefault) {
        inst.Dir().MakeFolder("GameData/Locations");
    }
    if (c.WriteConfig) {
        inst.WriteConfigIni(Expand(c.Line, inst));
    }
    int problems = 0;
    EXPECT_EQ(LocationsFolder(inst.RFactorPath(), [&] { ++problems; }), Expand(c.Expected, inst));
    EXPECT_EQ(problems, c.Problem ? 1 : 0);
}

// The stock value is recognised in any letter case but needs its final backslash: without it, it
// is a relative path like any other, and is reported when it names nothing. The stock value stays
// silent even with no default folder, while a missing Config.ini in the same state is reported. A
// missing key is silent and an empty value is not. An absolute path gets a final backslash if it
// lacks one and loses its quotes.
INSTANTIATE_TEST_SUITE_P(
    Config, LocationsFolderTest,
    ::testing::Values(
        LocationsCase{"StockValue", true, "TracksDir=GAMEDATA\\LOCATIONS\\", true, "<default>",
                      false},
        LocationsCase{"StockValueOtherCase", true, "TracksDir=GameData\\Locations\\", true,
                      "<default>", false},
        LocationsCase{"StockValueWithoutDefaultFolder", true, "TracksDir=gamedata\\locations\\",
                      false, "<default>", false},
        LocationsCase{"StockValueWithoutBackslashIsNotStock", true, "TracksDir=GAMEDATA\\LOCATIONS",
                      true, "<default>", true},
        LocationsCase{"MissingRelativeFolder", true, "TracksDir=Tracks\\", true, "<default>", true},
        LocationsCase{"EmptyValue", true, "TracksDir=", true, "<default>", true},
        LocationsCase{"AbsoluteWithoutBackslash", true, "TracksDir=<abs>", true, "<abs>\\", false},
        LocationsCase{"AbsoluteWithBackslash", true, "TracksDir=<abs>\\", true, "<abs>\\", false},
        LocationsCase{"QuotedAbsolute", true, "TracksDir = \"<abs>\"", true, "<abs>\\", false},
        LocationsCase{"NoConfigIni", false, "", true, "<default>", false},
        LocationsCase{"NoConfigIniNoDefaultFolder", false, "", false, "<default>", true},
        LocationsCase{"KeyMissing", true, "OtherDir=<abs>", true, "<default>", false},
        LocationsCase{"KeyNameIgnoresCase", true, "tracksdir=<abs>", true, "<abs>\\", false}),
    [](const ::testing::TestParamInfo<LocationsCase>& info) { return info.param.Name; });

TEST(LocationsFolder, SectionOtherThanComponentsIsNotRead) {
    Installation inst;
    inst.Dir().MakeFolder("Tracks");
    // The folder named here exists, so if this section were read, its path would be the result and
    // not the default.
    inst.Dir().WriteFile(
        "Config.ini", "// comment\r\n[OTHER]\r\nTracksDir=" + inst.ProgramPath("Tracks") + "\r\n");
    int problems = 0;
    EXPECT_EQ(LocationsFolder(inst.RFactorPath(), [&] { ++problems; }),
              inst.RFactorPath() + "GameData\\Locations\\");
    EXPECT_EQ(problems, 1); // the default folder is not there either
}

TEST(LocationsFolder, RelativeValuesResolveAgainstTheWorkingFolder) {
    Installation inst;
    inst.WriteConfigIni("TracksDir=Tracks");
    inst.Dir().MakeFolder("Tracks");
    // Adding a track also makes GameData/Locations, which the stock value below needs in order to
    // name a real folder.
    inst.AddTrack("T/t.gdb", "T", "E", "V");
    int problems = 0;
    {
        // Lasts to the end of the block, so both lookups inside start from the installation's
        // folder and the later one does not.
        WorkingFolder here(inst.Dir().Path());
        EXPECT_EQ(LocationsFolder(inst.RFactorPath(), [&] { ++problems; }), "Tracks\\");
        inst.WriteConfigIni();
        // From this working folder the stock value names an existing folder, so it comes back as
        // written in Config.ini, not as the full default path.
        EXPECT_EQ(LocationsFolder(inst.RFactorPath(), [&] { ++problems; }),
                  "GAMEDATA\\LOCATIONS\\");
    }
    EXPECT_EQ(problems, 0);
    // Elsewhere the same relative value names nothing.
    TempDir elsewhere;
    // Declared after the temporary folder and so destroyed before it: the process has left the
    // folder by the time it is removed.
    WorkingFolder there(elsewhere.Path());
    inst.WriteConfigIni("TracksDir=Tracks");
    EXPECT_EQ(LocationsFolder(inst.RFactorPath(), [&] { ++problems; }),
              inst.RFactorPath() + "GameData\\Locations\\");
    EXPECT_EQ(problems, 1);
}

TEST(FindFirstGdb, FirstTrackFileOfTheFolderOnly) {
    Installation inst;
    inst.Dir().WriteFile("L/T/B.gdb", "b");
    // Ignoring case, "a.GDB" comes before "B.gdb", while by byte values the capital B would be
    // first. The extension is matched without regard to case as well.
    inst.Dir().WriteFile("L/T/a.GDB", "a");
    // This name would sort before both others, so it shows that subfolders are not searched.
    inst.Dir().WriteFile("L/T/Sub/0.gdb", "0");
    const std::string t = inst.ProgramPath("L/T/");
    EXPECT_EQ(FindFirstGdb(t), t + "a.GDB");
    // A missing folder gives the same empty result as one without a track file, tested last.
    EXPECT_EQ(FindFirstGdb(t + "Missing\\"), "");
    inst.Dir().MakeFolder("L/None");
    EXPECT_EQ(FindFirstGdb(inst.ProgramPath("L/None/")), "");
}

TEST(ReadFirstLine, FirstLineOrEmpty) {
    TempDir dir;
    dir.WriteFile("crlf.gdb", "  Scene  \r\n{\r\n");
    dir.WriteFile("lf.gdb", "Scene\n{\n");
    dir.WriteFile("empty.gdb", "");
    dir.WriteFile("blank.gdb", "\r\nsecond\r\n");
    // Just the line end is taken off, and the blanks on both sides stay part of the scene.
    EXPECT_EQ(ReadFirstLine(dir / "crlf.gdb"), "  Scene  ");
    EXPECT_EQ(ReadFirstLine(dir / "lf.gdb"), "Scene");
    EXPECT_EQ(ReadFirstLine(dir / "empty.gdb"), "");
    // An empty first line is the answer, and the search does not move on to "second". Empty text
    // therefore stands alike for an empty file, an empty first line and a missing file.
    EXPECT_EQ(ReadFirstLine(dir / "blank.gdb"), "");
    EXPECT_EQ(ReadFirstLine(dir / "missing.gdb"), "");
}

} // namespace
