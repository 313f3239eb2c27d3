// tracks: the track catalogue as the window reads it.
#include "rfactor/tracks.h"
#include "cli/commands.h"
#include "cli/installation.h"
#include "cli/json.h"
#include "platform/codepage.h"

int RunTracks(const CommandLine& line, CliContext& context) {
    const std::string rfactor = RFactorFolder(line, context);
    const std::vector<Track> tracks = LoadTracks(
        rfactor,
        [&context] {
            context.Err += "Config.ini names a locations folder that does not exist; the "
                           "standard one is read\n";
        },
        [&context](const std::string& item) {
            context.Err += "Problem while reading \"" + Utf8FromAnsi(item) + "\"!\n";
        });
    if (line.Has("json")) {
        Json list = Json::array();
        for (const Track& track : tracks) {
            list.push_back({{"name", JsonText(track.ShownName)}, {"scene", JsonText(track.Scene)}});
        }
        PutJson(context, {{"tracks", list}});
        return ExitDone;
    }
    for (const Track& track : tracks) {
        context.Out += Utf8FromAnsi(track.ShownName) + "\t" + Utf8FromAnsi(track.Scene) + "\n";
    }
    return ExitDone;
}
