/*
 * Holds the table of commands, tying each name to its summary, help text, accepted options and
 * handler. The option sets are what ParseCommandLine checks words against, and the handlers then
 * ask for the same names. A new option therefore needs its name in the table, its line in the help
 * text and its use in the handler. The help texts are string literals, so the plain pointers kept
 * in the table stay valid for the whole run.
 */
#include "cli/commands.h"

namespace {

// The column order in the last line is the one RunTracks writes and has to change with it.
// RunTracks puts "-" where the length or the race laps are unknown; its JSON carries more keys
// than the lines do, such as "file" and "trackType".
const char* const kTracksHelp =
    "Usage: calendora-cli tracks [--rfactor DIR] [--json]\n\n"
    "Lists the track catalogue as the window reads it, in its order: each track's name\n"
    "(EventName, VenueName), scene, folder and facts (location, length in km, race laps).\n\n"
    "  --rfactor DIR  the rFactor folder (default: the one stored in the program folder's\n"
    "                 settings.ini)\n"
    "  --json         one JSON object {\"tracks\": [...]} instead of lines\n\n"
    "Lines are tab-separated: name, scene, folder, location, length, race laps.\n";

// The default folder is found by RFactorFolder, which throws UsageError when settings.ini stores
// none and --rfactor is not given.
const char* const kModsHelp = "Usage: calendora-cli mods [--rfactor DIR] [--json]\n\n"
                              "Lists the mods as the window reads them: name and mod file.\n\n"
                              "  --rfactor DIR  the rFactor folder (default: settings.ini's)\n"
                              "  --json         one JSON object {\"mods\": [...]}\n";

// --mod is a valued option, so a NAME with spaces has to reach the program as one word, quoted in
// the shell.
const char* const kPaceCarsHelp =
    "Usage: calendora-cli pacecars [--mod NAME] [--rfactor DIR] [--json]\n\n"
    "Lists the pace cars the window offers for each mod (or the one named), the mod's own pace\n"
    "car marked with \"*\".\n\n"
    "  --mod NAME     only this mod\n"
    "  --rfactor DIR  the rFactor folder (default: settings.ini's)\n"
    "  --json         one JSON object {\"mods\": [{\"mod\", \"file\", \"paceCars\": [...]}]}\n";

// SEASON.aos is a plain word, not an option, so the table entry does not mention it.
const char* const kCheckHelp =
    "Usage: calendora-cli check SEASON.aos [--rfactor DIR] [--json]\n\n"
    "Tells what the installation lacks for the season: its mod, its pace car, and each round's\n"
    "scene by its name and round number.\n\n"
    "  --rfactor DIR  the rFactor folder (default: settings.ini's)\n"
    "  --json         one JSON object {\"season\", \"file\", \"complete\", \"mod\", \"paceCar\",\n"
    "                 \"rounds\", \"missingRounds\"}\n\n"
    "Exit code: 0 when nothing is missing, 1 when something is, 2 when the season file cannot be\n"
    "read or is no season.\n";

// The 19 is written out here, while SeasonName decides with IsShortNameTooLong and prints
// LongestShortName; a changed limit has to be changed here too. For --pace-car, PaceCarFile tries
// the cars' names first and their file names only when no name matches.
const char* const kNewHelp =
    "Usage: calendora-cli new --mod NAME --name NAME --tracks FILE [--pace-car NAME]\n"
    "                         [--points FILE] [--long-name] [--rfactor DIR]\n\n"
    "Writes the season NAME.aos into the installation's rfm folder as the window's wizard writes\n"
    "it, with the mod's classes, pace car and points unless others are given.\n\n"
    "  --mod NAME       the mod, by its name\n"
    "  --name NAME      the season's name (up to 19 characters, as the game takes it)\n"
    "  --tracks FILE    the rounds: one scene name a line; \"-\" reads standard input\n"
    "  --pace-car NAME  the pace car, by its name or vehicle file name\n"
    "  --points FILE    a points file (.points) instead of the mod's own points\n"
    "  --long-name      save a name of more than 19 characters all the same\n"
    "  --rfactor DIR    the rFactor folder (default: settings.ini's)\n\n"
    "An existing season file is not replaced. Prints the season file's path.\n";

// The formats are listed by hand, whereas the error message of ExportFormat builds its list from
// CalendarFormats(); a new format has to be added here as well. The default of 7 days repeats the
// fallback that ExportOptions passes to NumberOption.
const char* const kExportHelp =
    "Usage: calendora-cli export SEASON.aos --format FORMAT --start DATE[THH:MM]\n"
    "                            [--zone ZONE] [--every DAYS] [--distance KM]\n"
    "                            [--rfactor DIR] [--output FILE]\n\n"
    "Writes the season's calendar: one round per track, with date and time, track, location,\n"
    "length, laps and scene. A round whose track is not installed keeps its scene alone.\n\n"
    "  --format FORMAT  text, bbcode, markdown, csv, ics or html\n"
    "  --start DATE     the first round, as 2027-03-21T19:00 (a date alone: at 00:00)\n"
    "  --zone ZONE      the time zone, as Europe/Berlin (default: the system's)\n"
    "  --every DAYS     the days from one round to the next (default: 7)\n"
    "  --distance KM    laps enough for this race distance, instead of the tracks' race laps\n"
    "  --rfactor DIR    the rFactor folder (default: settings.ini's)\n"
    "  --output FILE    write the file instead of standard output\n";

} // namespace

const std::vector<Command>& Commands() {
    // Built on the first call and kept until the program ends, so references to it stay valid. In
    // each entry's options the first braces hold the valued options and the second the flags:
    // export has no flags, so "--json" is refused there as unknown. "help" is not listed because
    // ParseCommandLine accepts it for every command.
    static const std::vector<Command> commands = {
        {"tracks",
         "list the tracks with scene, folder and facts",
         kTracksHelp,
         {{"rfactor"}, {"json"}},
         RunTracks},
        {"mods", "list the mods", kModsHelp, {{"rfactor"}, {"json"}}, RunMods},
        {"pacecars",
         "list the pace cars of each mod",
         kPaceCarsHelp,
         {{"rfactor", "mod"}, {"json"}},
         RunPaceCars},
        {"check",
         "tell what the installation lacks for a season",
         kCheckHelp,
         {{"rfactor"}, {"json"}},
         RunCheck},
        {"new",
         "write a season from a list of scenes",
         kNewHelp,
         {{"mod", "name", "tracks", "pace-car", "points", "rfactor"}, {"long-name"}},
         RunNew},
        {"export",
         "write a season's calendar",
         kExportHelp,
         {{"format", "start", "zone", "every", "distance", "rfactor", "output"}, {}},
         RunExport},
    };
    return commands;
}
