/*
 * Fixes how settings files are read and written, through an IniFile, which keeps what it read on
 * construction, and through IniReadString and IniWriteString, which take the path with each call.
 * A sample text of awkward lines feeds a table of lookups, and both ways of reading must agree on
 * each. The write tests compare whole files byte for byte, so line ends and untouched lines are
 * checked too. Writes that fail come last and must leave what was there as it was.
 */
#include "platform/errors.h"
#include "platform/ini.h"

#include "support/tempdir.h"
#include "support/thrown.h"

#include "platform/filesystem.h"
#include "printing.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// The order of the lines matters: the second "name" and the second "[main]" are there to lose
// against the first ones.
const char* const kSample = "; settings of the program\r\n"
                            "orphan=before any section\r\n"
                            "[Main]\r\n"
                            "Name = English by Vexo  \r\n"
                            "\tTabbed\t=\tvalue\t\r\n"
                            "double=\"quoted text\"\r\n"
                            "single='single'\r\n"
                            "mixed=\"half'\r\n"
                            "onequote=\"\r\n"
                            "twice=\"\"inner\"\"\r\n"
                            "inner= a \" b \r\n"
                            "empty=\r\n"
                            "blank =   \r\n"
                            "equals=a=b=c\r\n"
                            "noequals\r\n"
                            "name=second occurrence\r\n"
                            "umlaut\xE4=\xC4rger\r\n"
                            "\r\n"
                            "  [ other ]  trailing text\r\n"
                            "key=other value\r\n"
                            "[main]\r\n"
                            "onlyinsecond=x\r\n";

struct ReadCase {
    const char* Section;
    const char* Key;
    // "DEFAULT" is the fallback the test passes in, so it stands for a key that must not be found;
    // an empty text means that the key is there without a value.
    const char* Expected;
};

void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << Shown(c.Section) + " " + Shown(c.Key);
}

class IniReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(IniReadTest, ReadsWithTheProfileRules) {
    TempDir dir;
    dir.WriteFile("sample.ini", kSample);
    const IniFile ini(dir / "sample.ini");
    EXPECT_EQ(ini.ReadString(GetParam().Section, GetParam().Key, "DEFAULT"), GetParam().Expected)
        << GetParam().Section << "/" << GetParam().Key;
    EXPECT_EQ(IniReadString(dir / "sample.ini", GetParam().Section, GetParam().Key, "DEFAULT"),
              GetParam().Expected);
}

// Blanks around a value go first, then one pair of equal quotes: ""inner"" keeps its inner pair,
// and "half' and a lone quote stay whole. The value begins behind the first "=", so "equals=a=b=c"
// gives "a=b=c", and a line without "=" is no key. Lines before the first section cannot be
// reached, not even with an empty section name.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniReadTest,
    ::testing::Values(
        ReadCase{"main", "name", "English by Vexo"}, ReadCase{"MAIN", "NAME", "English by Vexo"},
        ReadCase{"main", "tabbed", "value"}, ReadCase{"main", "double", "quoted text"},
        ReadCase{"main", "single", "single"}, ReadCase{"main", "mixed", "\"half'"},
        ReadCase{"main", "onequote", "\""}, ReadCase{"main", "twice", "\"inner\""},
        ReadCase{"main", "inner", "a \" b"}, ReadCase{"main", "empty", ""},
        ReadCase{"main", "blank", ""}, ReadCase{"main", "equals", "a=b=c"},
        ReadCase{"main", "noequals", "DEFAULT"}, ReadCase{"main", "missing", "DEFAULT"},
        ReadCase{"main", "umlaut\xC4", "\xC4rger"},
        // Keys of a later section of the same name are not reached.
        ReadCase{"main", "onlyinsecond", "DEFAULT"}, ReadCase{"other", "key", "other value"},
        ReadCase{"other", "name", "DEFAULT"}, ReadCase{"missing", "name", "DEFAULT"},
        ReadCase{"", "orphan", "DEFAULT"}));

TEST(IniRead, MissingFileOrFolderGivesTheDefault) {
    TempDir dir;
    dir.MakeFolder("folder.ini");
    EXPECT_EQ(IniReadString(dir / "none.ini", "vexo", "rfpath", "no path"), "no path");
    // A folder with the name of the file reads like a file that is missing.
    EXPECT_EQ(IniReadString(dir / "folder.ini", "vexo", "rfpath", "no path"), "no path");
    EXPECT_EQ(IniReadString("", "vexo", "rfpath", ""), "");
}

TEST(IniRead, ValueIsCutAt2047Characters) {
    TempDir dir;
    const std::string longValue(3000, 'x');
    // The limit counts the value without its quotes: 2049 characters stand in the file, and the
    // 2047 between the quotes come back whole.
    const std::string exact(2047, 'y');
    dir.WriteFile("long.ini", "[s]\nlong=" + longValue + "\nexact=\"" + exact + "\"\n");
    EXPECT_EQ(IniReadString(dir / "long.ini", "s", "long", ""), std::string(2047, 'x'));
    EXPECT_EQ(IniReadString(dir / "long.ini", "s", "exact", ""), exact);
}

TEST(IniRead, LfAndCrLineEndsAndWindowsPath) {
    TempDir dir;
    // A lone "\r" ends a line just as "\n" does, and the last line needs no end at all.
    dir.WriteFile("Langs/German.txt", "[main]\nname=Deutsch\r[msg]\n1=Frage?");
    const IniFile ini(dir.Path() + "langs\\german.TXT");
    EXPECT_EQ(ini.ReadString("main", "name", "No Name"), "Deutsch");
    EXPECT_EQ(ini.ReadString("msg", "1", "Error loading message!"), "Frage?");
}

