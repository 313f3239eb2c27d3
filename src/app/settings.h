#pragma once

#include <optional>
#include <string>
#include <vector>

// settings.ini (section "vexo", keys "rfpath" and "lang") and paths.rF, the history of rFactor
// folders, both in the program folder.

inline constexpr const char* NoPath = "no path";

// "rfpath" of AppDir + "settings.ini", default "no path".
std::string ReadStoredRFactorPath(const std::string& appDir);

// What LoadOptionsFromSettings puts into the options dialog.
struct OptionsFromSettings {
    std::string PathText;                            // the path box text: RFactorPath
    std::optional<std::vector<std::string>> History; // set when paths.rF exists
    int HistoryIndex = -1;  // first history line equal to RFactorPath (locale, ignoring case)
    int LanguageIndex = -1; // first language name equal to the stored "lang" (default "English")
};
OptionsFromSettings LoadOptionsFromSettings(const std::string& appDir,
                                            const std::string& rfactorPath,
                                            const std::vector<std::string>& languageNames);

// Writes "lang" then "rfpath" to section "vexo". Throws FileCreateError naming the file.
void SaveSettings(const std::string& appDir, const std::string& lang, const std::string& rfpath);

// "lang" as stored, for an OK with no language selected: the stored value, or "English".
std::string StoredLanguageOr(const std::string& appDir, const std::string& fallback);

// The browse button's history rule: when no line equals the folder (locale, ignoring case), the
// folder is appended and the whole history written to AppDir + "paths.rF" (atomically). Returns
// whether the history changed. When the list was never loaded from paths.rF (a first run), the
// folders stored in the file are kept in front of the new one.
bool AddFolderToHistory(const std::string& appDir, std::vector<std::string>& history,
                        bool historyLoaded, const std::string& folder);
