#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// settings.ini (section "vexo", keys "rfpath" and "lang") and paths.rF, the history of rFactor
// folders, both in the program folder.

inline constexpr const char* NoPath = "no path";

// The most paths.rF is read of: a line per rFactor folder ever chosen; a larger file is refused
// unread like an unreadable one.
inline constexpr std::size_t MaxHistoryFileBytes = std::size_t(1) << 20;

// What start-up takes from AppDir + "settings.ini", in one read of it; a key that is missing
// gives its default. A settings.ini larger than MaxIniFileBytes throws FileTooLargeError naming
// it and the limit.
struct StoredSettings {
    std::string RFactorPath = NoPath; // "rfpath"
    std::string Language = "English"; // "lang"
    // "details": whether the track details are shown beside the track list ("1"); anything else
    // is false.
    bool TrackDetailsShown = false;
};
StoredSettings ReadStoredSettings(const std::string& appDir);
// ReadStoredSettings' RFactorPath alone.
std::string ReadStoredRFactorPath(const std::string& appDir);

// What LoadOptionsFromSettings puts into the options dialog.
struct OptionsFromSettings {
    std::string PathText;                            // the path box text: RFactorPath
    std::optional<std::vector<std::string>> History; // set when paths.rF exists and was read
    // Set when paths.rF exists but cannot be read faithfully: why, as a message. The history is
    // then never written in this run (see HistoryState).
    std::string HistoryProblem;
    int HistoryIndex = -1;  // first history line equal to RFactorPath (locale, ignoring case)
    int LanguageIndex = -1; // first language name equal to storedLanguage
};
// storedLanguage: "lang" as stored (StoredSettings::Language).
OptionsFromSettings LoadOptionsFromSettings(const std::string& appDir,
                                            const std::string& rfactorPath,
                                            const std::string& storedLanguage,
                                            const std::vector<std::string>& languageNames);

// Writes "lang" then "rfpath" to section "vexo", in one write of the file. Throws FileCreateError
// naming the file.
void SaveSettings(const std::string& appDir, const std::string& lang, const std::string& rfpath);

// Writes "details" to section "vexo", the other keys as they are. Throws FileCreateError naming
// the file.
void SaveTrackDetailsShown(const std::string& appDir, bool shown);

// "lang" as stored, for an OK with no language selected: the stored value, or "English".
std::string StoredLanguageOr(const std::string& appDir, const std::string& fallback);

// Where the history list stands with paths.rF.
enum class HistoryState {
    NotRead,    // the list was never filled from paths.rF (a first run)
    Read,       // the list holds what paths.rF held: writing it loses nothing
    Unreadable, // paths.rF cannot be read faithfully: it is never written in this run
};

// The browse button's history rule: paths.rF is read again first, so that folders another
// instance of the program stored meanwhile (or that were stored before the list was loaded) are
// kept in front; then, when no line equals the folder (locale, ignoring case), it is appended.
// AppDir + "paths.rF" is written whole (atomically) when it lacks any line of the result. Returns
// whether the history changed. When the file cannot be read faithfully it is never written and
// the list does not grow: the state becomes Unreadable and that first call throws ReadError
// saying so; later calls change nothing and say nothing.
bool AddFolderToHistory(const std::string& appDir, std::vector<std::string>& history,
                        HistoryState& state, const std::string& folder);

// The message for a paths.rF that is not rewritten: the read problem and what follows from it.
std::string HistoryProblemText(const std::string& appDir, const std::string& problem);
