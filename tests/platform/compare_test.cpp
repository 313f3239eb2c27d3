/*
 * Pins down two ways of ignoring case in single-byte text. The functions ending in AZ fold only
 * the ASCII letters, while UpperAnsi and the Locale functions also fold accented letters, at their
 * Windows-1252 places. Comparison, hash and equality object of the Locale kind have to agree, as a
 * hash table uses them together. Letters outside ASCII are written as hex escapes, so the bytes do
 * not depend on the encoding of the source.
 */
#include "platform/compare.h"

#include "printing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The signs next to the letters catch a range that is one too wide: @ is 0x40, just before A, and
// would become the backquote 0x60; [ is 0x5B, just after Z, and would become {.
TEST(Compare, LowerAZLowersOnlyAsciiCapitals) {
    EXPECT_EQ(LowerAZ("Mod NAME = X"), "mod name = x");
    // A-umlaut, S-caron and the at sign / brackets next to the letter range stay.
    EXPECT_EQ(LowerAZ("\xC4\x8A@[`{Z"), "\xC4\x8A@[`{z");
    EXPECT_EQ(LowerAZ(""), "");
}

TEST(Compare, ContainsIgnoreCaseAZFindsPartIgnoringAsciiCase) {
    EXPECT_TRUE(ContainsIgnoreCaseAZ("FullTeamName = A", "team"));
    EXPECT_TRUE(ContainsIgnoreCaseAZ("MOD NAME = X", "Mod Name"));
    EXPECT_FALSE(ContainsIgnoreCaseAZ("abc", "abcd"));
    // An empty part is found in every text, as with std::string::find.
    EXPECT_TRUE(ContainsIgnoreCaseAZ("abc", ""));
    EXPECT_FALSE(ContainsIgnoreCaseAZ("", "a"));
    // Only A-Z are folded: A-umlaut does not meet a-umlaut.
    EXPECT_FALSE(ContainsIgnoreCaseAZ("\xC4rger", "\xE4rger"));
    // The umlaut is the same byte on both sides and matches itself, while R still meets r.
    EXPECT_TRUE(ContainsIgnoreCaseAZ("x\xC4rger", "\xC4R"));
}

TEST(Compare, EndsWithIgnoreCaseAZComparesOnlyTheEnding) {
    // Capitals in the text meet small letters in the ending; the part before the ending plays no
    // role.
    EXPECT_TRUE(EndsWithIgnoreCaseAZ("Winter Cup.AOS", ".aos"));
    EXPECT_TRUE(EndsWithIgnoreCaseAZ(".aos", ".aos"));
    EXPECT_TRUE(EndsWithIgnoreCaseAZ("anything", ""));
    EXPECT_FALSE(EndsWithIgnoreCaseAZ("aos", ".aos"));           // shorter than the ending
    EXPECT_FALSE(EndsWithIgnoreCaseAZ("Cup.aos.txt", ".aos"));   // the ending is not last
    EXPECT_FALSE(EndsWithIgnoreCaseAZ("Cup.ao\xD3", ".ao\xF3")); // o-acute in both cases
}

TEST(Compare, EqualsIgnoreCaseAZFoldsOnlyAsciiCapitals) {
    EXPECT_TRUE(EqualsIgnoreCaseAZ("SceneOrder", "sceneorder"));
    EXPECT_TRUE(EqualsIgnoreCaseAZ("", ""));
    EXPECT_FALSE(EqualsIgnoreCaseAZ("Season", "Seasons"));
    EXPECT_FALSE(EqualsIgnoreCaseAZ("\xC4rger", "\xE4rger")); // A-umlaut and a-umlaut
    // Setting the bit 0x20 without a check of the range would make these two equal.
    EXPECT_FALSE(EqualsIgnoreCaseAZ("[", "{"));               // beside the letters, 32 apart
}

// The bytes are unsigned because char may be signed, and 0x9A would then be negative.
struct UpperCase {
    unsigned char Lower;
    unsigned char Upper;
};

// GoogleTest finds PrintTo through the type of its argument, so it has to stay in the namespace of
// UpperCase. A number is printed because a lone byte above 0x7F is not readable in UTF-8 output:
// 0x9A appears as 154.
void PrintTo(const UpperCase& c, std::ostream* os) {
    *os << std::to_string(c.Lower);
}

class UpperAnsiTest : public ::testing::TestWithParam<UpperCase> {};

TEST_P(UpperAnsiTest, MapsSmallLetterToCapital) {
    // The result is cast back before it is compared, as a negative char would not equal the
    // unsigned value expected.
    EXPECT_EQ(static_cast<unsigned char>(UpperAnsi(char(GetParam().Lower))), GetParam().Upper);
    // A capital has to come back unchanged.
    EXPECT_EQ(static_cast<unsigned char>(UpperAnsi(char(GetParam().Upper))), GetParam().Upper);
}

// The distance between small letter and capital varies: 32 for a grave, 16 for s caron, 96 for y
// diaeresis. Taking 32 from 0xFF would give 0xDF, the sharp s.
INSTANTIATE_TEST_SUITE_P(Letters, UpperAnsiTest,
                         ::testing::Values(UpperCase{'a', 'A'}, UpperCase{'z', 'Z'},
                                           UpperCase{0x9A, 0x8A}, // s caron
                                           UpperCase{0x9C, 0x8C}, // oe
                                           UpperCase{0x9E, 0x8E}, // z caron
                                           UpperCase{0xFF, 0x9F}, // y diaeresis
                                           UpperCase{0xE0, 0xC0}, // a grave
                                           UpperCase{0xE4, 0xC4}, // a umlaut
                                           UpperCase{0xF6, 0xD6}, // o umlaut
                                           UpperCase{0xF8, 0xD8}, // o slash
                                           UpperCase{0xFE, 0xDE}  // thorn
                                           ));

