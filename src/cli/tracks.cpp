// tracks: the track catalogue as the window reads it.
#include "rfactor/tracks.h"
#include "cli/commands.h"
#include "cli/installation.h"
#include "cli/json.h"
#include "platform/codepage.h"

int RunTracks(const CommandLine& line, CliContext& context) {
    const std::string rfactor = RFactorFolder(line, context);
    std::vector<std::string> names;
    std::vector<std::string> scenes;
    LoadTracks(
        rfactor, names, scenes,
        [&context] {
            context.Err += "Config.ini names a locations folder that does not exist; the "
                           "standard one is read\n";
        },
        [&context](const std::string& item) {
            context.Err += "Problem while reading \"" + Utf8FromAnsi(item) + "\"!\n";
        });
    if (line.Has("json")) {
        Json list = Json::array();
        for (std::size_t i = 0; i < names.size(); ++i) {
            list.push_back({{"name", JsonText(names[i])}, {"scene", JsonText(scenes[i])}});
        }
        PutJson(context, {{"tracks", list}});
        return ExitDone;
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        context.Out += Utf8FromAnsi(names[i]) + "\t" + Utf8FromAnsi(scenes[i]) + "\n";
    }
    return ExitDone;
}
