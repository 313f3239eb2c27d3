/*
 * Reads season files back into their values, from strings and from files in a temporary folder.
 * One group of tests feeds text to the parser and compares the values field by field, covering
 * both the writer's exact layout and loosely typed files. Another expects a SeasonFileError and
 * checks its reason, file name or block. The last ones go through the disk: a season is written
 * and read again, an oversized file is refused, and a missing one gives a different error type.
 */
#include "season/seasonreader.h"

#include "platform/textfile.h"
#include "season/seasonfile.h"
#include "support/tempdir.h"
#include "support/thrown.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// The name is passed along only so that errors can mention it; no file of that name is opened.
SeasonFileContent Parse(const std::string& text) {
    return ParseSeasonFile(text, "Cup.aos");
}

// Every value read from a season file against the values expected.
void ExpectValues(const SeasonFileContent& read, const SeasonFileContent& expected) {
    // These are EXPECT checks, so one wrong value does not hide the others.
    EXPECT_EQ(read.ModName, expected.ModName);
    EXPECT_EQ(read.SeasonName, expected.SeasonName);
    EXPECT_EQ(read.FullSeasonName, expected.FullSeasonName);
    EXPECT_EQ(read.VehicleFilter, expected.VehicleFilter);
    EXPECT_EQ(read.SafetyCar, expected.SafetyCar);
    EXPECT_EQ(read.PlacePoints, expected.PlacePoints);
    EXPECT_EQ(read.SceneNames, expected.SceneNames);
}

// A season as the program writes it: every kind of value, a comment after a points text, a
// repeated track and a scene name with a trailing blank.
const Lines writtenSeason = {"// File created by Vexo's Calendora 2.3",
                             "RFM = Open Wheel 2000",
                             "Season = Summer Cup",
                             "{",
                             "FullSeasonName = Summer Cup",
                             "Vehicle Filter =  OW2000 F3 ",
                             "SafetyCar = pace.veh",
                             "SeasonScoringInfo",
                             "{",
                             "FirstPlace = 10",
                             "SecondPlace =  8",
                             "ThirdPlace = 6 // last",
                             "FourthPlace = ",
                             "}",
                             "SceneOrder",
                             "{",
                             "Track_A",
                             "Track B ",
                             "Track_A",
                             "}",
                             "}"};

// The one blank behind "=" belongs to the key and any further ones to the value: "SecondPlace =
// 8" gives " 8". A points text keeps its comment, and the empty FourthPlace still counts as an
// entry, because dropping it would shift the places after it.
TEST(SeasonReader, ReadsEveryValueOfAWrittenSeasonAsWritten) {
    ExpectValues(Parse(JoinLines(writtenSeason)),
                 {.ModName = "Open Wheel 2000",
                  .SeasonName = "Summer Cup",
                  .FullSeasonName = "Summer Cup",
                  .VehicleFilter = " OW2000 F3 ", // a joined filter's blanks stay
                  .SafetyCar = "pace.veh",
                  .PlacePoints = {"10", " 8", "6 // last", ""},
                  .SceneNames = {"Track_A", "Track B ", "Track_A"}});
}

// The same lines are joined once with CR LF and once with LF only. A carriage return left at the
// end of a value would make the two results differ.
TEST(SeasonReader, LineEndsDoNotMatter) {
    std::string lf;
    for (const std::string& line : writtenSeason) {
        lf += line + "\n";
    }
    const SeasonFileContent crlf = Parse(JoinLines(writtenSeason));
    const SeasonFileContent onlyLf = Parse(lf);
    EXPECT_EQ(onlyLf.SceneNames, crlf.SceneNames);
    EXPECT_EQ(onlyLf.PlacePoints, crlf.PlacePoints);
    EXPECT_EQ(onlyLf.VehicleFilter, crlf.VehicleFilter);
    // The last line without its line end still counts.
    lf.pop_back();
    // The text now ends in the outer closing brace with no line end after it.
    EXPECT_EQ(Parse(lf).SceneNames, crlf.SceneNames);
}

TEST(SeasonReader, ReadsASeasonWrittenByHand) {
    // Keys in another case, odd blanks and tabs, comments, blank lines, braces on their own
    // lines with blanks, the keys in another order and a pole-position line in the block.
    const std::string text = "// my league\n"
                             "\n"
                             "  season\t=   Winter Cup   // second half\n"
                             "rfm=Open Wheel 2000\n"
                             "  {  \n"
                             "\tvehicle filter =OW2000\n"
                             "   SAFETYCAR =  Pace.VEH \n"
                             "FullSeasonName = Winter Cup\n"
                             "  seasonscoringinfo  \n"
                             "  {\n"
                             "    FirstPlace = 10\n"
                             "\n"
                             "    // SecondPlace = 9\n"
                             "    PolePosition = 1\n"
                             "    SecondPlace = 8\n"
                             "  }\n"
                             "  sceneorder\n"
                             "  {\n"
                             "Track_A\n"
                             "// round 2 left out\n"
                             "Track_B\n"
                             "  }\n"
                             "}\n";
    // Season loses its comment and the blanks around its value, and the safety car loses its
    // blanks but keeps its letter case. The commented-out SecondPlace and the PolePosition line
    // add no entry, so two points texts remain.
    ExpectValues(Parse(text), {.ModName = "Open Wheel 2000",
                               .SeasonName = "Winter Cup",
                               .FullSeasonName = "Winter Cup",
                               .VehicleFilter = "OW2000",
                               .SafetyCar = "Pace.VEH",
                               .PlacePoints = {"10", "8"},
                               .SceneNames = {"Track_A", "Track_B"}});
}

