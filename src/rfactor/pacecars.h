#pragma once

#include <string>
#include <vector>

// Clears the list and fills it with the pace cars for the mod file: the mod's own PaceCar folder
// below its "VehiclesDir", else rFactor's common one. paceCarFiles is replaced, parallel to list.
// A vehicle file that exists but cannot be read throws ReadError.
void LoadPaceCars(const std::string& rfactorPath, const std::string& modFilePath,
                  std::vector<std::string>& list, std::vector<std::string>& paceCarFiles);

// Appends the pace cars of one folder (ending in "\") to the list; replaces paceCarFiles.
void CollectPaceCars(const std::string& folder, std::vector<std::string>& list,
                     std::vector<std::string>& paceCarFiles);

// The index of the first pace car whose vehicle file name occurs in the mod's "SafetyCar" value
// (case told apart), else 0.
int PickDefaultPaceCar(const std::string& modFilePath,
                       const std::vector<std::string>& paceCarFiles);
