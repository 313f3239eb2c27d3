// new: a season file written as the wizard writes it, from a list of scenes.
#include "app/language.h"
#include "cli/commands.h"
#include "cli/installation.h"
#include "cli/rounds.h"
#include "platform/codepage.h"
#include "platform/filenames.h"
#include "platform/filesystem.h"
#include "platform/textfile.h"
#include "platform/trim.h"
#include "points/pointsfiles.h"
#include "rfactor/column.h"
#include "rfactor/mods.h"
#include "season/seasonfile.h"
#include "season/seasonmatch.h"
#include "season/seasonrules.h"

namespace {

std::string RequiredOption(const CommandLine& line, const std::string& option) {
    const std::optional<std::string> value = line.Value(option);
    if (!value) {
        throw UsageError("The option --" + option + " is needed");
    }
    return *value;
}

// The season's name as the season-name dialog takes it: a file name on every system, within the
// game's 19 characters unless --long-name says to save a longer one all the same.
std::string SeasonName(const CommandLine& line) {
    const std::string typed = RequiredOption(line, "name");
    const std::string name = AnsiWord(typed, "The season name");
    if (const std::string rule = BrokenFileNameRule(name); !rule.empty()) {
        throw UsageError(FileNameRefusal(typed, rule));
    }
    if (IsShortNameTooLong(name) && !line.Has("long-name")) {
        throw UsageError("The season name \"" + typed + "\" is longer than " +
                         std::to_string(LongestShortName) +
                         " characters, which rFactor may not run; --long-name saves it all the "
                         "same");
    }
    return name;
}

// The scene names of the rounds, one a line; blank lines are skipped. UTF-8 lines are taken in
// the program's code page, other lines as they are.
std::vector<std::string> SceneLines(const CommandLine& line, CliContext& context) {
    const std::string file = RequiredOption(line, "tracks");
    const std::string text =
        file == "-" ? context.ReadInput() : ReadWholeFile(AnsiWord(file, "The tracks file"));
    std::vector<std::string> scenes;
    for (const std::string& scene : SplitLines(text)) {
        if (TrimBlanks(scene).empty()) {
            continue;
        }
        scenes.push_back(IsValidUtf8(scene) ? AnsiWord(scene, "The scene") : scene);
    }
    return scenes;
}

// The pace car's vehicle file name: the one --pace-car names (by its name or its file's name),
// else the one the window chooses for the mod.
std::string PaceCarFile(const CommandLine& line, const PaceCarChoice& cars) {
    const std::optional<std::string> given = line.Value("pace-car");
    if (!given) {
        return cars.Default >= 0 ? FileNamePart(cars.Cars[std::size_t(cars.Default)].File)
                                 : std::string();
    }
    const std::string wanted = AnsiWord(*given, "The pace car");
    const std::vector<std::string> files = Column(cars.Cars, &PaceCar::File);
    int found = FindNameIgnoringCase(Column(cars.Cars, &PaceCar::Name), wanted);
    if (found < 0) {
        found = FindByFileName(files, wanted);
    }
    if (found < 0) {
        throw UsageError("The pace car \"" + *given + "\" is not among the mod's pace cars");
    }
    return FileNamePart(files[std::size_t(found)]);
}

} // namespace

int RunNew(const CommandLine& line, CliContext& context) {
    if (!line.Words.empty()) {
        throw UsageError("The command takes no season file: the season is named with --name");
    }
    const std::string name = SeasonName(line);
    const std::string rfactor = RFactorFolder(line, context);
    const std::vector<Mod> mods = ReadModCatalogue(rfactor, context);
    const std::string modName = RequiredOption(line, "mod");
    const int modLine = FindMod(mods, AnsiWord(modName, "The mod"));
    if (modLine < 0) {
        throw UsageError("The mod \"" + modName + "\" is not installed");
    }
    const Mod& mod = mods[std::size_t(modLine)];
    const std::vector<std::string> sceneLines = SceneLines(line, context);
    const std::vector<Track> tracks = ReadTrackCatalogue(rfactor, context);
    const std::vector<std::string> scenes = Column(tracks, &Track::Scene);

    // What the wizard puts into a new season for the mod: its name and classes, its pace car,
    // its points, the tracks in the order given.
    Season season;
    season.Mod = mod.Name;
    season.ShortName = name;
    season.LongName = name;
    season.VehicleFilter = mod.Filter;
    season.PaceCar = PaceCarFile(line, ReadPaceCars(rfactor, mod));
    if (const std::optional<std::string> points = line.Value("points")) {
        LoadPointsFile(AnsiWord(*points, "The points file"), season.Points);
    } else {
        LoadScoringFromMod(ModFilePath(rfactor, mod.File), season.Points);
    }
    const SceneMatch match = MatchScenes(sceneLines, scenes);
    if (match.MissingRounds > 0) {
        // The window's own message for tracks that are not installed.
        const SeasonOpenTexts texts;
        ModOpening found;
        found.ModLine = modLine;
        throw UsageError(Utf8FromAnsi(OpeningMessage(
            season, found, PaceCarOpening(), match,
            {texts.ModMissing, texts.PaceCarMissing, texts.TrackMissing, texts.TracksMissing},
            [](std::string_view text) { return std::string(text); })));
    }
    season.Tracks = match.Tracks;

    const std::string file = name + ".aos";
    const std::string path = ModFilePath(rfactor, file);
    if (FileExists(path)) {
        throw UsageError("The season file \"" + Utf8FromAnsi(NativePath(path)) +
                         "\" exists; it is not replaced");
    }
    WriteSeasonFile(rfactor, file, season, scenes, [] { return false; });
    context.Out += Utf8FromAnsi(NativePath(path)) + "\n";
    return ExitDone;
}
