/*
 * Pins how the value of a "Key = value" line is found and cut out, whether the text is one line, a
 * file, lines in memory or a whole text searched for several keys in one pass. The ParseKeyValue
 * checks fix the rules for a single line. The table of FileCase entries then sends each text
 * through ReadKeyValue, FindKeyValue and KeySet, which have to give the same answer, so a rule
 * changed in one route shows up as a disagreement. The remaining tests cover reused result
 * strings, paths that cannot be read, and small string helpers. Each test builds its own files and
 * strings, so they can run in any order.
 */
#include "rfactor/keyreader.h"

#include "platform/textfile.h"
#include "support/installation.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The values of the keys in the text, in strings of their own.
std::vector<std::string> ValuesIn(const KeySet& keys, std::string_view text, bool trim, bool cut) {
    // Starts from an empty vector, so no value of an earlier text can slip into the result; reuse
    // of a filled vector has its own test below.
    std::vector<std::string> values;
    keys.ValuesInText(text, trim, cut, values);
    return values;
}

// ParseKeyValue(line, trim, cut): the value after the first "=".
TEST(ParseKeyValue, CutsTheValueOutOfTheLine) {
    // Trailing blanks go only together with a comment.
    EXPECT_EQ(ParseKeyValue("Mod Name = My Mod   ", true, true), "My Mod   ");
    EXPECT_EQ(ParseKeyValue("Mod Name = My Mod   // note", true, true), "My Mod");
    // Each "OR:" becomes one blank beside the blanks that were there.
    EXPECT_EQ(ParseKeyValue("Vehicle Filter = OR: F1 OR: GT", true, true), "F1   GT");
    // The three blanks are the one before "OR:", the one that replaces it and the one after it; a
    // split at single blanks would meet empty parts.
    EXPECT_EQ(ParseKeyValue("Vehicle Filter = F1 OR: GT // all", true, true), "F1   GT");
    // An "OR:" behind the comment marker goes with the comment and leaves no blanks behind.
    EXPECT_EQ(ParseKeyValue("Key = A OR: B // C OR: D", true, true), "A   B");
    EXPECT_EQ(ParseKeyValue("Vehicle Filter = OR: Rhez ZR Howston Hammer ", true, true),
              "Rhez ZR Howston Hammer ");
    // Unlike the key, "OR:" is matched in capitals only.
    EXPECT_EQ(ParseKeyValue("Key = or: x Or: y", true, true), "or: x Or: y");
    // The inner "OR:" turns into a blank that keeps the outer "OR" and ":" apart. Deleting it
    // instead would join them into a new "OR:".
    EXPECT_EQ(ParseKeyValue("Key = OROR::", true, true), "OR :");
    // Leading blanks are dropped after the replacement, so the blank that stands for "OR:" goes
    // too.
    EXPECT_EQ(ParseKeyValue("Key=OR:", true, true), "");
    // Empty values.
    EXPECT_EQ(ParseKeyValue("Key = // comment", true, true), "");
    EXPECT_EQ(ParseKeyValue("Key =// comment", true, true), "");
    EXPECT_EQ(ParseKeyValue("Key =", true, true), "");
    // With nothing but blanks after "=", all of them count as leading ones, so they go even
    // without a comment.
    EXPECT_EQ(ParseKeyValue("Key =   ", true, true), "");
    // Only the first "=" separates.
    EXPECT_EQ(ParseKeyValue("Key = a = b", true, true), "a = b");
    // Only the blank is a blank: tabs stay.
    EXPECT_EQ(ParseKeyValue("Key =\tvalue", true, true), "\tvalue");
    EXPECT_EQ(ParseKeyValue("Key = \tvalue", true, true), "\tvalue");
    // Trimming back from the comment stops at the tab, which also shields the blank before it.
    EXPECT_EQ(ParseKeyValue("Key = A \t// c", true, true), "A \t");
    // Quotes are kept.
    EXPECT_EQ(ParseKeyValue("FullTeamName=\"Hammer Pace Car\"", true, true), "\"Hammer Pace Car\"");
    // A line without "=" is its own value.
    EXPECT_EQ(ParseKeyValue("FullTeamName // x", true, true), "FullTeamName");
    // Without "=" the whole line is the value; cutting at "//" leaves two blanks, and trimming
    // removes them.
    EXPECT_EQ(ParseKeyValue("  // Mod Name follows", true, true), "");
    EXPECT_EQ(ParseKeyValue("no equals here", false, false), "no equals here");
    // "//" in the key part does not cut the value, and a comment marker only cuts after "=".
    EXPECT_EQ(ParseKeyValue("  //VehiclesDir=GAMEDATA\\VEHICLES\\", true, true),
              "GAMEDATA\\VEHICLES\\");
    // The marker needs no blank before it, so a value holding a web address is cut after its
    // scheme.
    EXPECT_EQ(ParseKeyValue("Key = http://x", true, true), "http:");
    // The flags on their own.
    EXPECT_EQ(ParseKeyValue("Key =  A  // c", false, false), "  A  // c");
    EXPECT_EQ(ParseKeyValue("Key =  A  // c", false, true), "  A  ");
    EXPECT_EQ(ParseKeyValue("Key =  A  // c", true, false), "A  // c");
    // "OR:" is replaced even with both flags off; they govern blanks and comments alone.
    EXPECT_EQ(ParseKeyValue("Key =  A OR: B", false, false), "  A   B");
}

