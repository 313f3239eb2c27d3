#pragma once

#include "rfactor/tracks.h"
#include "season/calendar.h"
#include "season/season.h"

#include <vector>

// The calendar's view of a catalogue track: names, location and scene in UTF-8, the length in km
// and the race laps where the track file gives them (no picture).
CalendarTrack CalendarTrackOf(const Track& track);

// The rounds of a season: one for each of its tracks, in its order, each with its thumbnail.
std::vector<CalendarTrack> CalendarTracksOf(const std::vector<TrackIndex>& rounds,
                                            const std::vector<Track>& catalogue);
