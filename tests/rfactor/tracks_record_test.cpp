// A track record keeps its texts in one string: each text comes back as it was given.
#include "rfactor/tracks.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct RecordCase {
    const char* Name;
    TrackTexts Texts;
};

void PrintTo(const RecordCase& c, std::ostream* os) {
    *os << c.Name;
}

const std::string kLongFolder(70000, 'x'); // beyond what 16 bits could count

class TrackRecordTest : public ::testing::TestWithParam<RecordCase> {};

// The copy is compared with the given texts as well as with the original, so a fault in the
// record's own comparison cannot hide a text lost in copying.
TEST_P(TrackRecordTest, GivesBackEachTextAsGiven) {
    const Track track(GetParam().Texts);
    EXPECT_EQ(track.Texts(), GetParam().Texts);
    const Track copy = track;
    EXPECT_EQ(copy.Texts(), GetParam().Texts);
    EXPECT_EQ(copy, track);
}

// The cases leave texts empty at the start, in the middle and at the end, where a wrong bound
// would hand one text's characters to its neighbour. In LongText, Location comes after the 70,000
// characters of Folder in the order of the fields, so a text following the long one is checked
// too.
INSTANTIATE_TEST_SUITE_P(
    Tracks, TrackRecordTest,
    ::testing::Values(
        RecordCase{"Empty", {}},
        RecordCase{"EveryText",
                   {"Long, Mills",
                    "Long",
                    "Mills",
                    " MILLS_LONG ",
                    "C:\\rF\\L\\Mills\\MILLS_LONG.gdb",
                    "Mills\\",
                    {"Mills Long", "Mills GP", "Mills, USA", "4.6 km", "Road", "40", "May 14",
                     "88.4", "89.9"}}},
        RecordCase{"OnlyTheFirst", {.ShownName = "A"}},
        RecordCase{"OnlyTheLast", {.Facts = {.RaceLaptime = "89.977"}}},
        RecordCase{"GapsBetween", {.EventName = "E", .Folder = "F\\", .Facts = {.Length = "3 km"}}},
        RecordCase{"LongText", {.Scene = "S", .Folder = kLongFolder, .Facts = {.Location = "L"}}}),
    [](const ::testing::TestParamInfo<RecordCase>& info) { return info.param.Name; });

TEST(TrackRecord, StartsWithEveryTextEmpty) {
    EXPECT_EQ(Track().Texts(), TrackTexts());
}

TEST(TrackRecord, TextsThatJoinAlikeAreStillApart) {
    const Track first(TrackTexts{.EventName = "ab", .VenueName = ""});
    const Track second(TrackTexts{.EventName = "a", .VenueName = "b"});
    EXPECT_EQ(first.EventName(), "ab");
    EXPECT_EQ(second.EventName(), "a");
    EXPECT_EQ(second.VenueName(), "b");
    // Both pairs join to "ab", so comparing the joined characters alone would call the records
    // equal: the bounds between the texts have to count as well.
    EXPECT_FALSE(first == second);
}

} // namespace
