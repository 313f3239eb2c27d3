/*
 * Checks path splitting, the turning of program paths into native ones, existence tests, mask
 * matching, folder listing and the scan cache against real files in temporary folders. Program
 * paths may hold "\" and code page bytes and differ in letter case from the names on disk.
 * MatchedPath therefore takes two spellings, the one asked for and the one on disk, since a system
 * that ignores case needs no matching. The path tests share the tree of FileSystemTest, while the
 * listing tests build their own. Tests that need links are skipped where none can be made.
 */
#include "platform/errors.h"
#include "platform/filenames.h"
#include "platform/filesystem.h"

#include "support/codepagescope.h"
#include "support/systemfixtures.h"
#include "support/tempdir.h"
#include "support/thrown.h"

#include "printing.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// "\", "/" and ":" all count as separators, and the last one decides. The folder part keeps it, so
// both parts joined give the path again: "a\b/c:d" splits at the colon into "a\b/c:" and "d".
// Without a separator the folder part is empty.
TEST(PathParts, SplitAtTheLastSeparator) {
    EXPECT_EQ(FolderPart("C:\\rFactor\\rFactor.exe"), "C:\\rFactor\\");
    EXPECT_EQ(FileNamePart("C:\\rFactor\\rFactor.exe"), "rFactor.exe");
    EXPECT_EQ(FolderPart("C:\\rFactor"), "C:\\");
    EXPECT_EQ(FileNamePart("C:\\rFactor"), "rFactor");
    EXPECT_EQ(FolderPart("C:\\rFactor\\"), "C:\\rFactor\\");
    EXPECT_EQ(FileNamePart("C:\\rFactor\\"), "");
    EXPECT_EQ(FolderPart("C:x.veh"), "C:");
    EXPECT_EQ(FileNamePart("C:x.veh"), "x.veh");
    EXPECT_EQ(FolderPart("Hammer_PC.veh"), "");
    EXPECT_EQ(FileNamePart("Hammer_PC.veh"), "Hammer_PC.veh");
    EXPECT_EQ(FolderPart("/home/u/rFactor"), "/home/u/");
    EXPECT_EQ(FileNamePart("/home/u/rFactor"), "rFactor");
    EXPECT_EQ(FolderPart("a\\b/c:d"), "a\\b/c:");
    EXPECT_EQ(FileNamePart("a\\b/c:d"), "d");
    EXPECT_EQ(FolderPart(""), "");
    EXPECT_EQ(FileNamePart(""), "");
}

// A folder tree with the mixed case of a real installation.
class FileSystemTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir.WriteFile("rFm/Mod.rfm", "Mod Name = A");
        dir.WriteFile("GameData/Locations/Mills/MILLS_LONG.gdb", "Mills_Long\n");
        dir.MakeFolder("Empty");
    }
    TempDir dir;
};

TEST_F(FileSystemTest, NativePathKeepsAnExactPath) {
    EXPECT_EQ(NativePath(dir / "rFm/Mod.rfm"), dir / "rFm/Mod.rfm");
    // Path() ends with a separator, which has to survive the conversion.
    EXPECT_EQ(NativePath(dir.Path()), dir.Path());
}

TEST_F(FileSystemTest, NativePathMatchesComponentsIgnoringCase) {
    EXPECT_EQ(NativePath(dir.Path() + "RFM\\mod.RFM"),
              MatchedPath(dir, "RFM/mod.RFM", "rFm/Mod.rfm"));
    EXPECT_EQ(NativePath(dir.Path() + "gamedata\\LOCATIONS\\mills\\"),
              MatchedPath(dir, "gamedata/LOCATIONS/mills/", "GameData/Locations/Mills/"));
    EXPECT_TRUE(FileExists(dir.Path() + "RFM\\mod.RFM"));
}

// Path() already ends with a separator, so there are two in front of "rfm" and three behind it;
// each run has to count as one.
TEST_F(FileSystemTest, NativePathFoldsDoubledSeparators) {
    EXPECT_EQ(NativePath(dir.Path() + "\\rfm\\\\/Mod.rfm"),
              MatchedPath(dir, "rfm/Mod.rfm", "rFm/Mod.rfm"));
}

