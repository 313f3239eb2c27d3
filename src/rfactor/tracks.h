#pragma once

#include "rfactor/mods.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// What a track file tells of its track besides its names, each value as the key reader reads it
// (the first line that mentions the key, its "//" comment cut) with double quotes and the blanks
// around it dropped; empty when the file does not say (every member starts empty, so a record
// built in code names only the values it has). The texts are views into the Track they belong to.
struct TrackFacts {
    std::string_view TrackName{};
    std::string_view GrandPrixName{};
    std::string_view Location{};
    std::string_view Length{}; // free text ("4.627 km / 2.875 mi"); see tracklength.h
    std::string_view TrackType{};
    std::string_view RaceLaps{};
    std::string_view RaceDate{};
    std::string_view QualifyLaptime{}; // "Qualify Laptime"
    std::string_view RaceLaptime{};    // "Race Laptime"

    bool operator==(const TrackFacts&) const = default;
};

// The texts a Track is made of, as views (the Track keeps copies).
struct TrackTexts {
    // "EventName, VenueName" as the track file writes them (quotes kept)
    std::string_view ShownName{};
    std::string_view EventName{}; // the two parts of the shown name
    std::string_view VenueName{};
    std::string_view Scene{};     // the track file's first line, unchanged (blanks included)
    std::string_view TrackFile{}; // full program path of the track file
    // the track file's folder relative to the locations folder, ending in "\"
    std::string_view Folder{};
    TrackFacts Facts{};

    bool operator==(const TrackTexts&) const = default;
};

// One track of the catalogue: a folder below the locations folder that holds a track file. The
// catalogue holds thousands, so a record keeps all its texts in one string, one after the other,
// and where each ends.
class Track {
  public:
    Track() = default; // every text empty
    explicit Track(const TrackTexts& texts);

    std::string_view ShownName() const { return Text(ShownNameText); }
    std::string_view EventName() const { return Text(EventNameText); }
    std::string_view VenueName() const { return Text(VenueNameText); }
    std::string_view Scene() const { return Text(SceneText); }
    std::string_view TrackFile() const { return Text(TrackFileText); }
    std::string_view Folder() const { return Text(FolderText); }
    TrackFacts Facts() const;
    TrackTexts Texts() const;

    bool operator==(const Track&) const = default;

  private:
    enum TextIndex : std::size_t {
        ShownNameText,
        EventNameText,
        VenueNameText,
        SceneText,
        TrackFileText,
        FolderText,
        TrackNameText,
        GrandPrixNameText,
        LocationText,
        LengthText,
        TrackTypeText,
        RaceLapsText,
        RaceDateText,
        QualifyLaptimeText,
        RaceLaptimeText,
        TextCount
    };
    std::string_view Text(std::size_t index) const {
        const std::uint32_t begin = index == 0 ? 0 : ends_[index - 1];
        return std::string_view(texts_).substr(begin, ends_[index] - begin);
    }

    std::string texts_;
    std::array<std::uint32_t, TextCount> ends_{};
};

// Called when Config.ini names a locations folder that does not exist (and is not the standard
// relative value); the caller shows the "Fehler" dialog. The default folder is used afterwards.
using LocationsProblemFn = std::function<void()>;

// The locations folder that LoadTracks uses, calling onLocationsProblem where the rules say so.
std::string LocationsFolder(const std::string& rfactorPath,
                            const LocationsProblemFn& onLocationsProblem);

// The track catalogue in catalogue order: every folder below the locations folder (pre-order)
// with a track file. Read problems are reported through onReadProblem (the folder while the
// tracks are searched, the track file while they are read) and end that phase; the tracks read
// before stay.
std::vector<Track> LoadTracks(const std::string& rfactorPath,
                              const LocationsProblemFn& onLocationsProblem,
                              const ReadProblemFn& onReadProblem,
                              const ScanProgressFn& onProgress = {});

// The strings ReadTrack reads a track file's values into: a scan keeps them from track to track,
// so that the record is the only storage a track takes.
struct TrackScratch {
    std::vector<std::string> Values;
    std::string ShownName;
};

// Gives back the room of a string kept from file to file once it is over 64 KiB: a text or value
// of an odd file may be megabytes long, and such room is not kept for the next.
void GiveBackLargeRoom(std::string& kept);

// The track that a track file's text describes: its names, scene and facts, read in one pass.
Track ReadTrack(std::string_view text, std::string_view trackFile, std::string_view folder,
                TrackScratch& scratch);
