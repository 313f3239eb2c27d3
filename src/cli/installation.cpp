#include "cli/installation.h"

#include "app/settings.h"
#include "platform/codepage.h"
#include "platform/compare.h"
#include "platform/filesystem.h"
#include "rfactor/mods.h"
#include "rfactor/pacecars.h"

std::string RFactorFolder(const CommandLine& line, const CliContext& context) {
    if (const std::optional<std::string> given = line.Value("rfactor")) {
        std::string folder = AnsiWord(*given, "The folder");
        if (folder.empty()) {
            throw UsageError("The option --rfactor needs a folder");
        }
        if (folder.back() != '\\' && folder.back() != '/') {
            folder += '\\';
        }
        return folder;
    }
    const std::string stored = ReadStoredRFactorPath(context.AppDir);
    if (stored == NoPath) {
        throw UsageError("No rFactor folder is stored in \"" + Utf8FromAnsi(context.AppDir) +
                         "settings.ini\": give one with --rfactor DIR");
    }
    // The stored value names the game's program file; its folder is the installation.
    return FolderPart(stored);
}

ModCatalogue ReadModCatalogue(const std::string& rfactor, CliContext& context) {
    ModCatalogue mods;
    LoadMods(rfactor, mods.Names, mods.Files, [&context](const std::string& item) {
        context.Err += "Problem while reading \"" + Utf8FromAnsi(item) + "\"!\n";
    });
    return mods;
}

int FindMod(const ModCatalogue& mods, const std::string& name) {
    return FindIgnoreCaseLocale(mods.Names, name);
}

PaceCarCatalogue ReadPaceCars(const std::string& rfactor, const std::string& modFile) {
    PaceCarCatalogue cars;
    const std::string modPath = ModFilePath(rfactor, modFile);
    LoadPaceCars(rfactor, modPath, cars.Names, cars.Files);
    if (!cars.Files.empty()) {
        cars.Default = PickDefaultPaceCar(modPath, cars.Files);
    }
    return cars;
}
