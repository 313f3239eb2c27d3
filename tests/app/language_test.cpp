/*
 * Pins down how the key table, the language files and the texts read from them fit together. The
 * table and LanguageTexts::Texts run in parallel: row n, counted from 1, is Texts[n - 1]. The
 * reading tests write a small ini file into a temporary folder, or name no file, and compare the
 * result with Defaults(), the table's own default column. The save questions, open messages and
 * track details lie outside Texts, in the structures under Messages. Tests of the shipped files
 * need the langs folder beside the test program.
 */
#include "app/language.h"
#include "platform/filesystem.h"
#include "platform/ini.h"

#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The replace questions' built-in English texts, asked where a language file lacks them.
const char* const kSeasonQuestion =
    "A season file of this name exists already. Do you want to replace it?";
const char* const kPointsQuestion =
    "A points system of this name exists already. Do you want to replace it?";

const std::vector<LanguageKey>& Table() {
    return LanguageKeyTable();
}

// Row numbers as the key table counts them, from 1.
const LanguageKey& Row(int number) {
    // Row(41) is Table()[40]. A number past the end makes at() throw, and so does 0, which wraps
    // round to the largest size_t.
    return Table().at(std::size_t(number) - 1);
}

// The two replace questions, in the order of their keys.
std::vector<std::string> ReplaceQuestions(const LanguageTexts& texts) {
    return {texts.Messages.Save.OverwriteSeason, texts.Messages.Save.OverwritePoints};
}

// The text of the row that sets the name offered when a points system is saved.
const std::string& DefaultPointsName(const LanguageTexts& texts) {
    // The row is found by its kind, not its number, so the helper survives rows being added before
    // it. The first State row wins; the sample rows below give it number 39.
    for (std::size_t i = 0; i < Table().size(); ++i) {
        if (Table()[i].Kind == TextKind::State) {
            return texts.Texts.at(i);
        }
    }
    // Reached only when the table has no State row. There is no text to return a reference to, so
    // the test fails with an exception.
    throw std::logic_error("no row for the default points name");
}

// A language file the build copies beside the test programs.
std::string Shipped(const char* file) {
    // Nothing is put between the folder and "langs/", so the folder path has to end with a
    // separator.
    return ExecutableFolderPath().value() + "langs/" + file;
}

// In row order, so the result can be compared with LanguageTexts::Texts as a whole and a text in
// the wrong row shows up as a difference.
std::vector<std::string> Defaults() {
    std::vector<std::string> texts;
    for (const LanguageKey& row : Table()) {
        texts.push_back(row.Default);
    }
    return texts;
}

// --- the key table ---------------------------------------------------------------------------

// Every row is a text the shipped language files give: the English file's and the German one's
// name every key of the table.
TEST(LanguageKeyTable, EveryShippedLanguageFileSetsEveryRow) {
    // IniReadString hands this back when the key is absent. The control character keeps it apart
    // from a real text, so a key that is present but empty still counts as set.
    const std::string missing = "\x01 not in the file";
    for (const char* file : {"English.txt", "Deutsch.txt"}) {
        for (std::size_t i = 0; i < Table().size(); ++i) {
            const LanguageKey& row = Table()[i];
            EXPECT_NE(IniReadString(Shipped(file), row.Section, row.Key, missing), missing)
                << file << ": row " << i + 1 << ", [" << row.Section << "] " << row.Key;
        }
    }
}