TEST_F(FileSystemTest, NativePathKeepsMissingComponentsAsWritten) {
    // The folder is there and is matched; only the file name, which is not there, stays as
    // written.
    EXPECT_EQ(NativePath(dir.Path() + "rfm\\New Season.aos"),
              MatchedPath(dir, "rfm/New Season.aos", "rFm/New Season.aos"));
    // Below a missing folder there is nothing to match against, so only the separators change.
    EXPECT_EQ(NativePath(dir.Path() + "Points\\Sub\\F1.points"), dir / "Points/Sub/F1.points");
}

// Where the system ignores case the three names are one folder, and each path comes back as it was
// written.
TEST_F(FileSystemTest, NativePathPrefersTheExactName) {
    dir.MakeFolder("abc");
    dir.MakeFolder("ABC");
    dir.MakeFolder("Abc");
    EXPECT_EQ(NativePath(dir / "abc"), dir / "abc");
    EXPECT_EQ(NativePath(dir / "ABC"), dir / "ABC");
    // No exact match: the first in folder order ("ABC" < "Abc" < "abc" where the names agree
    // upper-cased).
    EXPECT_EQ(NativePath(dir / "aBC"), MatchedPath(dir, "aBC", "ABC"));
}

// The path asked for holds one byte for each umlaut, the name on disk two in UTF-8: \xC4 turns
// into \xC3\x84 and \xFC into \xC3\xBC.
TEST_F(FileSystemTest, NativePathConvertsCodePageNamesToUtf8) {
    dir.WriteFile("\xC3\x84rger/M\xC3\xBChle.gdb", "x"); // "Aerger/Muehle.gdb" with umlauts
    EXPECT_EQ(NativePath(dir.Path() + "\xC4rger\\M\xFChle.gdb"),
              dir / "\xC3\x84rger/M\xC3\xBChle.gdb");
    // Accented capitals match their small letters.
    EXPECT_EQ(NativePath(dir.Path() + "\xE4RGER\\M\xDCHLE.GDB"),
              MatchedPath(dir, "\xC3\xA4RGER/M\xC3\x9CHLE.GDB", "\xC3\x84rger/M\xC3\xBChle.gdb"));
    EXPECT_TRUE(FileExists(dir.Path() + "\xE4rger\\m\xFChle.gdb"));
}

// ".." is kept in the result and not folded away: the components in front of it are still matched,
// and so is "RFM" behind it, which is looked up in the folder that the dots lead back to.
TEST_F(FileSystemTest, NativePathGoesUpWithDoubleDots) {
    EXPECT_EQ(NativePath(dir.Path() + "gamedata\\locations\\..\\..\\RFM\\MOD.rfm"),
              MatchedPath(dir, "gamedata/locations/../../RFM/MOD.rfm",
                          "GameData/Locations/../../rFm/Mod.rfm"));
    EXPECT_TRUE(FileExists(dir.Path() + "gamedata\\..\\rfm\\mod.rfm"));
}

TEST_F(FileSystemTest, NativePathLeavesARelativePathRelative) {
    const fs::path before = fs::current_path();
    // The current folder belongs to the whole process, so both answers are taken first and it is
    // put back before they are checked.
    fs::current_path(dir.Path());
    const std::string native = NativePath("rfm\\mod.rfm");
    const bool exists = FileExists("RFM\\MOD.RFM");
    fs::current_path(before);
    // Where the system ignores case the relative path is left as it is, even its "\"; elsewhere it
    // gets "/" and the letter case on disk, and still no folder in front.
    EXPECT_EQ(native, kSystemIgnoresCase ? "rfm\\mod.rfm" : "rFm/Mod.rfm");
    EXPECT_TRUE(exists);
    // An empty path stays empty and does not turn into the current folder.
    EXPECT_EQ(NativePath(""), "");
}

