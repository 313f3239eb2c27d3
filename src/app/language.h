#pragma once

#include <cstddef>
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

// The places of the questions in Messages (here and in ApplicationState): keys 1 and 2 of
// section msg.
enum MessagePlace : std::size_t { OverwriteSeasonMessage, OverwritePointsMessage, MessageCount };

struct LanguageEntry {
    std::string FileName; // full path of the language file
    std::string Name;     // its display name ("No Name" when the file names none)
};

// One entry for each "*.txt" file in the program folder's language folder, in the order the
// folder lists them; a file that cannot be read is named "No Name".
std::vector<LanguageEntry> ListLanguages(const std::string& appDir);

// The words of the track details and of what the chosen tracks add up to (section "details").
struct TrackDetailTexts {
    std::string Unknown = "unknown";          // a length the track file does not give
    std::string Rounds = "%1 rounds: %2";     // %1 the rounds, %2 their length
    std::string UnknownRounds = "%1 unknown"; // %1 the rounds of unknown length
};

// Everything ApplyLanguage sets, read from one language file (an empty path or a missing file
// gives every built-in default). Texts[i] belongs to LanguageKeyTable()[i].
struct LanguageTexts {
    std::vector<std::string> Texts;
    std::string DefaultPointsName;
    std::vector<std::string> Messages; // MessageCount texts, placed by MessagePlace
    // Key 3 of section msg: asked before a season is saved under a name the game may not take.
    std::string LongSeasonNameQuestion;
    // Key 4: after No to that question, whether the typed name ("%1") is to be the long name and
    // its first 19 characters ("%2") the name.
    std::string KeepAsLongNameQuestion;
    TrackDetailTexts Details;
    // Key "locale" of section main: the language of Qt's own texts (its file dialogs, the
    // buttons of its boxes, key names in menus), such as "de"; empty for Qt's English.
    std::string QtLocale;
    // The message naming the file and the limit when the language file was refused for its size
    // (every text is then its default); empty otherwise.
    std::string Refused;
};
LanguageTexts ReadLanguageTexts(const std::string& path);
