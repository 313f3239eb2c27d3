/*
 * Finds the rFactor folder for a command and loads the mods, tracks and pace cars in it.
 * RFactorFolder comes first, as its result is the path the loaders take. The loaders report
 * problems through callbacks that add lines to context.Err, converted to UTF-8.
 */
#include "cli/installation.h"

#include "app/settings.h"
#include "platform/codepage.h"
#include "platform/compare.h"
#include "platform/filesystem.h"
#include "rfactor/column.h"

namespace {

// The callback holds a reference to the context, so it must not outlive it.
ReadProblemFn WarnReadProblem(CliContext& context) {
    return [&context](const std::string& item) {
        context.Err += "Problem while reading \"" + Utf8FromAnsi(item) + "\"!\n";
    };
}

} // namespace

std::string RFactorFolder(const CommandLine& line, const CliContext& context) {
    if (const std::optional<std::string> given = line.Value("rfactor")) {
        std::string folder = AnsiWord(*given, "The folder");
        // This check has to precede folder.back(), which is undefined for an empty string;
        // "--rfactor=" leads here.
        if (folder.empty()) {
            throw UsageError("The option --rfactor needs a folder");
        }
        // Either separator is accepted as given; "C:\Games\rFactor" becomes "C:\Games\rFactor\".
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

std::vector<Mod> ReadModCatalogue(const std::string& rfactor, CliContext& context) {
    return LoadMods(rfactor, WarnReadProblem(context));
}

std::vector<Track> ReadTrackCatalogue(const std::string& rfactor, CliContext& context) {
    return LoadTracks(
        rfactor,
        [&context] {
            context.Err += "Config.ini names a locations folder that does not exist; the "
                           "standard one is read\n";
        },
        WarnReadProblem(context));
}

int FindMod(const std::vector<Mod>& mods, const std::string& name) {
    // The name has to be in the program's code page like the mods' names, so callers pass it
    // through AnsiWord first.
    return FindIgnoreCaseLocale(Column(mods, &Mod::Name), name);
}

PaceCarChoice ReadPaceCars(const std::string& rfactor, const Mod& mod) {
    PaceCarChoice choice;
    const std::string modPath = ModFilePath(rfactor, mod.File);
    choice.Cars = LoadPaceCars(rfactor, modPath);
    // The default is picked only from a list with cars in it; otherwise Default keeps its -1,
    // which PaceCarFile checks before indexing.
    if (!choice.Cars.empty()) {
        choice.Default = PickDefaultPaceCar(modPath, choice.Cars);
    }
    return choice;
}
