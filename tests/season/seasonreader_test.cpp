/*
 * Checks how the text of a season file becomes a Season, and with which error other text is
 * refused. Most tests pass text through Parse and compare the result with ExpectValues, or catch
 * the SeasonFileError and compare its reason, file name, detail or message. The last three work on
 * real files in a temporary folder: one writes a season with WriteSeasonFile and reads it back
 * with ReadSeasonFile, the other two look at a file past the size limit and at a missing one. Two
 * tests share writtenSeason, so a line changed there also changes what both of them read.
 */
#include "season/seasonreader.h"

#include "platform/filesystem.h"
#include "platform/textfile.h"
#include "season/seasonfile.h"
#include "support/tempdir.h"
#include "support/thrown.h"
#include "version.h"

#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// The name given here comes back from File() and stands inside each message the refusal tests
// expect, so it has to change together with them.
Season Parse(const std::string& text) {
    return ParseSeasonFile(text, "Cup.aos");
}

// The values of a season file, as a test expects them.
struct Values {
    // The tests fill these fields with designated initialisers, which C++ accepts only in the
    // order of declaration; moving a field here breaks those calls.
    std::string ModName, SeasonName, FullSeasonName, VehicleFilter, SafetyCar;
    Lines PlacePoints, SceneNames;
};

// Every value read from a season file against the values expected.
void ExpectValues(const Season& read, const Values& expected) {
    EXPECT_EQ(read.Mod, expected.ModName);
    EXPECT_EQ(read.ShortName, expected.SeasonName);
    EXPECT_EQ(read.LongName, expected.FullSeasonName);
    EXPECT_EQ(read.VehicleFilter, expected.VehicleFilter);
    EXPECT_EQ(read.PaceCar, expected.SafetyCar);
    // The points are held twice: as plain texts in Source.PlacePoints and as rows of the table in
    // Points. Both are compared with the same expected list, so one that drifts from the other is
    // noticed.
    EXPECT_EQ(read.Source.PlacePoints, expected.PlacePoints);
    // Only the points texts are gathered here. The position labels of the rows are checked in the
    // round trip test further down.
    Lines rows;
    for (const PointsRow& row : read.Points.Rows) {
        rows.push_back(row.PointsText);
    }
    EXPECT_EQ(rows, expected.PlacePoints);
    EXPECT_EQ(read.Source.Scenes, expected.SceneNames);
    EXPECT_TRUE(read.Tracks.empty()); // until the scenes are matched
}

