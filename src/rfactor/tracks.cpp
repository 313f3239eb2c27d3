#include "rfactor/tracks.h"

#include "platform/compare.h"
#include "platform/errors.h"
#include "platform/filesystem.h"
#include "platform/ini.h"
#include "platform/textfile.h"
#include "rfactor/keyreader.h"
#include "rfactor/scanprogress.h"
#include "rfactor/trackreader.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

std::string LocationsFolder(const std::string& rfactorPath,
                            const LocationsProblemFn& onLocationsProblem) {
    const std::string defaultFolder = rfactorPath + "GameData\\Locations\\";
    const std::string value =
        IniReadString(rfactorPath + "Config.ini", "COMPONENTS", "TracksDir", defaultFolder);
    if (DirectoryExists(value)) {
        return EnsureTrailingBackslash(value);
    }
    // The stock value is relative to the rFactor folder, which the program need not run in.
    if (EqualsIgnoreCaseAZ(value, "gamedata\\locations\\")) {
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
std::string_view Fact(std::string& value) {
    std::erase(value, '"');
    const auto end = value.find_last_not_of(' ');
    value.erase(end == std::string::npos ? 0 : end + 1);
    const auto start = value.find_first_not_of(' ');
    return std::string_view(value).substr(start == std::string::npos ? value.size() : start);
}

} // namespace

Track::Track(const TrackTexts& t) {
    const std::array<std::string_view, TextCount> texts{t.ShownName,        t.EventName,
                                                        t.VenueName,        t.Scene,
                                                        t.TrackFile,        t.Folder,
                                                        t.Facts.TrackName,  t.Facts.GrandPrixName,
                                                        t.Facts.Location,   t.Facts.Length,
                                                        t.Facts.TrackType,  t.Facts.RaceLaps,
                                                        t.Facts.RaceDate,   t.Facts.QualifyLaptime,
                                                        t.Facts.RaceLaptime};
    std::size_t size = 0;
    for (const std::string_view text : texts) {
        size += text.size();
    }
    if (size > std::numeric_limits<std::uint32_t>::max()) {
        throw std::length_error("Track: texts of more than 4 GiB");
    }
    texts_.reserve(size);
    for (std::size_t i = 0; i < TextCount; ++i) {
        texts_.append(texts[i]);
        ends_[i] = std::uint32_t(texts_.size());
    }
}

TrackFacts Track::Facts() const {
    return TrackFacts{Text(TrackNameText), Text(GrandPrixNameText),  Text(LocationText),
                      Text(LengthText),    Text(TrackTypeText),      Text(RaceLapsText),
                      Text(RaceDateText),  Text(QualifyLaptimeText), Text(RaceLaptimeText)};
}

TrackTexts Track::Texts() const {
    return TrackTexts{ShownName(), EventName(), VenueName(), Scene(),
                      TrackFile(), Folder(),    Facts()};
}

Track ReadTrack(std::string_view text, std::string_view trackFile, std::string_view folder,
                TrackScratch& scratch) {
    std::vector<std::string>& values = scratch.Values;
    std::string& shownName = scratch.ShownName;
    TrackKeys().ValuesInText(text, true, true, values);
    const std::string& event = values[EventNameKey];
    const std::string& venue = values[VenueNameKey];
    shownName.assign(event).append(", ").append(venue);
    Track track(TrackTexts{.ShownName = shownName,
                           .EventName = event,
                           .VenueName = venue,
                           .Scene = FirstLine(text),
                           .TrackFile = trackFile,
                           .Folder = folder,
                           .Facts = {.TrackName = Fact(values[TrackNameKey]),
                                     .GrandPrixName = Fact(values[GrandPrixNameKey]),
                                     .Location = Fact(values[LocationKey]),
                                     .Length = Fact(values[LengthKey]),
                                     .TrackType = Fact(values[TrackTypeKey]),
                                     .RaceLaps = Fact(values[RaceLapsKey]),
                                     .RaceDate = Fact(values[RaceDateKey]),
                                     .QualifyLaptime = Fact(values[QualifyLaptimeKey]),
                                     .RaceLaptime = Fact(values[RaceLaptimeKey])}});
    GiveBackLargeRoom(shownName);
    std::for_each(values.begin(), values.end(), GiveBackLargeRoom);
    return track;
}

void GiveBackLargeRoom(std::string& kept) {
    if (kept.capacity() > 65536) {
        std::string().swap(kept);
    }
}

std::vector<Track> LoadTracks(const std::string& rfactorPath,
                              const LocationsProblemFn& onLocationsProblem,
                              const ReadProblemFn& onReadProblem,
                              const ScanProgressFn& onProgress) {
    const std::string locations = LocationsFolder(rfactorPath, onLocationsProblem);

    ScanScope scope;
    // Both phases in one walk: the walk finds the track file of each folder and opens it, and
    // the system starts reading it while the walk goes on; the files are read, and their keys
    // found, on a thread beside the walk, in the order found. The walk, the progress and the
    // read problems stay on the caller's thread. No listing stays, so a locations folder that
    // names a whole disk is walked in the memory of the tracks it holds. What a read problem
    // ends, and the order of the messages, are those of reading every file after the walk.
    TrackReader tracks;
    std::size_t found = 0;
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
                    // After a failed read no file is read: the rest are only counted. The walk
                    // gives every folder as the locations folder followed by the folders below
                    // it.
                    if (!tracks.ReadFailed()) {
                        tracks.Add(visited.OpenFirstFile(),
                                   std::string_view(visited.Path).substr(locations.size()));
                    }
                    walked.SetFound(++found);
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

    ProgressReport read(onProgress, ScanStage::TracksRead, found);
    TrackReader::Result result = tracks.Finish();
    for (std::size_t i = 0; i < result.Tracks.size(); ++i) {
        read.Count();
    }
    if (result.ReadProblem && onReadProblem) {
        onReadProblem(*result.ReadProblem);
    }
    return std::move(result.Tracks);
}
