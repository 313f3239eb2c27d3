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

// One mod of the catalogue: a mod file in RFactorPath + "rfm\".
struct Mod {
    std::string File;     // the mod file's name without its folder ("F1.rfm")
    std::string Name;     // its "Mod Name" value
    std::string Filter;   // its "Vehicle Filter" value (each "OR:" a blank, the comment cut)
    std::string LogoFile; // full path of its logo picture (FindModLogo); empty when it has none
};

// The mod catalogue: RFactorPath + "rfm\" listed with "*.rfm", in listing order, each mod file
// read once. A file that cannot be read or names no mod reports a read problem and ends the scan
// there; the mods read before it stay.
std::vector<Mod> LoadMods(const std::string& rfactorPath, const ReadProblemFn& onReadProblem,
                          const ScanProgressFn& onProgress = {});

// The display name of a mod file; throws ReadError when the file cannot be read or names no mod.
std::string ReadModName(const std::string& path);

// The mod folder of an installation, where the mod and season files are: RFactorPath + "rfm\".
std::string ModFolder(const std::string& rfactorPath);
// RFactorPath + "rfm\" + modFile.
std::string ModFilePath(const std::string& rfactorPath, const std::string& modFile);

// The mod's logo: <mod>.tga, else <mod>_logo.tga in the mod folder; empty when neither exists.
std::string FindModLogo(const std::string& rfactorPath, const std::string& modFile);

// " " + filter of each ticked mod, in catalogue order; empty when nothing is ticked.
std::string JoinVehicleFilters(const std::vector<Mod>& mods, const std::vector<bool>& ticked);
