/*
 * Checks the conversion of whole numbers, the loading of a points table from a mod's scoring block
 * or from a points file, and the saving of a table. The two loaders share the table but not the
 * rules: a mod numbers its rows by their line and removes blanks from values, while a points file
 * brings its own labels and takes values strictly. Most tests write a small file through their
 * fixture, load it into a table with known values and compare rows and both values, also after an
 * error. The saving tests count how often the overwrite question is asked.
 */
#include "platform/textfile.h"
#include "points/pointsfiles.h"

#include "platform/errors.h"
#include "support/pointssupport.h"
#include "support/tempdir.h"
#include "support/thrown.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// --- ParseWholeNumber ------------------------------------------------------------------------

TEST(ParseWholeNumber, Converts) {
    EXPECT_EQ(ParseWholeNumber("0"), 0);
    EXPECT_EQ(ParseWholeNumber("42"), 42);
    EXPECT_EQ(ParseWholeNumber("007"), 7);
    // Spaces in front are accepted, also before a sign. Spaces behind are not, as the invalid
    // cases show.
    EXPECT_EQ(ParseWholeNumber("   7"), 7);
    EXPECT_EQ(ParseWholeNumber("-3"), -3);
    EXPECT_EQ(ParseWholeNumber("+5"), 5);
    EXPECT_EQ(ParseWholeNumber("  -12"), -12);
    EXPECT_EQ(ParseWholeNumber("-0"), 0);
    EXPECT_EQ(ParseWholeNumber("+0"), 0);
    EXPECT_EQ(ParseWholeNumber("  +08"), 8);
    EXPECT_EQ(ParseWholeNumber("-007"), -7);
    EXPECT_EQ(ParseWholeNumber("9223372036854775807"), 9223372036854775807LL);
    // Written as a subtraction because 9223372036854775808 is read before the minus applies to it,
    // and it does not fit a long long.
    EXPECT_EQ(ParseWholeNumber("-9223372036854775808"), -9223372036854775807LL - 1);
}

class ParseWholeNumberInvalid : public ::testing::TestWithParam<const char*> {};

TEST_P(ParseWholeNumberInvalid, ThrowsConversionErrorNamingTheText) {
    const std::string text = GetParam();
    // The message quotes the text as it was given, spaces included, so that a stray blank can be
    // seen.
    EXPECT_THROW_MSG(ParseWholeNumber(text), ConversionError, "\"" + text + "\"");
}

// The whole text must be spaces, at most one sign, then digits up to the end. The limits are
// tested one step outside the 64-bit range on both sides: 9223372036854775808 is refused, while
// its negative is still valid.
INSTANTIATE_TEST_SUITE_P(Cases, ParseWholeNumberInvalid,
                         ::testing::Values("", "   ", "3 ", "3x", "10 // ten", "- 3", "+", "-",
                                           "1.5", "1 0", "--1", "9223372036854775808",
                                           "-9223372036854775809", "99999999999999999999999",
                                           "+9223372036854775808", "+-3", "-+3", "++3", "+ 3",
                                           "\t3", "3\t", "0x10", "1e3", "3-", " - ", "\xB3",
                                           "\xEF\xBC\x93"));

TEST(ParseWholeNumber, MessageReadsAsASentence) {
    EXPECT_THROW_MSG(ParseWholeNumber("3 "), ConversionError,
                     WholeMessage("\"3 \" is not a valid whole number"));
}

// --- LoadScoringFromMod ----------------------------------------------------------------------

class ScoringFromMod : public ::testing::Test {
  protected:
    // Writes the lines with CR LF ends to the same file each time and returns its path; a second
    // call in one test would replace the first file.
    std::string WriteMod(const std::vector<std::string>& lines) {
        dir.WriteFile("rFm/Test.rfm", JoinLines(lines));
        return dir / "rFm/Test.rfm";
    }
    // GoogleTest builds a new fixture object for each test, so each starts with an empty folder.
    TempDir dir;
};

