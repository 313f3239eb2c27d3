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

namespace {

// The keys read from every track file, in the order of TrackKey.
enum TrackKey : std::size_t {
    EventNameKey,
    VenueNameKey,
    TrackNameKey,
    GrandPrixNameKey,
    LocationKey,
    LengthKey,
    TrackTypeKey,
    RaceLapsKey,
    RaceDateKey,
    QualifyLaptimeKey,
    RaceLaptimeKey,
};

const KeySet& TrackKeys() {
    static const KeySet keys({"EventName", "VenueName", "TrackName", "GrandPrixName", "Location",
                              "Length", "TrackType", "RaceLaps", "RaceDate", "Qualify Laptime",
                              "Race Laptime"});
    return keys;
}

// A fact as shown: without double quotes and without the blanks around it.
std::string Fact(std::string&& value) {
    std::erase(value, '"');
    const auto end = value.find_last_not_of(' ');
    value.erase(end == std::string::npos ? 0 : end + 1);
    const auto start = value.find_first_not_of(' ');
    value.erase(0, start == std::string::npos ? value.size() : start);
    return std::move(value);
}

} // namespace

Track ReadTrack(std::string_view text, std::string trackFile, std::string folder) {
    std::vector<std::string> values = TrackKeys().ValuesInText(text, true, true);
    Track track;
    track.ShownName = std::move(values[EventNameKey]);
    track.ShownName += ", ";
    track.ShownName += values[VenueNameKey];
    track.Scene = FirstLine(text);
    track.TrackFile = std::move(trackFile);
    track.Folder = std::move(folder);
    TrackFacts& facts = track.Facts;
    facts.TrackName = Fact(std::move(values[TrackNameKey]));
    facts.GrandPrixName = Fact(std::move(values[GrandPrixNameKey]));
    facts.Location = Fact(std::move(values[LocationKey]));
    facts.Length = Fact(std::move(values[LengthKey]));
    facts.TrackType = Fact(std::move(values[TrackTypeKey]));
    facts.RaceLaps = Fact(std::move(values[RaceLapsKey]));
    facts.RaceDate = Fact(std::move(values[RaceDateKey]));
    facts.QualifyLaptime = Fact(std::move(values[QualifyLaptimeKey]));
    facts.RaceLaptime = Fact(std::move(values[RaceLaptimeKey]));
    return track;
}

std::vector<Track> LoadTracks(const std::string& rfactorPath,
                              const LocationsProblemFn& onLocationsProblem,
                              const ReadProblemFn& onReadProblem,
                              const ScanProgressFn& onProgress) {
    std::vector<Track> tracks;
    const std::string locations = LocationsFolder(rfactorPath, onLocationsProblem);

    ScanScope scope;
    // First phase, in one walk: the track file of each folder, whose reading the system starts
    // while the walk goes on. No listing stays, so a locations folder that names a whole disk is
    // walked in the memory of the tracks it holds.
    struct FoundTrack {
        FoundFile File;
        std::size_t FolderEnd; // where the file name starts in its path
    };
    std::vector<FoundTrack> trackFiles;
    {
        ProgressReport walked(onProgress, ScanStage::TrackSearch, 0);
        std::string folder = locations;
        try {
            WalkFolders(locations, "*.gdb", [&](const WalkedFolder& found) {
                folder = found.Path;
                if (found.FirstFile.empty()) {
                    walked.Count();
                    return WalkStep::Continue;
                }
                trackFiles.push_back(
                    {{found.Path + found.FirstFile, found.FirstFileNative}, found.Path.size()});
                walked.SetFound(trackFiles.size());
                walked.Count();
                return WalkStep::Read;
            });
        } catch (const Error&) {
            if (onReadProblem) {
                onReadProblem(folder);
            }
        }
    }

    // Second phase: each track file read once, for its names, scene and facts.
    ProgressReport read(onProgress, ScanStage::TracksRead, trackFiles.size());
    tracks.reserve(trackFiles.size());
    std::string text; // one buffer for every track file
    for (FoundTrack& found : trackFiles) {
        try {
            ReadWholeFileIfPresent(found.File, MaxDefinitionFileBytes, text);
        } catch (const Error&) {
            if (onReadProblem) {
                onReadProblem(found.File.Path);
            }
            break;
        }
        // The walk gives every folder as the locations folder followed by the folders below it.
        std::string folder =
            found.File.Path.substr(locations.size(), found.FolderEnd - locations.size());
        tracks.push_back(ReadTrack(text, std::move(found.File.Path), std::move(folder)));
        read.Count();
    }
    return tracks;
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
