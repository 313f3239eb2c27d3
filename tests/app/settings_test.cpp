/*
 * Checks what the program keeps between runs in its own folder: settings.ini with the language,
 * the rFactor path and the details switch, and paths.rF with the history of chosen folders. Each
 * test writes the files as an earlier run would have left them, calls the reading, saving or
 * merging function, and compares results and file bytes. LoadOptionsFromSettings turns the stored
 * values into list selections, and AddFolderToHistory merges the caller's list with the file
 * before adding a folder. The caller holds the list and its HistoryState, and both are passed by
 * reference from call to call.
 */
#include "app/settings.h"

#include "platform/errors.h"
#include "platform/ini.h"
#include "platform/textencoding.h"
#include "platform/textfile.h"
#include "support/tempdir.h"
#include "support/thrown.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Every test gets a new, empty temporary folder as program folder, so no file of one test is seen
// by another.
class Settings : public ::testing::Test {
  protected:
    // The path ends with its separator, since file names are put straight behind it, as in
    // AppDir() + "settings.ini".
    std::string AppDir() const { return dir.Path(); }
    TempDir dir;
};

// --- settings.ini ----------------------------------------------------------------------------

TEST_F(Settings, StoredPathDefaultsToNoPath) {
    // The same default comes back without a file and, below, with a file whose section lacks the
    // key.
    EXPECT_EQ(ReadStoredRFactorPath(AppDir()), "no path");
    dir.WriteFile("settings.ini", "[vexo]\r\nlang=English by Vexo\r\n");
    EXPECT_EQ(ReadStoredRFactorPath(AppDir()), "no path");
}

// Section and key are found whatever their case, and the value comes back unchanged, even where it
// names the program file and not a folder.
TEST_F(Settings, StoredPathIsReadAsStored) {
    dir.WriteFile("settings.ini", "[VEXO]\r\nRFPATH=C:\\rFactor\\rFactor.exe\r\n");
    EXPECT_EQ(ReadStoredRFactorPath(AppDir()), "C:\\rFactor\\rFactor.exe");
    // A key that is present but empty gives the empty text; the default stands in only for a
    // missing key.
    dir.WriteFile("settings.ini", "[vexo]\r\nrfpath=\r\n");
    EXPECT_EQ(ReadStoredRFactorPath(AppDir()), "");
}

TEST_F(Settings, StoredSettingsHaveTheirDefaultsWithoutTheFile) {
    const StoredSettings stored = ReadStoredSettings(AppDir());
    EXPECT_EQ(stored.RFactorPath, NoPath);
    EXPECT_EQ(stored.Language, "English");
    EXPECT_FALSE(stored.TrackDetailsShown);
}

TEST_F(Settings, StoredSettingsAreReadFromOneFile) {
    // The "lang" of [other] stands first, so a search that ignored sections would return "Other"
    // here.
    dir.WriteFile("settings.ini", "[other]\r\nlang=Other\r\n[Vexo]\r\nLANG=Deutsch\r\n"
                                  "rfpath=D:\\rF\\rFactor.exe\r\ndetails=1\r\n");
    const StoredSettings stored = ReadStoredSettings(AppDir());
    EXPECT_EQ(stored.RFactorPath, "D:\\rF\\rFactor.exe");
    EXPECT_EQ(stored.Language, "Deutsch");
    EXPECT_TRUE(stored.TrackDetailsShown);
}

TEST_F(Settings, TrackDetailsAreShownOnlyForOne) {
    // Only the exact text "1" switches the details on: "11" would pass a test of the first
    // character, and "yes" or "true" one for any non-empty word.
    for (const char* value : {"0", "", "yes", "true", "11"}) {
        dir.WriteFile("settings.ini", std::string("[vexo]\r\ndetails=") + value + "\r\n");
        EXPECT_FALSE(ReadStoredSettings(AppDir()).TrackDetailsShown) << value;
    }
    dir.WriteFile("settings.ini", "[vexo]\r\ndetails=1\r\n");
    EXPECT_TRUE(ReadStoredSettings(AppDir()).TrackDetailsShown);
}

