// Season files: no crash, no value holds a line end, and what is read, written again by the
// season writer, reads back the same.
#include "platform/errors.h"
#include "season/seasonfile.h"
#include "season/seasonreader.h"
#include "support.h"

#include <cstdlib>

namespace {

bool HoldsLineEnd(const std::string& text) {
    // The length 3 is needed: without it the string would end at the NUL, and a NUL inside a value
    // would go unnoticed.
    return text.find_first_of(std::string("\r\n\0", 3)) != std::string::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SeasonFileContent read;
    try {
        read = ParseSeasonFile(AsText(data, size), "fuzz.aos");
    } catch (const SeasonFileError&) {
        // A refused file gives no content to write again, so the input ends here.
        return 0;
    }
    std::vector<std::string> all = {read.ModName, read.SeasonName, read.FullSeasonName,
                                    read.VehicleFilter, read.SafetyCar};
    all.insert(all.end(), read.PlacePoints.begin(), read.PlacePoints.end());
    all.insert(all.end(), read.SceneNames.begin(), read.SceneNames.end());
    for (const std::string& text : all) {
        if (HoldsLineEnd(text)) {
            std::abort();
        }
    }

    // Written again: tracks named so that each resolves to its own scene.
    PointsTable points;
    for (const std::string& place : read.PlacePoints) {
        // Rows follow the order of PlacePoints, since the comparison at the end is by position as
        // well as by text.
        points.Rows.push_back({"", place});
    }
    TrackList tracks;
    for (std::size_t i = 0; i < read.SceneNames.size(); ++i) {
        tracks.push_back("T" + std::to_string(i));
    }
    aosfile season;
    season.ModName = read.ModName;
    season.SeasonName = read.SeasonName;
    season.VehicleFilter = read.VehicleFilter;
    season.SafetyCarPath = read.SafetyCar;
    // The season only points to tracks and points, so both must stay alive until SeasonFileLines
    // has returned.
    season.Tracks = &tracks;
    season.Points = &points;
    std::string text;
    for (const std::string& line : SeasonFileLines(season, tracks, read.SceneNames)) {
        text += line + "\r\n";
    }
    const SeasonFileContent again = ParseSeasonFile(text, "again.aos");
    // A safety car holding a backslash, slash or colon, such as "cars\pace.veh", is left out of
    // the comparison; a bare name must come back unchanged.
    const bool safetyCarIsAName = read.SafetyCar.find_first_of("\\/:") == std::string::npos;
    // The season was given no full name of its own, so the full name read again is held against
    // SeasonName and not against the first FullSeasonName.
    if (again.ModName != read.ModName || again.SeasonName != read.SeasonName ||
        again.FullSeasonName != read.SeasonName || again.VehicleFilter != read.VehicleFilter ||
        (safetyCarIsAName && again.SafetyCar != read.SafetyCar) ||
        again.PlacePoints != read.PlacePoints || again.SceneNames != read.SceneNames) {
        std::abort();
    }
    return 0;
}
