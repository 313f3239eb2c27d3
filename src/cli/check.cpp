// check: what an installation lacks for a season file.
#include "cli/commands.h"
#include "cli/installation.h"
#include "cli/json.h"
#include "cli/rounds.h"
#include "platform/codepage.h"
#include "platform/filesystem.h"
#include "rfactor/column.h"
#include "season/seasonreader.h"
#include "season/seasonrules.h"

// Looks for the season's mod, pace car and round tracks in the installation and collects what is
// absent in two forms, report lines and JSON. The mod has to be looked up first, because it
// decides which pace cars count as available.
int RunCheck(const CommandLine& line, CliContext& context) {
    const std::string path = SeasonFileWord(line);
    const Season season = ReadSeasonFile(path);
    const std::string rfactor = RFactorFolder(line, context);
    const std::vector<Mod> mods = ReadModCatalogue(rfactor, context);
    const std::vector<Track> tracks = ReadTrackCatalogue(rfactor, context);

    // An index into mods, negative when the season's mod is not among them; the match goes by the
    // mod's name, whereas the pace car below is matched by its file.
    const int modLine = OpenSeasonMod(season, Column(mods, &Mod::Name)).ModLine;
    // The pace cars the window would offer: the mod's own, else (no mod) rFactor's common ones.
    // Which of them the mod chooses is not asked, so the mod file is not read for it.
    const std::vector<PaceCar> paceCars =
        modLine >= 0 ? LoadPaceCars(rfactor, ModFilePath(rfactor, mods[std::size_t(modLine)].File))
                     : CollectPaceCars(rfactor + "GameData\\Vehicles\\PaceCar\\");
    const PaceCarOpening paceCar = OpenSeasonPaceCar(season, Column(paceCars, &PaceCar::File));
    const std::vector<SeasonRound> rounds = SeasonRounds(season, tracks);

    Json missingRounds = Json::array();
    std::string report;
    if (modLine < 0) {
        report += "Missing mod: " + Utf8FromAnsi(season.Mod) + "\n";
    }
    if (paceCar.Missing) {
        report += "Missing pace car: " + Utf8FromAnsi(season.PaceCar) + "\n";
    }
    for (const SeasonRound& round : rounds) {
        if (!round.Track) {
            missingRounds.push_back({{"round", round.Number}, {"scene", JsonText(round.Scene)}});
            report += "Missing round " + std::to_string(round.Number) + ": " +
                      Utf8FromAnsi(round.Scene) + "\n";
        }
    }
    // The report is built in JSON mode too, because its being empty is what makes the season
    // complete. A further check must therefore add a report line, or both the "complete" value and
    // the exit code would miss it.
    const bool complete = report.empty();
    if (line.Has("json")) {
        // "paceCar" is null when the season names none, which keeps that case apart from a car
        // that is not installed. "rounds" counts all rounds: with 10 rounds and 2 absent tracks it
        // is 10, and "missingRounds" has 2 entries.
        PutJson(context,
                {{"season", JsonText(season.ShortName)},
                 {"file", JsonText(path)},
                 {"complete", complete},
                 {"mod", {{"name", JsonText(season.Mod)}, {"installed", modLine >= 0}}},
                 {"paceCar", season.PaceCar.empty() ? Json(nullptr)
                                                    : Json{{"file", JsonText(season.PaceCar)},
                                                           {"installed", !paceCar.Missing}}},
                 {"rounds", rounds.size()},
                 {"missingRounds", missingRounds}});
    } else if (complete) {
        context.Out += "Nothing is missing for \"" + Utf8FromAnsi(season.ShortName) +
                       "\": its mod, its pace car and its " + std::to_string(rounds.size()) +
                       " rounds are installed.\n";
    } else {
        context.Out += report;
    }
    // The exit code is the same for both output forms, so a script can rely on it without reading
    // the text.
    return complete ? ExitDone : ExitMissing;
}
