#include "cli/commands.h"

namespace {

const char* const kTracksHelp =
    "Usage: calendora-cli tracks [--rfactor DIR] [--json]\n\n"
    "Lists the track catalogue as the window reads it, in its order: each track's name\n"
    "(EventName, VenueName) and scene.\n\n"
    "  --rfactor DIR  the rFactor folder (default: the one stored in the program folder's\n"
    "                 settings.ini)\n"
    "  --json         one JSON object {\"tracks\": [...]} instead of lines\n";

const char* const kModsHelp = "Usage: calendora-cli mods [--rfactor DIR] [--json]\n\n"
                              "Lists the mods as the window reads them: name and mod file.\n\n"
                              "  --rfactor DIR  the rFactor folder (default: settings.ini's)\n"
                              "  --json         one JSON object {\"mods\": [...]}\n";

const char* const kPaceCarsHelp =
    "Usage: calendora-cli pacecars [--mod NAME] [--rfactor DIR] [--json]\n\n"
    "Lists the pace cars the window offers for each mod (or the one named), the mod's own pace\n"
    "car marked with \"*\".\n\n"
    "  --mod NAME     only this mod\n"
    "  --rfactor DIR  the rFactor folder (default: settings.ini's)\n"
    "  --json         one JSON object {\"mods\": [{\"mod\", \"file\", \"paceCars\": [...]}]}\n";

} // namespace

const std::vector<Command>& Commands() {
    static const std::vector<Command> commands = {
        {"tracks",
         "list the tracks with their scenes",
         kTracksHelp,
         {{"rfactor"}, {"json"}},
         RunTracks},
        {"mods", "list the mods", kModsHelp, {{"rfactor"}, {"json"}}, RunMods},
        {"pacecars",
         "list the pace cars of each mod",
         kPaceCarsHelp,
         {{"rfactor", "mod"}, {"json"}},
         RunPaceCars},
    };
    return commands;
}
