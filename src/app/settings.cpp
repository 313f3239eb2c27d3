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

// The form paths.rF has now (see textencoding.h), so that rewriting it keeps that form; the code
// page when it is missing or cannot be read.
TextEncoding HistoryEncoding(const std::string& appDir) {
    try {
        return FileExists(HistoryFile(appDir))
                   ? ReadTextLines(HistoryFile(appDir), MaxHistoryFileBytes).Encoding
                   : TextEncoding::CodePage;
    } catch (const ReadError&) {
        return TextEncoding::CodePage;
    }
}

} // namespace

std::string ReadStoredRFactorPath(const std::string& appDir) {
    return IniReadString(SettingsFile(appDir), Section, "rfpath", NoPath);
}

OptionsFromSettings LoadOptionsFromSettings(const std::string& appDir,
                                            const std::string& rfactorPath,
                                            const std::vector<std::string>& languageNames) {
    OptionsFromSettings options;
    options.PathText = rfactorPath;
    const std::string lang = IniReadString(SettingsFile(appDir), Section, "lang", "English");
    options.LanguageIndex = FindIgnoreCaseLocale(languageNames, lang);
    if (FileExists(HistoryFile(appDir))) {
        try {
            TextLines file = ReadTextLines(HistoryFile(appDir), MaxHistoryFileBytes);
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
    IniWriteString(SettingsFile(appDir), Section, "lang", lang);
    IniWriteString(SettingsFile(appDir), Section, "rfpath", rfpath);
}

std::string StoredLanguageOr(const std::string& appDir, const std::string& fallback) {
    return IniReadString(SettingsFile(appDir), Section, "lang", fallback);
}

std::string HistoryProblemText(const std::string& appDir, const std::string& problem) {
    std::string text = problem;
    if (text.find(HistoryFile(appDir)) == std::string::npos) {
        text = "\"" + HistoryFile(appDir) + "\": " + text;
    }
    return text + ". The file is left as it is, and the folder history does not grow";
}

bool AddFolderToHistory(const std::string& appDir, std::vector<std::string>& history,
                        HistoryState& state, const std::string& folder) {
    bool changed = false;
    bool fileLacksEntries = false;
    std::optional<TextEncoding> encoding; // known once the file has been read here
    if (state == HistoryState::NotRead && FileExists(HistoryFile(appDir))) {
        // The list was never filled from the file: keep the folders stored there, in front of
        // what the list holds already, so that writing the list does not lose them.
        TextLines file;
        try {
            file = ReadTextLines(HistoryFile(appDir), MaxHistoryFileBytes);
        } catch (const ReadError& error) {
            state = HistoryState::Unreadable;
            throw ReadError(HistoryProblemText(appDir, error.what()));
        }
        if (!file.Problem.empty()) {
            state = HistoryState::Unreadable;
            throw ReadError(HistoryProblemText(appDir, file.Problem));
        }
        encoding = file.Encoding;
        std::vector<std::string> merged = std::move(file.Lines);
        const std::size_t stored = merged.size();
        for (const std::string& entry : history) {
            if (FindIgnoreCaseLocale(merged, entry) < 0) {
                merged.push_back(entry);
            }
        }
        fileLacksEntries = merged.size() > stored;
        changed = merged != history;
        history = std::move(merged);
    }
    if (state == HistoryState::NotRead) {
        state = HistoryState::Read;
    }
    if (state == HistoryState::Unreadable) {
        return changed; // told once already; the file and the list stay as they are
    }
    if (FindIgnoreCaseLocale(history, folder) < 0) {
        history.push_back(folder);
        changed = true;
        fileLacksEntries = true;
    }
    if (fileLacksEntries) {
        WriteLines(HistoryFile(appDir), history, encoding ? *encoding : HistoryEncoding(appDir));
    }
    return changed;
}