// Rows are pinned by number because the tests below index Texts directly: moving a row in the
// table breaks this test first and shows which indexes to correct.
TEST(LanguageKeyTable, SampleRowsMatch) {
    struct Expected {
        int number;
        const char* section;
        const char* key;
        const char* defaultText;
        const char* window;
        const char* control;
        int column;
        TextKind kind;
    };
    // Some keys appear twice on purpose. Rows 39 and 44 share save/default2a and its default,
    // while rows 41 and 46 share save/save but fall back to different texts.
    const std::vector<Expected> rows = {
        {1, "settings", "caption", "Options...", "OptionsDialog", "", -1, TextKind::WindowTitle},
        {7, "main", "step1", "Step 1 of 3: Choosing Mod, Cars && Pacecar", "MainWindow", "ModPage",
         -1, TextKind::Caption},
        {14, "version2.2", "readme", "ReadMe", "MainWindow", "ReadmeButton", -1, TextKind::Caption},
        {18, "main", "points", "Points", "MainWindow", "PointsGrid", 1, TextKind::ColumnTitle},
        {24, "points", "right", "(click right for more options)", "MainWindow", "TrackMenuHint", -1,
         TextKind::Caption},
        {30, "main", "back", "<< Back", "RandomCountDialog", "BackButton", -1, TextKind::Caption},
        {33, "version2.1", "alltracks", "All tracks", "MainWindow", "TrackTabs", 0,
         TextKind::TabCaption},
        {39, "save", "default2a", "My pointsystem", "MainWindow", "DefaultPointsName", -1,
         TextKind::State},
        {41, "save", "save", "Save", "SeasonNameDialog", "SaveButton", -1, TextKind::Caption},
        {44, "save", "default2a", "My pointsystem", "PointsNameDialog", "NameEdit", -1,
         TextKind::EditText},
        {46, "save", "save", "Save season", "PointsNameDialog", "SaveButton", -1,
         TextKind::Caption},
        {48, "select", "abort", "<< Back", "AllowedModsDialog", "BackButton", -1,
         TextKind::Caption},
        {56, "points", "position", "Position", "PointsEditor", "PointsGrid", 0,
         TextKind::ColumnTitle},
        {59, "points", "del", "Delete last line", "PointsEditor", "DeleteLastLineAction", -1,
         TextKind::Caption},
        {83, "save", "longname", "&Long name (shown in the game):", "SeasonNameDialog",
         "LongNameLabel", -1, TextKind::Caption},
        {97, "details", "folder", "Folder:", "MainWindow", "FolderLabel", -1, TextKind::Caption},
        {98, "save", "leftout", "Left out, a season name cannot hold them: %1", "SeasonNameDialog",
         "LeftOutNote", -1, TextKind::Caption},
    };
    // The last row is the last of the table.
    EXPECT_EQ(Table().size(), std::size_t(rows.back().number));
    // The strings are C strings, so EXPECT_STREQ compares their characters; EXPECT_EQ would
    // compare addresses.
    for (const Expected& e : rows) {
        const LanguageKey& row = Row(e.number);
        EXPECT_STREQ(row.Section, e.section) << e.number;
        EXPECT_STREQ(row.Key, e.key) << e.number;
        EXPECT_STREQ(row.Default, e.defaultText) << e.number;
        EXPECT_STREQ(row.Window, e.window) << e.number;
        EXPECT_STREQ(row.Control, e.control) << e.number;
        EXPECT_EQ(row.Column, e.column) << e.number;
        EXPECT_EQ(row.Kind, e.kind) << e.number;
    }
}