TEST_F(Settings, SaveWritesLangThenRfpathIntoSectionVexo) {
    SaveSettings(AppDir(), "English by Vexo", "D:\\rF");
    // The whole file is compared line by line, which fixes the order of the two keys as well as
    // their values.
    EXPECT_EQ(SplitLines(dir.ReadFile("settings.ini")),
              (std::vector<std::string>{"[vexo]", "lang=English by Vexo", "rfpath=D:\\rF"}));
    EXPECT_EQ(ReadStoredRFactorPath(AppDir()), "D:\\rF");
}

TEST_F(Settings, SaveReplacesTheValuesAndKeepsTheRest) {
    // The keys stand in the opposite order to the one a new file gets, with a foreign key behind
    // them and a foreign section in front; the values are replaced and the foreign entries have to
    // survive.
    dir.WriteFile("settings.ini",
                  "[other]\r\nx=1\r\n[vexo]\r\nrfpath=C:\\old\\\r\nlang=Deutsch\r\nextra=2\r\n");
    // The literal is split after \xE7 because a hex escape takes in every hex digit that follows,
    // and the "a" of "ais" is one.
    SaveSettings(AppDir(),
                 "Fran\xE7"
                 "ais",
                 "C:\\new\\");
    const std::string file = AppDir() + "settings.ini";
    EXPECT_EQ(IniReadString(file, "vexo", "lang", ""), "Fran\xE7"
                                                       "ais");
    EXPECT_EQ(IniReadString(file, "vexo", "rfpath", ""), "C:\\new\\");
    EXPECT_EQ(IniReadString(file, "vexo", "extra", ""), "2");
    EXPECT_EQ(IniReadString(file, "other", "x", ""), "1");
}

TEST(SaveSettingsFailure, ThrowsFileCreateErrorNamingTheFile) {
    TempDir dir;
    // The folder does not exist, so the save can't create its file; it must report that and not
    // make the folder on its own.
    const std::string appDir = dir / "missing/";
    EXPECT_THROW_MSG(SaveSettings(appDir, "English", "C:\\rF\\"), FileCreateError, "settings.ini");
    EXPECT_FALSE(dir.Exists("missing"));
}

TEST_F(Settings, StoredLanguageOrFallsBack) {
    EXPECT_EQ(StoredLanguageOr(AppDir(), "English"), "English");
    dir.WriteFile("settings.ini", "[vexo]\r\nlang=Deutsch\r\n");
    EXPECT_EQ(StoredLanguageOr(AppDir(), "English"), "Deutsch");
}

// --- LoadOptionsFromSettings -----------------------------------------------------------------

TEST_F(Settings, WithoutFilesThePathStandsAloneAndEnglishIsLookedFor) {
    // Both "english" and "English" match when case is ignored, and the first of them wins: index
    // 1, not the exact spelling at 2.
    const OptionsFromSettings options =
        LoadOptionsFromSettings(AppDir(), "C:\\rF\\", "English", {"Deutsch", "english", "English"});
    EXPECT_EQ(options.PathText, "C:\\rF\\");
    // No value means that there is no paths.rF; an empty file gives an empty list instead, as
    // EmptyPathsRfGivesAnEmptyHistory shows.
    EXPECT_FALSE(options.History.has_value());
    EXPECT_EQ(options.HistoryIndex, -1);
    EXPECT_EQ(options.LanguageIndex, 1);
}

