// mods and pacecars: the catalogues as the window reads them.
#include "cli/commands.h"
#include "cli/installation.h"
#include "cli/json.h"
#include "platform/codepage.h"

// Gives one JSON object or tab-separated lines of name and file; the classes appear in the JSON
// alone. The catalogue's strings are code page text, so each is converted on its way to the
// output.
int RunMods(const CommandLine& line, CliContext& context) {
    const std::vector<Mod> mods = ReadModCatalogue(RFactorFolder(line, context), context);
    if (line.Has("json")) {
        Json list = Json::array();
        for (const Mod& mod : mods) {
            list.push_back({{"name", JsonText(mod.Name)},
                            {"file", JsonText(mod.File)},
                            {"classes", JsonText(mod.Filter)}});
        }
        PutJson(context, {{"mods", list}});
        return ExitDone;
    }
    for (const Mod& mod : mods) {
        context.Out += Utf8FromAnsi(mod.Name) + "\t" + Utf8FromAnsi(mod.File) + "\n";
    }
    return ExitDone;
}

int RunPaceCars(const CommandLine& line, CliContext& context) {
    const std::string rfactor = RFactorFolder(line, context);
    const std::vector<Mod> mods = ReadModCatalogue(rfactor, context);
    std::vector<std::size_t> chosen;
    if (const std::optional<std::string> name = line.Value("mod")) {
        // The word from the command line is converted to the code page first, because the
        // catalogue's names are compared in it. The message below uses the unconverted word, since
        // RunCli prints a UsageError as it stands.
        const int found = FindMod(mods, AnsiWord(*name, "The mod"));
        if (found < 0) {
            throw UsageError("The mod \"" + *name + "\" is not installed");
        }
        chosen.push_back(std::size_t(found));
    } else {
        // Without a named mod all mods are listed in catalogue order. Both cases fill the same
        // list of indexes, so the output has the same shape for one mod as for many.
        for (std::size_t i = 0; i < mods.size(); ++i) {
            chosen.push_back(i);
        }
    }
    const bool json = line.Has("json");
    Json list = Json::array();
    for (const std::size_t index : chosen) {
        const Mod& mod = mods[index];
        const PaceCarChoice cars = ReadPaceCars(rfactor, mod);
        Json entries = Json::array();
        if (!json) {
            context.Out += Utf8FromAnsi(mod.Name) + "\n";
        }
        for (std::size_t i = 0; i < cars.Cars.size(); ++i) {
            const PaceCar& car = cars.Cars[i];
            // Default is an index into Cars. With Default 1 and three cars, the second line starts
            // with "* " and the others with two spaces, which keeps the names aligned; a negative
            // Default marks none.
            const bool isDefault = int(i) == cars.Default;
            entries.push_back({{"name", JsonText(car.Name)},
                               {"file", JsonText(car.File)},
                               {"default", isDefault}});
            if (!json) {
                context.Out += std::string(isDefault ? "* " : "  ") + Utf8FromAnsi(car.Name) +
                               "\t" + Utf8FromAnsi(car.File) + "\n";
            }
        }
        list.push_back(
            {{"mod", JsonText(mod.Name)}, {"file", JsonText(mod.File)}, {"paceCars", entries}});
    }
    // The text form grows mod by mod inside the loop, while the JSON is put out once at the end as
    // a single object.
    if (json) {
        PutJson(context, {{"mods", list}});
    }
    return ExitDone;
}
