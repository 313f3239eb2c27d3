// tracks, mods, pacecars: the catalogues as the window reads them.
#include "cli/commands.h"
#include "cli/installation.h"
#include "cli/json.h"
#include "platform/codepage.h"

int RunMods(const CommandLine& line, CliContext& context) {
    const ModCatalogue mods = ReadModCatalogue(RFactorFolder(line, context), context);
    if (line.Has("json")) {
        Json list = Json::array();
        for (std::size_t i = 0; i < mods.Names.size(); ++i) {
            list.push_back({{"name", JsonText(mods.Names[i])}, {"file", JsonText(mods.Files[i])}});
        }
        PutJson(context, {{"mods", list}});
        return ExitDone;
    }
    for (std::size_t i = 0; i < mods.Names.size(); ++i) {
        context.Out += Utf8FromAnsi(mods.Names[i]) + "\t" + Utf8FromAnsi(mods.Files[i]) + "\n";
    }
    return ExitDone;
}

int RunPaceCars(const CommandLine& line, CliContext& context) {
    const std::string rfactor = RFactorFolder(line, context);
    const ModCatalogue mods = ReadModCatalogue(rfactor, context);
    std::vector<std::size_t> chosen;
    if (const std::optional<std::string> name = line.Value("mod")) {
        const int found = FindMod(mods, AnsiWord(*name, "The mod"));
        if (found < 0) {
            throw UsageError("The mod \"" + *name + "\" is not installed");
        }
        chosen.push_back(std::size_t(found));
    } else {
        for (std::size_t i = 0; i < mods.Names.size(); ++i) {
            chosen.push_back(i);
        }
    }
    Json list = Json::array();
    for (const std::size_t mod : chosen) {
        const PaceCarCatalogue cars = ReadPaceCars(rfactor, mods.Files[mod]);
        Json entries = Json::array();
        if (!line.Has("json")) {
            context.Out += Utf8FromAnsi(mods.Names[mod]) + "\n";
        }
        for (std::size_t i = 0; i < cars.Names.size(); ++i) {
            const bool isDefault = int(i) == cars.Default;
            entries.push_back({{"name", JsonText(cars.Names[i])},
                               {"file", JsonText(cars.Files[i])},
                               {"default", isDefault}});
            if (!line.Has("json")) {
                context.Out += std::string(isDefault ? "* " : "  ") + Utf8FromAnsi(cars.Names[i]) +
                               "\t" + Utf8FromAnsi(cars.Files[i]) + "\n";
            }
        }
        list.push_back({{"mod", JsonText(mods.Names[mod])},
                        {"file", JsonText(mods.Files[mod])},
                        {"paceCars", entries}});
    }
    if (line.Has("json")) {
        PutJson(context, {{"mods", list}});
    }
    return ExitDone;
}