TEST_F(ScoringFromMod, ReadsPlacesAndValuesOfTheBlock) {
    const std::string path = WriteMod(
        {"Mod Name = Test", "SeasonScoringInfo", "{", "  FirstPlace = 10", "  SecondPlace = 8",
         "  ThirdPlace = 6", "  PolePosition = 1", "  FastestLap = 2", "}", "Vehicle Filter = OW"});
    PointsTable table;
    LoadScoringFromMod(path, table);
    // The labels 1, 2 and 3 are the positions of the lines in the block. The words before the
    // equals sign are not used.
    EXPECT_EQ(ValuesOf(table), (TableValues{{{"1", "10"}, {"2", "8"}, {"3", "6"}}, 1, 2}));
}

TEST_F(ScoringFromMod, ValueLinesTakeANumberButMakeNoRow) {
    const std::string path =
        WriteMod({"seasonscoringinfo", "{", "PolePosition = 3", "FirstPlace = 10",
                  "SecondPlace = 8", "fastestlap = 4", "ThirdPlace = 6", "}"});
    PointsTable table;
    LoadScoringFromMod(path, table);
    // The pole line is the first of the block and uses up number 1, so FirstPlace becomes row 2
    // and SecondPlace row 3. The fastest lap uses up 4, which makes ThirdPlace row 5.
    EXPECT_EQ(ValuesOf(table), (TableValues{{{"2", "10"}, {"3", "8"}, {"5", "6"}}, 3, 4}));
}

struct RowCase {
    // The only line between the braces, so its row has the label 1.
    const char* line;
    // The exact text expected, outer spaces included.
    const char* points;
};

class ScoringRowText : public ScoringFromMod, public ::testing::WithParamInterface<RowCase> {};

TEST_P(ScoringRowText, TakesTheTextFromTheSecondCharacterAfterTheEquals) {
    const std::string path = WriteMod({"SeasonScoringInfo", "{", GetParam().line, "}"});
    PointsTable table;
    LoadScoringFromMod(path, table);
    EXPECT_EQ(Pairs(table.Rows), (RowList{{"1", GetParam().points}}));
}

// One character after the first equals sign is skipped whatever it is, so "FirstPlace=10" gives
// "0" and "FirstPlace =  10  " keeps one space in front. Without an equals sign only the first
// character of the line is lost: "// a comment" becomes "/ a comment" and "x" becomes empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScoringRowText,
    ::testing::Values(RowCase{"FirstPlace = 10", "10"},
                      RowCase{"FirstPlace = 10 // ten", "10 // ten"},
                      RowCase{"FirstPlace =  10  ", " 10  "}, RowCase{"FirstPlace=10", "0"},
                      RowCase{"FirstPlace=", ""}, RowCase{"A = b = c", "b = c"},
                      RowCase{"// a comment", "/ a comment"}, RowCase{"x", ""}, RowCase{"", ""}));

// One value line and both values expected after loading it. The tables start with 20 and 30, so
// these two numbers mean that the value was not touched. The points file tests use the type too.
struct ValueCase {
    const char* line;
    int pole;
    int fastestLap;
};

class ScoringValue : public ScoringFromMod, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(ScoringValue, RemovesBlanksAndClamps) {
    const std::string path = WriteMod({"SeasonScoringInfo", "{", GetParam().line, "}"});
    PointsTable table = TableWith({}, 20, 30);
    LoadScoringFromMod(path, table);
    EXPECT_EQ(ValuesOf(table), (TableValues{{}, GetParam().pole, GetParam().fastestLap}));
}

// Blanks are removed before converting, so "1 0" is 10. Results are held between 0 and 50: 75
// becomes 50, -3 becomes 0, and a number too large for 32 bits becomes 50 as well. A name counts
// anywhere in the line and in any case, so the line with both names sets both values.
INSTANTIATE_TEST_SUITE_P(Cases, ScoringValue,
                         ::testing::Values(ValueCase{"PolePosition = 1 0", 10, 30},
                                           ValueCase{"PolePosition = 75", 50, 30},
                                           ValueCase{"PolePosition = -3", 0, 30},
                                           ValueCase{"PolePosition = 3 ", 3, 30},
                                           ValueCase{"  FASTESTLAP=7", 20, 7},
                                           ValueCase{"PolePosition = 99999999999", 50, 30},
                                           ValueCase{"PolePositionFastestLap = 5", 5, 5}));

TEST_F(ScoringFromMod, ValueLineWithoutEqualsConvertsTheWholeLine) {
    const std::string path = WriteMod({"SeasonScoringInfo", "{", "PolePosition", "}"});
    PointsTable table;
    // With no equals sign to cut at, the whole line goes to the conversion, and the error quotes
    // it.
    EXPECT_THROW_MSG(LoadScoringFromMod(path, table), ConversionError, "\"PolePosition\"");
}

