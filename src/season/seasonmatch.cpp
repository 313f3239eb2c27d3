/*
 * Ties the scene lines and names of a season file to positions in the installation's lists.
 * MatchSeasonScenes hands the season's raw scene lines to MatchScenes, which gets one optional
 * track per line from SceneLineTracks and sorts them into found tracks and missing scenes. The
 * season must already be parsed, since its Source.Scenes is the input.
 */
#include "season/seasonmatch.h"

#include "platform/compare.h"
#include "platform/filesystem.h"
#include "platform/trim.h"

#include <unordered_map>
#include <unordered_set>

namespace {

// The first position of each key; later equal keys keep the first.
template <typename KeyFn>
std::unordered_map<std::string, std::size_t> FirstPositions(const std::vector<std::string>& list,
                                                            KeyFn key) {
    std::unordered_map<std::string, std::size_t> first;
    first.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        first.emplace(key(list[i]), i);
    }
    return first;
}

} // namespace

std::string_view SceneOfLine(std::string_view sceneLine) {
    return TrimBlanks(CutComment(sceneLine));
}

std::string SceneKey(std::string_view scene) {
    return UpperLocale(SceneOfLine(scene));
}

std::vector<std::optional<TrackIndex>>
SceneLineTracks(const std::vector<std::string>& sceneLines,
                const std::vector<std::string>& catalogueScenes) {
    const auto exact = FirstPositions(catalogueScenes, [](const std::string& s) { return s; });
    const auto loose = FirstPositions(catalogueScenes, SceneKey);

    std::vector<std::optional<TrackIndex>> tracks;
    tracks.reserve(sceneLines.size());
    for (const std::string& scene : sceneLines) {
        auto found = exact.find(scene);
        // With catalogue scenes "Spa" and "SPA", the line "SPA" gives 1 by exact spelling, while "
        // spa" falls back to its key and gives 0.
        if (found != exact.end() || (found = loose.find(SceneKey(scene))) != loose.end()) {
            tracks.emplace_back(found->second);
        } else {
            // The empty entry keeps the result in step with sceneLines, so MatchScenes can use one
            // index for both.
            tracks.emplace_back();
        }
    }
    return tracks;
}

SceneMatch MatchScenes(const std::vector<std::string>& sceneLines,
                       const std::vector<std::string>& catalogueScenes) {
    const std::vector<std::optional<TrackIndex>> tracks =
        SceneLineTracks(sceneLines, catalogueScenes);
    SceneMatch match;
    std::unordered_set<std::string> missing;
    for (std::size_t i = 0; i < sceneLines.size(); ++i) {
        if (tracks[i]) {
            match.Tracks.push_back(*tracks[i]);
            continue;
        }
        // Counted before the duplicate check: one scene missing in two rounds gives MissingRounds
        // 2 but a single name.
        ++match.MissingRounds;
        // Hand-written files often indent the block: the message names the scene itself.
        if (std::string shown(SceneOfLine(sceneLines[i])); missing.insert(shown).second) {
            match.Missing.push_back(std::move(shown));
        }
    }
    return match;
}

SceneMatch MatchSeasonScenes(Season& season, const std::vector<std::string>& catalogueScenes) {
    SceneMatch match = MatchScenes(season.Source.Scenes, catalogueScenes);
    season.Tracks = match.Tracks;
    // Saving compares Tracks with this copy; while they are equal, scene lines that matched no
    // track also stay in the file.
    season.Source.SceneTracks = match.Tracks;
    return match;
}

int FindNameIgnoringCase(const std::vector<std::string>& names, const std::string& name) {
    // An untrimmed match wins even over an earlier entry: "cup" in {"Cup ", "CUP"} gives 1.
    if (const int exact = FindIgnoreCaseLocale(names, name); exact >= 0) {
        return exact;
    }
    return FindIgnoreCaseLocale(names, TrimBlanks(name), TrimBlanks);
}

int FindByFileName(const std::vector<std::string>& paths, const std::string& fileName) {
    // An empty name would otherwise equal the empty file-name part of a path.
    if (fileName.empty()) {
        return -1;
    }
    return FindIgnoreCaseLocale(paths, fileName, FileNamePart);
}
