/*
 * Collects the pace cars a mod can use and picks its default one. LoadPaceCars reads the vehicle
 * folder from the mod file and hands the folders to try to CollectPaceCars, which names each car
 * from a vehicle file. PickDefaultPaceCar reads the mod file again and matches its value against
 * those file names, so the index it returns holds only for the list passed in.
 */
#include "rfactor/pacecars.h"

#include "platform/compare.h"
#include "platform/filesystem.h"
#include "rfactor/keyreader.h"
#include "rfactor/listing.h"

std::vector<PaceCar> LoadPaceCars(const std::string& rfactorPath, const std::string& modFilePath) {
    // Every pace car path runs through the same few folders: read each of them once.
    ScanScope scope;
    const std::string commonFolder = rfactorPath + "GameData\\Vehicles\\PaceCar\\";
    const std::string vehiclesDir = ReadKeyValue(modFilePath, "VehiclesDir", true, true);
    if (!vehiclesDir.empty()) {
        std::vector<PaceCar> own =
            CollectPaceCars(EnsureTrailingBackslash(rfactorPath + vehiclesDir) + "PaceCar\\");
        if (!own.empty()) {
            return own;
        }
    }
    return CollectPaceCars(commonFolder);
}

std::vector<PaceCar> CollectPaceCars(const std::string& folder) {
    std::vector<std::string> vehicleFiles;
    ListFiles(folder, "*.veh", vehicleFiles, true);

    // Flat layout: the folder's first vehicle file is its only pace car.
    if (!vehicleFiles.empty()) {
        // The name is read first, because the next statement moves the path out of the list.
        std::string name =
            StripQuotes(ReadKeyValue(vehicleFiles.front(), "FullTeamName", true, true));
        return {{std::move(vehicleFiles.front()), std::move(name)}};
    }

    // One subfolder per pace car, whether or not it holds a vehicle file.
    std::vector<std::string> subfolders;
    ListFolders(folder, subfolders, false, false);
    std::vector<PaceCar> paceCars;
    paceCars.reserve(subfolders.size());
    for (const std::string& name : subfolders) {
        const std::string subfolder = folder + name + "\\";
        std::string vehicleFile = subfolder + name + ".veh";
        // A file named after its subfolder wins, then the first one listed. With neither, the path
        // stays on the missing file, whose key reads as empty, so the car is kept with an empty
        // name.
        if (!FileExists(vehicleFile)) {
            std::vector<std::string> inside;
            ListFiles(subfolder, "*.veh", inside, true);
            if (!inside.empty()) {
                vehicleFile = std::move(inside.front());
            }
        }
        const std::string fileName = FileNamePart(vehicleFile);
        const char* key = EqualsIgnoreCaseAZ(fileName, "sb2795.veh") ? "Team" : "FullTeamName";
        std::string teamName = StripQuotes(ReadKeyValue(vehicleFile, key, true, true));
        // The path is swapped only after the name was read, so the name still comes from the file
        // found.
        if (fileName == "MMG_PC.veh") {
            vehicleFile = FolderPart(vehicleFile) + "CLK_63_AMG.veh";
        }
        paceCars.push_back({std::move(vehicleFile), std::move(teamName)});
    }
    return paceCars;
}

int PickDefaultPaceCar(const std::string& modFilePath, const std::vector<PaceCar>& paceCars) {
    const std::string safetyCar = ReadKeyValue(modFilePath, "SafetyCar", true, true);
    for (std::size_t i = 0; i < paceCars.size(); ++i) {
        const std::string fileName = FileNamePart(paceCars[i].File);
        // An empty name would be found in any text, so it is ruled out first.
        if (!fileName.empty() && safetyCar.find(fileName) != std::string::npos) {
            return int(i);
        }
    }
    return 0;
}