TEST_F(ScoringFromMod, EmptyBlockGivesNoRows) {
    const std::string path = WriteMod({"SeasonScoringInfo", "{", "}"});
    PointsTable table = TableWith({{"1", "25"}}, 4, 5);
    LoadScoringFromMod(path, table);
    // The old row is gone although the block brought no new one; values that are not named stay.
    EXPECT_EQ(ValuesOf(table), (TableValues{{}, 4, 5}));
}

TEST_F(ScoringFromMod, NoBlockEmptiesTheRowsAndKeepsTheValues) {
    // A line that merely begins with "Scoring" is no block header.
    const std::string path = WriteMod({"Mod Name = Test", "Scoring = 1"});
    PointsTable table = TableWith({{"1", "25"}}, 7, 9);
    LoadScoringFromMod(path, table);
    EXPECT_EQ(ValuesOf(table), (TableValues{{}, 7, 9}));
}

TEST_F(ScoringFromMod, MissingFileChangesNothing) {
    PointsTable table = TableWith({{"1", "25"}, {"2", "18"}}, 7, 9);
    LoadScoringFromMod(dir / "rFm/None.rfm", table);
    // A missing mod leaves the rows too, whereas a missing points file empties them.
    EXPECT_EQ(ValuesOf(table), (TableValues{{{"1", "25"}, {"2", "18"}}, 7, 9}));
}

TEST_F(ScoringFromMod, OnlyTheFirstBlockCountsAndAClosingBraceAnywhereEndsIt) {
    const std::string path =
        WriteMod({"SeasonScoringInfo", "{", "FirstPlace = 10", "SecondPlace = 8 }",
                  "ThirdPlace = 6", "}", "SeasonScoringInfo", "{", "FirstPlace = 99", "}"});
    PointsTable table;
    LoadScoringFromMod(path, table);
    // The brace ends the block before its line is used, so "SecondPlace = 8 }" gives no row. The
    // second block is not reached.
    EXPECT_EQ(Pairs(table.Rows), (RowList{{"1", "10"}}));
}

TEST_F(ScoringFromMod, TheLineAfterTheHeaderIsNotLookedAt) {
    const std::string path =
        WriteMod({"SeasonScoringInfo", "PolePosition = 5 }", "FirstPlace = 10", "}"});
    PointsTable table;
    LoadScoringFromMod(path, table);
    // The line after the header is skipped unread, whatever it holds: its brace does not close the
    // block, its value is not taken, and numbering starts with the line after it.
    EXPECT_EQ(Pairs(table.Rows), (RowList{{"1", "10"}}));
    EXPECT_EQ(table.PolePositionPoints(), 0);
}

TEST_F(ScoringFromMod, UnclosedBlockThrowsNamingTheFileAndKeepsTheRowsRead) {
    const std::string path = WriteMod(
        {"SeasonScoringInfo", "{", "FirstPlace = 10", "PolePosition = 2", "SecondPlace = 8"});
    PointsTable table = TableWith({{"9", "9"}}, 0, 0);
    // Running past the last line in search of the closing brace is an error of its own type, not a
    // quiet end.
    EXPECT_THROW_MSG(LoadScoringFromMod(path, table), LineIndexError, path);
    // The old row 9 was removed at the start, and the new rows were added as they were read. The
    // pole line used up number 2, so SecondPlace is row 3.
    EXPECT_EQ(Pairs(table.Rows), (RowList{{"1", "10"}, {"3", "8"}}));
    EXPECT_EQ(table.PolePositionPoints(), 2);
}

class ScoringHeaderAtEnd : public ScoringFromMod,
                           public ::testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(ScoringHeaderAtEnd, ThrowsLineIndexError) {
    const std::string path = WriteMod(GetParam());
    PointsTable table = TableWith({{"1", "25"}}, 0, 0);
    EXPECT_THROW_MSG(LoadScoringFromMod(path, table), LineIndexError,
                     "The SeasonScoringInfo block of \"" + ShownPath(path) + "\"");
    // The block was found, so the old row was removed before the error came up.
    EXPECT_TRUE(table.Rows.empty());
}