TEST_F(FileSystemTest, ShownPathIsTheNativePathInTheCodePage) {
    // The byte expected for the umlaut below depends on the code page, so the test sets it.
    const ScopedCodePage scope(1252);
    // Separators made native and letter case as on disk, so a user can paste it.
    EXPECT_EQ(ShownPath(dir.Path() + "RFM\\mod.RFM"),
              MatchedPath(dir, "RFM/mod.RFM", "rFm/Mod.rfm"));
    EXPECT_EQ(ShownPath(dir.Path() + "nothing\\here.txt"), dir / "nothing/here.txt");
    // A name outside ASCII in the code page's bytes ("\xC4" is A-umlaut), not in UTF-8.
    dir.WriteFile("\xC3\x84rger/M.gdb", "x");
    std::string expected = dir / "\xC3\x84rger/M.gdb";
    // The letter takes two bytes in UTF-8 and one in the code page, so the expected text gets one
    // byte shorter.
    expected.replace(expected.find("\xC3\x84"), 2, "\xC4");
    EXPECT_EQ(ShownPath(dir.Path() + "\xC4RGER\\m.gdb"),
              kSystemIgnoresCase ? dir.Path() + "\xC4RGER\\m.gdb" : expected);
}

// Only an existing folder that lacks a closing separator gets one; files, missing paths and the
// empty text come back unchanged. The rest of the path keeps its spelling: "gamedata\locations"
// gains a "\" but not the letter case on disk.
TEST_F(FileSystemTest, AnExistingFolderGetsItsClosingSeparator) {
    const std::string root = dir.Path(); // ends with the system's separator
    // The separator added follows the path itself: "\" where the path already holds one, "/" where
    // it does not.
    const std::string slashes = dir / "Empty";
    const struct {
        std::string Path;
        std::string Expected;
    } cases[] = {
        {slashes, slashes + (slashes.find('\\') == std::string::npos ? "/" : "\\")},
        {root + "gamedata\\locations", root + "gamedata\\locations\\"}, // any letter case
        {root + "Empty\\", root + "Empty\\"},
        {root + "Empty/", root + "Empty/"},
        {root + "rFm\\Mod.rfm", root + "rFm\\Mod.rfm"}, // a file
        {root + "Missing", root + "Missing"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WithClosingSeparatorWhenFolder(c.Path), c.Expected) << c.Path;
    }
}

struct ExistsCase {
    // Appended to the path of the temporary folder, so the empty text asks about that folder
    // itself.
    const char* Relative;
    bool File;
    bool Folder;
};

// GoogleTest finds this function through the type of its argument and uses it to show the
// parameter of a failed case.
void PrintTo(const ExistsCase& c, std::ostream* os) {
    *os << Shown(c.Relative);
}

// WithParamInterface adds the parameter to a fixture that exists already, so each case gets a
// fresh tree from SetUp.
class ExistsTest : public FileSystemTest, public ::testing::WithParamInterface<ExistsCase> {};

TEST_P(ExistsTest, TellsFilesFromFolders) {
    const std::string path = dir.Path() + GetParam().Relative;
    EXPECT_EQ(FileExists(path), GetParam().File) << path;
    EXPECT_EQ(DirectoryExists(path), GetParam().Folder) << path;
}

// A closing separator asks for a folder. "rfm\mod.rfm\" is therefore neither a file nor a folder,
// although the file is there, while "rfm\" and "Empty\" are folders just as "RFM" is.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExistsTest,
    ::testing::Values(ExistsCase{"rfm\\mod.rfm", true, false},
                      ExistsCase{"rfm\\mod.rfm\\", false, false}, ExistsCase{"RFM", false, true},
                      ExistsCase{"rfm\\", false, true}, ExistsCase{"Empty\\", false, true},
                      ExistsCase{"missing.rfm", false, false},
                      ExistsCase{"missing\\", false, false}, ExistsCase{"", false, true}));