// One text, the key to ask for and the value expected. Name becomes part of the test's name, so it
// has to be unique and made of letters and digits.
struct FileCase {
    std::string Name;
    std::string Content;
    std::string Key;
    std::string Expected;
};

// GoogleTest finds this through the argument's namespace, so it must stay beside FileCase. It
// keeps whole file texts out of the test output.
void PrintTo(const FileCase& c, std::ostream* os) {
    *os << c.Name;
}

class ReadKeyValueTest : public ::testing::TestWithParam<FileCase> {};

TEST_P(ReadKeyValueTest, FindsTheFirstAcceptedLine) {
    const FileCase& c = GetParam();
    TempDir dir;
    dir.WriteFile("file.veh", c.Content);
    EXPECT_EQ(ReadKeyValue(dir / "file.veh", c.Key, true, true), c.Expected);

    // The same answer from lines already read.
    const std::vector<std::string> lines = SplitLines(c.Content);
    EXPECT_EQ(FindKeyValue(lines, c.Key, true, true), c.Expected);

    // And from one pass that asks several keys at once, whichever place the key has among them.
    const KeySet alone({c.Key});
    EXPECT_EQ(ValuesIn(alone, c.Content, true, true), std::vector<std::string>{c.Expected});
    // The key sits at index 1. For cases that ask for "Team", "Mod Name" or "Key" it is in the set
    // twice, and both places must receive the value.
    const KeySet several({"Team", c.Key, "Mod Name", "Key"});
    const std::vector<std::string> values = ValuesIn(several, c.Content, true, true);
    // Stops here on a wrong count, since the lines below index into the vector.
    ASSERT_EQ(values.size(), 4u);
    EXPECT_EQ(values[1], c.Expected);
    // The neighbouring keys are checked against a search for each one alone, so a case need not
    // state their values.
    EXPECT_EQ(values[0], FindKeyValueInText(c.Content, "Team", true, true));
    EXPECT_EQ(values[2], FindKeyValueInText(c.Content, "Mod Name", true, true));
    EXPECT_EQ(values[3], FindKeyValueInText(c.Content, "Key", true, true));
}

TEST(KeySet, EachKeyTakesItsOwnFirstLineEvenWhereOneLineMentionsSeveral) {
    const std::string text = "Scene\r\n"
                             "  // RaceLaps and Location follow\r\n"
                             "  RaceLaps = 40\r\n"
                             "  Race Laptime = 89.9 // best\r\n"
                             "  Length=5 km\r\n"
                             "  RACELAPS = 12\r\n"
                             "  Location = Mills\r\n"
                             "  Ra\r\n";
    // Values come back in the order of the keys, not of the text. An accepted line settles its key
    // even when its value is empty: RaceLaps stays "" although a later line says 40.
    const KeySet keys({"RaceLaps", "Location", "Race Laptime", "Length", "Missing"});
    // The comment line is accepted for both keys it mentions, and its comment is cut.
    EXPECT_EQ(ValuesIn(keys, text, true, true),
              (std::vector<std::string>{"", "", "89.9", "5 km", ""}));
    // Without trimming or cutting, as ParseKeyValue gives it.
    const std::vector<std::string> raw = ValuesIn(keys, text, false, false);
    // This line has no "=", so uncut it is returned whole, leading blanks included.
    EXPECT_EQ(raw[0], "  // RaceLaps and Location follow");
    EXPECT_EQ(raw[2], " 89.9 // best");
}