// A season as the program writes it: every kind of value, a comment after a points text, a
// repeated track and a scene name with a trailing blank.
const Lines writtenSeason = {"// File created by Vexo's Calendora " CALENDORA_VERSION,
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

TEST(SeasonReader, ReadsEveryValueOfAWrittenSeasonAsWritten) {
    // The first blank after "=" separates and is not part of the value; what follows it is. So
    // "SecondPlace =  8" gives " 8", and the filter keeps one blank at each end. A comment after
    // the points stays in the points text, and "FourthPlace = " is a place with an empty text, not
    // a place left out, which is why four entries are expected.
    ExpectValues(Parse(JoinLines(writtenSeason)),
                 {.ModName = "Open Wheel 2000",
                  .SeasonName = "Summer Cup",
                  .FullSeasonName = "Summer Cup",
                  .VehicleFilter = " OW2000 F3 ", // a joined filter's blanks stay
                  .SafetyCar = "pace.veh",
                  .PlacePoints = {"10", " 8", "6 // last", ""},
                  .SceneNames = {"Track_A", "Track B ", "Track_A"}});
}

TEST(SeasonReader, LineEndsDoNotMatter) {
    // Holds the same lines as the reference season, each ended by a bare "\n", so any difference
    // in the results can only come from the line ends.
    std::string lf;
    for (const std::string& line : writtenSeason) {
        lf += line + "\n";
    }
    const Season crlf = Parse(JoinLines(writtenSeason));
    const Season onlyLf = Parse(lf);
    EXPECT_EQ(onlyLf.Source.Scenes, crlf.Source.Scenes);
    EXPECT_EQ(onlyLf.Source.PlacePoints, crlf.Source.PlacePoints);
    EXPECT_EQ(onlyLf.VehicleFilter, crlf.VehicleFilter);
    // The last line without its line end still counts.
    lf.pop_back();
    // Removing the last "\n" leaves the closing brace of the season block as the very end of the
    // text. If that line were dropped, the block would count as not closed and Parse would throw
    // instead of returning the scenes.
    EXPECT_EQ(Parse(lf).Source.Scenes, crlf.Source.Scenes);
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
    // The commented SecondPlace line gives nothing and PolePosition is no place, so the points are
    // "10" and "8" alone. "Winter Cup   // second half" loses both its comment and the blanks
    // before it. Keys match in any case, while values keep theirs, as "Pace.VEH" shows.
    ExpectValues(Parse(text), {.ModName = "Open Wheel 2000",
                               .SeasonName = "Winter Cup",
                               .FullSeasonName = "Winter Cup",
                               .VehicleFilter = "OW2000",
                               .SafetyCar = "Pace.VEH",
                               .PlacePoints = {"10", "8"},
                               .SceneNames = {"Track_A", "Track_B"}});
}

TEST(SeasonReader, AKeyCountsOnlyOnItsOwnLineAndTheFirstOccurrenceWins) {
    // Each decoy here would win a plain search for the word: "Season" stands in a comment, in the
    // value of RFM and within the key FullSeasonName before its own line comes.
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
    // The repeated Season and RFM lines inside the block lose to the earlier ones. The same holds
    // for whole blocks: the second SceneOrder is not joined to the first, so "B" does not appear
    // among the scenes.
    ExpectValues(Parse(text), {.ModName = "Season Mod",
                               .SeasonName = "Cup",
                               .FullSeasonName = "Long Name",
                               .VehicleFilter = "",
                               .SafetyCar = "",
                               .PlacePoints = {},
                               .SceneNames = {"A"}});
}

// The mod, the season name and a closed block with a SceneOrder are enough for a season. Other
// parts may be missing without an error, and most then come out empty; the long name is the
// exception and takes the short one, "S".
TEST(SeasonReader, MissingPartsGiveEmptyValues) {
    // An empty SceneOrder: a season without tracks; no FullSeasonName: the long name is the short
    // one, as the game shows it.
    ExpectValues(Parse("RFM = M\r\nSeason = S\r\n{\r\nSceneOrder\r\n{\r\n}\r\n}\r\n"),
                 {.ModName = "M",
                  .SeasonName = "S",
                  .FullSeasonName = "S",
                  .VehicleFilter = "",
                  .SafetyCar = "",
                  .PlacePoints = {},
                  .SceneNames = {}});
}

// The rest of a season block after its keys, for the cases about keys.
const std::string kBlock = "{\nSceneOrder\n{\n}\n}\n";

// Blanks at the end of a mod name belong to the name when the line ends with them, so a name such
// as "My Mod   " survives reading.
TEST(SeasonReader, AModNameKeepsItsTrailingBlanks) {
    EXPECT_EQ(Parse("RFM = My Mod   \nSeason = S\n" + kBlock).Mod, "My Mod   ");
    // With a comment behind the name, the three blanks only set the comment off, and they go with
    // it.
    EXPECT_EQ(Parse("RFM = My Mod   // note\nSeason = S\n" + kBlock).Mod, "My Mod");
}

// Each refusal is checked by its reason, which code can branch on, and by its full message, which
// a user may see. A rewording therefore has to be made here too.
TEST(SeasonReader, RefusesWhatIsNotASeasonFile) {
    struct Case {
        const char* What;
        std::string Text;
        SeasonFileError::Reason Why;
        const char* Message;
    };
    using Reason = SeasonFileError::Reason;
    using namespace std::string_literals;
    // Texts with NUL bytes need a counted length or the s suffix, because a std::string made from
    // a plain literal stops at the first NUL. Recount the length when such a text changes; the 26
    // of the binary case leaves off its last "\n". That literal is also split after "\x7f", as the
    // "E" that follows is a hex digit and would be taken into the escape.
    const std::vector<Case> cases = {
        {"empty", "", Reason::NotSeasonFile, "\"Cup.aos\" is not a season file"},
        {"a mod file", "Mod Name = X\r\nSeason = Main\r\n{\r\nSceneOrder\r\n{\r\nA\r\n}\r\n}\r\n",
         Reason::NotSeasonFile, "\"Cup.aos\" is not a season file"},
        {"no season", "RFM = X\r\n", Reason::NotSeasonFile, "\"Cup.aos\" is not a season file"},
        {"keys without \"=\"", "RFM X\r\nSeason X\r\n", Reason::NotSeasonFile,
         "\"Cup.aos\" is not a season file"},
        {"binary junk",
         std::string("\x7f"
                     "ELF\x02\x01\x01\0RFM = X\nSeason = Y\n",
                     26),
         Reason::HoldsNul, "The season file \"Cup.aos\" is damaged: line 1 holds a NUL byte"},
        {"UTF-16, little end first", std::string("\xff\xfeR\0F\0M\0", 8), Reason::Utf16,
         "\"Cup.aos\" is not a season file: it is UTF-16 text, and seasons are 8-bit text"},
        {"UTF-16, big end first", std::string("\xfe\xff\0R\0F\0M", 8), Reason::Utf16,
         "\"Cup.aos\" is not a season file: it is UTF-16 text, and seasons are 8-bit text"},
        {"junk bytes", std::string("\xff\xfe\x00\x01=\x80\x81}{\r\r\n{", 13), Reason::Utf16,
         "\"Cup.aos\" is not a season file: it is UTF-16 text, and seasons are 8-bit text"},
        {"a NUL inside a scene name",
         "RFM = M\r\nSeason = S\r\n{\r\nSceneOrder\r\n{\r\nA\0B\r\n}\r\n}\r\n"s, Reason::HoldsNul,
         "The season file \"Cup.aos\" is damaged: line 6 holds a NUL byte"},
        {"a NUL starting a line", "RFM = M\nSeason = S\n\0{\n"s, Reason::HoldsNul,
         "The season file \"Cup.aos\" is damaged: line 3 holds a NUL byte"},
    };
    for (const Case& c : cases) {
        const std::optional<SeasonFileError> error =
            ThrownError<SeasonFileError>([&] { Parse(c.Text); });
        // Stops the test here when nothing was thrown, since the checks below read through the
        // optional.
        ASSERT_TRUE(error) << c.What << " was read";
        EXPECT_EQ(error->Why(), c.Why) << c.What;
        EXPECT_EQ(error->File(), "Cup.aos");
        EXPECT_STREQ(error->what(), c.Message) << c.What;
    }
}

// A season cut short anywhere after its keys is reported as cut, never read in part.
TEST(SeasonReader, RefusesACutSeason) {
    using Reason = SeasonFileError::Reason;
    // Both keys are complete, so each refusal below is about the blocks and not about a text that
    // is no season file.
    const std::string keys = "RFM = M\nSeason = S\n";
    // The third value names the innermost block left open. In the last case the only "}" closes
    // SceneOrder, so SeasonScoringInfo is reported although Season is open too. A SceneOrder
    // header without its "{" opens nothing: at the end of the text Season is the open block, and
    // before a "}" there is simply no scene order.
    const std::vector<std::tuple<std::string, Reason, std::string>> cases = {
        {keys, Reason::BlockNotClosed, "Season"},
        {keys + "{\nFullSeasonName = S\n", Reason::BlockNotClosed, "Season"},
        {keys + "{\nSeasonScoringInfo\n{\nFirstPlace = 1\n}\n}\n", Reason::NoSceneOrder, ""},
        {keys + "{\nSeasonScoringInfo\n{\nFirstPlace = 1\n", Reason::BlockNotClosed,
         "SeasonScoringInfo"},
        {keys + "{\nSceneOrder\n", Reason::BlockNotClosed, "Season"},
        {keys + "{\nSceneOrder\n}\n", Reason::NoSceneOrder, ""},
        {keys + "{\nSceneOrder\n{\nA\nB\n", Reason::BlockNotClosed, "SceneOrder"},
        {keys + "{\nSceneOrder\n{\nA\n}\n", Reason::BlockNotClosed, "Season"},
        {keys + "{\nSeasonScoringInfo\n{\nFirstPlace = 1\nSceneOrder\n{\nA\n}\n",
         Reason::BlockNotClosed, "SeasonScoringInfo"},
    };
    for (const auto& [text, why, detail] : cases) {
        const std::optional<SeasonFileError> error =
            ThrownError<SeasonFileError>([&] { Parse(text); });
        ASSERT_TRUE(error) << text << " was read";
        EXPECT_EQ(error->Why(), why) << text;
        EXPECT_EQ(error->Detail(), detail) << text;
    }
    // Here the season block is properly closed and only the scenes are missing. In the cases above
    // this reason carries no detail, yet its message still names the block "SceneOrder".
    const std::optional<SeasonFileError> noScenes =
        ThrownError<SeasonFileError>([&] { Parse(keys + "{\n}\n"); });
    ASSERT_TRUE(noScenes);
    EXPECT_STREQ(noScenes->what(),
                 "The season file \"Cup.aos\" is cut short: it has no block \"SceneOrder\"");
}

// What the writer writes, the reader reads back: the round trip below the windows.
TEST(SeasonReader, ReadsBackWhatTheWriterWrites) {
    TempDir dir;
    // The writer gets the program folder and a bare file name, and the file is then read from the
    // rfm folder below it, so that folder is made first.
    dir.MakeFolder("rfm");
    Season season;
    // The first rows carry the awkward texts: a leading blank with a comment, and an empty one.
    // The loop adds places 4 to 12 with 12 down to 4 points, which makes twelve rows.
    season.Points.Rows = {{"1", "25"}, {"2", " 18 // second"}, {"3", ""}};
    for (int n = 4; n <= 12; ++n) {
        season.Points.Rows.push_back({std::to_string(n), std::to_string(16 - n)});
    }
    const std::vector<std::string> scenes = {"Scene A", "Scene B  "};
    season.Mod = "Mod  ";
    season.ShortName = "Round Trip";
    season.LongName = "The Round Trip of the Year";
    season.VehicleFilter = " F1 GT ";
    season.PaceCar = "pc.veh";
    // Tracks holds indexes into scenes, and an index may repeat. 1, 0, 1 is written as "Scene B
    // ", "Scene A", "Scene B  ".
    season.Tracks = {1, 0, 1};
    WriteSeasonFile(dir.ProgramPath(), "Round Trip.aos", season, scenes, [] { return true; });

    // The rest of the path is appended directly, so ProgramPath() has to end with a separator.
    const Season read = ReadSeasonFile(dir.ProgramPath() + "rfm\\Round Trip.aos");
    EXPECT_EQ(read.Mod, season.Mod);
    EXPECT_EQ(read.ShortName, season.ShortName);
    EXPECT_EQ(read.LongName, season.LongName);
    EXPECT_EQ(read.VehicleFilter, season.VehicleFilter);
    EXPECT_EQ(read.PaceCar, "pc.veh");
    ASSERT_EQ(read.Points.Rows.size(), season.Points.Rows.size());
    for (std::size_t i = 0; i < season.Points.Rows.size(); ++i) {
        EXPECT_EQ(read.Points.Rows[i].PointsText, season.Points.Rows[i].PointsText) << i;
        // Labels count from 1 while the index counts from 0, so row 0 must be labelled "1".
        EXPECT_EQ(read.Points.Rows[i].PositionLabel, std::to_string(i + 1)) << i;
    }
    // What comes back are scene names, not the indexes that went in, with the repeat and the
    // trailing blanks kept.
    EXPECT_EQ(read.Source.Scenes, (Lines{"Scene B  ", "Scene A", "Scene B  "}));
}

TEST(SeasonReader, AFileLargerThanAnySeasonIsRefusedUnread) {
    TempDir dir;
    // A season's own lines in front, so that only its size can make it no season file; the
    // rest is a hole in the file, so the disk holds next to nothing.
    dir.WriteFile("Big.aos", "RFM = Mod\r\nSeason = Big\r\n");
    // One byte past the limit is the smallest size that must be refused, so a limit checked off by
    // one shows up here.
    std::filesystem::resize_file(dir / "Big.aos", MaxSeasonFileBytes + 1);
    const std::optional<SeasonFileError> error =
        ThrownError<SeasonFileError>([&] { ReadSeasonFile(dir.ProgramPath() + "Big.aos"); });
    ASSERT_TRUE(error) << "a file past the limit was read";
    EXPECT_EQ(error->Why(), SeasonFileError::Reason::TooLarge);
    // File() keeps the path exactly as it was passed in, while the message below shows it as
    // ShownPath gives it.
    EXPECT_EQ(error->File(), dir.ProgramPath() + "Big.aos");
    EXPECT_EQ(error->Detail(), "4 MiB");
    EXPECT_EQ(std::string(error->what()), "\"" + ShownPath(dir.ProgramPath() + "Big.aos") +
                                              "\" is not a season file: it is larger than 4 MiB");
}

TEST(SeasonReader, AMissingFileIsAReadError) {
    TempDir dir;
    // A file that cannot be read raises ReadError and not SeasonFileError, so a caller can tell it
    // from a file with the wrong content.
    EXPECT_THROW_MSG(ReadSeasonFile(dir.ProgramPath() + "none.aos"), ReadError,
                     "\"" + ShownPath(dir.ProgramPath() + "none.aos") + "\"");
}

} // namespace