// Keys are matched from the start of a line. "FullSeasonName" therefore does not pass for
// "Season", nor does the word Season inside the RFM value. Later repeats are ignored, including
// the whole second SceneOrder block with B.
TEST(SeasonReader, AKeyCountsOnlyOnItsOwnLineAndTheFirstOccurrenceWins) {
    const std::string text = "// Season = Commented Out\r\n"
                             "RFM = Season Mod\r\n" // a value that mentions another key
                             "FullSeasonName = Long Name\r\n"
                             "Season = Cup\r\n"
                             "{\r\n"
                             "Season = Second\r\n"
                             "RFM = Other Mod\r\n"
                             "SceneOrder\r\n{\r\nA\r\n}\r\n"
                             "SceneOrder\r\n{\r\nB\r\n}\r\n"
                             "}\r\n";
    ExpectValues(Parse(text), {.ModName = "Season Mod",
                               .SeasonName = "Cup",
                               .FullSeasonName = "Long Name",
                               .VehicleFilter = "",
                               .SafetyCar = "",
                               .PlacePoints = {},
                               .SceneNames = {"A"}});
}

// RFM and Season are enough for a file to be accepted. The other values default to empty strings
// and lists, and no exception is thrown.
TEST(SeasonReader, MissingPartsGiveEmptyValues) {
    // No SceneOrder: a season without tracks.
    ExpectValues(Parse("RFM = M\r\nSeason = S\r\n{\r\n}\r\n"), {.ModName = "M",
                                                                .SeasonName = "S",
                                                                .FullSeasonName = "",
                                                                .VehicleFilter = "",
                                                                .SafetyCar = "",
                                                                .PlacePoints = {},
                                                                .SceneNames = {}});
    // A header word at the very end opens no block.
    EXPECT_TRUE(Parse("RFM = M\nSeason = S\nSceneOrder\n").SceneNames.empty());
}

// Blanks at the end of the line belong to the mod name, since a mod may really be called that.
// When a comment follows, the blanks before it are only spacing and are removed.
TEST(SeasonReader, AModNameKeepsItsTrailingBlanks) {
    EXPECT_EQ(Parse("RFM = My Mod   \nSeason = S\n").ModName, "My Mod   ");
    EXPECT_EQ(Parse("RFM = My Mod   // note\nSeason = S\n").ModName, "My Mod");
}

// A text needs both an RFM and a Season key, each with its "=", to count as a season file. All
// cases fail with the same reason and the same message.
TEST(SeasonReader, RefusesWhatIsNotASeasonFile) {
    struct Case {
        const char* What;
        std::string Text;
    };
    // The byte strings contain a zero byte, so their length is given; otherwise the string would
    // end there. In the "binary junk" case "RFM" follows other bytes on its line and so is no key,
    // although the Season line is well formed.
    const std::vector<Case> cases = {
        {"empty", ""},
        {"a mod file", "Mod Name = X\r\nSeason = Main\r\n{\r\nSceneOrder\r\n{\r\nA\r\n}\r\n}\r\n"},
        {"no season", "RFM = X\r\n"},
        {"keys without \"=\"", "RFM X\r\nSeason X\r\n"},
        {"binary junk", std::string("\x7f"
                                    "ELF\x02\x01\x01\0RFM = X\nSeason = Y\n",
                                    26)},
        {"junk bytes", std::string("\xff\xfe\x00\x01=\x80\x81}{\r\r\n{", 13)},
    };
    for (const Case& c : cases) {
        const std::optional<SeasonFileError> error =
            ThrownError<SeasonFileError>([&] { Parse(c.Text); });
        // Stops here when nothing was thrown, because the lines below dereference the optional.
        ASSERT_TRUE(error) << c.What << " was read";
        EXPECT_EQ(error->Why(), SeasonFileError::Reason::NotSeasonFile) << c.What;
        EXPECT_EQ(error->File(), "Cup.aos");
        EXPECT_STREQ(error->what(), "\"Cup.aos\" is not a season file") << c.What;
    }
}

