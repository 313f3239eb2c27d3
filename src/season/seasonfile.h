#pragma once

#include "points/pointsfiles.h"
#include "points/pointstable.h"
#include "season/trackselection.h"

#include <string>
#include <vector>

// The record the save flow fills and hands to the writer; Tracks and Points refer to the main
// window's lists and are not owned.
struct aosfile {
    std::string ModName;
    std::string SeasonName;
    std::string VehicleFilter;
    std::string SafetyCarPath;
    const TrackList* Tracks = nullptr;
    const PointsTable* Points = nullptr;
};

// "FirstPlace" .. "NinthPlace", then "Place" + n, for the row in position n (from 1), with " = ".
std::string PlaceKey(int n);

// The lines of the season file. Each chosen track's scene name is looked up through allTracks
// (first equal entry) in sceneNames.
std::vector<std::string> SeasonFileLines(const aosfile& season, const TrackList& allTracks,
                                         const std::vector<std::string>& sceneNames);

// Writes rfactorPath + "\rfm\" + fileName atomically, asking first when the file exists.
void WriteSeasonFile(const std::string& rfactorPath, const std::string& fileName,
                     const aosfile& season, const TrackList& allTracks,
                     const std::vector<std::string>& sceneNames,
                     const ConfirmOverwriteFn& confirmOverwrite);
