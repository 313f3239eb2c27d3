// Season files: no crash, no value holds a line end, and what is read, written again by the
// season writer (as a new season and as the opened one), reads back the same.
#include "platform/errors.h"
#include "season/seasonfile.h"
#include "season/seasonmatch.h"
#include "season/seasonreader.h"
#include "support.h"

#include <cstdlib>

namespace {

bool HoldsLineEnd(const std::string& text) {
    // The length 3 is needed: without it the string would end at the NUL, and a NUL inside a value
    // would go unnoticed.
    return text.find_first_of(std::string("\r\n\0", 3)) != std::string::npos;
}

bool SameValues(const Season& a, const Season& b) {
    return a.Mod == b.Mod && a.ShortName == b.ShortName && a.LongName == b.LongName &&
           a.VehicleFilter == b.VehicleFilter && a.PaceCar == b.PaceCar &&
           a.Source.PlacePoints == b.Source.PlacePoints;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Season read;
    try {
        read = ParseSeasonFile(AsText(data, size), "fuzz.aos");
    } catch (const SeasonFileError&) {
        return 0;
    }
    std::vector<std::string> all = {read.Mod, read.ShortName, read.LongName, read.VehicleFilter,
                                    read.PaceCar};
    all.insert(all.end(), read.Source.PlacePoints.begin(), read.Source.PlacePoints.end());
    all.insert(all.end(), read.Source.Scenes.begin(), read.Source.Scenes.end());
    for (const std::string& text : all) {
        if (HoldsLineEnd(text)) {
            std::abort();
        }
    }

    // Each scene line its own track.
    const std::vector<std::string>& scenes = read.Source.Scenes;
    MatchSeasonScenes(read, scenes);

    // Saved unchanged, the opened season reads back the same.
    const Season same = ParseSeasonFile(SeasonFileText(read, scenes), "same.aos");
    if (!SameValues(same, read) || same.Source.Scenes != read.Source.Scenes) {
        std::abort();
    }

    // Written again as a new season with the same values.
    Season fresh;
    fresh.Mod = read.Mod;
    fresh.ShortName = read.ShortName;
    fresh.LongName = read.LongName;
    fresh.VehicleFilter = read.VehicleFilter;
    fresh.PaceCar = read.PaceCar;
    fresh.Points = read.Points;
    fresh.Tracks = read.Tracks;
    const Season again = ParseSeasonFile(SeasonFileText(fresh, scenes), "again.aos");
    std::vector<std::string> written;
    for (const TrackIndex track : read.Tracks) {
        written.push_back(scenes[track]);
    }
    if (!SameValues(again, read) || again.Source.Scenes != written) {
        std::abort();
    }
    return 0;
}