TEST_F(Settings, HistoryComesFromPathsRfAndTheFirstEqualLineIsSelected) {
    // C:\SPIELE\\xC4RGER\ in upper case, the same in lower case twice.
    dir.WriteFile("paths.rF", "D:\\rF\\\r\nC:\\SPIELE\\\xC4RGER\\\r\nc:\\spiele\\\xE4rger\\\r\n");
    const OptionsFromSettings options =
        LoadOptionsFromSettings(AppDir(), "c:\\Spiele\\\xE4rger\\", "English", {});
    ASSERT_TRUE(options.History.has_value());
    EXPECT_EQ(*options.History, (std::vector<std::string>{"D:\\rF\\", "C:\\SPIELE\\\xC4RGER\\",
                                                          "c:\\spiele\\\xE4rger\\"}));
    EXPECT_EQ(options.HistoryIndex, 1);
    EXPECT_EQ(options.PathText, "c:\\Spiele\\\xE4rger\\");
    EXPECT_EQ(options.LanguageIndex, -1);
}

// "D:\rF" and "D:\rF\" count as different: only case is ignored, and a missing final backslash is
// not made up for. The history is still loaded, with -1 as the mark for no selection.
TEST_F(Settings, FolderMissingFromTheHistorySelectsNoLine) {
    dir.WriteFile("paths.rF", "D:\\rF\\\r\n");
    const OptionsFromSettings options = LoadOptionsFromSettings(AppDir(), "D:\\rF", "English", {});
    ASSERT_TRUE(options.History.has_value());
    EXPECT_EQ(options.History->size(), 1u);
    EXPECT_EQ(options.HistoryIndex, -1);
}

TEST_F(Settings, EmptyPathsRfGivesAnEmptyHistory) {
    dir.WriteFile("paths.rF", "");
    const OptionsFromSettings options = LoadOptionsFromSettings(AppDir(), "", "English", {});
    ASSERT_TRUE(options.History.has_value());
    EXPECT_TRUE(options.History->empty());
    EXPECT_EQ(options.HistoryIndex, -1);
}

TEST_F(Settings, StoredLanguageIsLookedUpIgnoringCaseByTheLocale) {
    const std::vector<std::string> names = {"English by Vexo",
                                            "FRAN\xC7"
                                            "AIS",
                                            "Fran\xE7"
                                            "ais"};
    // Names are compared whole, so "English" does not find "English by Vexo". The French name
    // matches entries 1 and 2, which differ only in case, and the first is taken.
    const std::vector<std::pair<std::string, int>> cases = {{"fran\xE7"
                                                             "ais",
                                                             1},
                                                            {"ENGLISH BY VEXO", 0},
                                                            {"English", -1},
                                                            {"Deutsch", -1}};
    for (const auto& [stored, index] : cases) {
        EXPECT_EQ(LoadOptionsFromSettings(AppDir(), "", stored, names).LanguageIndex, index)
            << stored;
    }
}

// --- AddFolderToHistory ----------------------------------------------------------------------

// One folder added to the history: what paths.rF held before (none: no file), the list and its
// state, and what the answer, the list and the file are afterwards.
struct HistoryCase {
    const char* Name;
    // No value leaves the file out altogether, which is not the same as an empty file.
    std::optional<std::string> FileBefore;
    std::vector<std::string> History;
    // Read stands for a list already loaded from the file, NotRead for one that has not been
    // loaded yet.
    HistoryState State;
    std::string Folder;
    // The expected answer of AddFolderToHistory. It tells that the list changed, not that the file
    // was written: a known folder gives true when folders stored meanwhile come into the list,
    // though the file stays as it is.
    bool Written;
    std::vector<std::string> HistoryAfter;
    // Compared byte for byte, so line ends count: a file that held bare \n and still does was not
    // rewritten.
    std::string FileAfter;
};

// GoogleTest finds this by argument-dependent lookup and shows the name in its messages; without
// it the struct would be printed as raw bytes.
void PrintTo(const HistoryCase& c, std::ostream* os) {
    *os << c.Name;
}

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class AddFolderToHistoryTest : public Settings,
                               public ::testing::WithParamInterface<HistoryCase> {};