TEST(LanguageKeyTable, EveryRowNamesAWindowAndAConsistentTarget) {
    // Has to be extended together with the table: a row for a window or section that is not listed
    // here fails.
    const std::set<std::string> windows = {
        "MainWindow",       "OptionsDialog", "SeasonNameDialog",  "AllowedModsDialog",
        "PointsNameDialog", "PointsEditor",  "RandomCountDialog", "CalendarExportDialog"};
    const std::set<std::string> sections = {"main",       "settings", "version2.3", "version2.2",
                                            "version2.1", "save",     "select",     "points",
                                            "calendar",   "tips",     "details"};
    std::set<std::pair<std::string, std::string>> targets;
    int titles = 0;
    for (std::size_t i = 0; i < Table().size(); ++i) {
        const LanguageKey& row = Table()[i];
        SCOPED_TRACE("row " + std::to_string(i + 1));
        EXPECT_TRUE(windows.count(row.Window));
        EXPECT_TRUE(sections.count(row.Section));
        // Only column titles and tab captions need an index within their control. Row 18 sets
        // column 1 of PointsGrid, and row 33 sets tab 0 of TrackTabs; a row of another kind holds
        // a negative number, such as the -1 of row 1.
        const bool indexed = row.Kind == TextKind::ColumnTitle || row.Kind == TextKind::TabCaption;
        EXPECT_EQ(row.Column >= 0, indexed);
        // A window title has no control to name, and a row of any other kind must name one.
        EXPECT_EQ(std::string(row.Control).empty(), row.Kind == TextKind::WindowTitle);
        // The comparison adds 1 for a title and 0 otherwise.
        titles += row.Kind == TextKind::WindowTitle;
        // No two rows set the same target.
        const std::string target = std::string(row.Control) + "#" + std::to_string(row.Column) +
                                   (row.Kind == TextKind::ToolTip ? "#tip" : "");
        // insert() reports false for a pair already in the set. Row 18 gives MainWindow with
        // "PointsGrid#1"; a tooltip gets "#tip" appended, so a control may have both a caption and
        // a tip. All titles of one window would give "#-1", so a window can have only one, and the
        // seven titles counted below belong to seven different windows.
        EXPECT_TRUE(targets.insert({row.Window, target}).second);
    }
    // Every dialog has its title set, the count dialog's too; the main window keeps its own.
    EXPECT_EQ(titles, 7);
}

// --- ReadLanguageName ------------------------------------------------------------------------

TEST(ReadLanguageName, ReadsMainName) {
    TempDir dir;
    // One file covers several freedoms of the format: a comment line before the first section,
    // capitals in section and key, spaces around the equals sign, and quotes that are not part of
    // the value.
    dir.WriteFile("langs/de.txt", "; Deutsch\r\n[Main]\r\nName = \"Deutsch by Vexo\"\r\n");
    EXPECT_EQ(ReadLanguageName(dir / "langs/de.txt"), "Deutsch by Vexo");
}

TEST(ReadLanguageName, NoNameWhenMissing) {
    TempDir dir;
    // The name under [other] must not be taken: only [main] counts. A file without the key and a
    // file that does not exist give the same "No Name".
    dir.WriteFile("langs/a.txt", "[main]\r\nquit=Ende\r\n[other]\r\nname=Wrong\r\n");
    EXPECT_EQ(ReadLanguageName(dir / "langs/a.txt"), "No Name");
    EXPECT_EQ(ReadLanguageName(dir / "langs/none.txt"), "No Name");
}

// --- ReadLanguageTexts -----------------------------------------------------------------------

void ExpectDefaults(const LanguageTexts& texts) {
    // Defaults() comes from the table itself and would follow a changed default, so the literal
    // texts in the next two checks hold the wording fixed as well.
    EXPECT_EQ(texts.Texts, Defaults());
    EXPECT_EQ(DefaultPointsName(texts), "My pointsystem");
    EXPECT_EQ(ReplaceQuestions(texts),
              (std::vector<std::string>{kSeasonQuestion, kPointsQuestion}));
}

TEST(ReadLanguageTexts, NoFileGivesEveryDefault) {
    TempDir dir;
    // An empty path and a path to a file that does not exist are both accepted and read as a file
    // with no keys.
    ExpectDefaults(ReadLanguageTexts(""));
    ExpectDefaults(ReadLanguageTexts(dir / "langs/none.txt"));
}

TEST(ReadLanguageTexts, FileWithOnlyANameGivesEveryDefault) {
    TempDir dir;
    dir.WriteFile("langs/x.txt", "[main]\r\nname=Only a name\r\n");
    ExpectDefaults(ReadLanguageTexts(dir / "langs/x.txt"));
}

