#pragma once

#include "season/season.h"
#include "season/seasonmatch.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The rules of building, naming, opening and keeping a season, as plain functions over values.

// The game takes a season's short name of up to this many characters.
constexpr std::size_t LongestShortName = 19;
bool IsShortNameTooLong(std::string_view shortName);

// The short and the long name a season is saved under.
struct SeasonNames {
    std::string Short;
    std::string Long;
    bool operator==(const SeasonNames&) const = default;
};
// A short name over the limit kept as the long name, and its first LongestShortName characters,
// without the blanks that would then end it, as the short name.
SeasonNames KeepTypedAsLongName(const std::string& typed);

// True for the twenty characters (as Unicode code points) that a typed season name loses.
bool IsDroppedNameChar(char32_t c);

// The names the season-name dialog offers: a new season "rFactor Season" with the long name
// following the short one, an opened one its own file's name (FileNameToOffer) and its long name,
// which follows the short one only where both were the same and the file is named so.
struct OfferedNames {
    SeasonNames Names;
    bool LongFollows = true;
};
OfferedNames NamesToOffer(const Season& season, const std::string& openedFile);

// The long name saved: the typed one, or the short name when the long one follows it or was left
// empty.
std::string LongNameToSave(const std::string& shortName, const std::string& typedLong,
                           bool longFollows);

// The file name "Save season" proposes (without ".aos"): an opened season's own file name, else
// the season's short name; openedFile is the opened file's path, empty for a new season or one
// taken from a mod file.
std::string FileNameToOffer(const std::string& openedFile, const std::string& shortName);

// How an opened season goes into the wizard. Mod lines are the mod list's names, pace cars the
// vehicle files of the mod's pace car list (after the mod change).
struct ModOpening {
    int ModLine = -1; // the season's mod in the list; -1 when it is not installed
    // The season's classes replace the mod's only when its mod is there: another mod keeps its
    // own classes, so that the season never allows classes no car of that mod has.
    bool TakesClasses = false;
};
ModOpening OpenSeasonMod(const Season& season, const std::vector<std::string>& modNames);

struct PaceCarOpening {
    // The season's pace car in the list; -1 when it names none or one that is not there.
    int Line = -1;
    bool Missing = false; // named but not installed: the mod's own pace car stays chosen
    bool None = false;    // "SafetyCar = " with nothing: no pace car is chosen
    // Without a SafetyCar line (or with one not installed) the mod's own pace car stays chosen.
};
PaceCarOpening OpenSeasonPaceCar(const Season& season,
                                 const std::vector<std::string>& paceCarFiles);

// A season without a SeasonScoringInfo block races with its mod's points: they become its points,
// also as read, so that saving it unchanged still writes no block.
void TakeModPointsWhenNone(Season& season, const PointsTable& modPoints);

// The one message of an opened season: each problem on its own line (the mod, the pace car, the
// tracks counted in rounds); empty when there is none. shown gives a name as a window shows it.
struct OpeningTexts {
    std::string ModMissing;     // %1: the mod's name
    std::string PaceCarMissing; // %1: the vehicle file's name
    std::string TrackMissing;   // %2: the scene
    std::string TracksMissing;  // %1: the rounds, %2: the scenes
};
std::string OpeningMessage(const Season& season, const ModOpening& mod,
                           const PaceCarOpening& paceCar, const SceneMatch& tracks,
                           const OpeningTexts& texts,
                           const std::function<std::string(std::string_view)>& shown);

// The steps of a mod change that can fail, and the parts of the wizard they fill.
enum class ModChangeStep { Logo, PaceCars, Points, DefaultPaceCar };
enum class WizardPart { Logo, PaceCarList, PaceCarChoice, Points };
// What a step that fails leaves empty, so that the window never shows one mod beside another
// mod's pace cars or points: its own part, the pace car list with its choice. A scoring block
// that fails on a value keeps the places read before it; one whose mod file cannot be read at
// all (modFileUnreadable) leaves no points.
std::vector<WizardPart> PartsEmptiedByFailure(ModChangeStep step, bool modFileUnreadable);
