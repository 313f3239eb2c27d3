/*
 * Loads what a start-up loads from an installation into one ScanResult and then decides whether
 * that result is complete enough to measure. StartupScan fills the result and CheckScan reads it,
 * so the check comes second. Trouble reported by the loaders through their callbacks only raises
 * counters in the result, and CheckScan turns a count above zero into a refusal.
 */
#include "startup_scan.h"

#include "points/pointsfiles.h"
#include "rfactor/logo.h"
#include "rfactor/mods.h"
#include "rfactor/pacecars.h"
#include "rfactor/tracks.h"

#include <cstdio>
#include <exception>

// The counters are raised but not reset here, so r must be a fresh ScanResult; a reused one would
// carry over old problems, and old pace cars when no mod is found.
void StartupScan(const std::string& rfactorPath, ScanResult& r) {
    const auto onReadProblem = [&r](const std::string&) { ++r.ReadProblems; };
    r.Mods = LoadMods(rfactorPath, onReadProblem);
    if (!r.Mods.empty()) {
        const std::string modFile = ModFilePath(rfactorPath, r.Mods.front().File);
        r.PaceCars = LoadPaceCars(rfactorPath, modFile);
        if (!r.PaceCars.empty()) {
            // With no pace cars DefaultPaceCar keeps its initial -1, which CheckScan prints.
            r.DefaultPaceCar = PickDefaultPaceCar(modFile, r.PaceCars);
        }
        LoadScoringFromMod(modFile, r.Points);
    }
    r.Tracks = LoadTracks(
        rfactorPath, [&r] { ++r.LocationProblems; }, onReadProblem);
}

bool CheckScan(const ScanResult& r, const InstallationOptions* expected) {
    std::fprintf(stderr,
                 "scan: %zu mods (first \"%s\"), %zu tracks, %zu pace cars (default %d), %zu "
                 "points rows, %d read problems, %d locations problems\n",
                 r.Mods.size(), r.Mods.empty() ? "" : r.Mods.front().Name.c_str(), r.Tracks.size(),
                 r.PaceCars.size(), r.DefaultPaceCar, r.Points.Rows.size(), r.ReadProblems,
                 r.LocationProblems);
    bool ok = r.ReadProblems == 0 && r.LocationProblems == 0 && !r.Tracks.empty() &&
              !r.Mods.empty() && !r.PaceCars.empty() && !r.Points.Rows.empty();
    if (expected) {
        ok = ok && int(r.Mods.size()) == expected->ModCount &&
             int(r.Tracks.size()) == expected->TrackCount &&
             int(r.PaceCars.size()) == expected->PaceCarCount;
    }
    if (!ok) {
        std::fprintf(stderr, "the scan did not list the whole installation; not measuring\n");
        return false;
    }
    // A generated logo is a whole picture, so that a start-up decodes it as it does a real one.
    try {
        // front() is valid here because an empty mod list has already returned false above.
        const std::string& file = r.Mods.front().LogoFile;
        const TgaImage logo = LoadLogoPicture(file);
        std::fprintf(stderr, "logo %s: %d x %d\n", file.c_str(), logo.Width, logo.Height);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "the first mod's logo does not decode: %s\n", error.what());
        return false;
    }
    return true;
}