TEST(ReadLanguageTexts, SharedKeySetsBothRowsIgnoringCase) {
    TempDir dir;
    // The file gives section and key in capitals while the table has them in small letters, and
    // the single line has to reach both rows that use it.
    dir.WriteFile("langs/de.txt", "[SAVE]\r\nSAVE=Sichern\r\n");
    const LanguageTexts texts = ReadLanguageTexts(dir / "langs/de.txt");
    std::vector<std::string> expected = Defaults();
    // Indexes count from 0: 40 is row 41, the save button of the season dialog, and 45 is row 46,
    // that of the points dialog. Comparing the whole list also proves that no other row changed.
    expected[40] = "Sichern";
    expected[45] = "Sichern";
    EXPECT_EQ(texts.Texts, expected);
}

TEST(ReadLanguageTexts, EachRowUsesItsOwnDefault) {
    const LanguageTexts texts = ReadLanguageTexts("");
    // With no file, the rows that share save/save differ, so a default belongs to the row and not
    // to the key.
    EXPECT_EQ(texts.Texts[40], "Save");
    EXPECT_EQ(texts.Texts[45], "Save season");
}

TEST(ReadLanguageTexts, DefaultPointsNameComesFromItsKey) {
    TempDir dir;
    dir.WriteFile("langs/de.txt", "[save]\r\ndefault2a=Mein Punktesystem\r\n");
    const LanguageTexts texts = ReadLanguageTexts(dir / "langs/de.txt");
    EXPECT_EQ(DefaultPointsName(texts), "Mein Punktesystem");
    // Rows 39 and 44: the name kept for the main window and the text put into the name field of
    // the points dialog. Both must follow the one key.
    EXPECT_EQ(texts.Texts[38], "Mein Punktesystem");
    EXPECT_EQ(texts.Texts[43], "Mein Punktesystem");
}

TEST(ReadLanguageTexts, FirstMessageAloneLeavesTheSecondAtItsDefault) {
    TempDir dir;
    // The literal is split after \xFC because a hex escape takes in every hex digit that follows,
    // and the "be" of the next word would be read as part of it. The value holds the single byte
    // 0xFC.
    dir.WriteFile("langs/de.txt", "[msg]\r\n1=Saison \xFC"
                                  "berschreiben?\r\n");
    const LanguageTexts texts = ReadLanguageTexts(dir / "langs/de.txt");
    EXPECT_EQ(ReplaceQuestions(texts), (std::vector<std::string>{"Saison \xFC"
                                                                 "berschreiben?",
                                                                 kPointsQuestion}));
    // The keys under [msg] have no rows in the table, so setting one leaves every entry of Texts
    // alone.
    EXPECT_EQ(texts.Texts, Defaults());
}

TEST(ReadLanguageTexts, TheLongSeasonNameQuestionIsKeyThreeWithAnEnglishDefault) {
    TempDir dir;
    dir.WriteFile("langs/de.txt", "[msg]\r\n3=L\xE4nger als 19 Zeichen?\r\n");
    EXPECT_EQ(ReadLanguageTexts(dir / "langs/de.txt").Messages.Save.LongSeasonName,
              "L\xE4nger als 19 Zeichen?");
    // Files written before the question existed ask it in plain English.
    const std::string builtIn = ReadLanguageTexts("").Messages.Save.LongSeasonName;
    // Only the parts that carry the meaning are checked, so the rest of the sentence can be
    // reworded without touching the test.
    EXPECT_NE(builtIn.find("longer than 19 characters"), std::string::npos) << builtIn;
    EXPECT_NE(builtIn.find("Save it anyway?"), std::string::npos) << builtIn;
    // The shipped files (the build copies them beside the test programs) ask it themselves.
    for (const char* shipped : {"English.txt", "Deutsch.txt"}) {
        const std::string path = Shipped(shipped);
        // The fallback is empty, so a shipped file without the key fails the search for "19"
        // below.
        const std::string question = IniReadString(path, "msg", "3", "");
        EXPECT_NE(question.find("19"), std::string::npos) << shipped << ": " << question;
        EXPECT_EQ(ReadLanguageTexts(path).Messages.Save.LongSeasonName, question);
    }
}