// The first text ends inside SceneOrder. In the second, the only closing brace comes after the
// nested SceneOrder, and the block reported is SeasonScoringInfo. The error names the block so
// that the user knows where to look.
TEST(SeasonReader, RefusesAnUnclosedBlock) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"RFM = M\nSeason = S\n{\nSceneOrder\n{\nA\nB\n", "SceneOrder"},
        {"RFM = M\nSeason = S\n{\nSeasonScoringInfo\n{\nFirstPlace = 1\nSceneOrder\n{\nA\n}\n",
         "SeasonScoringInfo"},
    };
    for (const auto& [text, block] : cases) {
        const std::optional<SeasonFileError> error =
            ThrownError<SeasonFileError>([&] { Parse(text); });
        ASSERT_TRUE(error) << block << " unclosed was read";
        EXPECT_EQ(error->Why(), SeasonFileError::Reason::BlockNotClosed);
        EXPECT_EQ(error->Block(), block);
    }
}

// What the writer writes, the reader reads back: the round trip below the windows.
TEST(SeasonReader, ReadsBackWhatTheWriterWrites) {
    TempDir dir;
    // The writer needs this folder to exist beforehand.
    dir.MakeFolder("rfm");
    PointsTable points;
    // Points texts with a leading blank, a comment and nothing at all: the forms that trimming or
    // skipping would damage.
    points.Rows = {{"1", "25"}, {"2", " 18 // second"}, {"3", ""}};
    // Rows 4 to 12 get the points 12 down to 4. Going past nine rows makes the trip include the
    // numbered keys, such as "Place10 = 6".
    for (int n = 4; n <= 12; ++n) {
        points.Rows.push_back({std::to_string(n), std::to_string(16 - n)});
    }
    const TrackList all = {"A, V", "B, V"};
    // The two blanks at the end of the second scene name have to come back unchanged, as do those
    // of the mod name and the filter below.
    const std::vector<std::string> scenes = {"Scene A", "Scene B  "};
    const TrackList chosen = {"B, V", "A, V", "B, V"};
    aosfile season;
    season.ModName = "Mod  ";
    season.SeasonName = "Round Trip";
    season.VehicleFilter = " F1 GT ";
    season.SafetyCarPath = "C:\\x\\PaceCar\\Pc\\pc.veh";
    season.Tracks = &chosen;
    season.Points = &points;
    // The folder is new, so there is no file to replace and the answer does not matter.
    WriteSeasonFile(dir.ProgramPath(), "Round Trip.aos", season, all, scenes, [] { return true; });

    const SeasonFileContent read = ReadSeasonFile(dir.ProgramPath() + "rfm\\Round Trip.aos");
    EXPECT_EQ(read.ModName, season.ModName);
    EXPECT_EQ(read.SeasonName, season.SeasonName);
    // The writer puts the season name under two keys, so both values come back equal to it.
    EXPECT_EQ(read.FullSeasonName, season.SeasonName);
    EXPECT_EQ(read.VehicleFilter, season.VehicleFilter);
    // Only the file name of the car is stored. The folder cannot be recovered from the season file
    // alone.
    EXPECT_EQ(read.SafetyCar, "pc.veh");
    // Equal sizes are required before the loop indexes both lists with the same i.
    ASSERT_EQ(read.PlacePoints.size(), points.Rows.size());
    for (std::size_t i = 0; i < points.Rows.size(); ++i) {
        EXPECT_EQ(read.PlacePoints[i], points.Rows[i].PointsText) << i;
    }
    EXPECT_EQ(read.SceneNames, (Lines{"Scene B  ", "Scene A", "Scene B  "}));
}

TEST(SeasonReader, AFileLargerThanAnySeasonIsRefusedUnread) {
    TempDir dir;
    // A season's own lines in front, so that only its size can make it no season file; the
    // rest is a hole in the file, so the disk holds next to nothing.
    dir.WriteFile("Big.aos", "RFM = Mod\r\nSeason = Big\r\n");
    // One byte more than the limit, the smallest size that has to be refused.
    std::filesystem::resize_file(dir / "Big.aos", MaxSeasonFileBytes + 1);
    const std::optional<SeasonFileError> error =
        ThrownError<SeasonFileError>([&] { ReadSeasonFile(dir.ProgramPath() + "Big.aos"); });
    ASSERT_TRUE(error) << "a file past the limit was read";
    EXPECT_EQ(error->Why(), SeasonFileError::Reason::NotSeasonFile);
    // Here the error carries the full path given to ReadSeasonFile, where the parser tests above
    // see the bare name they passed in.
    EXPECT_EQ(error->File(), dir.ProgramPath() + "Big.aos");
}

// A file that cannot be opened is reported as ReadError rather than SeasonFileError, so a caller
// that handles only the latter would miss it.
TEST(SeasonReader, AMissingFileIsAReadError) {
    TempDir dir;
    EXPECT_THROW(ReadSeasonFile(dir.ProgramPath() + "none.aos"), ReadError);
}

} // namespace
