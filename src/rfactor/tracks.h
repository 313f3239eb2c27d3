#pragma once

#include "rfactor/mods.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// What a track file tells of its track besides its names, each value as the key reader reads it
// (the first line that mentions the key, its "//" comment cut) with double quotes and the blanks
// around it dropped; empty when the file does not say (every member starts empty, so a record
// built in code names only the values it has).
struct TrackFacts {
    std::string TrackName{};
    std::string GrandPrixName{};
    std::string Location{};
    std::string Length{}; // free text ("4.627 km / 2.875 mi"); see tracklength.h
    std::string TrackType{};
    std::string RaceLaps{};
    std::string RaceDate{};
    std::string QualifyLaptime{}; // "Qualify Laptime"
    std::string RaceLaptime{};    // "Race Laptime"

    bool operator==(const TrackFacts&) const = default;
};

// One track of the catalogue: a folder below the locations folder that holds a track file.
struct Track {
    std::string ShownName{}; // "EventName, VenueName" as the track file writes them (quotes kept)
    std::string EventName{}; // the two parts of the shown name
    std::string VenueName{};
    std::string Scene{};     // the track file's first line, unchanged (blanks included)
    std::string TrackFile{}; // full program path of the track file
    std::string Folder{}; // the track file's folder relative to the locations folder, ending in "\"
    TrackFacts Facts{};
};

// Called when Config.ini names a locations folder that does not exist (and is not the standard
// relative value); the caller shows the "Fehler" dialog. The default folder is used afterwards.
using LocationsProblemFn = std::function<void()>;

// The locations folder that LoadTracks uses, calling onLocationsProblem where the rules say so.
std::string LocationsFolder(const std::string& rfactorPath,
                            const LocationsProblemFn& onLocationsProblem);

// The track catalogue in catalogue order: every folder below the locations folder (pre-order)
// with a track file. Read problems are reported through onReadProblem (the folder while the
// tracks are searched, the track file while they are read) and end that phase; the tracks read
// before stay.
std::vector<Track> LoadTracks(const std::string& rfactorPath,
                              const LocationsProblemFn& onLocationsProblem,
                              const ReadProblemFn& onReadProblem,
                              const ScanProgressFn& onProgress = {});

// The track that a track file's text describes: its names, scene and facts, read in one pass.
Track ReadTrack(std::string_view text, std::string trackFile, std::string folder);

// The first "*.gdb" of the folder (ending in "\"), full path; empty when there is none.
std::string FindFirstGdb(const std::string& folder);

// The first line of the file; empty when the file does not exist or has no line.
std::string ReadFirstLine(const std::string& path);
