/*
 * Reads a language file into the texts of the windows and messages, with a built-in text behind
 * each of them. Window texts follow keyTable, one row per place where a text is shown, and land in
 * a plain list in the table's order. Messages go through smaller key lists straight into members
 * of structures. ReadLanguageTexts opens the file once and does both. The list of window texts
 * carries no keys, so only the shared index ties a text to its row in LanguageKeyTable().
 */
#include "app/language.h"

#include "app/programfolder.h"
#include "platform/ini.h"
#include "rfactor/listing.h"

namespace {

using K = TextKind;

// Window object names.
const char* const Main = "MainWindow";
// The dialog's own texts are in section "settings", but the tool tip of its browse button is in
// "tips".
const char* const Setup = "OptionsDialog";
const char* const Save = "SeasonNameDialog";
const char* const Select = "AllowedModsDialog";
// Shares section "save" with SeasonNameDialog: "abort" and "save" label buttons in both dialogs,
// so a translation of either key changes both.
const char* const SavePoints = "PointsNameDialog";
const char* const Points = "PointsEditor";
// This dialog has no section of its own; its rows read keys of "main", among them "back", which
// also labels the main window's back button.
const char* const Count = "RandomCountDialog";
const char* const Export = "CalendarExportDialog";

// A row holds section, key, built-in text, window, object in that window, index and kind. The
// index is a column or tab number, or -1 where the object has a single text; an empty object name
// means the window itself. For example, the row with "pos" reads key "pos" of section "main",
// falls back to "Position" and belongs to column 0 of PointsGrid in MainWindow. A key may stand in
// several rows, each with its own fallback: "save" of section "save" defaults to "Save" in one
// dialog and to "Save season" in the other.
const std::vector<LanguageKey> keyTable = {
    {"settings", "caption", "Options...", Setup, "", -1, K::WindowTitle},
    {"settings", "sellang", "Choose &language", Setup, "LanguageBox", -1, K::Caption},
    {"settings", "selpath", "Choose rFactor-&path", Setup, "FolderBox", -1, K::Caption},
    {"settings", "ok", "&OK", Setup, "OkButton", -1, K::Caption},
    {"settings", "cancel", "&Cancel", Setup, "CancelButton", -1, K::Caption},
    {"main", "quit", "Quit", Main, "QuitButton", -1, K::Caption},
    {"main", "step1", "Step 1 of 3: Choosing Mod, Cars && Pacecar", Main, "ModPage", -1,
     K::Caption},
    {"main", "step2", "Step 2 of 3: Editing pointsystems...", Main, "PointsPage", -1, K::Caption},
    {"main", "step3", "Step 3 of 3: Choosing tracks", Main, "TracksPage", -1, K::Caption},
    {"main", "forward", "Forward >>", Main, "ForwardButton", -1, K::Caption},
    {"main", "back", "<< Back", Main, "BackButton", -1, K::Caption},
    {"main", "save", "Save season", Main, "SaveSeasonButton", -1, K::Caption},
    {"main", "settings", "Options", Main, "OptionsButton", -1, K::Caption},
    {"version2.2", "readme", "ReadMe", Main, "ReadmeButton", -1, K::Caption},
    {"main", "classes", "Vehicleclasses allowed", Main, "ClassesBox", -1, K::Caption},
    {"main", "pacecar", "Choose pacecar", Main, "PaceCarBox", -1, K::Caption},
    {"main", "pos", "Position", Main, "PointsGrid", 0, K::ColumnTitle},
    {"main", "points", "Points", Main, "PointsGrid", 1, K::ColumnTitle},
    {"main", "pole", "Point(s) for pole-position", Main, "PolePointsLabel", -1, K::Caption},
    {"main", "laptime", "Point(s) for fasted lap", Main, "FastestLapPointsLabel", -1, K::Caption},
    {"main", "load", "Load pointsystem", Main, "LoadPointsButton", -1, K::Caption},
    {"main", "edit", "Edit pointsytem", Main, "EditPointsButton", -1, K::Caption},
    {"main", "save2", "Save pointsystem", Main, "SavePointsButton", -1, K::Caption},
    {"points", "right", "(click right for more options)", Main, "TrackMenuHint", -1, K::Caption},
    {"main", "selall", "Select all", Main, "ChooseAllAction", -1, K::Caption},
    {"main", "selnone", "Deselect all", Main, "RemoveAllAction", -1, K::Caption},
    {"main", "random", "Choose tracks randomly", Main, "ChooseRandomTracksAction", -1, K::Caption},
    {"main", "count", "How many tracks do you want to have selected?", Count, "CountLabel", -1,
     K::Caption},
    {"main", "apply", "Apply >>", Count, "ApplyButton", -1, K::Caption},
    {"main", "back", "<< Back", Count, "BackButton", -1, K::Caption},
    {"version2.1", "add", "Choose track", Main, "ChooseTrackAction", -1, K::Caption},
    {"version2.1", "delete", "Remove track", Main, "RemoveTrackAction", -1, K::Caption},
    {"version2.1", "alltracks", "All tracks", Main, "TrackTabs", 0, K::TabCaption},
    {"version2.1", "chosentracks", "Chosen tracks", Main, "TrackTabs", 1, K::TabCaption},
    {"version2.1", "up", "Move track up", Main, "MoveTrackUpAction", -1, K::Caption},
    {"version2.1", "down", "Move track down", Main, "MoveTrackDownAction", -1, K::Caption},
    {"save", "caption1", "Choose seasonname", Save, "", -1, K::WindowTitle},
    {"save", "name1", "Please select a name for your season:", Save, "NameLabel", -1, K::Caption},
    {"save", "default2a", "My pointsystem", Main, "DefaultPointsName", -1, K::State},
    {"save", "abort", "Abort", Save, "AbortButton", -1, K::Caption},
    {"save", "save", "Save", Save, "SaveButton", -1, K::Caption},
    {"save", "caption2", "Choose a name for this pointsystem", SavePoints, "", -1, K::WindowTitle},
    {"save", "name2", "Please select a name for your pointsystem:", SavePoints, "NameLabel", -1,
     K::Caption},
    {"save", "default2a", "My pointsystem", SavePoints, "NameEdit", -1, K::EditText},
    {"save", "abort", "Abort", SavePoints, "AbortButton", -1, K::Caption},
    {"save", "save", "Save season", SavePoints, "SaveButton", -1, K::Caption},
    {"select", "caption", "Allowed classes", Select, "", -1, K::WindowTitle},
    {"select", "abort", "<< Back", Select, "BackButton", -1, K::Caption},
    {"select", "apply", "Apply >>", Select, "ApplyButton", -1, K::Caption},
    {"points", "caption", "Edit pointsystem...", Points, "", -1, K::WindowTitle},
    {"points", "back", "<< Back", Points, "BackButton", -1, K::Caption},
    {"points", "apply", "Apply >>", Points, "ApplyButton", -1, K::Caption},
    {"points", "pole", "Point(s) for Pole-Position", Points, "PolePointsLabel", -1, K::Caption},
    {"points", "fastlap", "Point(s) for fastest lap", Points, "FastestLapPointsLabel", -1,
     K::Caption},
    {"points", "right", "(click right for more options)", Points, "PointsMenuHint", -1, K::Caption},
    {"points", "position", "Position", Points, "PointsGrid", 0, K::ColumnTitle},
    {"points", "points", "Points", Points, "PointsGrid", 1, K::ColumnTitle},
    {"points", "add", "Add line", Points, "AddLineAction", -1, K::Caption},
    {"points", "del", "Delete last line", Points, "DeleteLastLineAction", -1, K::Caption},
    {"calendar", "menu", "Export calendar...", Main, "ExportCalendarAction", -1, K::Caption},
    {"calendar", "caption", "Export calendar", Export, "", -1, K::WindowTitle},
    {"calendar", "first", "&First round:", Export, "FirstRoundLabel", -1, K::Caption},
    {"calendar", "zone", "Time &zone:", Export, "ZoneLabel", -1, K::Caption},
    {"calendar", "every", "&Every ... days:", Export, "EveryLabel", -1, K::Caption},
    {"calendar", "laps", "Laps", Export, "LapsBox", -1, K::Caption},
    {"calendar", "tracklaps", "The &track's race laps", Export, "TrackLapsButton", -1, K::Caption},
    {"calendar", "distance", "Laps for a race &distance (km):", Export, "DistanceButton", -1,
     K::Caption},
    {"calendar", "nolaps", "&No laps", Export, "NoLapsButton", -1, K::Caption},
    {"calendar", "format", "F&ormat:", Export, "FormatLabel", -1, K::Caption},
    {"calendar", "copy", "&Copy", Export, "CopyButton", -1, K::Caption},
    {"calendar", "saveas", "&Save as...", Export, "SaveButton", -1, K::Caption},
    {"calendar", "picture", "Save as &picture...", Export, "PictureButton", -1, K::Caption},
    {"calendar", "close", "Close", Export, "CloseButton", -1, K::Caption},
    // Added in this version: the track list's undo and redo, the count dialog's title.
    {"version2.3", "undo", "Undo", Main, "UndoTrackChangeAction", -1, K::Caption},
    {"version2.3", "redo", "Redo", Main, "RedoTrackChangeAction", -1, K::Caption},
    {"main", "random", "Choose tracks randomly", Count, "", -1, K::WindowTitle},
    {"tips", "classes", "Take the allowed classes of other mods", Main, "AddModClassesButton", -1,
     K::ToolTip},
    {"tips", "browse", "Find rFactor.exe", Setup, "BrowseButton", -1, K::ToolTip},
    {"tips", "banner", "Open the maker's web page", Main, "Banner", -1, K::ToolTip},
    {"tips", "back", "Back to the step before", Main, "BackButton", -1, K::ToolTip},
    {"tips", "forward", "On to the next step", Main, "ForwardButton", -1, K::ToolTip},
    {"tips", "save", "Save the season into the mod folder", Main, "SaveSeasonButton", -1,
     K::ToolTip},
    {"save", "longname", "&Long name (shown in the game):", Save, "LongNameLabel", -1, K::Caption},
    // The track details beside the track list.
    {"details", "menu", "Track details", Main, "TrackDetailsAction", -1, K::Caption},
    {"details", "caption", "Track details", Main, "TrackDetails", -1, K::Caption},
    {"details", "nopicture", "no picture", Main, "NoPictureLabel", -1, K::Caption},
    {"details", "trackname", "Track:", Main, "TrackNameLabel", -1, K::Caption},
    {"details", "grandprix", "Grand Prix:", Main, "GrandPrixNameLabel", -1, K::Caption},
    {"details", "location", "Location:", Main, "LocationLabel", -1, K::Caption},
    {"details", "length", "Length:", Main, "LengthLabel", -1, K::Caption},
    {"details", "type", "Type:", Main, "TrackTypeLabel", -1, K::Caption},
    {"details", "laps", "Race laps:", Main, "RaceLapsLabel", -1, K::Caption},
    {"details", "date", "Race date:", Main, "RaceDateLabel", -1, K::Caption},
    {"details", "qualifylap", "Qualifying lap:", Main, "QualifyLaptimeLabel", -1, K::Caption},
    {"details", "racelap", "Race lap:", Main, "RaceLaptimeLabel", -1, K::Caption},
    {"details", "scene", "Scene:", Main, "SceneLabel", -1, K::Caption},
    {"details", "folder", "Folder:", Main, "FolderLabel", -1, K::Caption},
    {"save", "leftout", "Left out, a season name cannot hold them: %1", Save, "LeftOutNote", -1,
     K::Caption},
};

// One key of a section of messages and the member of that section's structure its text goes into.
template <typename Texts> struct MessageKey {
    // Must outlive the table, which holds only the pointer; the lists below use string literals.
    const char* Key;
    // A pointer to member names a field without an object, so one constant list can fill whichever
    // Texts object ReadSection is given.
    std::string Texts::*Text;
};

// Read from section "msg". The digits are the key names in the language files, so renumbering them
// would attach translated questions to the wrong members; the order of the rows here does not
// matter.
const MessageKey<SaveQuestions> saveKeys[] = {
    {"1", &SaveQuestions::OverwriteSeason},
    {"2", &SaveQuestions::OverwritePoints},
    {"3", &SaveQuestions::LongSeasonName},
    {"4", &SaveQuestions::KeepAsLongName},
};

// Read from section "details", which keyTable also uses for the labels of the track details. A new
// key must differ from the ones there, or one line of the file would feed both a label and a
// message.
const MessageKey<TrackDetailTexts> detailKeys[] = {
    {"unknown", &TrackDetailTexts::Unknown},
    {"rounds", &TrackDetailTexts::Rounds},
    {"unknownrounds", &TrackDetailTexts::UnknownRounds},
};

// Read from section "open". A member of SeasonOpenTexts that has no row here is never looked up in
// the file and keeps its built-in text in every language.
const MessageKey<SeasonOpenTexts> openKeys[] = {
    {"notseason", &SeasonOpenTexts::NotSeasonFile},
    {"notclosed", &SeasonOpenTexts::BlockNotClosed},
    {"noscenes", &SeasonOpenTexts::NoSceneOrder},
    {"toolarge", &SeasonOpenTexts::TooLarge},
    {"utf16", &SeasonOpenTexts::Utf16},
    {"nul", &SeasonOpenTexts::HoldsNul},
    {"chooseseason", &SeasonOpenTexts::ChooseModSeason},
    {"nomodseason", &SeasonOpenTexts::NoModSeason},
    {"nomod", &SeasonOpenTexts::ModMissing},
    {"nopacecar", &SeasonOpenTexts::PaceCarMissing},
    {"notrack", &SeasonOpenTexts::TrackMissing},
    {"notracks", &SeasonOpenTexts::TracksMissing},
    {"gonetrack", &SeasonOpenTexts::TrackGone},
    {"gonetracks", &SeasonOpenTexts::TracksGone},
    {"filter", &SeasonOpenTexts::FileFilter},
};

// Each key of the section into its member, whose value so far is the built-in text.
template <typename Texts, std::size_t N>
void ReadSection(const IniFile& file, const char* section, const MessageKey<Texts> (&keys)[N],
                 Texts& texts) {
    // Texts is deduced from both the key list and the target, so pairing a list with the wrong
    // structure does not compile. N comes from the array, so a new row needs no change here.
    for (const MessageKey<Texts>& key : keys) {
        // The member is both the fallback and the target: its present value goes in as the default
        // and the result replaces it. If the file lacks key "1" of "msg", OverwriteSeason is
        // assigned the text it already had. The structure must therefore be fresh, since texts
        // from an earlier file would otherwise act as the built-in ones.
        texts.*key.Text = file.ReadString(section, key.Key, texts.*key.Text);
    }
}

} // namespace

