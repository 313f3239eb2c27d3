/*
 * Checks how a season becomes the lines of a new season file and how that file is put on disk. A
 * shared fixture holds an example season with its scene list; tests change a field and read the
 * lines again, mostly by position. The writing tests build on that fixture with a temporary folder
 * and a counted answer to the overwrite question. Together they fix an order of steps: a bad name
 * is refused first, then a folder that does not exist, and the question comes only when a file
 * would be replaced.
 */
#include "platform/textfile.h"
#include "season/seasonfile.h"

#include "platform/errors.h"
#include "platform/filesystem.h"
#include "support/tempdir.h"
#include "support/thrown.h"
#include "version.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Labels the rows "1", "2" and so on, as a filled table would have them. The points stay text, so
// a test can pass odd entries such as " 0 // none".
PointsTable TableOf(const std::vector<std::string>& points) {
    PointsTable table;
    int n = 1;
    for (const std::string& p : points) {
        table.Rows.push_back({std::to_string(n++), p});
    }
    return table;
}

// The key includes the equals sign and its blanks, so a caller only appends the points. Words end
// at nine: place 9 gives "NinthPlace = " and place 10 gives "Place10 = ", with no padding.
TEST(PlaceKey, NamesTheFirstNinePlacesThenNumbersThem) {
    const std::vector<std::pair<int, std::string>> cases = {
        {1, "FirstPlace = "}, {2, "SecondPlace = "}, {3, "ThirdPlace = "},   {4, "FourthPlace = "},
        {5, "FifthPlace = "}, {6, "SixthPlace = "},  {7, "SeventhPlace = "}, {8, "EighthPlace = "},
        {9, "NinthPlace = "}, {10, "Place10 = "},    {12, "Place12 = "},     {105, "Place105 = "}};
    for (const auto& [n, key] : cases) {
        EXPECT_EQ(PlaceKey(n), key) << n;
    }
}

// The season of the example: Summer Cup for Open Wheel 2000.
class SeasonFile : public ::testing::Test {
  protected:
    // These values have to agree with exampleBytes below, which the writing tests compare byte for
    // byte.
    void SetUp() override {
        season.Mod = "Open Wheel 2000";
        season.ShortName = "Summer Cup";
        season.LongName = "Summer Cup";
        season.VehicleFilter = "OW2000";
        season.PaceCar = "pace.veh";
        season.Tracks = {0, 1};
        season.Points = TableOf({"10", "8", "6"});
    }
    // Builds the lines anew on each call, so a test can change the season or the scenes first and
    // then look.
    std::vector<std::string> Lines() const { return SeasonFileLines(season, scenes); }

    // Track_C is in the catalogue but not in the season, so it must not turn up in the output.
    std::vector<std::string> scenes = {"Track_A", "Track_B", "Track_C"};
    Season season;
};

const char* const exampleBytes = "// File created by Vexo's Calendora " CALENDORA_VERSION "\r\n"
                                 "RFM = Open Wheel 2000\r\n"
                                 "Season = Summer Cup\r\n"
                                 "{\r\n"
                                 "FullSeasonName = Summer Cup\r\n"
                                 "Vehicle Filter = OW2000\r\n"
                                 "SafetyCar = pace.veh\r\n"
                                 "SeasonScoringInfo\r\n"
                                 "{\r\n"
                                 "FirstPlace = 10\r\n"
                                 "SecondPlace = 8\r\n"
                                 "ThirdPlace = 6\r\n"
                                 "}\r\n"
                                 "SceneOrder\r\n"
                                 "{\r\n"
                                 "Track_A\r\n"
                                 "Track_B\r\n"
                                 "}\r\n"
                                 "}\r\n";

TEST_F(SeasonFile, EmptyPointsTableWritesNoScoringBlock) {
    season.Points.Rows.clear();
    // Extra points alone must not bring the block back: the rows decide.
    season.Points.SetPolePositionPoints(5);
    const std::vector<std::string> lines = Lines();
    // Seven lines up to SafetyCar, then SceneOrder, its brace, two tracks and two closing braces
    // make 13.
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[6], "SafetyCar = pace.veh");
    EXPECT_EQ(lines[7], "SceneOrder");
}

TEST_F(SeasonFile, TwelveRowsUseNumberedPlacesFromTheTenth) {
    // The last entry begins with a blank and carries a comment. It is written as it stands, which
    // gives two blanks after the equals sign of Place12.
    season.Points =
        TableOf({"25", "18", "15", "12", "10", "8", "6", "4", "2", "1", "0", " 0 // none"});
    const std::vector<std::string> lines = Lines();
    const std::vector<std::string> expected = {"SeasonScoringInfo",
                                               "{",
                                               "FirstPlace = 25",
                                               "SecondPlace = 18",
                                               "ThirdPlace = 15",
                                               "FourthPlace = 12",
                                               "FifthPlace = 10",
                                               "SixthPlace = 8",
                                               "SeventhPlace = 6",
                                               "EighthPlace = 4",
                                               "NinthPlace = 2",
                                               "Place10 = 1",
                                               "Place11 = 0",
                                               "Place12 =  0 // none",
                                               "}"};
    // Guards the iterator arithmetic below, which would run past the end if the block came out too
    // short.
    ASSERT_GE(lines.size(), 7 + expected.size());
    EXPECT_EQ(
        std::vector<std::string>(lines.begin() + 7, lines.begin() + 7 + long(expected.size())),
        expected);
}