TEST(ReadLanguageTexts, EmptyValueGivesAnEmptyText) {
    TempDir dir;
    dir.WriteFile("langs/e.txt", "[main]\r\nquit=\r\n[msg]\r\n2=\r\n");
    const LanguageTexts texts = ReadLanguageTexts(dir / "langs/e.txt");
    // A key with nothing after the equals sign counts as given: row 6 becomes empty and does not
    // fall back to its default. Row 7, which the file leaves out, does. The second replace
    // question behaves like row 6.
    EXPECT_EQ(texts.Texts[5], "");
    EXPECT_EQ(texts.Texts[6], Row(7).Default);
    EXPECT_EQ(ReplaceQuestions(texts), (std::vector<std::string>{kSeasonQuestion, ""}));
}

TEST(ReadLanguageTexts, LongValueIsCutAt2047Characters) {
    TempDir dir;
    // Of the 3000 characters the first 2047 are kept and 953 dropped; an overlong value does not
    // make the reader fall back to the default. Index 49 is row 50.
    const std::string value(3000, 'q');
    dir.WriteFile("langs/l.txt", "[points]\r\ncaption=" + value + "\r\n");
    const LanguageTexts texts = ReadLanguageTexts(dir / "langs/l.txt");
    EXPECT_EQ(texts.Texts[49], value.substr(0, 2047));
}

TEST(ReadLanguageTexts, TextsAreTakenAsTheyStand) {
    TempDir dir;
    // The doubled ampersand must come through as two characters, and bytes above 0x7F unchanged.
    // \xE4 needs no split here because the "h" after it is no hex digit; \xFC does, because of the
    // "c".
    dir.WriteFile("langs/de.txt", "[main]\r\nstep1=Schritt 1 von 3: Mod && Pacecar w\xE4hlen\r\n"
                                  "back=<< Zur\xFC"
                                  "ck\r\n");
    const LanguageTexts texts = ReadLanguageTexts(dir / "langs/de.txt");
    EXPECT_EQ(texts.Texts[6], "Schritt 1 von 3: Mod && Pacecar w\xE4hlen");
    // main/back feeds rows 11 and 30, so both change from the one line in the file.
    EXPECT_EQ(texts.Texts[10], "<< Zur\xFC"
                               "ck");
    EXPECT_EQ(texts.Texts[29], "<< Zur\xFC"
                               "ck");
    EXPECT_EQ(texts.Texts[50], "<< Back"); // points/back is another key
}

// --- the message texts ----------------------------------------------------------------------

TEST(ReadLanguageTexts, OpenTextsComeFromTheLanguageFileWithEnglishForWhatIsMissing) {
    TempDir dir;
    dir.WriteFile("Test.txt", "[open]\r\nnomod=Mod %1 fehlt\r\nfilter = Saisons \r\n");
    const SeasonOpenTexts texts = ReadLanguageTexts(dir / "Test.txt").Messages.Open;
    // A default-constructed SeasonOpenTexts holds the built-in English, which makes it the
    // yardstick for every text the file leaves out.
    const SeasonOpenTexts english;
    EXPECT_EQ(texts.ModMissing, "Mod %1 fehlt");
    // The file has spaces on both sides of this value, and both are trimmed.
    EXPECT_EQ(texts.FileFilter, "Saisons");
    EXPECT_EQ(texts.TracksMissing, english.TracksMissing);
    EXPECT_EQ(english.TracksMissing, "%1 tracks of this season are not installed: %2");
    EXPECT_EQ(ReadLanguageTexts("").Messages.Open.NotSeasonFile, english.NotSeasonFile);
}

