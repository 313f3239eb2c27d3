// tracks: the track catalogue as the window reads it, with each track's facts.
#include "cli/commands.h"
#include "cli/installation.h"
#include "cli/json.h"
#include "platform/codepage.h"
#include "season/calendarcells.h"
#include "season/calendartracks.h"

// Each track becomes either a JSON object collected in the list or a line added to the output at
// once, so the JSON appears only after the loop.
int RunTracks(const CommandLine& line, CliContext& context) {
    const std::vector<Track> tracks = ReadTrackCatalogue(RFactorFolder(line, context), context);
    const bool json = line.Has("json");
    // Starting from an explicit array makes an empty catalogue print as [], where a default Json
    // would print null.
    Json list = Json::array();
    for (const Track& track : tracks) {
        const CalendarTrack facts = CalendarTrackOf(track);
        if (json) {
            // Texts taken from the track itself are in the program's code page and go through
            // JsonText; those of facts are already UTF-8 and converting them again would garble
            // them. "length" is the track's own text, "lengthKm" the number or null.
            list.push_back({{"name", JsonText(track.ShownName())},
                            {"eventName", facts.EventName},
                            {"venueName", facts.VenueName},
                            {"scene", JsonText(track.Scene())},
                            {"folder", JsonText(track.Folder())},
                            {"file", JsonText(track.TrackFile())},
                            {"location", facts.Location},
                            {"length", JsonText(track.Facts().Length)},
                            {"lengthKm", JsonOrNull(facts.LengthKm)},
                            {"raceLaps", JsonOrNull(facts.RaceLaps)},
                            {"trackType", JsonText(track.Facts().TrackType)}});
            continue;
        }
        context.Out +=
            Utf8FromAnsi(track.ShownName()) + "\t" + Utf8FromAnsi(track.Scene()) + "\t" +
            Utf8FromAnsi(track.Folder()) + "\t" + facts.Location + "\t" +
            (facts.LengthKm ? LengthText(*facts.LengthKm) : std::string("-")) + "\t" +
            (facts.RaceLaps ? std::to_string(*facts.RaceLaps) + " laps" : std::string("-")) + "\n";
    }
    // An empty catalogue still yields one JSON object, but no lines at all without --json.
    if (json) {
        PutJson(context, {{"tracks", list}});
    }
    return ExitDone;
}