TEST(KeySet, ValuesReadIntoStringsOfAnEarlierTextAreThoseOfTheNewText) {
    const KeySet keys({"RaceLaps", "Location", "Length"});
    std::vector<std::string> values;
    keys.ValuesInText("RaceLaps = 40\nLocation = Mills, somewhere far away\nLength = 5 km\n", true,
                      true, values);
    ASSERT_EQ(values, (std::vector<std::string>{"40", "Mills, somewhere far away", "5 km"}));
    // The second text mentions Location alone. The other two values must be emptied, and "Ely"
    // must replace the longer string without leaving its tail.
    keys.ValuesInText("Location = Ely\n", true, true, values);
    EXPECT_EQ(values, (std::vector<std::string>{"", "Ely", ""}));
    std::string value = "an earlier, longer value";
    ParseKeyValue("Key = short", true, true, value);
    EXPECT_EQ(value, "short");
}

// A line is accepted when it mentions the key anywhere, in either case of A-Z, and holds "=" or
// "//"; the first such line wins. So "FullTeamName = A" answers for "Team" ahead of "Team = B",
// while "Team Colours" is passed over.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadKeyValueTest,
    ::testing::Values(
        FileCase{"UpperCaseLine", "MOD NAME = X\r\n", "Mod Name", "X"},
        FileCase{"UpperCaseKey", "Mod Name = X\r\n", "MOD NAME", "X"},
        FileCase{"SubstringInLongerKey", "FullTeamName = A\r\nTeam = B\r\n", "Team", "A"},
        FileCase{"LineWithoutEqualsOrCommentPassedOver", "Team Colours\r\nTeam = B\r\n", "Team",
                 "B"},
        FileCase{"CommentWithoutEqualsAccepted", "FullTeamName // x\nFullTeamName = Y\n",
                 "FullTeamName", "FullTeamName"},
        FileCase{"CommentedOutLineAccepted", "// Mod Name = X\r\nMod Name = Y\r\n", "Mod Name",
                 "X"},
        FileCase{"KeyInsideAValue", "Name = my Key here\r\nKey = x\r\n", "Key", "my Key here"},
        FileCase{
            "CommentedVehiclesDirInBlock",
            "Mod Name = All\r\nConfigOverrides\r\n{\r\n  //VehiclesDir=GAMEDATA\\VEHICLES\\\r\n}"
            "\r\n",
            "VehiclesDir", "GAMEDATA\\VEHICLES\\"},
        FileCase{"FirstOfSeveral",
                 "Vehicle Filter = OR: Rhez ZR Howston Hammer \r\nSeason = S\r\n{\r\n"
                 "  Vehicle Filter = OR: Rhez\r\n}\r\n",
                 "Vehicle Filter", "Rhez ZR Howston Hammer "},
        FileCase{"QuotesKept", "FullTeamName=\"Hammer Pace Car\"\r\n", "FullTeamName",
                 "\"Hammer Pace Car\""},
        FileCase{"OneLineWithoutLineEnd", "SafetyCar = Hammer_PC.veh", "SafetyCar",
                 "Hammer_PC.veh"},
        FileCase{"LoneCarriageReturns", "Other\rKey = v\r", "Key", "v"},
        FileCase{"LineFeeds", "Other\nKey = v\n", "Key", "v"},
        FileCase{"NulEndsTheText", std::string("A = 1\r\n") + '\0' + "Key = 2\r\n", "Key", ""},
        FileCase{"KeyNeverMentioned", "Mod Name = X\r\n", "SafetyCar", ""},
        FileCase{"EmptyFile", "", "Mod Name", ""},
        // Only A-Z are folded: E-acute and its capital are different bytes here.
        FileCase{"OnlyAsciiLettersFolded", "\xE9t\xE9 = summer\r\n", "\xC9T\xC9", ""},
        FileCase{"AsciiFoldedBesideOtherBytes", "\xE9TE = summer\r\n", "\xE9te", "summer"}),
    [](const ::testing::TestParamInfo<FileCase>& info) { return info.param.Name; });

