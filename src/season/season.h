#pragma once

#include "points/pointstable.h"

#include <cstddef>
#include <string>
#include <vector>

// A chosen track: its position in the track catalogue (catalogue order). Two tracks that show the
// same text are still two positions, so each is written with its own scene.
using TrackIndex = std::size_t;

// One line of a season file as read: its text and its own line end ("\r\n", "\n", "\r", or
// nothing for a last line without one).
struct SeasonLine {
    std::string Text;
    std::string End;
};

// Where a part of an opened season stands among its lines; None when the file lacks it.
constexpr std::size_t NoLine = std::size_t(-1);

// A block of an opened season: its header line, its "{" and its "}".
struct SeasonBlockLines {
    std::size_t Header = NoLine;
    std::size_t Open = NoLine;
    std::size_t Close = NoLine;
    bool Present() const { return Header != NoLine; }
};

// What an opened season held, so that saving it rewrites only what changed: every line as read,
// where each part the writer knows stands, and the values as they were read.
struct SeasonSource {
    std::vector<SeasonLine> Lines;
    std::size_t ProgramLine = NoLine; // the program's own first line
    std::size_t ModLine = NoLine;     // RFM
    std::size_t ShortNameLine = NoLine;
    std::size_t LongNameLine = NoLine;
    std::size_t VehicleFilterLine = NoLine;
    std::size_t PaceCarLine = NoLine;
    SeasonBlockLines Block; // the season's own block: header is the Season line
    SeasonBlockLines ScoringBlock;
    SeasonBlockLines SceneBlock;
    std::vector<std::size_t> PlaceLines; // the scoring block's place lines
    std::vector<std::size_t> SceneLines; // the scene order's scene lines

    // The values as read.
    std::string Mod;
    std::string ShortName;
    std::string LongName;
    std::string VehicleFilter;
    std::string PaceCar;
    std::vector<std::string> PlacePoints;
    std::vector<std::string> Scenes;     // each scene line exactly as written
    std::vector<TrackIndex> SceneTracks; // the tracks the scene lines resolved to, in order
};

// The season being built or opened: the one value that the reader returns, the wizard edits and
// the writer takes. Every member starts empty, so a season built in code names only the values it
// has.
struct Season {
    std::string Mod{};           // the mod's name, as the RFM line names it
    std::string ShortName{};     // Season: what the game keys the season by (19 characters)
    std::string LongName{};      // FullSeasonName: what the game shows
    std::string VehicleFilter{}; // the allowed classes
    std::string PaceCar{};       // SafetyCar: the pace car's vehicle file name; empty for none
    PointsTable Points{};        // the place rows are written; pole and fastest-lap points are not
    std::vector<TrackIndex> Tracks{};
    // Empty for a new season; for an opened one, what its file held.
    SeasonSource Source{};

    bool IsOpened() const { return !Source.Lines.empty(); }
};