TEST(IniRead, FileIsReadOnceOnConstruction) {
    TempDir dir;
    dir.WriteFile("s.ini", "[vexo]\nlang=Deutsch\n");
    const IniFile ini(dir / "s.ini");
    dir.WriteFile("s.ini", "[vexo]\nlang=English\n");
    EXPECT_EQ(ini.ReadString("vexo", "lang", ""), "Deutsch");
    EXPECT_EQ(IniReadString(dir / "s.ini", "vexo", "lang", ""), "English");
}

TEST(IniWrite, CreatesFileAndSection) {
    TempDir dir;
    IniWriteString(dir / "settings.ini", "vexo", "lang", "English by Vexo");
    IniWriteString(dir / "settings.ini", "vexo", "rfpath", "C:\\rFactor\\");
    EXPECT_EQ(dir.ReadFile("settings.ini"),
              "[vexo]\r\nlang=English by Vexo\r\nrfpath=C:\\rFactor\\\r\n");
    EXPECT_EQ(IniReadString(dir / "settings.ini", "vexo", "rfpath", ""), "C:\\rFactor\\");
}

TEST(IniWrite, ReplacesValueInPlaceAndKeepsEveryOtherLine) {
    TempDir dir;
    // The file comes out with CR LF throughout. The changed line takes the key as the caller
    // spells it and loses its indent, while "[VEXO]" keeps its capitals and "lang" in the other
    // section is left alone.
    dir.WriteFile("settings.ini", "; comment\n[other]\nlang=keep\n\n[VEXO]\n  LANG = Old  \n"
                                  "rfpath=C:\\x\\\n");
    IniWriteString(dir / "settings.ini", "vexo", "lang", "Deutsch");
    EXPECT_EQ(dir.ReadFile("settings.ini"),
              "; comment\r\n[other]\r\nlang=keep\r\n\r\n[VEXO]\r\nlang=Deutsch\r\n"
              "rfpath=C:\\x\\\r\n");
}

// Reading stops at the first occurrence too, so replacing that one is enough for the new value to
// be found.
TEST(IniWrite, ReplacesOnlyTheFirstOccurrence) {
    TempDir dir;
    dir.WriteFile("s.ini", "[s]\nk=1\nk=2\n[s]\nk=3\n");
    IniWriteString(dir / "s.ini", "S", "K", "new");
    EXPECT_EQ(dir.ReadFile("s.ini"), "[s]\r\nK=new\r\nk=2\r\n[s]\r\nk=3\r\n");
}

TEST(IniWrite, AddsKeyAtTheEndOfItsSection) {
    TempDir dir;
    dir.WriteFile("s.ini", "[a]\nx=1\n\n[b]\ny=2\n");
    // The new key goes in front of the blank line that closes the section, so the gap before "[b]"
    // stays. A section that does not exist is added at the end of the file.
    IniWriteString(dir / "s.ini", "a", "z", "3");
    IniWriteString(dir / "s.ini", "b", "w", "4");
    IniWriteString(dir / "s.ini", "c", "v", "5");
    EXPECT_EQ(dir.ReadFile("s.ini"),
              "[a]\r\nx=1\r\nz=3\r\n\r\n[b]\r\ny=2\r\nw=4\r\n[c]\r\nv=5\r\n");
}

TEST(IniWrite, EmptyValueReadsAsEmptyText) {
    TempDir dir;
    IniWriteString(dir / "s.ini", "vexo", "rfpath", "");
    EXPECT_EQ(dir.ReadFile("s.ini"), "[vexo]\r\nrfpath=\r\n");
    // A key without a value is not a missing key, so the default must not come back.
    EXPECT_EQ(IniReadString(dir / "s.ini", "vexo", "rfpath", "no path"), "");
}

TEST(IniWrite, WritesWithoutBlanksAroundTheEqualsSign) {
    TempDir dir;
    // Blanks at the ends of section, key and value are dropped on writing; reading ignores them as
    // well, so both sides agree.
    IniWriteString(dir / "s.ini", " vexo ", " lang ", " English ");
    EXPECT_EQ(dir.ReadFile("s.ini"), "[vexo]\r\nlang=English\r\n");
}

TEST(IniWrite, FailedWriteNamesTheFileAndKeepsTheOldOne) {
    TempDir dir;
    const std::string missing = dir.Path() + "nofolder\\settings.ini";
    EXPECT_THROW_MSG(IniWriteString(missing, "vexo", "lang", "x"), FileCreateError,
                     ShownPath(missing));

    // A folder already has the file's name, and the failed write must not remove it or its
    // content.
    dir.WriteFile("taken.ini/inside.txt", "keep");
    EXPECT_THROW_MSG(IniWriteString(dir / "taken.ini", "vexo", "lang", "x"), FileCreateError,
                     "\"" + ShownPath(dir / "taken.ini") + "\"");
    EXPECT_EQ(dir.ReadFile("taken.ini/inside.txt"), "keep");

    dir.WriteFile("locked.ini", "[vexo]\nlang=old\n");
    // The mark is on the file and not on its folder. On Unix-like systems renaming a new file over
    // an old one asks only for rights to the folder, so the refusal has to come from the file's
    // own mark.
    fs::permissions(dir / "locked.ini", fs::perms(0444));
    EXPECT_THROW_MSG(IniWriteString(dir / "locked.ini", "vexo", "lang", "new"), FileCreateError,
                     "\"" + ShownPath(dir / "locked.ini") + "\"");
    EXPECT_EQ(dir.ReadFile("locked.ini"), "[vexo]\nlang=old\n");
}

} // namespace