TEST_F(FileSystemTest, ExistsFollowsLinks) {
    // The third link points to a name that does not exist. Links are followed, so it counts
    // neither as a file nor as a folder, though the link itself is there.
    if (!MakeFileLink(dir / "rFm/Mod.rfm", dir / "link.rfm") ||
        !MakeFolderLink(dir / "GameData", dir / "linkdir") ||
        !MakeFileLink(dir / "gone", dir / "dangling")) {
        GTEST_SKIP() << kNoLinks;
    }
    EXPECT_TRUE(FileExists(dir / "link.rfm"));
    EXPECT_TRUE(DirectoryExists(dir / "linkdir"));
    // Matching without regard to case applies to the link's own name and goes on in the folder
    // behind it.
    EXPECT_TRUE(FileExists(dir.Path() + "LINKDIR\\locations\\mills\\mills_long.gdb"));
    EXPECT_FALSE(FileExists(dir / "dangling"));
    EXPECT_FALSE(DirectoryExists(dir / "dangling"));
    EXPECT_FALSE(FileExists(""));
    EXPECT_FALSE(DirectoryExists(""));
}

// The mask has to cover the whole name: "*" stands for any run of characters, even none, and "?"
// for exactly one. Letter case does not count on either side.
TEST(MatchesMask, MatchesLikeTheWindowsFind) {
    EXPECT_TRUE(MatchesMask("All.rfm", "*.rfm"));
    EXPECT_TRUE(MatchesMask("ALL.RFM", "*.rfm"));
    EXPECT_TRUE(MatchesMask("all.rfm", "*.RFM"));
    EXPECT_FALSE(MatchesMask("all.rfmx", "*.rfm"));
    EXPECT_FALSE(MatchesMask("x.veh.bak", "*.veh"));
    EXPECT_FALSE(MatchesMask("rfm", "*.rfm"));
    EXPECT_TRUE(MatchesMask(".rfm", "*.rfm"));
    // "*.*" is a special case that also takes names without a dot, whereas "*.rfm" insists on its
    // dot and passes over "rfm".
    EXPECT_TRUE(MatchesMask("noext", "*.*"));
    EXPECT_TRUE(MatchesMask(".", "*.*"));
    EXPECT_TRUE(MatchesMask("abc", "*"));
    EXPECT_TRUE(MatchesMask("", "*"));
    EXPECT_TRUE(MatchesMask("abc", "a?c"));
    EXPECT_FALSE(MatchesMask("ac", "a?c"));
    EXPECT_FALSE(MatchesMask("abbc", "a?c"));
    EXPECT_TRUE(MatchesMask("rFactor.exe", "rfactor.EXE"));
    EXPECT_FALSE(MatchesMask("rFactor.exe", "rFactor.ex"));
    // Needs a second try: with "*" empty, "ab" fits but "c" is not "d". Only when "*" takes "abc"
    // does the rest, "abd", fit.
    EXPECT_TRUE(MatchesMask("abcabd", "*abd"));
    EXPECT_TRUE(MatchesMask("aXbXc", "*X*c"));
    EXPECT_FALSE(MatchesMask("aXbXd", "*X*c"));
    // \xFC and \xDC are the small and the capital u-umlaut, so ignoring case must reach beyond
    // ASCII.
    EXPECT_TRUE(MatchesMask("M\xFChle.gdb", "M\xDC*"));
    EXPECT_FALSE(MatchesMask("x", ""));
}

// Keeps the order of the entries, so every comparison with its result checks the sorting too.
std::vector<std::string> NamesOf(const std::vector<FindEntry>& entries) {
    std::vector<std::string> names;
    for (const auto& entry : entries) {
        names.push_back(entry.Name);
    }
    return names;
}

using Names = std::vector<std::string>;

// The files are written out of order, so creation order cannot pass for sorting. Letter case does
// not count: "a1" compares as "A1" and comes before "b", and "b" compares as "B" and comes before
// "B2".
TEST(FindEntries, ListsInNtfsOrder) {
    TempDir dir;
    // Written as UTF-8 on disk: "E-acute", "A-umlaut", "euro", "s-caron", the control U+0081.
    for (const char* name : {"b", "A", "_x", "a1", "\xC3\x89", "\xC3\x84", "\xE2\x82\xAC", "B2",
                             "[z", "0", "\xC5\xA1", "\xC2\x81"}) {
        dir.WriteFile(name, "");
    }
    // Upper-cased code points: digits, capitals, "[" and "_" after "Z", the control (U+0081),
    // the accented capitals (U+00C4, U+00C9), then S-caron (U+0160) and the euro sign (U+20AC),
    // whose bytes 0x8A and 0x80 are smaller.
    EXPECT_EQ(
        NamesOf(FindEntries(dir.Path(), "*.*", 0)),
        (Names{"0", "A", "a1", "b", "B2", "[z", "_x", "\x81", "\xC4", "\xC9", "\x9A", "\x80"}));
}