TEST(Compare, UpperAnsiLeavesNonLettersAndUncasedLettersAlone) {
    // 0xF7, the division sign, lies among the small letters, and 32 less would make it 0xD7, the
    // multiplication sign. 0xB5 and 0xDF are the micro sign and the sharp s, which have no capital
    // in this code page.
    for (unsigned char b : {0x00, 0x30, 0x40, 0x5B, 0x60, 0x7B, 0x80, 0xB5, 0xD7, 0xDF, 0xF7}) {
        EXPECT_EQ(static_cast<unsigned char>(UpperAnsi(char(b))), b) << int(b);
    }
}

TEST(Compare, UpperAnsiIsStableAndChangesOnlyTheSmallLetters) {
    int changed = 0;
    // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
    // not end.
    for (int b = 0; b < 256; ++b) {
        const char upper = UpperAnsi(char(b));
        // A second call must change nothing, or texts already in capitals would stop matching.
        EXPECT_EQ(UpperAnsi(upper), upper) << b;
        changed += upper != char(b) ? 1 : 0;
    }
    // a-z, 0xE0..0xFE without the division sign, and s caron, oe, z caron, y diaeresis.
    EXPECT_EQ(changed, 26 + 30 + 4);
}

struct EqualsCase {
    const char* A;
    const char* B;
    bool Expected;
};

void PrintTo(const EqualsCase& c, std::ostream* os) {
    *os << Shown(c.A) + " vs " + Shown(c.B);
}

class EqualsLocaleTest : public ::testing::TestWithParam<EqualsCase> {};

TEST_P(EqualsLocaleTest, ComparesIgnoringCase) {
    EXPECT_EQ(EqualsIgnoreCaseLocale(GetParam().A, GetParam().B), GetParam().Expected)
        << GetParam().A << " / " << GetParam().B;
    // The order of the two texts must not matter.
    EXPECT_EQ(EqualsIgnoreCaseLocale(GetParam().B, GetParam().A), GetParam().Expected);
    // A hash table keyed this way finds the one text by the other.
    if (GetParam().Expected) {
        // Equal texts need equal hashes, or a lookup would search the wrong bucket. Unequal texts
        // may share a hash, so nothing is asked of them.
        EXPECT_EQ(HashIgnoreCaseLocale{}(GetParam().A), HashIgnoreCaseLocale{}(GetParam().B));
    }
    EXPECT_EQ(EqualIgnoreCaseLocale{}(GetParam().A, GetParam().B), GetParam().Expected);
}

// A text that only begins like the other is not equal, and the sharp s is not spelled out as SS.
// In new cases, mind that a hex escape swallows every hex digit after it: a letter from a to f
// directly behind one needs a split literal.
INSTANTIATE_TEST_SUITE_P(
    Cases, EqualsLocaleTest,
    ::testing::Values(EqualsCase{"Mills Long", "MILLS long", true},
                      EqualsCase{"M\xFChle", "M\xDCHLE", true}, // Muehle with umlaut
                      EqualsCase{"\x9Akoda", "\x8AKODA", true}, // s caron
                      EqualsCase{"\xFF", "\x9F", true},         // y diaeresis
                      EqualsCase{"abc", "abd", false}, EqualsCase{"abc", "abcd", false},
                      EqualsCase{"", "", true}, EqualsCase{"a b", "a  b", false},
                      EqualsCase{"\xDF", "SS", false}, // sharp s has no capital
                      EqualsCase{"English", "English by Vexo", false}));

TEST(FindLocale, GivesTheFirstEntryEqualIgnoringCase) {
    using List = std::vector<std::string>;
    // The result is an index from 0, or -1 for none. Both "beta" and "BETA" match here and neither
    // is spelled as asked, so the earlier one wins.
    EXPECT_EQ(FindIgnoreCaseLocale(List{"Alpha", "beta", "BETA"}, "Beta"), 1);
    EXPECT_EQ(FindIgnoreCaseLocale(List{"Alpha", "beta"}, "ALPHA"), 0);
    EXPECT_EQ(FindIgnoreCaseLocale(List{"M\xFChle", "x"}, "M\xDCHLE"), 0); // Muehle with umlaut
    EXPECT_EQ(FindIgnoreCaseLocale(List{"Alpha", "Alpha "}, "Alpha "), 1); // blanks count
    EXPECT_EQ(FindIgnoreCaseLocale(List{"Alpha"}, "Alph"), -1);
    EXPECT_EQ(FindIgnoreCaseLocale(List{}, ""), -1);
    // An empty text is looked for like any other and matches only an empty entry.
    EXPECT_EQ(FindIgnoreCaseLocale(List{"a", ""}, ""), 1);
}

TEST(FindLocale, APartOfEachEntryCanBeCompared) {
    const std::vector<std::string> paths{"rfm\\Open.rfm", "RFM\\cup.RFM", "cup.rfm"};
    // Gives what follows the first backslash. Without one, npos + 1 wraps to 0 and the whole path
    // is taken.
    const auto fileName = [](const std::string& path) { return path.substr(path.find('\\') + 1); };
    // The last entry would match too, but the one at 1 comes first. Without the function, further
    // down, whole paths are compared and only the last is equal.
    EXPECT_EQ(FindIgnoreCaseLocale(paths, "CUP.rfm", fileName), 1);
    EXPECT_EQ(FindIgnoreCaseLocale(paths, "rfm", fileName), -1);
    EXPECT_EQ(FindIgnoreCaseLocale(paths, "CUP.rfm"), 2);
}

} // namespace