// A missing file, a missing folder, an empty path and a folder named like a file all give ""
// without throwing, so a caller cannot tell them from an empty value.
TEST(ReadKeyValue, MissingFileOrFolderGivesEmpty) {
    TempDir dir;
    EXPECT_EQ(ReadKeyValue(dir / "missing.veh", "Team", true, true), "");
    EXPECT_EQ(ReadKeyValue(dir / "nofolder\\missing.veh", "Team", true, true), "");
    EXPECT_EQ(ReadKeyValue("", "Team", true, true), "");
    dir.MakeFolder("folder.veh");
    EXPECT_EQ(ReadKeyValue(dir / "folder.veh", "Team", true, true), "");
}

TEST(ReadKeyValue, ReadsThroughProgramPathsOfAnyCase) {
    Installation inst;
    inst.AddStockPaceCar();
    EXPECT_EQ(ReadKeyValue(inst.ProgramPath("GAMEDATA/VEHICLES/PaceCar/Hammer_PC/Hammer_PC.veh"),
                           "FullTeamName", true, true),
              "\"Hammer Pace Car\"");
}

// No content may be remembered between calls, or a file changed in the meantime would still give
// its old value.
TEST(ReadKeyValue, ReadsTheFileAgainOnEveryCall) {
    TempDir dir;
    dir.WriteFile("a.rfm", "Mod Name = First\r\n");
    EXPECT_EQ(ReadKeyValue(dir / "a.rfm", "Mod Name", true, true), "First");
    dir.WriteFile("a.rfm", "Mod Name = Second\r\n");
    EXPECT_EQ(ReadKeyValue(dir / "a.rfm", "Mod Name", true, true), "Second");
}

TEST(FindKeyValue, NoLinesGiveEmpty) {
    using Lines = std::vector<std::string>;
    EXPECT_EQ(FindKeyValue(Lines{}, "EventName", true, true), "");
    EXPECT_EQ(FindKeyValue(Lines{"EventName", "VenueName = V"}, "EventName", true, true), "");
    // An empty key is contained in every line, so the first line with "=" answers: "x = 1" gives
    // "1".
    EXPECT_EQ(FindKeyValue(Lines{"x = 1", "EventName = E"}, "", true, true), "1");
}

struct TextCase {
    std::string Input;
    std::string Expected;
};

// Quotes inside the text go as well, not just an enclosing pair: a"b""c becomes abc.
TEST(StripQuotes, RemovesEveryDoubleQuote) {
    const TextCase cases[] = {{"\"Hammer Pace Car\"", "Hammer Pace Car"},
                              {"a\"b\"\"c", "abc"},
                              {"\"", ""},
                              {"'single' stays", "'single' stays"},
                              {"", ""}};
    for (const TextCase& c : cases) {
        EXPECT_EQ(StripQuotes(c.Input), c.Expected) << c.Input;
    }
}

// Inner blanks go too, so " 1 0 " becomes "10"; this is no mere trim.
TEST(RemoveSpaces, RemovesEveryBlankButNotTabs) {
    const TextCase cases[] = {
        {" 1 0 ", "10"}, {"a\tb c", "a\tbc"}, {"   ", ""}, {"", ""}, {"x", "x"}};
    for (const TextCase& c : cases) {
        EXPECT_EQ(RemoveSpaces(c.Input), c.Expected) << c.Input;
    }
}

// Only a backslash counts as the ending: "/tmp/x/" still gets one, and an empty path becomes a
// lone backslash.
TEST(EnsureTrailingBackslash, AppendsOnlyWhenMissing) {
    const TextCase cases[] = {{"C:\\rFactor", "C:\\rFactor\\"},
                              {"C:\\rFactor\\", "C:\\rFactor\\"},
                              {"GameData\\Vehicles\\Open", "GameData\\Vehicles\\Open\\"},
                              {"/tmp/x/", "/tmp/x/\\"},
                              {"", "\\"}};
    for (const TextCase& c : cases) {
        EXPECT_EQ(EnsureTrailingBackslash(c.Input), c.Expected) << c.Input;
    }
}

} // namespace
