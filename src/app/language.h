#pragma once

#include "platform/errors.h"

#include <string>
#include <vector>

// How a target shows its text: captions of frames, buttons, labels, menu items and tabs treat "&"
// as the shortcut marker ("&&" shows one "&"); window and column titles and edit box texts show
// the text as it stands.
enum class TextKind { WindowTitle, Caption, TabCaption, ColumnTitle, EditText, State, ToolTip };

// One row of the language key table: where a text comes from and where it goes. The target is a
// window's object name and a control's object name within it (empty for the window title); a
// column title (or tab caption) names the control and the column (tab) index in Column; State
// rows set ApplicationState fields (Control "DefaultPointsName").
struct LanguageKey {
    const char* Section;
    const char* Key;
    const char* Default;
    const char* Window;
    const char* Control;
    int Column; // for ColumnTitle and TabCaption, else -1
    TextKind Kind;
};

// The rows, in the order they are applied.
const std::vector<LanguageKey>& LanguageKeyTable();

// The value of "name" in section "main", "No Name" when missing.
std::string ReadLanguageName(const std::string& path);

struct LanguageEntry {
    std::string FileName; // full path of the language file
    std::string Name;     // its display name ("No Name" when the file names none)
};

// One entry for each "*.txt" file in the program folder's language folder, in the order the
// folder lists them; a file that cannot be read is named "No Name".
std::vector<LanguageEntry> ListLanguages(const std::string& appDir);

// The texts the program says in boxes, panes and file dialogs rather than in a control of the key
// table, one structure a section of the language file; each member's initialiser is its built-in
// English, which a file that lacks the key (or no file) gives. "%1" and "%2" stand for the names
// a message is about.

// Section "msg": the questions asked when a season or a points system is saved.
struct SaveQuestions {
    // Keys 1 and 2: before a season file or a points file of the name is replaced.
    std::string OverwriteSeason =
        "A season file of this name exists already. Do you want to replace it?";
    std::string OverwritePoints =
        "A points system of this name exists already. Do you want to replace it?";
    // Key 3: before a season is saved under a name the game may not take.
    std::string LongSeasonName = "This season name is longer than 19 characters. rFactor may not "
                                 "run a season with a longer name. Save it anyway?";
    // Key 4: after No to that question, whether the typed name ("%1") is to be the long name and
    // its first 19 characters ("%2") the name.
    std::string KeepAsLongName =
        "Keep \"%1\" as the season's long name and save the season as \"%2\"?";
    bool operator==(const SaveQuestions&) const = default;
};

// Section "details": the words of the track details and of what the chosen tracks add up to.
struct TrackDetailTexts {
    std::string Unknown = "unknown";          // a length the track file does not give
    std::string Rounds = "%1 rounds: %2";     // %1 the rounds, %2 their length
    std::string UnknownRounds = "%1 unknown"; // %1 the rounds of unknown length
    bool operator==(const TrackDetailTexts&) const = default;
};

// Section "open": the texts shown when a season file is opened.
struct SeasonOpenTexts {
    using Why = SeasonFileError::Reason;
    // Why a file is no season file (SeasonFileError).
    std::string NotSeasonFile{SeasonFileError::EnglishText(Why::NotSeasonFile)};
    std::string BlockNotClosed{SeasonFileError::EnglishText(Why::BlockNotClosed)};
    std::string NoSceneOrder{SeasonFileError::EnglishText(Why::NoSceneOrder)};
    std::string TooLarge{SeasonFileError::EnglishText(Why::TooLarge)};
    std::string Utf16{SeasonFileError::EnglishText(Why::Utf16)};
    std::string HoldsNul{SeasonFileError::EnglishText(Why::HoldsNul)};
    std::string ChooseModSeason = "Which season of \"%1\" is to be opened?";
    std::string NoModSeason = "The mod file \"%1\" holds no whole season.";
    std::string ModMissing = "The mod \"%1\" of this season is not installed. The current mod "
                             "stays chosen with its own classes.";
    std::string PaceCarMissing = "The pace car \"%1\" of this season is not installed. The "
                                 "mod's own pace car stays chosen.";
    std::string TrackMissing = "1 track of this season is not installed: %2";
    std::string TracksMissing = "%1 tracks of this season are not installed: %2";
    // After the options dialog's OK with the same folder: chosen tracks no longer installed.
    std::string TrackGone = "1 chosen track is no longer installed and was taken out: %2";
    std::string TracksGone = "%1 chosen tracks are no longer installed and were taken out: %2";
    std::string FileFilter = "Season files";
    bool operator==(const SeasonOpenTexts&) const = default;
};

// Every message text of the language file, by section.
struct MessageTexts {
    SaveQuestions Save;
    TrackDetailTexts Details;
    SeasonOpenTexts Open;
    bool operator==(const MessageTexts&) const = default;
};

// Everything ApplyLanguage sets, read from one language file in one reading (an empty path or a
// missing file gives every built-in default).
struct LanguageTexts {
    std::vector<std::string> Texts; // Texts[i] belongs to LanguageKeyTable()[i]
    MessageTexts Messages;
    // Key "locale" of section main: the language of Qt's own texts (its file dialogs, the
    // buttons of its boxes, key names in menus), such as "de"; empty for Qt's English.
    std::string QtLocale;
    // The message naming the file and the limit when the language file was refused for its size
    // (every text is then its default); empty otherwise.
    std::string Refused;
};
LanguageTexts ReadLanguageTexts(const std::string& path);
