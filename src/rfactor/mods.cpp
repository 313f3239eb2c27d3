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

std::string ModFolder(const std::string& rfactorPath) {
    return rfactorPath + "rfm\\";
}

// The file name with the text from its last "." replaced by the new ending.
std::string ReplaceExtension(const std::string& fileName, const std::string& ending) {
    const auto dot = fileName.rfind('.');
    return (dot == std::string::npos ? fileName : fileName.substr(0, dot)) + ending;
}

} // namespace

void LoadMods(const std::string& rfactorPath, std::vector<std::string>& modNames,
              std::vector<std::string>& modFiles, const ReadProblemFn& onReadProblem,
              const ScanProgressFn& onProgress) {
    ScanScope scope;
    std::vector<std::string> files;
    ListFiles(ModFolder(rfactorPath), "*.rfm", files, true);
    ProgressReport progress(onProgress, ScanStage::Mods, files.size());

    modFiles.clear();
    modFiles.reserve(files.size());
    modNames.reserve(modNames.size() + files.size());
    for (const std::string& file : files) {
        std::string name;
        try {
            name = ReadModName(file);
        } catch (const Error&) {
            if (onReadProblem) {
                onReadProblem(file);
            }
            return;
        }
        modNames.push_back(std::move(name));
        modFiles.push_back(FileNamePart(file));
        progress.Count();
    }
}

std::string ReadModName(const std::string& path) {
    std::string text;
    ReadWholeFileWithin(path, MaxDefinitionFileBytes, text);
    LineReader reader(text);
    std::string_view line;
    while (reader.Next(line)) {
        // Any line that mentions the words counts, even without "=" or "//".
        if (ContainsIgnoreCaseAZ(line, "Mod Name")) {
            return ParseKeyValue(line, true, true);
        }
    }
    throw ReadError("The mod file \"" + ShownPath(path) + "\" names no mod (no \"Mod Name\" line).");
}

std::string ModFilePath(const std::string& rfactorPath, const std::string& modFile) {
    return ModFolder(rfactorPath) + modFile;
}

std::string FindModLogo(const std::string& rfactorPath, const std::string& modFile) {
    for (const char* ending : {".tga", "_logo.tga"}) {
        std::string logo = ModFolder(rfactorPath) + ReplaceExtension(modFile, ending);
        if (FileExists(logo)) {
            return logo;
        }
    }
    return std::string();
}

std::string ReadVehicleFilter(const std::string& rfactorPath, const std::string& modFile) {
    return ReadKeyValue(ModFilePath(rfactorPath, modFile), "Vehicle Filter", true, true);
}

std::string JoinVehicleFilters(const std::string& rfactorPath,
                               const std::vector<std::string>& modFiles,
                               const std::vector<bool>& ticked) {
    std::string text;
    const std::size_t count = std::min(modFiles.size(), ticked.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (ticked[i]) {
            text += ' ';
            text += ReadVehicleFilter(rfactorPath, modFiles[i]);
        }
    }
    return text;
}
