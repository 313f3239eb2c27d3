#include "cli/installation.h"

#include "app/settings.h"
#include "platform/codepage.h"
#include "platform/compare.h"
#include "platform/filesystem.h"
#include "rfactor/column.h"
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
    const std::vector<Mod> read = LoadMods(rfactor, [&context](const std::string& item) {
        context.Err += "Problem while reading \"" + Utf8FromAnsi(item) + "\"!\n";
    });
    return {Column(read, &Mod::Name), Column(read, &Mod::File)};
}

int FindMod(const ModCatalogue& mods, const std::string& name) {
    return FindIgnoreCaseLocale(mods.Names, name);
}

PaceCarCatalogue ReadPaceCars(const std::string& rfactor, const std::string& modFile) {
    const std::string modPath = ModFilePath(rfactor, modFile);
    const std::vector<PaceCar> read = LoadPaceCars(rfactor, modPath);
    PaceCarCatalogue cars{Column(read, &PaceCar::Name), Column(read, &PaceCar::File)};
    if (!read.empty()) {
        cars.Default = PickDefaultPaceCar(modPath, read);
    }
    return cars;
}
