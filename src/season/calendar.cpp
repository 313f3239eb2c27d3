/*
 * Turns a list of tracks into dated rounds, each with a local start, its UTC second and a lap
 * count. BuildCalendar walks the tracks in the order given, asks RoundLaps for the laps, and
 * leaves the mapping from local time to UTC to the zone rules.
 */
#include "season/calendar.h"

#include <cmath>

std::optional<int> RoundLaps(const CalendarTrack& track, const CalendarOptions& options) {
    switch (options.Laps) {
    case LapsRule::TrackLaps:
        return track.RaceLaps;
    case LapsRule::Distance:
        // Checked before the division below: a missing or zero length, or a zero distance, gives
        // no lap count.
        if (!track.LengthKm || *track.LengthKm <= 0 || options.DistanceKm <= 0) {
            return std::nullopt;
        }
        // A small allowance keeps a distance that is a whole number of laps from taking one more
        // through the rounding of the division.
        return int(std::ceil(options.DistanceKm / *track.LengthKm - 1e-9));
    case LapsRule::None:
        break;
    }
    return std::nullopt;
}

Calendar BuildCalendar(std::string seasonName, std::string modName,
                       const std::vector<CalendarTrack>& tracks, const CalendarOptions& options,
                       const ZoneRules& zone) {
    Calendar calendar;
    calendar.SeasonName = std::move(seasonName);
    calendar.ModName = std::move(modName);
    calendar.Zone = zone.Name();
    calendar.DurationMinutes = options.DurationMinutes;
    int number = 1;
    for (const CalendarTrack& track : tracks) {
        CalendarRound round;
        round.Number = number;
        // With EveryDays at 7, round 3 starts (3 - 1) * 7 = 14 days after First.
        round.Start = AddDays(options.First, (number - 1) * options.EveryDays);
        // Asked of the zone for each round, since its offset from UTC may differ from one date to
        // another.
        round.StartUtc = zone.UtcSeconds(round.Start);
        round.Laps = RoundLaps(track, options);
        round.Track = track;
        calendar.Rounds.push_back(std::move(round));
        ++number;
    }
    return calendar;
}
