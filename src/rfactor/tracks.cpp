#include "rfactor/tracks.h"

#include "platform/compare.h"
#include "platform/errors.h"
#include "platform/filesystem.h"
#include "platform/ini.h"
#include "platform/textfile.h"
#include "rfactor/keyreader.h"
#include "rfactor/listing.h"

namespace {

// The lines of a definition file; no lines when no file exists at the path. A file that exists
// but cannot be read throws ReadError.
std::vector<std::string> ReadLinesIfPresent(const std::string& path) {
    try {
        return ReadLines(path);
    } catch (const ReadError&) {
        if (FileExists(path)) {
            throw;
        }
        return {};
    }
}

} // namespace

std::string LocationsFolder(const std::string& rfactorPath,
                            const LocationsProblemFn& onLocationsProblem) {
    const std::string defaultFolder = rfactorPath + "GameData\\Locations\\";
    const std::string value =
        IniReadString(rfactorPath + "Config.ini", "COMPONENTS", "TracksDir", defaultFolder);
    if (DirectoryExists(value)) {
        return EnsureTrailingBackslash(value);
    }
    // The stock value is relative to the rFactor folder, which the program need not run in.
    if (LowerAZ(value) == "gamedata\\locations\\") {
        return defaultFolder;
    }
    if (onLocationsProblem) {
        onLocationsProblem();
    }
    return defaultFolder;
}

void LoadTracks(const std::string& rfactorPath, std::vector<std::string>& trackList,
                std::vector<std::string>& sceneNames, const LocationsProblemFn& onLocationsProblem,
                const ReadProblemFn& onReadProblem) {
    trackList.clear();
    sceneNames.clear();
    const std::string locations = LocationsFolder(rfactorPath, onLocationsProblem);

    ScanScope scope;
    std::vector<std::string> folders;
    ListFolders(locations, folders, true, true);

    // First phase: the track file of each folder.
    std::vector<std::string> trackFiles;
    trackFiles.reserve(folders.size());
    for (const std::string& folder : folders) {
        try {
            std::string trackFile = FindFirstGdb(folder);
            if (!trackFile.empty()) {
                trackFiles.push_back(std::move(trackFile));
            }
        } catch (const Error&) {
            if (onReadProblem) {
                onReadProblem(folder);
            }
            break;
        }
    }

    // Second phase: name and scene of each track, every track file read once.
    trackList.reserve(trackFiles.size());
    sceneNames.reserve(trackFiles.size());
    for (const std::string& trackFile : trackFiles) {
        std::vector<std::string> lines;
        try {
            lines = ReadLinesIfPresent(trackFile);
        } catch (const Error&) {
            if (onReadProblem) {
                onReadProblem(trackFile);
            }
            return;
        }
        std::string name = FindKeyValue(lines, "EventName", true, true);
        name += ", ";
        name += FindKeyValue(lines, "VenueName", true, true);
        trackList.push_back(std::move(name));
        sceneNames.push_back(lines.empty() ? std::string() : std::move(lines.front()));
    }
}

std::string FindFirstGdb(const std::string& folder) {
    std::vector<std::string> files;
    ListFiles(folder, "*.gdb", files, true);
    return files.empty() ? std::string() : std::move(files.front());
}

std::string ReadFirstLine(const std::string& path) {
    std::vector<std::string> lines = ReadLinesIfPresent(path);
    return lines.empty() ? std::string() : std::move(lines.front());
}