// The file ends with the header itself or with the line that is skipped after it, so there is no
// first line of content to read.
INSTANTIATE_TEST_SUITE_P(Cases, ScoringHeaderAtEnd,
                         ::testing::Values(std::vector<std::string>{"Mod", "SeasonScoringInfo"},
                                           std::vector<std::string>{"SeasonScoringInfo", "{"}));

TEST_F(ScoringFromMod, ConversionErrorStopsAtTheLine) {
    const std::string path =
        WriteMod({"SeasonScoringInfo", "{", "FirstPlace = 10", "PolePosition = one",
                  "SecondPlace = 8", "FastestLap = 4", "}"});
    PointsTable table = TableWith({}, 6, 7);
    EXPECT_THROW_MSG(LoadScoringFromMod(path, table), ConversionError, "\"one\"");
    // The row before the bad line stays and nothing behind it is read: no second row, and
    // FastestLap keeps 7 and does not become 4.
    EXPECT_EQ(ValuesOf(table), (TableValues{{{"1", "10"}}, 6, 7}));
}

TEST_F(ScoringFromMod, ReadsFilesWithLoneLineFeeds) {
    dir.WriteFile("lf.rfm", "SeasonScoringInfo\n{\nFirstPlace = 10\nSecondPlace = 8\n}\n");
    PointsTable table;
    LoadScoringFromMod(dir / "lf.rfm", table);
    EXPECT_EQ(Pairs(table.Rows), (RowList{{"1", "10"}, {"2", "8"}}));
}

// --- LoadPointsFile --------------------------------------------------------------------------

class PointsFile : public ::testing::Test {
  protected:
    // Takes raw bytes, not lines, so that a test can choose its own line ends and encoding.
    std::string Write(const std::string& bytes) {
        dir.WriteFile("points/test.points", bytes);
        return dir / "points/test.points";
    }
    TempDir dir;
};

TEST_F(PointsFile, ReadsRowsAndValues) {
    const std::string path =
        Write(JoinLines({"1 = 25", "2 = 18", "PolePosition = 1", "FastestLap = 2", "3 = 15"}));
    PointsTable table;
    LoadPointsFile(path, table);
    // Labels come from the file here, so the two value lines in the middle do not shift the row
    // after them: it stays 3.
    EXPECT_EQ(ValuesOf(table), (TableValues{{{"1", "25"}, {"2", "18"}, {"3", "15"}}, 1, 2}));
}

TEST_F(PointsFile, AByteOrderMarkIsNotPartOfTheFirstRow) {
    const std::string rows = "1 = 25\r\n2 = 18\r\n";
    // The same two rows in UTF-8 and in UTF-16, both with a mark. A mark left in the text would
    // become part of the first label, and UTF-16 also has to be converted before the lines are
    // split.
    for (const std::string& bytes :
         {EncodeText(rows, TextEncoding::Utf8Bom), EncodeText(rows, TextEncoding::Utf16LeBom)}) {
        PointsTable table;
        LoadPointsFile(Write(bytes), table);
        EXPECT_EQ(Pairs(table.Rows), (RowList{{"1", "25"}, {"2", "18"}}));
    }
}

class PointsFileRow : public PointsFile,
                      public ::testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(PointsFileRow, SplitsAtTheFirstSpacedEquals) {
    const std::vector<std::string>& c = GetParam(); // line, label, points
    const std::string path = Write(JoinLines({c[0]}));
    PointsTable table;
    LoadPointsFile(path, table);
    EXPECT_EQ(Pairs(table.Rows), (RowList{{c[1], c[2]}}));
}

// The value names must match in case here, unlike in a mod, so "polePosition = 3" is an ordinary
// row. A line without a spaced equals sign gets an empty label and its text from the third
// character: "1=5" gives "5", "abcdef" gives "cdef" and "1 =" gives "=".
INSTANTIATE_TEST_SUITE_P(
    Cases, PointsFileRow,
    ::testing::Values(std::vector<std::string>{"1 = 25", "1", "25"},
                      std::vector<std::string>{"polePosition = 3", "polePosition", "3"},
                      std::vector<std::string>{"fastestlap = 3", "fastestlap", "3"},
                      std::vector<std::string>{"", "", ""},
                      std::vector<std::string>{" = 7", "", "7"},
                      std::vector<std::string>{"a = b = c", "a", "b = c"},
                      std::vector<std::string>{"1 =", "", "="},
                      std::vector<std::string>{"1=5", "", "5"},
                      std::vector<std::string>{"abcdef", "", "cdef"},
                      std::vector<std::string>{"Place 1 = 10 // ten", "Place 1", "10 // ten"}));

