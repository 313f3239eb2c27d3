#include "rfactor/tracklines.h"

#include "platform/compare.h"
#include "platform/trim.h"

#include <cstddef>
#include <unordered_map>

std::string ShownScene(std::string_view scene) {
    return std::string(TrimBlanks(scene));
}

std::vector<std::string> TrackLines(const std::vector<Track>& tracks) {
    // The shown names counted ignoring case, each track keeping where its name's count is (a
    // map's values stay put), so that the map is searched once per track; the scene counts are
    // keyed by views into sceneKeys, which stay put once filled.
    std::unordered_map<std::string_view, int, HashIgnoreCaseLocale, EqualIgnoreCaseLocale>
        nameCounts(tracks.size());
    std::vector<const int*> sameName;
    sameName.reserve(tracks.size());
    for (const Track& track : tracks) {
        int& count = nameCounts[track.ShownName()];
        ++count;
        sameName.push_back(&count);
    }
    // Among twins, a scene that another twin has too does not tell them apart.
    std::vector<std::string> sceneKeys(tracks.size());
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        if (*sameName[i] > 1) {
            sceneKeys[i] = UpperLocale(tracks[i].ShownName()) + '\n' +
                           UpperLocale(ShownScene(tracks[i].Scene()));
        }
    }
    std::unordered_map<std::string_view, int> sameScene;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        if (!sceneKeys[i].empty()) {
            ++sameScene[sceneKeys[i]];
        }
    }
    std::vector<std::string> lines;
    lines.reserve(tracks.size());
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const Track& track = tracks[i];
        if (*sameName[i] < 2) {
            lines.emplace_back(track.ShownName());
        } else if (sameScene[sceneKeys[i]] < 2) {
            lines.push_back(std::string(track.ShownName()) + " (" + ShownScene(track.Scene()) +
                            ")");
        } else {
            std::string_view folder = track.Folder();
            if (folder.ends_with('\\')) {
                folder.remove_suffix(1);
            }
            lines.push_back(std::string(track.ShownName()) + " (" + std::string(folder) + ")");
        }
    }
    return lines;
}