TEST_F(SeasonFile, PlacesUseRowOrderNotLabelsAndLeaveOutTheExtraPoints) {
    // The label 7 has no effect: the first row is written as FirstPlace and the second as
    // SecondPlace. An empty row still takes its line, so the places after it would not move up.
    season.Points.Rows = {{"7", "3 // three"}, {"", ""}};
    season.Points.SetPolePositionPoints(17);
    season.Points.SetFastestLapPoints(19);
    const std::string text = JoinLines(Lines());
    EXPECT_NE(text.find("\r\nFirstPlace = 3 // three\r\nSecondPlace = \r\n}\r\n"),
              std::string::npos)
        << text;
    // The search covers the whole text, the program's line included, so 17 and 19 must not occur
    // in it for any other reason.
    EXPECT_EQ(text.find("17"), std::string::npos);
    EXPECT_EQ(text.find("19"), std::string::npos);
}

TEST_F(SeasonFile, EachTrackIsWrittenAsItsOwnSceneInOrder) {
    // Two tracks that show the same text are two catalogue entries with their own scenes.
    scenes = {"Scene_Alpha_1", "Scene_Alpha_2", "Scene_Beta"};
    // Out of order, with scene 2 twice, and with 7, which is beyond the three scenes.
    season.Tracks = {2, 1, 0, 2, 7};
    const std::vector<std::string> lines = Lines();
    // SceneOrder, its brace, four scenes and two closing braces are the last eight lines.
    const std::vector<std::string> tail(lines.end() - 8, lines.end());
    // The track outside the catalogue writes no line.
    EXPECT_EQ(tail, (std::vector<std::string>{"SceneOrder", "{", "Scene_Beta", "Scene_Alpha_2",
                                              "Scene_Alpha_1", "Scene_Beta", "}", "}"}));
}

TEST_F(SeasonFile, NoTracksGiveAnEmptySceneOrder) {
    season.Tracks.clear();
    const std::vector<std::string> lines = Lines();
    EXPECT_EQ(std::vector<std::string>(lines.end() - 4, lines.end()),
              (std::vector<std::string>{"SceneOrder", "{", "}", "}"}));
}

TEST_F(SeasonFile, EmptyFieldsLeaveTheKeysWithTheirBlank) {
    season.Mod.clear();
    season.ShortName.clear();
    season.LongName.clear();
    season.VehicleFilter.clear();
    season.PaceCar.clear();
    const std::vector<std::string> lines = Lines();
    // Skips the program's line and takes the six after it. Each key keeps the blank behind its
    // equals sign even when the value is empty.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.begin() + 7),
              (std::vector<std::string>{"RFM = ", "Season = ", "{",
                                        "FullSeasonName = ", "Vehicle Filter = ", "SafetyCar = "}));
}

TEST_F(SeasonFile, TheLongNameIsTheFullSeasonName) {
    season.LongName = "Summer Cup of the Open Wheel League";
    const std::vector<std::string> lines = Lines();
    EXPECT_EQ(lines[2], "Season = Summer Cup");
    EXPECT_EQ(lines[4], "FullSeasonName = Summer Cup of the Open Wheel League");
}

// The pace car's vehicle file path as the pace car list holds it, named by its file-name part.
TEST_F(SeasonFile, SafetyCarIsTheFileNamePart) {
    // A colon ends the folder part just as a backslash does, and a path that ends in a separator
    // has an empty file name.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"pace.veh", "SafetyCar = pace.veh"},
        {"D:pace.veh", "SafetyCar = pace.veh"},
        {"C:\\PaceCar\\Hammer_PC\\Hammer_PC.veh", "SafetyCar = Hammer_PC.veh"},
        {"C:\\PaceCar\\", "SafetyCar = "}};
    for (const auto& [path, line] : cases) {
        // The path is cut before it goes into the season; the writer gets the bare name.
        season.PaceCar = FileNamePart(path);
        EXPECT_EQ(Lines()[6], line) << path;
    }
}

TEST_F(SeasonFile, VehicleFilterIsWrittenUnchanged) {
    // The blank at the end belongs to the value and must not be trimmed.
    season.VehicleFilter = "OR: Rhez ZR Howston Hammer ";
    EXPECT_EQ(Lines()[5], "Vehicle Filter = OR: Rhez ZR Howston Hammer ");
}

// --- WriteSeasonFile -------------------------------------------------------------------------

