/*
 * Checks the conversion between UTF-8 and the one-byte Windows code pages, and the folding to
 * capitals used for comparisons. All of it depends on one active code page: the first half expects
 * 1252 to be active, and the tests that need another one switch through ScopedCodePage, which
 * limits the change to their scope. Sampled bytes pin single mappings, while loops over all 256
 * values check that no byte is lost or doubled.
 */
#include "platform/codepage.h"

#include "printing.h"
#include "support/codepagescope.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Byte b stands at position b, NUL included. The counter is an int because an unsigned char would
// wrap from 255 to 0 and never end the loop.
std::string AllBytes() {
    std::string bytes;
    for (int b = 0; b < 256; ++b) {
        bytes += char(b);
    }
    return bytes;
}

struct ByteCase {
    unsigned char Byte;
    // Read up to the first NUL, so byte 0 cannot be a sample here; the round trip over all bytes
    // covers it.
    const char* Utf8;
};

void PrintTo(const ByteCase& c, std::ostream* os) {
    *os << std::to_string(c.Byte);
}

// Sets no code page of its own, so whatever runs before it must leave 1252 active.
class Cp1252ByteTest : public ::testing::TestWithParam<ByteCase> {};

// Each sample is checked both ways: 0x80 becomes the three bytes E2 82 AC, and these must come
// back as the single byte 0x80.
TEST_P(Cp1252ByteTest, MapsToItsCharacterAndBack) {
    const std::string byte(1, char(GetParam().Byte));
    EXPECT_EQ(Utf8FromAnsi(byte), GetParam().Utf8);
    EXPECT_EQ(AnsiFromUtf8(GetParam().Utf8), byte);
    EXPECT_TRUE(RepresentableInAnsi(GetParam().Utf8));
}

INSTANTIATE_TEST_SUITE_P(Samples, Cp1252ByteTest,
                         ::testing::Values(ByteCase{0x41, "A"}, ByteCase{0x7F, "\x7F"},
                                           ByteCase{0x80, "\xE2\x82\xAC"}, // euro sign
                                           ByteCase{0x8A, "\xC5\xA0"},     // S caron
                                           ByteCase{0x9F, "\xC5\xB8"},     // Y diaeresis
                                           ByteCase{0x85, "\xE2\x80\xA6"}, // ellipsis
                                           ByteCase{0x81, "\xC2\x81"}, // undefined: the C1 control
                                           ByteCase{0x8D, "\xC2\x8D"}, ByteCase{0x8F, "\xC2\x8F"},
                                           ByteCase{0x90, "\xC2\x90"}, ByteCase{0x9D, "\xC2\x9D"},
                                           ByteCase{0xA0, "\xC2\xA0"},
                                           ByteCase{0xE4, "\xC3\xA4"}, // a umlaut
                                           ByteCase{0xFF, "\xC3\xBF"}));

// This includes the five bytes that 1252 leaves undefined. They survive because each becomes the
// control character of the same value; a "?" in their place could not be turned back.
TEST(Text1252, EveryByteSurvivesTheRoundTrip) {
    const std::string bytes = AllBytes();
    const std::string utf8 = Utf8FromAnsi(bytes);
    EXPECT_TRUE(RepresentableInAnsi(utf8));
    EXPECT_EQ(AnsiFromUtf8(utf8), bytes);
}

TEST(Text1252, EmptyTextStaysEmpty) {
    EXPECT_EQ(Utf8FromAnsi(""), "");
    EXPECT_EQ(AnsiFromUtf8(""), "");
    EXPECT_TRUE(RepresentableInAnsi(""));
}

struct Utf8Case {
    const char* Name;
    std::string Utf8;
    std::string Expected;
    // False as soon as one character had to be replaced by "?", so a caller can ask before it
    // loses anything.
    bool Representable;
};

void PrintTo(const Utf8Case& c, std::ostream* os) {
    *os << std::string(c.Name);
}