TEST(ReadLanguageTexts, EveryShippedLanguageFileHasEveryOpenText) {
    const SeasonOpenTexts english;
    for (const char* file : {"English.txt", "Deutsch.txt"}) {
        const SeasonOpenTexts texts = ReadLanguageTexts(Shipped(file)).Messages.Open;
        EXPECT_FALSE(texts.TracksMissing.empty()) << file;
        // The placeholders have to survive translation, since they mark where the values go in.
        // Their order in the sentence is free, as only their presence is checked.
        EXPECT_NE(texts.TracksMissing.find("%2"), std::string::npos) << file;
        EXPECT_NE(texts.ModMissing.find("%1"), std::string::npos) << file;
        EXPECT_NE(texts.PaceCarMissing.find("%1"), std::string::npos) << file;
        EXPECT_NE(texts.BlockNotClosed.find("%2"), std::string::npos) << file;
        for (const std::string* text : {&texts.TooLarge, &texts.HoldsNul}) {
            EXPECT_NE(text->find("%1"), std::string::npos) << file << ": " << *text;
            EXPECT_NE(text->find("%2"), std::string::npos) << file << ": " << *text;
        }
        for (const std::string* text :
             {&texts.NoSceneOrder, &texts.Utf16, &texts.ChooseModSeason, &texts.NoModSeason}) {
            EXPECT_NE(text->find("%1"), std::string::npos) << file << ": " << *text;
        }
    }
    // The English file must repeat the built-in wording of these texts, so that a user reads the
    // same message with and without the file.
    const SeasonOpenTexts shipped = ReadLanguageTexts(Shipped("English.txt")).Messages.Open;
    EXPECT_EQ(shipped.TracksMissing, english.TracksMissing);
    EXPECT_EQ(shipped.ModMissing, english.ModMissing);
    EXPECT_EQ(shipped.FileFilter, english.FileFilter);
    EXPECT_EQ(shipped.NoSceneOrder, english.NoSceneOrder);
    EXPECT_EQ(shipped.TooLarge, english.TooLarge);
    EXPECT_EQ(shipped.Utf16, english.Utf16);
    EXPECT_EQ(shipped.HoldsNul, english.HoldsNul);
    EXPECT_EQ(shipped.ChooseModSeason, english.ChooseModSeason);
    EXPECT_EQ(shipped.NoModSeason, english.NoModSeason);
}

// Each message key of each section goes into its own text, in the order the structures hold them.
TEST(ReadLanguageTexts, EveryMessageKeyFillsItsText) {
    // The keys stand in the order of the structures' members, which the expected values below rely
    // on. The details section serves both sides: its keys here fill messages, while details/folder
    // is row 97 of the table.
    const std::vector<std::pair<std::string, std::vector<std::string>>> sections = {
        {"msg", {"1", "2", "3", "4"}},
        {"details", {"unknown", "rounds", "unknownrounds"}},
        {"open",
         {"notseason", "notclosed", "noscenes", "toolarge", "utf16", "nul", "chooseseason",
          "nomodseason", "nomod", "nopacecar", "notrack", "notracks", "gonetrack", "gonetracks",
          "filter"}},
    };
    std::string file;
    for (const auto& [section, keys] : sections) {
        file += "[" + section + "]\r\n";
        for (const std::string& key : keys) {
            // Each value spells out its own section and key, as in "nomod=open nomod", so two keys
            // swapped in the reader show up by name in the failure.
            file += key + "=" + section + " " + key + "\r\n";
        }
    }
    TempDir dir;
    dir.WriteFile("langs/all.txt", file);
    const MessageTexts read = ReadLanguageTexts(dir / "langs/all.txt").Messages;
    // The braces fill the members in the order they are declared. Reordering the members or adding
    // one in the middle means changing these lists too.
    const SaveQuestions save = {"msg 1", "msg 2", "msg 3", "msg 4"};
    EXPECT_EQ(read.Save, save);
    const TrackDetailTexts details = {"details unknown", "details rounds", "details unknownrounds"};
    EXPECT_EQ(read.Details, details);
    const SeasonOpenTexts open = {"open notseason",    "open notclosed",   "open noscenes",
                                  "open toolarge",     "open utf16",       "open nul",
                                  "open chooseseason", "open nomodseason", "open nomod",
                                  "open nopacecar",    "open notrack",     "open notracks",
                                  "open gonetrack",    "open gonetracks",  "open filter"};
    EXPECT_EQ(read.Open, open);
    // Shows that the file's texts really differ from the built-in ones, so the equalities above
    // cannot have been met by defaults.
    EXPECT_NE(read, MessageTexts());
}

} // namespace
