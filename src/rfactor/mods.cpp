/*
 * Builds the mod catalogue from the .rfm files and finds what belongs to each mod. LoadMods lists
 * the mod folder, reads each file into one shared buffer, takes the name and the vehicle filter
 * from that text and looks on disk for a logo. ReadModName applies the same name rule to a single
 * file but lets the error through to its caller. JoinVehicleFilters turns the ticked entries into
 * one filter text, matching mods and ticks by index.
 */
#include "rfactor/mods.h"

#include "platform/compare.h"
#include "platform/errors.h"
#include "platform/filesystem.h"
#include "platform/textfile.h"
#include "rfactor/keyreader.h"
#include "rfactor/listing.h"
#include "rfactor/scanprogress.h"

#include <algorithm>

namespace {

// The file name with the text from its last "." replaced by the new ending.
std::string ReplaceExtension(const std::string& fileName, const std::string& ending) {
    const auto dot = fileName.rfind('.');
    return (dot == std::string::npos ? fileName : fileName.substr(0, dot)) + ending;
}

// The display name in a mod file's text: the first line that mentions the words, even without
// "=" or "//".
std::string ModNameInText(std::string_view text, const std::string& path) {
    LineReader reader(text);
    std::string_view line;
    while (reader.Next(line)) {
        // The first mention settles the name: a matching line ends the search even when its value
        // comes out empty.
        if (ContainsIgnoreCaseAZ(line, "Mod Name")) {
            return ParseKeyValue(line, true, true);
        }
    }
    throw ReadError("The mod file \"" + ShownPath(path) +
                    "\" names no mod (no \"Mod Name\" line).");
}

} // namespace

std::vector<Mod> LoadMods(const std::string& rfactorPath, const ReadProblemFn& onReadProblem,
                          const ScanProgressFn& onProgress) {
    ScanScope scope;
    std::vector<std::string> files;
    ListFiles(ModFolder(rfactorPath), "*.rfm", files, true);
    // Lives until the function returns, so after a read problem the closing report comes after
    // onReadProblem has run.
    ProgressReport progress(onProgress, ScanStage::Mods, files.size());

    std::vector<Mod> mods;
    mods.reserve(files.size());
    std::string text; // one buffer for every mod file
    for (const std::string& file : files) {
        Mod mod;
        try {
            ReadWholeFileWithin(file, MaxDefinitionFileBytes, text);
            mod.Name = ModNameInText(text, file);
        } catch (const Error&) {
            if (onReadProblem) {
                onReadProblem(file);
            }
            break;
        }
        mod.File = FileNamePart(file);
        mod.Filter = FindKeyValueInText(text, "Vehicle Filter", true, true);
        mod.LogoFile = FindModLogo(rfactorPath, mod.File);
        mods.push_back(std::move(mod));
        progress.Count();
    }
    return mods;
}

std::string ReadModName(const std::string& path) {
    std::string text;
    ReadWholeFileWithin(path, MaxDefinitionFileBytes, text);
    return ModNameInText(text, path);
}

std::string ModFolder(const std::string& rfactorPath) {
    return rfactorPath + "rfm\\";
}

std::string ModFilePath(const std::string& rfactorPath, const std::string& modFile) {
    return ModFolder(rfactorPath) + modFile;
}

std::string FindModLogo(const std::string& rfactorPath, const std::string& modFile) {
    // For "F1.rfm" this tries F1.tga, then F1_logo.tga; the order decides when both exist.
    for (const char* ending : {".tga", "_logo.tga"}) {
        std::string logo = ModFolder(rfactorPath) + ReplaceExtension(modFile, ending);
        if (FileExists(logo)) {
            return logo;
        }
    }
    return std::string();
}

std::string JoinVehicleFilters(const std::vector<Mod>& mods, const std::vector<bool>& ticked) {
    std::string text;
    // A tick list shorter than the catalogue leaves the remaining mods unticked, and surplus ticks
    // are ignored.
    const std::size_t count = std::min(mods.size(), ticked.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (ticked[i]) {
            text += ' ';
            text += mods[i].Filter;
        }
    }
    return text;
}
