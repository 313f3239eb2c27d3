#pragma once

#include "rfactor/mods.h"

#include <functional>
#include <string>
#include <vector>

// Called when Config.ini names a locations folder that does not exist (and is not the standard
// relative value); the caller shows the "Fehler" dialog. The default folder is used afterwards.
using LocationsProblemFn = std::function<void()>;

// The locations folder that LoadTracks uses, calling onLocationsProblem where the rules say so.
std::string LocationsFolder(const std::string& rfactorPath,
                            const LocationsProblemFn& onLocationsProblem);

// Clears trackList and fills it with the display names ("EventName, VenueName") in catalogue
// order; sceneNames gets the first line of each track file. Read problems are reported through
// onReadProblem (the folder in the first phase, the track file in the second) and end that phase.
void LoadTracks(const std::string& rfactorPath, std::vector<std::string>& trackList,
                std::vector<std::string>& sceneNames, const LocationsProblemFn& onLocationsProblem,
                const ReadProblemFn& onReadProblem, const ScanProgressFn& onProgress = {});

// The first "*.gdb" of the folder (ending in "\"), full path; empty when there is none.
std::string FindFirstGdb(const std::string& folder);

// The first line of the file; empty when the file does not exist or has no line.
std::string ReadFirstLine(const std::string& path);
