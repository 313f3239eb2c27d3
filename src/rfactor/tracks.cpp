#include "rfactor/tracks.h"

#include "platform/compare.h"
#include "platform/errors.h"
#include "platform/filesystem.h"
#include "platform/ini.h"
#include "platform/textfile.h"
#include "rfactor/keyreader.h"
#include "rfactor/listing.h"
#include "rfactor/scanprogress.h"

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
                const ReadProblemFn& onReadProblem, const ScanProgressFn& onProgress) {
    trackList.clear();
    sceneNames.clear();
    const std::string locations = LocationsFolder(rfactorPath, onLocationsProblem);

    ScanScope scope;
    // First phase, in one walk: the track file of each folder, whose reading the system starts
    // while the walk goes on. No listing stays, so a locations folder that names a whole disk is
    // walked in the memory of the tracks it holds.
    std::vector<FoundFile> trackFiles;
    {
        ProgressReport walked(onProgress, ScanStage::TrackSearch, 0);
        std::string folder = locations;
        // The first folder too deep for the system to list: said once, after the walk, which
        // goes on beside it.
        std::string tooDeep;
        try {
            WalkFolders(locations, "*.gdb", [&](const WalkedFolder& found) {
                folder = found.Path;
                // A native name takes at most three bytes for a character of the code page.
                if (tooDeep.empty() && found.Path.size() * 3 >= LongestNativePath() &&
                    NativePath(found.Path).size() >= LongestNativePath()) {
                    tooDeep = found.Path;
                }
                if (found.FirstFile.empty()) {
                    walked.Count();
                    return WalkStep::Continue;
                }
                trackFiles.push_back({found.Path + found.FirstFile, found.FirstFileNative});
                walked.SetFound(trackFiles.size());
                walked.Count();
                return WalkStep::Read;
            });
        } catch (const Error&) {
            if (onReadProblem) {
                onReadProblem(folder);
            }
        }
        if (!tooDeep.empty() && onReadProblem) {
            onReadProblem(tooDeep);
        }
    }

    // Second phase: name and scene of each track, every track file read once.
    ProgressReport read(onProgress, ScanStage::TracksRead, trackFiles.size());
    trackList.reserve(trackFiles.size());
    sceneNames.reserve(trackFiles.size());
    std::string text; // one buffer for every track file
    for (const FoundFile& trackFile : trackFiles) {
        try {
            ReadWholeFileIfPresent(trackFile, MaxDefinitionFileBytes, text);
        } catch (const Error&) {
            if (onReadProblem) {
                onReadProblem(trackFile.Path);
            }
            return;
        }
        std::string name = FindKeyValueInText(text, "EventName", true, true);
        name += ", ";
        name += FindKeyValueInText(text, "VenueName", true, true);
        trackList.push_back(std::move(name));
        sceneNames.emplace_back(FirstLine(text));
        read.Count();
    }
}

std::string FindFirstGdb(const std::string& folder) {
    std::vector<std::string> files;
    ListFiles(folder, "*.gdb", files, true);
    return files.empty() ? std::string() : std::move(files.front());
}

std::string ReadFirstLine(const std::string& path) {
    std::string text;
    ReadWholeFileIfPresent(path, MaxDefinitionFileBytes, text);
    return std::string(FirstLine(text));
}
