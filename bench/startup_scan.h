#pragma once

// What start-up does with an installation, through the layers below the windows, for the
// benchmarks.

#include "generate_installation.h"

#include "points/pointstable.h"
#include "rfactor/mods.h"
#include "rfactor/pacecars.h"
#include "rfactor/tracks.h"

#include <string>
#include <vector>

struct ScanResult {
    std::vector<Mod> Mods;
    std::vector<Track> Tracks;
    std::vector<PaceCar> PaceCars; // of the first mod
    PointsTable Points;
    int DefaultPaceCar = -1;
    int ReadProblems = 0;
    int LocationProblems = 0;
};

// The catalogue work of start-up: the mod catalogue, the mod-changed handler for the first mod
// (logo, vehicle filter, pace cars and their preselection, the scoring block), then the track
// catalogue. The callbacks only count; a read problem would end a scan early, so callers check.
void StartupScan(const std::string& rfactorPath, ScanResult& r);

// Prints what the scan found; false (with a word why) when it did not list the whole
// installation (with expected, exactly the generated counts) or the first mod's logo does not
// decode.
bool CheckScan(const ScanResult& r, const InstallationOptions* expected);