TEST(FindEntries, AttributeWords) {
    TempDir dir;
    dir.WriteFile("plain.txt", "");
    dir.WriteFile("locked.txt", "");
    dir.WriteFile(".hidden.txt", "");
    dir.MakeFolder("folder");
    dir.MakeFolder("lockedfolder");
    dir.MakeFolder(".hiddenfolder");
    // A leading dot hides a name on Unix-like systems, while Windows keeps a separate attribute
    // that the dot does not set, so the names get both.
    MarkHidden(dir / ".hidden.txt");
    MarkHidden(dir / ".hiddenfolder");
    // Mode 0444 leaves nobody the right to write, which the listing has to report as faReadOnly.
    fs::permissions(dir / "locked.txt", fs::perms(0444));
    // Wine keeps no read-only mark on a folder; where the system keeps none, none is listed.
    const std::uint32_t folderMark = MarkFolderReadOnly(dir / "lockedfolder") ? faReadOnly : 0;
    std::map<std::string, std::uint32_t> attrs;
    for (const auto& entry : FindEntries(dir.Path(), "*", faAnyFile)) {
        attrs[entry.Name] = entry.Attr;
    }
    EXPECT_EQ(attrs["plain.txt"], faArchive);
    EXPECT_EQ(attrs["locked.txt"], faArchive | faReadOnly);
    EXPECT_EQ(attrs[".hidden.txt"], faArchive | faHidden);
    EXPECT_EQ(attrs["folder"], faDirectory);
    EXPECT_EQ(attrs["lockedfolder"], faDirectory | folderMark);
    EXPECT_EQ(attrs[".hiddenfolder"], faDirectory | faHidden);
    EXPECT_EQ(attrs["."], faDirectory);
    EXPECT_EQ(attrs[".."], faDirectory);
    // Six entries made above plus "." and ".." give eight. Looking up a name that was not listed
    // would add it with the value 0 and fail its own check, so this one catches names that should
    // not be there.
    EXPECT_EQ(attrs.size(), 8u);
}

struct RequestCase {
    // Becomes the last part of the test's name, where GoogleTest takes only letters, digits and
    // underscores.
    const char* Name;
    std::uint32_t Request;
    Names Expected;
};

void PrintTo(const RequestCase& c, std::ostream* os) {
    *os << std::string(c.Name);
}

class FindRequestTest : public ::testing::TestWithParam<RequestCase> {};

