/*
 * Makes calendar tracks out of the catalogue's tracks, turning their ANSI texts into UTF-8 on the
 * way. CalendarTracksOf resolves the season's positions in the catalogue and adds the pictures to
 * what CalendarTrackOf reads. A length or lap count that cannot be read stays empty, so later
 * steps can tell unknown from zero.
 */
#include "season/calendartracks.h"

#include "platform/codepage.h"
#include "platform/trim.h"
#include "rfactor/tracklength.h"
#include "rfactor/trackpicture.h"

#include <charconv>

namespace {

// A whole number of laps as the track file writes it; nothing for any other text.
std::optional<int> LapsOf(std::string_view text) {
    text = TrimBlanks(text);
    int laps = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), laps);
    // The number must fill the whole text: "12" passes, while "12 laps", "0" and a value too large
    // for int give nothing.
    if (error != std::errc() || end != text.data() + text.size() || laps <= 0) {
        return std::nullopt;
    }
    return laps;
}

} // namespace

CalendarTrack CalendarTrackOf(const Track& track) {
    CalendarTrack shown;
    shown.EventName = Utf8FromAnsi(track.EventName());
    shown.VenueName = Utf8FromAnsi(track.VenueName());
    const TrackFacts facts = track.Facts();
    shown.Location = Utf8FromAnsi(facts.Location);
    shown.Scene = Utf8FromAnsi(TrimBlanks(track.Scene()));
    if (const TrackLength length = ParseTrackLength(facts.Length); length.Known) {
        shown.LengthKm = length.Kilometres;
    }
    shown.RaceLaps = LapsOf(facts.RaceLaps);
    return shown;
}

std::vector<CalendarTrack> CalendarTracksOf(const std::vector<TrackIndex>& rounds,
                                            const std::vector<Track>& catalogue) {
    std::vector<CalendarTrack> tracks;
    for (const TrackIndex round : rounds) {
        // A position outside the catalogue is left out, and BuildCalendar numbers the remaining
        // tracks without a gap.
        if (round < catalogue.size()) {
            tracks.push_back(CalendarTrackOf(catalogue[round]));
            tracks.back().PicturePng = TrackThumbnailPng(std::string(catalogue[round].TrackFile()));
        }
    }
    return tracks;
}
