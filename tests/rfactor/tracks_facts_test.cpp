#include "rfactor/tracks.h"

#include "support/catalogscans.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

// Facts printed by gtest's rule for a type of the global namespace.
void PrintTo(const TrackFacts& f, std::ostream* os) {
    *os << "{" << f.TrackName << "|" << f.GrandPrixName << "|" << f.Location << "|" << f.Length
        << "|" << f.TrackType << "|" << f.RaceLaps << "|" << f.RaceDate << "|" << f.QualifyLaptime
        << "|" << f.RaceLaptime << "}";
}

namespace {

// A track file's text and the facts read from it.
struct FactsCase {
    const char* Name;
    std::string Text;
    TrackFacts Expected;
};

void PrintTo(const FactsCase& c, std::ostream* os) {
    *os << c.Name;
}

const std::string kStockTrack = "MILLS_LONG\r\n"
                                "{\r\n"
                                "  Filter Properties = RoadCourse 2005 SRGP *\r\n"
                                "  TrackName = Mills Metropark Long\r\n"
                                "  GrandPrixName = Mills Grand Prix   //this must match\r\n"
                                "  EventName = Mills Long\r\n"
                                "  VenueName = Mills Metropark\r\n"
                                "  Location = \"Mills, USA\"\r\n"
                                "  Length = 4.627 km / 2.875 mi\r\n"
                                "  TrackType = Permanent Road Course\r\n"
                                "  RaceDate = May 14    // default date for the race\r\n"
                                "  Qualify Laptime = 88.412 \r\n"
                                "  Race Laptime = 89.977\r\n"
                                "  RaceLaps = 40\r\n"
                                "}\r\n";

class TrackFactsTest : public ::testing::TestWithParam<FactsCase> {};

TEST_P(TrackFactsTest, ReadAsTheKeyReaderReadsThem) {
    const Track track = ReadTrack(GetParam().Text, "file", "folder\\");
    EXPECT_EQ(track.Facts(), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Tracks, TrackFactsTest,
    ::testing::Values(
        // Comments cut, quotes and the blanks around each value dropped.
        FactsCase{"AllPresent",
                  kStockTrack,
                  {"Mills Metropark Long", "Mills Grand Prix", "Mills, USA", "4.627 km / 2.875 mi",
                   "Permanent Road Course", "40", "May 14", "88.412", "89.977"}},
        FactsCase{"AllMissing", "Scene\r\n{\r\n  EventName = E\r\n}\r\n", {}},
        FactsCase{"EmptyFile", "", {}},
        FactsCase{"EmptyValues",
                  "S\n{\n TrackName =\n Location = \"\"\n Length =   \n RaceDate = // none\n}\n",
                  {}},
        // A commented-out line counts as the key reader counts it: the text after its "=".
        FactsCase{"CommentedLinesCountFirst",
                  "S\r\n// Length = 3 km\r\nLength = 5 km\r\n//TrackType=Oval\r\n"
                  "TrackType = Road\r\n// RaceLaps follow\r\nRaceLaps = 9\r\n",
                  {.Length = "3 km", .TrackType = "Oval", .RaceLaps = ""}},
        // Each key is a part of a line: "TrackName" is not found in "Track Name".
        FactsCase{"KeysAsPartsOfLines",
                  "S\nShortTrackName = Short\nTrack Name = Spaced\nRaceLaps=7\nRaceLapsAI=9\n",
                  {.TrackName = "Short", .RaceLaps = "7"}},
        FactsCase{"LoneCarriageReturnsAndNoLastLineEnd",
                  "S\r  Location = Lienz, Austria\r  Length = 2.13 Miles",
                  {.Location = "Lienz, Austria", .Length = "2.13 Miles"}}),
    [](const ::testing::TestParamInfo<FactsCase>& info) { return info.param.Name; });

TEST(ReadTrack, NamesSceneFileAndFolderBesideTheFacts) {
    const Track track = ReadTrack(kStockTrack, "C:\\rF\\L\\Mills\\MILLS_LONG.gdb", "Mills\\");
    EXPECT_EQ(track.ShownName(), "Mills Long, Mills Metropark");
    EXPECT_EQ(track.Scene(), "MILLS_LONG");
    EXPECT_EQ(track.TrackFile(), "C:\\rF\\L\\Mills\\MILLS_LONG.gdb");
    EXPECT_EQ(track.Folder(), "Mills\\");
}

TEST(ReadTrack, ATrackAfterOneWithAHugeValueIsReadWhole) {
    const std::string huge(200000, 'x');
    TrackScratch scratch; // kept from the first track to the second, as a scan keeps it
    const Track first = ReadTrack("S\nEventName = " + huge + "\nLocation = " + huge + "\n", "file",
                                  "folder\\", scratch);
    // (compared without printing 200,000 characters)
    EXPECT_TRUE(first.EventName() == huge);
    EXPECT_TRUE(first.Facts().Location == huge);
    const Track second = ReadTrack(kStockTrack, "file", "folder\\", scratch);
    EXPECT_EQ(second.ShownName(), "Mills Long, Mills Metropark");
    EXPECT_EQ(second.Facts().Location, "Mills, USA");
    EXPECT_TRUE(first.EventName() == huge); // the first record keeps its own texts
}

} // namespace
