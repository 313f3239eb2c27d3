#pragma once

#include "platform/textfile.h"
#include "season/season.h"

#include <string>
#include <vector>

// "FirstPlace" .. "NinthPlace", then "Place" + n, for the row in position n (from 1), with " = ".
std::string PlaceKey(int n);

// The lines of a new season's file. Each chosen track is written as its scene in
// catalogueScenes (the tracks' scenes in catalogue order); a track outside it writes no line.
std::vector<std::string> SeasonFileLines(const Season& season,
                                         const std::vector<std::string>& catalogueScenes);

// The bytes of the season's file. A new season is its lines, each ending in CR LF. An opened one
// is its own lines, byte for byte, with the program's first line in front (in place of an older
// one) and only what changed rewritten: a changed value rewrites its line, other points their
// place lines, another track list the scene lines (each track then in the installation's own
// spelling); a line the writer always writes and the file lacks is put where the writer puts it.
std::string SeasonFileText(const Season& season, const std::vector<std::string>& catalogueScenes);

// Writes fileName into the installation's mod folder (ModFolder; rfactorPath may lack its closing
// separator) atomically, asking first when the file exists.
void WriteSeasonFile(const std::string& rfactorPath, const std::string& fileName,
                     const Season& season, const std::vector<std::string>& catalogueScenes,
                     const ConfirmOverwriteFn& confirmOverwrite);