TEST_F(PointsFile, BlankLinesBecomeRows) {
    // The first CR LF ends the row. The second CR LF and the lone LF each end an empty line, which
    // makes two empty rows.
    const std::string path = Write("1 = 10\r\n\r\n\n2 = 8");
    PointsTable table;
    LoadPointsFile(path, table);
    EXPECT_EQ(Pairs(table.Rows), (RowList{{"1", "10"}, {"", ""}, {"", ""}, {"2", "8"}}));
}

class PointsFileValue : public PointsFile, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(PointsFileValue, SetsClampedValues) {
    const std::string path = Write(JoinLines({GetParam().line}));
    // 20 and 30 stand for values the line must leave alone.
    PointsTable table = TableWith({}, 20, 30);
    LoadPointsFile(path, table);
    EXPECT_EQ(ValuesOf(table), (TableValues{{}, GetParam().pole, GetParam().fastestLap}));
}

// A space in front of the number is accepted by the conversion itself. As in a mod, values are
// held between 0 and 50, and a line naming both sets both.
INSTANTIATE_TEST_SUITE_P(Cases, PointsFileValue,
                         ::testing::Values(ValueCase{"PolePosition = 3", 3, 30},
                                           ValueCase{"PolePosition =  3", 3, 30},
                                           ValueCase{"PolePosition = 99", 50, 30},
                                           ValueCase{"FastestLap = -1", 20, 0},
                                           ValueCase{"PolePositionFastestLap = 4", 4, 4}));

class PointsFileBadValue : public PointsFile, public ::testing::WithParamInterface<const char*> {};

TEST_P(PointsFileBadValue, IsAConversionErrorThatStopsReading) {
    // The bad line stands between good ones, to show what still counts before it and what is lost
    // after it.
    const std::string path = Write(JoinLines({"1 = 10", GetParam(), "2 = 8", "FastestLap = 4"}));
    PointsTable table = TableWith({}, 6, 7);
    EXPECT_THROW_MSG(LoadPointsFile(path, table), ConversionError, "is not a valid whole number");
    EXPECT_EQ(ValuesOf(table), (TableValues{{{"1", "10"}}, 6, 7}));
}

// Blanks are not removed here, so "3 " and "1 0" are errors although a mod accepts them as 3 and
// 10. "PolePosition=3" lacks the spaced equals sign and does not yield its number either.
INSTANTIATE_TEST_SUITE_P(Cases, PointsFileBadValue,
                         ::testing::Values("PolePosition = 3 ", "PolePosition = 1 0",
                                           "PolePosition = ", "PolePosition=3", "PolePosition"));

TEST_F(PointsFile, MissingFileEmptiesTheRowsAndKeepsTheValues) {
    PointsTable table = TableWith({{"1", "25"}}, 7, 9);
    LoadPointsFile(dir / "points/none.points", table);
    // The rows are emptied before the file is looked for, and no error is raised.
    EXPECT_EQ(ValuesOf(table), (TableValues{{}, 7, 9}));
}

// --- PointsFileLines and SavePointsFile ------------------------------------------------------

TEST(PointsFileLines, FollowTheLayout) {
    const PointsTable table = TableWith({{"1", "10"}, {"2", "8"}, {"3", "6"}}, 1, 0);
    EXPECT_EQ(PointsFileLines(table),
              (std::vector<std::string>{"1 = 10", "2 = 8", "3 = 6", "PolePosition = 1",
                                        "FastestLap = 0"}));
    // Both value lines are written even for a table without rows, as 0.
    EXPECT_EQ(PointsFileLines(PointsTable()),
              (std::vector<std::string>{"PolePosition = 0", "FastestLap = 0"}));
}

class SavePoints : public ::testing::Test {
  protected:
    // Saving does not create this folder, so without it the saves in these tests would fail.
    void SetUp() override { dir.MakeFolder("points"); }
    // Gives an overwrite question that counts its calls and answers as told. The function points
    // back to the fixture, so it must not be used after the test ends.
    ConfirmOverwriteFn Answer(bool yes) {
        return [this, yes] {
            ++questions;
            return yes;
        };
    }
    TempDir dir;
    int questions = 0;
};

