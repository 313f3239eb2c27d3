#pragma once

#include <functional>
#include <string>
#include <vector>

// Called with the item that could not be read; the caller shows
// Problem while reading "<item>"! and the scan stops at that item.
using ReadProblemFn = std::function<void(const std::string& item)>;

// Lists RFactorPath + "rfm\" with "*.rfm" and appends each mod's display name to modNames;
// modFiles becomes one bare file name per listed mod. A file that cannot be read or names no mod
// reports a read problem and ends the scan there; what was listed before it stays.
void LoadMods(const std::string& rfactorPath, std::vector<std::string>& modNames,
              std::vector<std::string>& modFiles, const ReadProblemFn& onReadProblem);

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
