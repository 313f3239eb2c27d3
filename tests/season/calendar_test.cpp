/*
 * Checks how BuildCalendar sets the dates of the rounds and how RoundLaps settles the laps of one
 * round. The zone is handed in as Berlin2027(), and starts are compared both as local time and as
 * UTC, since only the pair shows that a clock change was taken into account. The laps are checked
 * on single tracks, without building a calendar.
 */
#include "season/calendar.h"

#include "support/testzone.h"

#include <gtest/gtest.h>

namespace {

// Sets only what these tests look at. An empty km or laps stands for a track that does not give
// it.
CalendarTrack Track(std::string scene, std::optional<double> km, std::optional<int> laps) {
    CalendarTrack track;
    track.Scene = std::move(scene);
    track.LengthKm = km;
    track.RaceLaps = laps;
    return track;
}

TEST(Calendar, KeepsTheLocalTimeWhenTheClocksGoForward) {
    CalendarOptions options;
    options.First = LocalTime{2027, 3, 21, 19, 0};
    options.EveryDays = 7;
    const Calendar calendar =
        BuildCalendar("Spring", "GT", {Track("A", 1, 1), Track("B", 1, 1), Track("C", 1, 1)},
                      options, Berlin2027());
    ASSERT_EQ(calendar.Rounds.size(), 3u);
    EXPECT_EQ(calendar.Zone, "Europe/Berlin");
    EXPECT_EQ(calendar.Rounds[0].Start, (LocalTime{2027, 3, 21, 19, 0}));
    EXPECT_EQ(UtcIsoText(calendar.Rounds[0].StartUtc), "2027-03-21T18:00:00Z");
    EXPECT_EQ(calendar.Rounds[1].Start, (LocalTime{2027, 3, 28, 19, 0}));
    // Berlin is now two hours ahead of UTC instead of one, so the starts lie 167 hours apart.
    // Adding 7 x 24 hours to the first UTC start would give 20:00 local time.
    EXPECT_EQ(UtcIsoText(calendar.Rounds[1].StartUtc), "2027-03-28T17:00:00Z");
    EXPECT_EQ(calendar.Rounds[2].Start, (LocalTime{2027, 4, 4, 19, 0}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(calendar.Rounds[std::size_t(i)].Number, i + 1);
    }
    EXPECT_EQ(calendar.Rounds[1].Track.Scene, "B");
}

TEST(Calendar, RepeatsEveryGivenNumberOfDaysAcrossMonths) {
    CalendarOptions options;
    options.First = LocalTime{2027, 1, 30, 20, 15};
    options.EveryDays = 14;
    const Calendar calendar =
        BuildCalendar("S", "", {Track("A", {}, {}), Track("B", {}, {})}, options, Berlin2027());
    // Two days reach 1 February, the other twelve the 13th.
    EXPECT_EQ(calendar.Rounds[1].Start, (LocalTime{2027, 2, 13, 20, 15}));
    EXPECT_EQ(UtcIsoText(calendar.Rounds[1].StartUtc), "2027-02-13T19:15:00Z");
}

struct LapsCase {
    const char* What;
    LapsRule Rule;
    double DistanceKm;
    std::optional<double> LengthKm;
    std::optional<int> RaceLaps;
    std::optional<int> Expected;
};

TEST(Calendar, GivesLapsByTheChosenRule) {
    // 100 / 4.21 is about 23.75 and becomes 24, while 100 / 2.5 stays 40. In doubles 0.3 / 0.1
    // comes out just below 3 and still gives 3. Under the distance rule a missing or zero length,
    // or no distance, gives no laps: the track's own 20 do not step in.
    const LapsCase cases[] = {
        {"the track's laps", LapsRule::TrackLaps, 0, 4.21, 20, 20},
        {"no laps of its own", LapsRule::TrackLaps, 0, 4.21, std::nullopt, std::nullopt},
        {"distance rounded up", LapsRule::Distance, 100, 4.21, 20, 24},
        {"distance in whole laps", LapsRule::Distance, 100, 2.5, 20, 40},
        {"distance in whole laps, inexact", LapsRule::Distance, 0.3, 0.1, 20, 3},
        {"distance shorter than a lap", LapsRule::Distance, 1, 4.21, 20, 1},
        {"unknown length", LapsRule::Distance, 100, std::nullopt, 20, std::nullopt},
        {"zero length", LapsRule::Distance, 100, 0.0, 20, std::nullopt},
        {"no distance", LapsRule::Distance, 0, 4.21, 20, std::nullopt},
        {"none", LapsRule::None, 100, 4.21, 20, std::nullopt},
    };
    for (const LapsCase& c : cases) {
        CalendarOptions options;
        options.Laps = c.Rule;
        options.DistanceKm = c.DistanceKm;
        EXPECT_EQ(RoundLaps(Track("A", c.LengthKm, c.RaceLaps), options), c.Expected) << c.What;
    }
}

} // namespace
