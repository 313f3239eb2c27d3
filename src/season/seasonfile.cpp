#include "season/seasonfile.h"

#include "platform/errors.h"
#include "platform/filesystem.h"
#include "platform/textfile.h"
#include "version.h"

#include <array>

std::string PlaceKey(int n) {
    static const std::array<const char*, 9> fixed = {"FirstPlace",   "SecondPlace", "ThirdPlace",
                                                     "FourthPlace",  "FifthPlace",  "SixthPlace",
                                                     "SeventhPlace", "EighthPlace", "NinthPlace"};
    if (n >= 1 && n <= int(fixed.size())) {
        return std::string(fixed[std::size_t(n) - 1]) + " = ";
    }
    return "Place" + std::to_string(n) + " = ";
}

std::vector<std::string> SeasonFileLines(const aosfile& season, const TrackList& allTracks,
                                         const std::vector<std::string>& sceneNames) {
    std::vector<std::string> lines;
    lines.push_back("// File created by Vexo's Calendora " CALENDORA_VERSION);
    lines.push_back("RFM = " + season.ModName);
    lines.push_back("Season = " + season.SeasonName);
    lines.push_back("{");
    lines.push_back("FullSeasonName = " + season.SeasonName);
    lines.push_back("Vehicle Filter = " + season.VehicleFilter);
    lines.push_back("SafetyCar = " + FileNamePart(season.SafetyCarPath));

    if (season.Points && !season.Points->Rows.empty()) {
        lines.push_back("SeasonScoringInfo");
        lines.push_back("{");
        int n = 1;
        for (const PointsRow& row : season.Points->Rows) {
            lines.push_back(PlaceKey(n++) + row.PointsText);
        }
        lines.push_back("}");
    }

    lines.push_back("SceneOrder");
    lines.push_back("{");
    if (season.Tracks) {
        // One index over the catalogue, not a walk through it per chosen track: a season of every
        // track of a large installation looks up tens of thousands of names.
        const TrackNameIndex catalogue(allTracks);
        for (const std::string& track : *season.Tracks) {
            // Every chosen entry comes from the catalogue, so the lookup always succeeds; a name
            // that is not found (a mismatch between the lists) writes no line.
            const int index = catalogue.Find(track);
            if (index >= 0 && std::size_t(index) < sceneNames.size()) {
                lines.push_back(sceneNames[std::size_t(index)]);
            }
        }
    }
    lines.push_back("}");
    lines.push_back("}");
    return lines;
}

void WriteSeasonFile(const std::string& rfactorPath, const std::string& fileName,
                     const aosfile& season, const TrackList& allTracks,
                     const std::vector<std::string>& sceneNames,
                     const ConfirmOverwriteFn& confirmOverwrite) {
    // The separator before "rfm" is written even when the folder ends with one; the doubled
    // separator names the same folder.
    SaveFileInFolder(rfactorPath + "\\rfm\\", fileName, ".aos",
                     SeasonFileLines(season, allTracks, sceneNames), confirmOverwrite);
}
