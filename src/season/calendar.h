#pragma once

#include "season/localtime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A season laid out on dates: one round per chosen track. Texts are UTF-8, ready to be published.

// What the calendar shows of one round's track.
struct CalendarTrack {
    std::string EventName;
    std::string VenueName;
    std::string Location;
    std::string Scene; // the scene name the season file orders
    std::optional<double> LengthKm;
    std::optional<int> RaceLaps; // the track's own race length
    std::string PicturePng;      // the track's thumbnail as PNG bytes; empty when it has none
};

// How many laps each round is given.
enum class LapsRule {
    TrackLaps, // the track's own RaceLaps
    Distance,  // enough laps to cover DistanceKm: ceil(distance / length)
    None,      // no laps shown
};

struct CalendarOptions {
    LocalTime First;   // the first round, on the wall clock of the zone
    int EveryDays = 7; // the days from one round to the next
    LapsRule Laps = LapsRule::TrackLaps;
    double DistanceKm = 0;     // for LapsRule::Distance
    int DurationMinutes = 120; // how long a round is entered in a calendar
};

struct CalendarRound {
    int Number = 0;            // from 1
    LocalTime Start;           // on the wall clock of the zone
    std::int64_t StartUtc = 0; // seconds since 1970-01-01 00:00 UTC
    std::optional<int> Laps;
    CalendarTrack Track;
};

struct Calendar {
    std::string SeasonName;
    std::string ModName;
    std::string Zone;
    int DurationMinutes = 120;
    std::vector<CalendarRound> Rounds;
};

// The laps of a round on the track under the options' rule; nothing when the rule gives none
// (no RaceLaps, or a track of unknown length).
std::optional<int> RoundLaps(const CalendarTrack& track, const CalendarOptions& options);

// The rounds on their dates: round n starts (n - 1) * EveryDays days after the first at the same
// wall-clock time in the zone, so a change to or from summer time keeps the local time.
Calendar BuildCalendar(std::string seasonName, std::string modName,
                       const std::vector<CalendarTrack>& tracks, const CalendarOptions& options,
                       const ZoneRules& zone);