// Plain files come with every request here; folders and hidden entries need their own bit.
// ".hiddensub" is both, so faDirectory alone and faHidden alone each pass over it, and only
// faAnyFile lists it.
TEST_P(FindRequestTest, PassesOverWhatTheRequestLacks) {
    TempDir dir;
    dir.WriteFile("file.txt", "");
    dir.WriteFile(".hidden.txt", "");
    dir.MakeFolder("sub");
    dir.MakeFolder(".hiddensub");
    EXPECT_EQ(NamesOf(FindEntries(dir.Path(), "*.*", GetParam().Request)), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FindRequestTest,
    ::testing::Values(RequestCase{"PlainFilesOnly", 0, {"file.txt"}},
                      RequestCase{"ReadOnlyBitChangesNothing", faReadOnly, {"file.txt"}},
                      RequestCase{"Folders", faDirectory, {".", "..", "file.txt", "sub"}},
                      RequestCase{"Hidden", faHidden, {".hidden.txt", "file.txt"}},
                      RequestCase{"Everything",
                                  faAnyFile,
                                  {".", "..", ".hidden.txt", ".hiddensub", "file.txt", "sub"}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(FindEntries, DotEntriesOnlyWhenTheMaskMatchesThem) {
    TempDir dir;
    dir.MakeFolder("sub.rfm");
    dir.WriteFile("a.rfm", "");
    // The mask applies to folders as well as files, and both are sorted together.
    EXPECT_EQ(NamesOf(FindEntries(dir.Path(), "*.rfm", faDirectory)), (Names{"a.rfm", "sub.rfm"}));
    EXPECT_EQ(NamesOf(FindEntries(dir.Path(), "*", faDirectory)),
              (Names{".", "..", "a.rfm", "sub.rfm"}));
}

TEST(FindEntries, MaskAndFolderIgnoreCase) {
    TempDir dir;
    dir.WriteFile("rFm/All.RFM", "");
    dir.WriteFile("rFm/second.rfm", "");
    dir.WriteFile("rFm/notes.txt", "");
    dir.WriteFile("rFm/x.rfm.bak", "");
    EXPECT_EQ(NamesOf(FindEntries(dir.Path() + "RFM\\", "*.rfm", faAnyFile)),
              (Names{"All.RFM", "second.rfm"}));
    // The folder is given without its closing separator here, which the listing accepts.
    EXPECT_EQ(NamesOf(FindEntries(dir.Path() + "rfm", "NOTES.TXT", faAnyFile)), Names{"notes.txt"});
}

// Neither a missing folder nor a file in its place is an error: the caller gets an empty list and
// no exception.
TEST(FindEntries, MissingOrFileFolderGivesNothing) {
    TempDir dir;
    dir.WriteFile("file.txt", "");
    EXPECT_TRUE(FindEntries(dir.Path() + "missing\\", "*.*", faAnyFile).empty());
    EXPECT_TRUE(FindEntries(dir.Path() + "file.txt\\", "*.*", faAnyFile).empty());
}

TEST(FindEntries, PassesOverNamesOutsideTheCodePage) {
    TempDir dir;
    dir.WriteFile("\xE6\x97\xA5.txt", ""); // a CJK character
#ifndef _WIN32
    // Not UTF-8: code page bytes, listed as they are (names on Windows are UTF-16 text).
    dir.WriteFile("\xFF\xFE.txt", "");
#endif
    dir.WriteFile("\xC2\x81.txt", ""); // U+0081 has the byte 0x81
    dir.WriteFile("ok.txt", "");
    // The CJK name is left out because the code page has no byte for it. U+0081 sorts behind the
    // letters, so "ok.txt" comes first.
    Names expected{"ok.txt", "\x81.txt"};
#ifndef _WIN32
    expected.push_back("\xFF\xFE.txt");
#endif
    EXPECT_EQ(NamesOf(FindEntries(dir.Path(), "*.txt", faAnyFile)), expected);
}

// The link leads from Real/Inner back to Real, which makes a cycle. The paths differ at each turn,
// so only an equal id shows that it is the same folder again.
TEST(FindEntries, FolderReachedThroughLinkHasTheSameId) {
    TempDir dir;
    dir.MakeFolder("Real/Inner");
    dir.MakeFolder("Other");
    dir.WriteFile("file.txt", "");
    if (!MakeFolderLink(dir / "Real", dir / "Real/Inner/back")) {
        GTEST_SKIP() << kNoLinks;
    }
    const auto real = GetFolderId(dir / "Real");
    ASSERT_TRUE(real.has_value());
    EXPECT_EQ(GetFolderId(dir.Path() + "real\\inner\\BACK\\"), real);
    EXPECT_EQ(GetFolderId(dir.Path() + "REAL"), real);
    EXPECT_NE(GetFolderId(dir / "Other"), real);
    // A file has no folder id, even though it exists.
    EXPECT_FALSE(GetFolderId(dir / "file.txt").has_value());
    EXPECT_FALSE(GetFolderId(dir / "missing").has_value());
    // The link is listed as a folder.
    const auto entries = FindEntries(dir / "Real/Inner/", "back", faDirectory);
    ASSERT_EQ(entries.size(), 1u);
    // The attribute is exactly faDirectory: being a link adds no bit of its own.
    EXPECT_EQ(entries[0].Attr, faDirectory);
}

TEST(ScanScope, EachFolderIsReadOnceWhileAScopeLives) {
    TempDir dir;
    dir.WriteFile("Tracks/a.gdb", "");
    dir.WriteFile("Other/x.gdb", "");
    {
        ScanScope outer;
        EXPECT_EQ(NamesOf(FindEntries(dir / "Tracks/", "*.gdb", faAnyFile)), Names{"a.gdb"});
        // Tracks has been read by now and Other has not, so the scope goes on hiding b.gdb but
        // will show y.gdb.
        dir.WriteFile("Tracks/b.gdb", "");
        dir.WriteFile("Other/y.gdb", "");
        {
            // A nested scope shares what the outer one has read and does not start afresh, or
            // b.gdb would show up here.
            ScanScope inner;
            EXPECT_EQ(NamesOf(FindEntries(dir / "Tracks/", "*.gdb", faAnyFile)), Names{"a.gdb"});
        }
        // The inner scope's end does not end the cache.
        EXPECT_EQ(NamesOf(FindEntries(dir / "Tracks/", "*.gdb", faAnyFile)), Names{"a.gdb"});
        // A folder not read before is read now.
        EXPECT_EQ(NamesOf(FindEntries(dir.Path() + "OTHER\\", "*.gdb", faAnyFile)),
                  (Names{"x.gdb", "y.gdb"}));
    }
    // With the outer scope gone the folder is read again, and the file written in the meantime
    // appears.
    EXPECT_EQ(NamesOf(FindEntries(dir / "Tracks/", "*.gdb", faAnyFile)), (Names{"a.gdb", "b.gdb"}));
}

TEST(ScanScope, PathMatchingAnswersFromTheCache) {
    TempDir dir;
    dir.MakeFolder("Locations");
    {
        ScanScope scope;
        EXPECT_EQ(NativePath(dir.Path() + "locations\\"),
                  MatchedPath(dir, "locations/", "Locations/"));
        // The parent folder was read to match "locations", so a folder made now is unknown to the
        // scope. "MODS" finds no partner and stays as written until the scope has ended.
        dir.MakeFolder("Mods");
        EXPECT_EQ(NativePath(dir.Path() + "MODS\\"), dir / "MODS/");
    }
    EXPECT_EQ(NativePath(dir.Path() + "MODS\\"), MatchedPath(dir, "MODS/", "Mods/"));
}

struct NameCase {
    const char* Name;
    bool Valid;
};

void PrintTo(const NameCase& c, std::ostream* os) {
    *os << Shown(c.Name);
}

class PlainFileNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(PlainFileNameTest, AcceptsOnlyNamesInsideTheFolder) {
    const std::string name = GetParam().Name;
    if (GetParam().Valid) {
        EXPECT_NO_THROW(CheckPlainFileName(name)) << name;
        return;
    }
    // The message has to carry the refused name in quotes, so that a user can tell which one is
    // meant.
    EXPECT_THROW_MSG(CheckPlainFileName(name), InvalidNameError, "\"" + name + "\"");
}

INSTANTIATE_TEST_SUITE_P(Cases, PlainFileNameTest,
                         ::testing::Values(NameCase{"Season 2024", true}, NameCase{"F1.v2", true},
                                           NameCase{"..a", true}, NameCase{"...", false},
                                           NameCase{"M\xFChle", true}, NameCase{"a\\b", false},
                                           NameCase{"a/b", false}, NameCase{"..\\up", false},
                                           NameCase{"\\", false}, NameCase{".", false},
                                           NameCase{"..", false}));

TEST(ExecutableFolderPath, IsTheFolderOfTheRunningProgram) {
    const std::string folder = ExecutableFolderPath().value_or(std::string());
    // Ends the test here when there is no answer, since back() and size() - 1 below need at least
    // one character.
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), std::filesystem::path::preferred_separator);
    // Compares the folders themselves and not their spelling, so a link or another letter case on
    // the way does no harm. The closing separator is cut off first, as parent_path() gives none.
    EXPECT_TRUE(fs::equivalent(folder.substr(0, folder.size() - 1),
                               fs::path(RunningProgram()).parent_path()));
}

} // namespace
