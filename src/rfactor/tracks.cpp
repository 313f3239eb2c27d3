#include "rfactor/tracks.h"

#include "platform/compare.h"
#include "platform/errors.h"
#include "platform/filesystem.h"
#include "platform/ini.h"
#include "platform/textfile.h"
#include "rfactor/keyreader.h"
#include "rfactor/listing.h"
#include "rfactor/scanprogress.h"

#include <deque>
#include <optional>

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
    // Both phases in one walk: the walk finds the track file of each folder and opens it, and
    // the system starts reading it while the walk goes on; a file is read once kInFlight more
    // have been found, or when the walk has ended. No listing stays, so a locations folder that
    // names a whole disk is walked in the memory of the tracks it holds. What a read problem
    // ends, and the order of the messages, are those of reading every file after the walk.
    constexpr std::size_t kInFlight = 32;
    std::deque<FoundFile> opened;
    std::size_t found = 0;
    std::optional<std::string> readProblem; // the track file whose read ended the second phase
    std::string text;                       // one buffer for every track file
    const auto readFirstOpened = [&] {
        const FoundFile file = std::move(opened.front());
        opened.pop_front();
        if (readProblem) {
            return;
        }
        try {
            ReadWholeFileIfPresent(file, MaxDefinitionFileBytes, text);
        } catch (const Error&) {
            readProblem = file.Path();
            return;
        }
        std::string name = FindKeyValueInText(text, "EventName", true, true);
        name += ", ";
        name += FindKeyValueInText(text, "VenueName", true, true);
        trackList.push_back(std::move(name));
        sceneNames.emplace_back(FirstLine(text));
    };
    {
        ProgressReport walked(onProgress, ScanStage::TrackSearch, 0);
        std::string folder = locations;
        // The first folder too deep for the system to list: said once, after the walk, which
        // goes on beside it.
        std::string tooDeep;
        try {
            WalkFolders(locations, "*.gdb", [&](const WalkedFolder& visited) {
                folder = visited.Path;
                // A native name takes at most three bytes for a character of the code page.
                if (tooDeep.empty() && visited.Path.size() * 3 >= LongestNativePath() &&
                    NativePath(visited.Path).size() >= LongestNativePath()) {
                    tooDeep = visited.Path;
                }
                if (!visited.FirstFile.empty()) {
                    opened.push_back(visited.OpenFirstFile());
                    walked.SetFound(++found);
                    if (opened.size() > kInFlight) {
                        readFirstOpened();
                    }
                }
                walked.Count();
                return WalkStep::Continue;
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

    // The second phase's progress: the files read during the walk, then the rest.
    ProgressReport read(onProgress, ScanStage::TracksRead, found);
    for (std::size_t i = 0; i < trackList.size(); ++i) {
        read.Count();
    }
    while (!opened.empty()) {
        const std::size_t before = trackList.size();
        readFirstOpened();
        if (trackList.size() > before) {
            read.Count();
        }
    }
    if (readProblem && onReadProblem) {
        onReadProblem(*readProblem);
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
