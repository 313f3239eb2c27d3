#pragma once

#include <string>
#include <vector>

// One pace car of a mod: a vehicle file in a PaceCar folder.
struct PaceCar {
    std::string File; // full path of its vehicle file (for "MMG_PC.veh", its CLK_63_AMG.veh)
    std::string Name; // its team name, double quotes removed
};

// The pace cars for the mod file: the mod's own PaceCar folder below its "VehiclesDir", else
// rFactor's common one. A vehicle file that exists but cannot be read throws ReadError.
std::vector<PaceCar> LoadPaceCars(const std::string& rfactorPath, const std::string& modFilePath);

// The pace cars of one folder (ending in "\").
std::vector<PaceCar> CollectPaceCars(const std::string& folder);

// The index of the first pace car whose vehicle file name occurs in the mod's "SafetyCar" value
// (case told apart), else 0.
int PickDefaultPaceCar(const std::string& modFilePath, const std::vector<PaceCar>& paceCars);
