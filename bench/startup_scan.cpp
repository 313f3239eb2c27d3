#include "startup_scan.h"

#include "points/pointsfiles.h"
#include "rfactor/logo.h"
#include "rfactor/mods.h"
#include "rfactor/pacecars.h"
#include "rfactor/tracks.h"

#include <cstdio>
#include <exception>

void StartupScan(const std::string& rfactorPath, ScanResult& r) {
    const auto onReadProblem = [&r](const std::string&) { ++r.ReadProblems; };
    LoadMods(rfactorPath, r.ModNames, r.ModFiles, onReadProblem);
    if (!r.ModFiles.empty()) {
        const std::string& first = r.ModFiles.front();
        const std::string modFile = ModFilePath(rfactorPath, first);
        r.Logo = FindModLogo(rfactorPath, first);
        r.VehicleFilter = ReadVehicleFilter(rfactorPath, first);
        LoadPaceCars(rfactorPath, modFile, r.PaceCars, r.PaceCarFiles);
        if (!r.PaceCars.empty()) {
            r.DefaultPaceCar = PickDefaultPaceCar(modFile, r.PaceCarFiles);
        }
        LoadScoringFromMod(modFile, r.Points);
    }
    LoadTracks(
        rfactorPath, r.TrackList, r.SceneNames, [&r] { ++r.LocationProblems; }, onReadProblem);
}

bool CheckScan(const ScanResult& r, const InstallationOptions* expected) {
    std::fprintf(stderr,
                 "scan: %zu mods (first \"%s\"), %zu tracks, %zu pace cars (default %d), %zu "
                 "points rows, %d read problems, %d locations problems\n",
                 r.ModNames.size(), r.ModNames.empty() ? "" : r.ModNames.front().c_str(),
                 r.TrackList.size(), r.PaceCars.size(), r.DefaultPaceCar, r.Points.Rows.size(),
                 r.ReadProblems, r.LocationProblems);
    bool ok = r.ReadProblems == 0 && r.LocationProblems == 0 && !r.TrackList.empty() &&
              !r.ModNames.empty() && !r.PaceCars.empty() && !r.Points.Rows.empty() &&
              r.SceneNames.size() == r.TrackList.size();
    if (expected) {
        ok = ok && int(r.ModNames.size()) == expected->ModCount &&
             int(r.TrackList.size()) == expected->TrackCount &&
             int(r.PaceCars.size()) == expected->PaceCarCount;
    }
    if (!ok) {
        std::fprintf(stderr, "the scan did not list the whole installation; not measuring\n");
        return false;
    }
    // A generated logo is a whole picture, so that a start-up decodes it as it does a real one.
    try {
        const TgaImage logo = LoadLogoPicture(r.Logo);
        std::fprintf(stderr, "logo %s: %d x %d\n", r.Logo.c_str(), logo.Width, logo.Height);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "the first mod's logo does not decode: %s\n", error.what());
        return false;
    }
    return true;
}