class WriteSeason : public SeasonFile {
  protected:
    // Hides the base version, so it has to call it, or the season would be empty. The folder must
    // exist before a write, because the writer does not create it.
    void SetUp() override {
        SeasonFile::SetUp();
        dir.MakeFolder("rFm");
    }
    // The returned function counts its calls in the fixture, so a test can check whether the
    // question was asked at all. It holds a pointer to the fixture and must not outlive it.
    ConfirmOverwriteFn Answer(bool yes) {
        return [this, yes] {
            ++questions;
            return yes;
        };
    }
    void Write(const std::string& fileName, bool answer) {
        WriteSeasonFile(dir.Path(), fileName, season, scenes, Answer(answer));
    }
    TempDir dir;
    int questions = 0;
};

TEST_F(WriteSeason, WritesTheExampleByteForByte) {
    Write("Summer Cup.aos", true);
    EXPECT_EQ(dir.ReadFile("rFm/Summer Cup.aos"), exampleBytes);
    // There was no file to replace, so even a ready yes is not asked for.
    EXPECT_EQ(questions, 0);
}

TEST_F(WriteSeason, FolderWithoutClosingSeparatorLeadsIntoItsRfmFolder) {
    std::string folder = dir.Path();
    // Takes off the separator at the end of the path. Simply appending the folder name would then
    // run the two names together.
    folder.pop_back();
    WriteSeasonFile(folder, "Summer Cup.aos", season, scenes, Answer(true));
    EXPECT_EQ(dir.ReadFile("rFm/Summer Cup.aos"), exampleBytes);
}

TEST_F(WriteSeason, EmptyNameWritesTheFileDotAos) {
    season.ShortName.clear();
    season.LongName.clear();
    Write(".aos", true);
    const std::string text = dir.ReadFile("rFm/.aos");
    EXPECT_NE(text.find("\r\nSeason = \r\n{\r\nFullSeasonName = \r\n"), std::string::npos) << text;
}

TEST_F(WriteSeason, ANameAsLongAsTheFolderTakesIsWritten) {
    // 251 characters and ".aos": the longest file name a Linux file system takes.
    season.ShortName = std::string(251, 'L');
    // 251 characters and the four of ".aos" make 255.
    Write(season.ShortName + ".aos", true);
    const std::string text = dir.ReadFile("rFm/" + season.ShortName + ".aos");
    EXPECT_NE(text.find("\r\nSeason = " + season.ShortName + "\r\n"), std::string::npos);
}

TEST_F(WriteSeason, AnsweringNoLeavesTheFileUntouched) {
    dir.WriteFile("rFm/Summer Cup.aos", "old season\r\n");
    Write("Summer Cup.aos", false);
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(dir.ReadFile("rFm/Summer Cup.aos"), "old season\r\n");
}

TEST_F(WriteSeason, AnsweringYesReplacesTheWholeFile) {
    // The first write finds no file and asks nothing, so the single question counted below belongs
    // to the second one.
    Write("Summer Cup.aos", true);
    // Longer than the example, so any part of the old content left behind the new would show in
    // the comparison.
    dir.WriteFile("rFm/Summer Cup.aos", std::string(4000, 'x'));
    Write("Summer Cup.aos", true);
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(dir.ReadFile("rFm/Summer Cup.aos"), exampleBytes);
}

TEST(WriteSeasonWithoutRfm, ThrowsFileCreateErrorNamingTheFileBeforeWriting) {
    TempDir dir;
    const Season season;
    int questions = 0;
    const auto yes = [&] {
        ++questions;
        return true;
    };
    // The error comes before the question, and the two checks below make sure that no folder was
    // created on the way, in either spelling.
    EXPECT_THROW_MSG(WriteSeasonFile(dir.Path(), "S.aos", season, {}, yes), FileCreateError,
                     "S.aos");
    EXPECT_EQ(questions, 0);
    EXPECT_FALSE(dir.Exists("rfm"));
    EXPECT_FALSE(dir.Exists("rFm"));
}

class WriteSeasonBadName : public WriteSeason, public ::testing::WithParamInterface<const char*> {};

TEST_P(WriteSeasonBadName, IsRejectedBeforeAnythingHappens) {
    // One of the names below is exactly this one. With the answer yes, a name check that came too
    // late would let this file be overwritten.
    dir.WriteFile("rFm/..aos", "keep");
    EXPECT_THROW_MSG(Write(GetParam(), true), InvalidNameError, "cannot be used as a file name");
    EXPECT_EQ(questions, 0);
    EXPECT_EQ(dir.ReadFile("rFm/..aos"), "keep");
    // This is where a name that climbs out of the season folder would have put its file.
    EXPECT_FALSE(dir.Exists("S.aos"));
}

// Names with a folder in them, names of dots alone before the extension, device names that Windows
// reserves in any case and with any extension, characters Windows forbids, a line break, and names
// with a blank or a dot right before the extension.
INSTANTIATE_TEST_SUITE_P(Cases, WriteSeasonBadName,
                         ::testing::Values("..\\S.aos", "../S.aos", "sub\\S.aos", "..aos", "...aos",
                                           "CON.aos", "lpt3.aos", "Cup<1>.aos", "A|B.aos",
                                           "Two\r\nLines.aos", "Cup .aos", "Cup..aos"));

} // namespace