TEST_F(SavePoints, WritesTheFileByteForByte) {
    const PointsTable table = TableWith({{"1", "10"}, {"2", "8"}, {"3", "6"}}, 1, 0);
    SavePointsFile(dir.Path(), "Mine.points", table, Answer(true));
    EXPECT_EQ(dir.ReadFile("points/Mine.points"),
              "1 = 10\r\n2 = 8\r\n3 = 6\r\nPolePosition = 1\r\nFastestLap = 0\r\n");
    // No file was there before, so there was nothing to ask.
    EXPECT_EQ(questions, 0);
}

TEST_F(SavePoints, SavedFileLoadsBack) {
    // Rows that are easy to lose on the way: an empty label with empty points, points with outer
    // spaces and a comment mark, and a label without points, saved as "10 = ".
    const PointsTable saved =
        TableWith({{"1", "25"}, {"", ""}, {"x", " 3 // c "}, {"10", ""}}, 50, 13);
    SavePointsFile(dir.Path(), "round.points", saved, Answer(true));
    PointsTable loaded;
    LoadPointsFile(dir / "points/round.points", loaded);
    // The loaded rows are compared with the saved ones, and 50 is the highest value that loading
    // does not lower.
    EXPECT_EQ(ValuesOf(loaded), (TableValues{Pairs(saved.Rows), 50, 13}));
}

TEST_F(SavePoints, AnsweringNoLeavesTheFileUntouched) {
    dir.WriteFile("points/Mine.points", "old contents\r\n");
    // A no is not an error: the call returns normally and writes nothing.
    SavePointsFile(dir.Path(), "Mine.points", TableWith({{"1", "10"}}, 0, 0), Answer(false));
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(dir.ReadFile("points/Mine.points"), "old contents\r\n");
}

TEST_F(SavePoints, AnsweringYesReplacesTheWholeFile) {
    // The old file is longer than the new text, so bytes left over from it would show at the end.
    dir.WriteFile("points/Mine.points", std::string(500, 'x') + "\r\n");
    SavePointsFile(dir.Path(), "Mine.points", TableWith({{"1", "10"}}, 2, 3), Answer(true));
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(dir.ReadFile("points/Mine.points"),
              "1 = 10\r\nPolePosition = 2\r\nFastestLap = 3\r\n");
}

TEST(SavePointsWithoutFolder, ThrowsFileCreateErrorNamingTheFileAndCreatesNothing) {
    TempDir dir;
    int questions = 0;
    const auto yes = [&] {
        ++questions;
        return true;
    };
    EXPECT_THROW_MSG(SavePointsFile(dir.Path(), "Mine.points", PointsTable(), yes), FileCreateError,
                     "Mine.points");
    // No file exists at that path, so the failure comes without a question to the user first.
    EXPECT_EQ(questions, 0);
    EXPECT_FALSE(dir.Exists("points"));
}

class SavePointsBadName : public SavePoints, public ::testing::WithParamInterface<const char*> {};

TEST_P(SavePointsBadName, IsRejectedBeforeAnythingHappens) {
    // This file has the name of one of the cases. If "..points" were accepted, the agreed
    // overwrite would destroy it.
    dir.WriteFile("points/..points", "keep\r\n");
    EXPECT_THROW_MSG(SavePointsFile(dir.Path(), GetParam(), PointsTable(), Answer(true)),
                     InvalidNameError, "cannot be used as a file name");
    EXPECT_EQ(questions, 0);
    EXPECT_EQ(dir.ReadFile("points/..points"), "keep\r\n");
    // The names that lead out of the points folder would put their file here, one level up.
    EXPECT_FALSE(dir.Exists("Mine.points"));
}

// The names hold a separator, start with dots so that only "." or ".." is left before the
// extension, are device names that Windows reserves even with an extension and in any case, hold a
// character Windows does not allow, or have a space just before the extension.
INSTANTIATE_TEST_SUITE_P(Cases, SavePointsBadName,
                         ::testing::Values("..\\Mine.points", "../Mine.points", "sub/Mine.points",
                                           "..points", "...points", "NUL.points", "Aux.points",
                                           "Why?.points", "Tab\tMine.points", "Mine .points"));

} // namespace
