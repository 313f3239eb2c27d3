#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// Called with the item that could not be read; the caller shows
// Problem while reading "<item>"! and the scan stops at that item.
using ReadProblemFn = std::function<void(const std::string& item)>;

// How far a catalogue scan has come, for a window that shows it while the scan runs.
enum class ScanStage {
    Mods,        // Done: mod files read, of Total listed
    TrackSearch, // Done: folders of the locations tree walked, Found: track files found in them
                 // (Total not known: 0)
    TracksRead,  // Done: track files read, of Total found
};
struct ScanProgress {
    ScanStage Stage = ScanStage::Mods;
    std::size_t Done = 0;
    std::size_t Total = 0;
    std::size_t Found = 0;
};
// Called when a stage starts, after every ScanProgressStep items, and when the stage ends.
using ScanProgressFn = std::function<void(const ScanProgress& progress)>;
constexpr std::size_t ScanProgressStep = 64;

// Lists RFactorPath + "rfm\" with "*.rfm" and appends each mod's display name to modNames;
// modFiles becomes one bare file name per listed mod. A file that cannot be read or names no mod
// reports a read problem and ends the scan there; what was listed before it stays.
void LoadMods(const std::string& rfactorPath, std::vector<std::string>& modNames,
              std::vector<std::string>& modFiles, const ReadProblemFn& onReadProblem,
              const ScanProgressFn& onProgress = {});

// The display name of a mod file; throws ReadError when the file cannot be read or names no mod.
std::string ReadModName(const std::string& path);

// RFactorPath + "rfm\" + modFile.
std::string ModFilePath(const std::string& rfactorPath, const std::string& modFile);

// The mod's logo: <mod>.tga, else <mod>_logo.tga in the mod folder; empty when neither exists.
std::string FindModLogo(const std::string& rfactorPath, const std::string& modFile);

std::string ReadVehicleFilter(const std::string& rfactorPath, const std::string& modFile);

// " " + filter of each ticked mod, in list order; empty when nothing is ticked.
std::string JoinVehicleFilters(const std::string& rfactorPath,
                               const std::vector<std::string>& modFiles,
                               const std::vector<bool>& ticked);
