/*
 * Loads and stores the user's choices in settings.ini and the list of folders in paths.rF, both
 * directly under appDir. Start-up takes its values from one reading of settings.ini, and the
 * options dialog's state is then built from those values and the history file. Adding a folder
 * merges the list in memory with the file again, guided by a HistoryState that the caller must
 * keep between calls. A history problem comes back as text when loading but as a ReadError when
 * adding, worded the same way in both cases.
 */
#include "app/settings.h"

#include "platform/compare.h"
#include "platform/errors.h"
#include "platform/filesystem.h"
#include "platform/ini.h"
#include "platform/textfile.h"

#include <optional>
#include <utility>

namespace {

const char* const Section = "vexo";

std::string SettingsFile(const std::string& appDir) {
    return appDir + "settings.ini";
}

std::string HistoryFile(const std::string& appDir) {
    return appDir + "paths.rF";
}

} // namespace

StoredSettings ReadStoredSettings(const std::string& appDir) {
    const IniFile file(SettingsFile(appDir));
    // Throwing here keeps the defaults below from being taken for the stored values of a file that
    // was refused.
    if (!file.Refused().empty()) {
        throw FileTooLargeError(file.Refused());
    }
    StoredSettings stored;
    stored.RFactorPath = file.ReadString(Section, "rfpath", stored.RFactorPath);
    stored.Language = file.ReadString(Section, "lang", stored.Language);
    stored.TrackDetailsShown = file.ReadString(Section, "details", "0") == "1";
    return stored;
}

std::string ReadStoredRFactorPath(const std::string& appDir) {
    return ReadStoredSettings(appDir).RFactorPath;
}

OptionsFromSettings LoadOptionsFromSettings(const std::string& appDir,
                                            const std::string& rfactorPath,
                                            const std::string& storedLanguage,
                                            const std::vector<std::string>& languageNames) {
    OptionsFromSettings options;
    options.PathText = rfactorPath;
    options.LanguageIndex = FindIgnoreCaseLocale(languageNames, storedLanguage);
    if (FileExists(HistoryFile(appDir))) {
        try {
            TextLines file = ReadTextLines(HistoryFile(appDir), MaxHistoryFileBytes);
            // The lines are taken over even when a problem is reported, so the dialog can have
            // both a list and a message. Only a ReadError leaves History unset.
            if (!file.Problem.empty()) {
                options.HistoryProblem = HistoryProblemText(appDir, file.Problem);
            }
            options.History = std::move(file.Lines);
            options.HistoryIndex = FindIgnoreCaseLocale(*options.History, rfactorPath);
        } catch (const ReadError& error) {
            options.HistoryProblem = HistoryProblemText(appDir, error.what());
        }
    }
    return options;
}

void SaveSettings(const std::string& appDir, const std::string& lang, const std::string& rfpath) {
    // One write: the language and the folder always change together.
    IniWriteStrings(SettingsFile(appDir), Section, {{"lang", lang}, {"rfpath", rfpath}});
}

void SaveTrackDetailsShown(const std::string& appDir, bool shown) {
    IniWriteString(SettingsFile(appDir), Section, "details", shown ? "1" : "0");
}

std::string StoredLanguageOr(const std::string& appDir, const std::string& fallback) {
    return IniReadString(SettingsFile(appDir), Section, "lang", fallback);
}

std::string HistoryProblemText(const std::string& appDir, const std::string& problem) {
    std::string text = problem;
    const std::string file = ShownPath(HistoryFile(appDir));
    // The path is put in front only when the problem text does not hold it yet, so the message
    // does not name the file twice.
    if (text.find(file) == std::string::npos) {
        text = "\"" + file + "\": " + text;
    }
    return text + ". The file is left as it is, and the folder history does not grow";
}

bool AddFolderToHistory(const std::string& appDir, std::vector<std::string>& history,
                        HistoryState& state, const std::string& folder) {
    if (state == HistoryState::Unreadable) {
        return false; // told once already; the file and the list stay as they are
    }
    // What the file holds now comes first: folders stored before this run was loaded, or by
    // another instance of the program since, are kept when the list is written.
    std::vector<std::string> merged;
    // Used when there is no file yet; an existing file's own encoding replaces it, so a rewrite
    // keeps that encoding.
    TextEncoding encoding = TextEncoding::CodePage;
    if (FileExists(HistoryFile(appDir))) {
        TextLines file;
        try {
            file = ReadTextLines(HistoryFile(appDir), MaxHistoryFileBytes);
        } catch (const ReadError& error) {
            // Set before the throw, so that the next call returns at the top instead of reporting
            // the problem again.
            state = HistoryState::Unreadable;
            throw ReadError(HistoryProblemText(appDir, error.what()));
        }
        if (!file.Problem.empty()) {
            state = HistoryState::Unreadable;
            throw ReadError(HistoryProblemText(appDir, file.Problem));
        }
        merged = std::move(file.Lines);
        encoding = file.Encoding;
    }
    state = HistoryState::Read;
    // With A and B in the file, B and C in the list and D as the folder, the result is A, B, C, D;
    // four lines against two stored, so the file is written.
    const std::size_t stored = merged.size();
    for (const std::string& entry : history) {
        if (FindIgnoreCaseLocale(merged, entry) < 0) {
            merged.push_back(entry);
        }
    }
    if (FindIgnoreCaseLocale(merged, folder) < 0) {
        merged.push_back(folder);
    }
    // Compared before the move below empties merged. The list can change without a write: a file
    // of A and B, a list of B and the folder B give a longer list but nothing new for the file.
    const bool changed = merged != history;
    history = std::move(merged);
    if (history.size() > stored) {
        WriteLines(HistoryFile(appDir), history, encoding);
    }
    return changed;
}
