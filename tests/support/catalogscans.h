#pragma once

#include "rfactor/mods.h"
#include "rfactor/tracks.h"
#include "support/installation.h"

#include <string>
#include <utility>
#include <vector>

// The catalogue scans of an installation, with what their callbacks reported.

struct ModScan {
    std::vector<std::string> Names;
    std::vector<std::string> Files;
    std::vector<std::string> Problems;
};

inline ModScan LoadModsOf(const Installation& inst) {
    ModScan scan;
    LoadMods(inst.RFactorPath(), scan.Names, scan.Files,
             [&](const std::string& item) { scan.Problems.push_back(item); });
    return scan;
}

struct TrackScan {
    std::vector<std::string> Tracks;
    std::vector<std::string> Scenes;
    int LocationsProblems = 0;
    std::vector<std::string> Problems;
};

inline TrackScan LoadTracksOf(const Installation& inst) {
    TrackScan scan;
    LoadTracks(
        inst.RFactorPath(), scan.Tracks, scan.Scenes, [&] { ++scan.LocationsProblems; },
        [&](const std::string& item) { scan.Problems.push_back(item); });
    return scan;
}

// A mod file that names the mod and nothing else of note.
inline Installation::ModFile Named(std::string name) {
    Installation::ModFile mod;
    mod.ModName = std::move(name);
    return mod;
}
