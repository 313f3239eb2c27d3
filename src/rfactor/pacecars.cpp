/*
 * Builds the list of pace cars for a mod and picks its default one. LoadPaceCars chooses the
 * folder, CollectPaceCars reads it as a flat folder or as one subfolder per car, and
 * PickDefaultPaceCar matches the resulting paths against the mod file. An index into paceCarFiles
 * is meant for the display names in list as well.
 */
#include "rfactor/pacecars.h"

#include "platform/compare.h"
#include "platform/filesystem.h"
#include "rfactor/keyreader.h"
#include "rfactor/listing.h"

void LoadPaceCars(const std::string& rfactorPath, const std::string& modFilePath,
                  std::vector<std::string>& list, std::vector<std::string>& paceCarFiles) {
    list.clear();
    paceCarFiles.clear();
    // Every pace car path runs through the same few folders: read each of them once.
    ScanScope scope;
    const std::string commonFolder = rfactorPath + "GameData\\Vehicles\\PaceCar\\";
    const std::string vehiclesDir = ReadKeyValue(modFilePath, "VehiclesDir", true, true);
    if (!vehiclesDir.empty()) {
        CollectPaceCars(EnsureTrailingBackslash(rfactorPath + vehiclesDir) + "PaceCar\\", list,
                        paceCarFiles);
        // The mod's folder may be absent or hold no cars; both leave the list empty.
        if (list.empty()) {
            CollectPaceCars(commonFolder, list, paceCarFiles);
        }
    } else {
        CollectPaceCars(commonFolder, list, paceCarFiles);
    }
}

// Names are appended but paceCarFiles is replaced, so the indexes match only when list comes in
// empty, as it does from LoadPaceCars.
void CollectPaceCars(const std::string& folder, std::vector<std::string>& list,
                     std::vector<std::string>& paceCarFiles) {
    std::vector<std::string> vehicleFiles;
    ListFiles(folder, "*.veh", vehicleFiles, true);

    // Flat layout: the folder's first vehicle file is its only pace car.
    if (!vehicleFiles.empty()) {
        list.push_back(StripQuotes(ReadKeyValue(vehicleFiles.front(), "FullTeamName", true, true)));
        paceCarFiles.assign(1, vehicleFiles.front());
        return;
    }

    // One subfolder per pace car, whether or not it holds a vehicle file.
    std::vector<std::string> subfolders;
    ListFolders(folder, subfolders, false, false);
    paceCarFiles.assign(subfolders.size(), std::string());
    for (std::size_t i = 0; i < subfolders.size(); ++i) {
        const std::string& name = subfolders[i];
        const std::string subfolder = folder + name + "\\";
        // The file named after its subfolder comes first, as in "Abc\Abc.veh", then the first one
        // listed. With neither, the path of the absent file stays and its name reads as empty
        // text.
        std::string vehicleFile = subfolder + name + ".veh";
        if (!FileExists(vehicleFile)) {
            std::vector<std::string> inside;
            ListFiles(subfolder, "*.veh", inside, true);
            if (!inside.empty()) {
                vehicleFile = std::move(inside.front());
            }
        }
        const std::string fileName = FileNamePart(vehicleFile);
        const char* key = LowerAZ(fileName) == "sb2795.veh" ? "Team" : "FullTeamName";
        list.push_back(StripQuotes(ReadKeyValue(vehicleFile, key, true, true)));
        // The display name has already been read from the file found; only the stored path
        // changes. The case must match here, unlike in the test above.
        if (fileName == "MMG_PC.veh") {
            vehicleFile = FolderPart(vehicleFile) + "CLK_63_AMG.veh";
        }
        paceCarFiles[i] = std::move(vehicleFile);
    }
}

int PickDefaultPaceCar(const std::string& modFilePath,
                       const std::vector<std::string>& paceCarFiles) {
    const std::string safetyCar = ReadKeyValue(modFilePath, "SafetyCar", true, true);
    for (std::size_t i = 0; i < paceCarFiles.size(); ++i) {
        const std::string fileName = FileNamePart(paceCarFiles[i]);
        // An empty name would be found in any text, so it is ruled out first.
        if (!fileName.empty() && safetyCar.find(fileName) != std::string::npos) {
            return int(i);
        }
    }
    return 0;
}