// Returns a reference to the one table, which is built during static initialisation; static
// initialisers in other source files must not rely on it being filled yet.
const std::vector<LanguageKey>& LanguageKeyTable() {
    return keyTable;
}

// Reads just this one key, so that listing the languages need not load the full set of texts for
// each file. A file without the key gets "No Name" and can still be listed.
std::string ReadLanguageName(const std::string& path) {
    return IniReadString(path, "main", "name", "No Name");
}

std::vector<LanguageEntry> ListLanguages(const std::string& appDir) {
    std::vector<std::string> files;
    // Only the pattern decides what counts as a language file; the content is not checked, so any
    // text file in this folder becomes an entry.
    ListFiles(LanguageFolder(appDir), "*.txt", files, true);
    std::vector<LanguageEntry> languages;
    for (const std::string& file : files) {
        // The path is kept beside the name because names need not be unique: two files without a
        // name both show "No Name" and differ only by path.
        languages.push_back({file, ReadLanguageName(file)});
    }
    return languages;
}

LanguageTexts ReadLanguageTexts(const std::string& path) {
    // An empty path, like a missing file, gives every built-in text.
    const IniFile file(path);
    // A fresh object supplies the built-in message texts, which the ReadSection calls below use as
    // fallbacks.
    LanguageTexts texts;
    // Only passed on to the caller; the reading below goes ahead either way, so the result has its
    // full number of texts even when this is set.
    texts.Refused = file.Refused();
    texts.Texts.reserve(keyTable.size());
    for (const LanguageKey& row : keyTable) {
        // Exactly one text is added per row, with no row skipped, so Texts[i] belongs to
        // keyTable[i]. Leaving out a row that has no translation would shift each later text onto
        // the wrong object.
        texts.Texts.push_back(file.ReadString(row.Section, row.Key, row.Default));
    }
    // The section names are given here and not in the key lists, so a list and its section must be
    // changed together.
    ReadSection(file, "msg", saveKeys, texts.Messages.Save);
    ReadSection(file, "details", detailKeys, texts.Messages.Details);
    ReadSection(file, "open", openKeys, texts.Messages.Open);
    // Stays empty when the file names no locale, which lets the caller tell that case from a real
    // name.
    texts.QtLocale = file.ReadString("main", "locale", "");
    return texts;
}