TEST_P(AddFolderToHistoryTest, ListAndFileAsTheRuleSays) {
    const HistoryCase& c = GetParam();
    if (c.FileBefore) {
        dir.WriteFile("paths.rF", *c.FileBefore);
    }
    // The parameter is const, while the call changes both the list and its state, so it works on
    // copies.
    std::vector<std::string> history = c.History;
    HistoryState state = c.State;
    EXPECT_EQ(AddFolderToHistory(AppDir(), history, state, c.Folder), c.Written);
    EXPECT_EQ(history, c.HistoryAfter);
    EXPECT_EQ(dir.ReadFile("paths.rF"), c.FileAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, AddFolderToHistoryTest,
    ::testing::Values(HistoryCase{"NewFolderIsAppendedAndTheHistoryWritten",
                                  std::nullopt,
                                  {"C:\\Games\\rFactor\\"},
                                  HistoryState::Read,
                                  "D:\\rF\\",
                                  true,
                                  {"C:\\Games\\rFactor\\", "D:\\rF\\"},
                                  "C:\\Games\\rFactor\\\r\nD:\\rF\\\r\n"},
                      HistoryCase{"KnownFolderChangesNothing",
                                  "C:\\Games\\rFactor\\\r\n",
                                  {"C:\\Games\\rFactor\\"},
                                  HistoryState::Read,
                                  "c:\\games\\rfactor\\",
                                  false,
                                  {"C:\\Games\\rFactor\\"},
                                  "C:\\Games\\rFactor\\\r\n"},
                      // Stored by another instance since the list was loaded.
                      HistoryCase{"FoldersStoredMeanwhileAreKeptInFront",
                                  "X:\\other\\\r\n",
                                  {"C:\\rF\\"},
                                  HistoryState::Read,
                                  "D:\\rF\\",
                                  true,
                                  {"X:\\other\\", "C:\\rF\\", "D:\\rF\\"},
                                  "X:\\other\\\r\nC:\\rF\\\r\nD:\\rF\\\r\n"},
                      HistoryCase{"AKnownFolderShowsTheStoredOnesAndWritesNothing",
                                  "X:\\other\\\nC:\\rF\\\n",
                                  {"C:\\rF\\"},
                                  HistoryState::Read,
                                  "c:\\rf\\",
                                  true,
                                  {"X:\\other\\", "C:\\rF\\"},
                                  "X:\\other\\\nC:\\rF\\\n"},
                      // The list now shows the stored folders; the file needs no rewrite.
                      HistoryCase{"UnloadedHistoryDoesNotDuplicateAStoredFolder",
                                  "X:\\one\\\r\nD:\\RF\\\r\n",
                                  {},
                                  HistoryState::NotRead,
                                  "d:\\rf\\",
                                  true,
                                  {"X:\\one\\", "D:\\RF\\"},
                                  "X:\\one\\\r\nD:\\RF\\\r\n"},
                      HistoryCase{"UnloadedHistoryWithoutFileStartsTheFile",
                                  std::nullopt,
                                  {},
                                  HistoryState::NotRead,
                                  "D:\\rF\\",
                                  true,
                                  {"D:\\rF\\"},
                                  "D:\\rF\\\r\n"}),
    [](const ::testing::TestParamInfo<HistoryCase>& info) { return info.param.Name; });

TEST_F(Settings, UnloadedHistoryKeepsTheStoredFolders) {
    // The last line has no line end; it must still be read as a folder, and get its \r\n before
    // the new one is written behind it.
    dir.WriteFile("paths.rF", "X:\\one\\\r\nY:\\two\\");
    std::vector<std::string> history;
    HistoryState state = HistoryState::NotRead;
    EXPECT_TRUE(AddFolderToHistory(AppDir(), history, state, "D:\\rF\\"));
    EXPECT_EQ(history, (std::vector<std::string>{"X:\\one\\", "Y:\\two\\", "D:\\rF\\"}));
    EXPECT_EQ(dir.ReadFile("paths.rF"), "X:\\one\\\r\nY:\\two\\\r\nD:\\rF\\\r\n");

    // A second browse in the same unloaded state neither duplicates nor loses anything.
    EXPECT_TRUE(AddFolderToHistory(AppDir(), history, state, "E:\\rF\\"));
    EXPECT_EQ(history,
              (std::vector<std::string>{"X:\\one\\", "Y:\\two\\", "D:\\rF\\", "E:\\rF\\"}));
    EXPECT_EQ(dir.ReadFile("paths.rF"), "X:\\one\\\r\nY:\\two\\\r\nD:\\rF\\\r\nE:\\rF\\\r\n");
}

// Two instances of the program load the same history, then each browses to a new folder: the
// file keeps both, and the second instance's list shows the first one's folder too.
TEST_F(Settings, TwoInstancesKeepEachOthersFolders) {
    dir.WriteFile("paths.rF", "C:\\rF\\\r\n");
    std::vector<std::string> first =
        *LoadOptionsFromSettings(AppDir(), "C:\\rF\\", "English", {}).History;
    // The copy stands for the list of an instance that loaded the file before the other one wrote
    // to it.
    std::vector<std::string> second = first;
    HistoryState firstState = HistoryState::Read;
    HistoryState secondState = HistoryState::Read;
    EXPECT_TRUE(AddFolderToHistory(AppDir(), first, firstState, "D:\\one\\"));
    EXPECT_TRUE(AddFolderToHistory(AppDir(), second, secondState, "E:\\two\\"));
    EXPECT_EQ(dir.ReadFile("paths.rF"), "C:\\rF\\\r\nD:\\one\\\r\nE:\\two\\\r\n");
    EXPECT_EQ(second, (std::vector<std::string>{"C:\\rF\\", "D:\\one\\", "E:\\two\\"}));
    EXPECT_TRUE(AddFolderToHistory(AppDir(), first, firstState, "F:\\three\\"));
    EXPECT_EQ(dir.ReadFile("paths.rF"), "C:\\rF\\\r\nD:\\one\\\r\nE:\\two\\\r\nF:\\three\\\r\n");
}

// The history may be in UTF-8 or UTF-16 with a byte order mark, and adding a folder must write it
// back in the encoding it was found in.
TEST_F(Settings, AHistoryInUnicodeKeepsItsForm) {
    for (const TextEncoding encoding :
         {TextEncoding::Utf8Bom, TextEncoding::Utf16LeBom, TextEncoding::Utf16BeBom}) {
        dir.WriteFile("paths.rF", EncodeText("C:\\rF\\\r\n", encoding));
        const OptionsFromSettings options =
            LoadOptionsFromSettings(AppDir(), "C:\\rF\\", "English", {});
        ASSERT_TRUE(options.History.has_value());
        EXPECT_EQ(*options.History, (std::vector<std::string>{"C:\\rF\\"}));
        // A byte order mark left in the first line would make it differ from the path, and the
        // index would be -1.
        EXPECT_EQ(options.HistoryIndex, 0);
        std::vector<std::string> history = *options.History;
        HistoryState state = HistoryState::Read;
        EXPECT_TRUE(AddFolderToHistory(AppDir(), history, state, "D:\\rF\\"));
        // The new line has to be encoded like the old ones; plain bytes added behind UTF-16 text
        // would make the file unreadable.
        EXPECT_EQ(dir.ReadFile("paths.rF"), EncodeText("C:\\rF\\\r\nD:\\rF\\\r\n", encoding));
    }
}

TEST(AddFolderToHistoryFailure, KeepsTheFolderInTheListAndThrows) {
    TempDir dir;
    std::vector<std::string> history = {"C:\\a\\"};
    HistoryState state = HistoryState::Read;
    EXPECT_THROW_MSG(AddFolderToHistory(dir / "missing/", history, state, "D:\\rF\\"),
                     FileCreateError, "paths.rF\"");
    // The folder stays in the list even though the write threw, so the user can go on with it
    // during this run.
    EXPECT_EQ(history, (std::vector<std::string>{"C:\\a\\", "D:\\rF\\"}));
    EXPECT_FALSE(dir.Exists("missing"));
}

} // namespace
