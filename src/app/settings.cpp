#include "app/settings.h"

#include "platform/compare.h"
#include "platform/filesystem.h"
#include "platform/ini.h"
#include "platform/textfile.h"

namespace {

const char* const Section = "vexo";

std::string SettingsFile(const std::string& appDir) {
    return appDir + "settings.ini";
}

std::string HistoryFile(const std::string& appDir) {
    return appDir + "paths.rF";
}

// The first entry equal to the text ignoring case as the locale sees it, or -1.
int FindIgnoringCase(const std::vector<std::string>& list, const std::string& text) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (EqualsIgnoreCaseLocale(list[i], text)) {
            return int(i);
        }
    }
    return -1;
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
    if (FileExists(HistoryFile(appDir))) {
        options.History = ReadLines(HistoryFile(appDir));
        options.HistoryIndex = FindIgnoringCase(*options.History, rfactorPath);
    }
    const std::string lang = IniReadString(SettingsFile(appDir), Section, "lang", "English");
    options.LanguageIndex = FindIgnoringCase(languageNames, lang);
    return options;
}

void SaveSettings(const std::string& appDir, const std::string& lang, const std::string& rfpath) {
    IniWriteString(SettingsFile(appDir), Section, "lang", lang);
    IniWriteString(SettingsFile(appDir), Section, "rfpath", rfpath);
}

std::string StoredLanguageOr(const std::string& appDir, const std::string& fallback) {
    return IniReadString(SettingsFile(appDir), Section, "lang", fallback);
}

bool AddFolderToHistory(const std::string& appDir, std::vector<std::string>& history,
                        bool historyLoaded, const std::string& folder) {
    bool changed = false;
    if (!historyLoaded && FileExists(HistoryFile(appDir))) {
        // The list was never filled from the file: keep the folders stored there, in front of
        // what the list holds already, so that writing the list does not lose them.
        std::vector<std::string> merged = ReadLines(HistoryFile(appDir));
        for (const std::string& entry : history) {
            if (FindIgnoringCase(merged, entry) < 0) {
                merged.push_back(entry);
            }
        }
        changed = merged != history;
        history = std::move(merged);
    }
    if (FindIgnoringCase(history, folder) >= 0) {
        return changed;
    }
    history.push_back(folder);
    WriteLines(HistoryFile(appDir), history);
    return true;
}
