#pragma once

#include "platform/textfile.h"
#include "rfactor/column.h"
#include "rfactor/keyreader.h"
#include "rfactor/listing.h"
#include "rfactor/mods.h"
#include "rfactor/tracks.h"
#include "support/installation.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The catalogue scans of an installation, with what their callbacks reported.

// The mods as read, and their names and files in catalogue order.
struct ModScan {
    std::vector<Mod> Mods;
    std::vector<std::string> Names;
    std::vector<std::string> Files;
    std::vector<std::string> Problems;
};

inline ModScan LoadModsOf(const Installation& inst) {
    ModScan scan;
    scan.Mods = LoadMods(inst.RFactorPath(),
                         [&](const std::string& item) { scan.Problems.push_back(item); });
    scan.Names = Column(scan.Mods, &Mod::Name);
    scan.Files = Column(scan.Mods, &Mod::File);
    return scan;
}

// The tracks as read, and their shown names and scenes in catalogue order.
struct TrackScan {
    std::vector<Track> Records;
    std::vector<std::string> Tracks;
    std::vector<std::string> Scenes;
    int LocationsProblems = 0;
    std::vector<std::string> Problems;
};

inline TrackScan LoadTracksAt(const std::string& rfactorPath) {
    TrackScan scan;
    scan.Records = LoadTracks(
        rfactorPath, [&] { ++scan.LocationsProblems; },
        [&](const std::string& item) { scan.Problems.push_back(item); });
    scan.Tracks = Column(scan.Records, &Track::ShownName);
    scan.Scenes = Column(scan.Records, &Track::Scene);
    return scan;
}

inline TrackScan LoadTracksOf(const Installation& inst) {
    return LoadTracksAt(inst.RFactorPath());
}

// The track scan's rules for one folder, done the plain way, for checks of the scan: the first
// "*.gdb" of the folder (ending in "\"), full path, empty when there is none; and the first line
// of a file, empty when the file does not exist or has no line.
inline std::string FindFirstGdb(const std::string& folder) {
    std::vector<std::string> files;
    ListFiles(folder, "*.gdb", files, true);
    return files.empty() ? std::string() : std::move(files.front());
}

inline std::string ReadFirstLine(const std::string& path) {
    std::string text;
    ReadWholeFileIfPresent(path, MaxDefinitionFileBytes, text);
    return std::string(FirstLine(text));
}

// ReadTrack with strings of its own, for checks of one track at a time.
inline Track ReadTrack(std::string_view text, std::string_view trackFile, std::string_view folder) {
    TrackScratch scratch;
    return ReadTrack(text, trackFile, folder, scratch);
}

// A mod file that names the mod and nothing else of note.
inline Installation::ModFile Named(std::string name) {
    Installation::ModFile mod;
    mod.ModName = std::move(name);
    return mod;
}