class Utf8ToCp1252Test : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8ToCp1252Test, ConvertsOrMarksWithQuestionMark) {
    EXPECT_EQ(AnsiFromUtf8(GetParam().Utf8), GetParam().Expected);
    EXPECT_EQ(RepresentableInAnsi(GetParam().Utf8), GetParam().Representable);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8ToCp1252Test,
    ::testing::Values(Utf8Case{"Mixed", "M\xC3\xBCller \xE2\x82\xAC", "M\xFCller \x80", true},
                      Utf8Case{"OutsideCodePage", "a\xE6\x97\xA5z", "a?z", false},
                      Utf8Case{"FourByteCharacter", "\xF0\x9F\x98\x80", "?", false},
                      // U+0080 is not the euro sign: 0x80 means something else in the code page.
                      Utf8Case{"C1ControlWithoutByte", "\xC2\x80", "?", false},
                      Utf8Case{"StrayContinuation",
                               "a\x80"
                               "b",
                               "a?b", false},
                      Utf8Case{"InvalidLead", "\xFF", "?", false},
                      Utf8Case{"TruncatedAtEnd", "ab\xC3", "ab?", false},
                      Utf8Case{"TruncatedBeforeAscii", "\xE2\x82x", "??x", false},
                      Utf8Case{"Overlong", "\xC0\xAF", "??", false},
                      Utf8Case{"Surrogate", "\xED\xA0\x80", "???", false},
                      Utf8Case{"BeyondUnicode", "\xF4\x90\x80\x80", "????", false}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace

namespace {

constexpr int kCodePages[] = {874, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258};

class EveryCodePage : public ::testing::TestWithParam<int> {};

TEST_P(EveryCodePage, EveryByteHasItsOwnCharacterAndSurvivesTheRoundTrip) {
    // Makes the page active for this test only, so that later tests find the former one again.
    const ScopedCodePage scope(GetParam());
    const std::string bytes = AllBytes();
    const std::string utf8 = Utf8FromAnsi(bytes);
    EXPECT_TRUE(RepresentableInAnsi(utf8));
    EXPECT_EQ(AnsiFromUtf8(utf8), bytes);
    // 256 different code points from 256 bytes mean that no two bytes share a character, without
    // which the way back would be ambiguous.
    std::set<char32_t> codePoints;
    for (int b = 0; b < 256; ++b) {
        codePoints.insert(CodePointOf(static_cast<unsigned char>(b)));
        if (b < 0x80) {
            // The lower half is ASCII in each of these pages.
            EXPECT_EQ(CodePointOf(static_cast<unsigned char>(b)), char32_t(b));
        }
    }
    EXPECT_EQ(codePoints.size(), 256u);
}

TEST_P(EveryCodePage, CapitalsArePairedOneToOne) {
    const ScopedCodePage scope(GetParam());
    for (int b = 0; b < 256; ++b) {
        const char c = char(b);
        const char upper = UpperAnsi(c);
        // Folding a capital again must not change it, or a comparison would depend on how often
        // its texts had been folded.
        EXPECT_EQ(UpperAnsi(upper), upper) << b;
        if (b < 0x80) {
            // Within ASCII only a to z move, by 0x20: 'a' 0x61 becomes 'A' 0x41. This holds for
            // the Turkish page 1254 too, where i becomes plain I.
            EXPECT_EQ(upper, (b >= 'a' && b <= 'z') ? char(b - 0x20) : c) << b;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(CodePages, EveryCodePage, ::testing::ValuesIn(kCodePages));

struct CodePageByteCase {
    int CodePage;
    unsigned char Byte;
    char32_t CodePoint;
    // The byte that UpperAnsi must give; it repeats Byte where the page pairs it with no other
    // capital.
    unsigned char Upper;
};

// The cast makes the byte print as a number; an unsigned char would go out as a character.
void PrintTo(const CodePageByteCase& c, std::ostream* os) {
    *os << c.CodePage << " byte " << int(c.Byte);
}

class CodePageByteTest : public ::testing::TestWithParam<CodePageByteCase> {};

// Samples of what Windows makes of the bytes: letters, the bytes left undefined (the C1 control of
// the same value, or a private-use character), and the capitals the comparisons fold to.
TEST_P(CodePageByteTest, MapsAsWindowsDoes) {
    const ScopedCodePage scope(GetParam().CodePage);
    EXPECT_EQ(CodePointOf(GetParam().Byte), GetParam().CodePoint);
    // Cast back to unsigned because char may be signed: 0xDF would then be -33 and never equal the
    // expected 223.
    EXPECT_EQ(static_cast<unsigned char>(UpperAnsi(char(GetParam().Byte))), GetParam().Upper);
}

// Read a row as page, byte, code point, capital: in 1251 the byte 0xB8 is U+0451, and its capital
// is the byte 0xA8.
INSTANTIATE_TEST_SUITE_P(
    Samples, CodePageByteTest,
    ::testing::Values(CodePageByteCase{1251, 0xC0, 0x0410, 0xC0}, // А
                      CodePageByteCase{1251, 0xFF, 0x044F, 0xDF}, // я -> Я
                      CodePageByteCase{1251, 0xB8, 0x0451, 0xA8}, // ё -> Ё
                      CodePageByteCase{1251, 0x98, 0x0098, 0x98}, // undefined
                      CodePageByteCase{1251, 0xB5, 0x00B5, 0xB5}, // micro sign: no capital here
                      CodePageByteCase{1250, 0xB3, 0x0142, 0xA3}, // ł -> Ł
                      CodePageByteCase{1250, 0x9A, 0x0161, 0x8A}, // š -> Š
                      CodePageByteCase{1250, 0x83, 0x0083, 0x83}, // undefined
                      CodePageByteCase{1253, 0xDC, 0x03AC, 0xA2}, // ά -> Ά
                      CodePageByteCase{1253, 0xF2, 0x03C2, 0xF2}, // final sigma keeps its form
                      CodePageByteCase{1253, 0xAA, 0xF8F9, 0xAA}, // undefined: private use
                      CodePageByteCase{1254, 0xFD, 0x0131, 0xFD}, // dotless ı is not paired with I
                      CodePageByteCase{1254, 0xDD, 0x0130, 0xDD}, // İ
                      CodePageByteCase{1254, 0xF0, 0x011F, 0xD0}, // ğ -> Ğ
                      CodePageByteCase{1255, 0xCA, 0x05BA, 0xCA}, // defined by Windows
                      CodePageByteCase{1255, 0xFF, 0xF896, 0xFF}, // undefined: private use
                      CodePageByteCase{1256, 0x81, 0x067E, 0x81}, // پ
                      CodePageByteCase{1257, 0xA1, 0xF8FC, 0xA1}, // undefined: private use
                      CodePageByteCase{1257, 0xE8, 0x010D, 0xC8}, // č -> Č
                      CodePageByteCase{1258, 0xD2, 0x0309, 0xD2}, // combining hook above
                      CodePageByteCase{874, 0xA1, 0x0E01, 0xA1},  // ก
                      CodePageByteCase{874, 0xDB, 0xF8C1, 0xDB},  // undefined: private use
                      CodePageByteCase{1252, 0x9A, 0x0161, 0x8A})); // š -> Š

TEST(CodePage, TextConvertsInTheActiveCodePage) {
    const std::string russian = "\xD2\xF0\xE0\xF1\xF1\xFB"; // Трассы in code page 1251
    const std::string utf8 = "\xD0\xA2\xD1\x80\xD0\xB0\xD1\x81\xD1\x81\xD1\x8B";
    {
        const ScopedCodePage scope(1251);
        EXPECT_EQ(Utf8FromAnsi(russian), utf8);
        EXPECT_EQ(AnsiFromUtf8(utf8), russian);
        EXPECT_TRUE(RepresentableInAnsi(utf8));
        EXPECT_FALSE(RepresentableInAnsi("\xC3\xA4")); // ä has no byte in 1251
        EXPECT_EQ(AnsiFromUtf8("\xC3\xA4"), "?");
    }
    {
        const ScopedCodePage scope(1252);
        // The same text under 1252: none of the six letters has a byte there, so twelve bytes of
        // UTF-8 give six question marks, one for each character.
        EXPECT_FALSE(RepresentableInAnsi(utf8));
        EXPECT_EQ(AnsiFromUtf8(utf8), "??????");
        // Bytes carry no sign of their page. Read under the wrong one they turn into other letters
        // without an error, so the right page has to be active before converting.
        EXPECT_EQ(Utf8FromAnsi(russian), "\xC3\x92\xC3\xB0\xC3\xA0\xC3\xB1\xC3\xB1\xC3\xBB");
    }
}

TEST(CodePage, AnUnsupportedCodePageChangesNothing) {
    // Starting from 1250, a refused call that fell back to 1252 would be noticed.
    const ScopedCodePage scope(1250);
    // Besides 0 these are the OEM page 437, the East Asian double-byte pages, UTF-16 and UTF-8.
    // The supported pages all use one byte for a character.
    for (const int codePage : {0, 437, 932, 936, 949, 950, 1200, 65001}) {
        EXPECT_FALSE(IsSupportedCodePage(codePage)) << codePage;
        EXPECT_FALSE(SetCodePage(codePage)) << codePage;
        EXPECT_EQ(ActiveCodePage(), 1250);
    }
}

} // namespace
