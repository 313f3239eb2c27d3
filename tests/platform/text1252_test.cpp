/*
 * Checks the conversion between Windows code page 1252 and UTF-8 in both directions, together with
 * the test of whether a text fits the code page. Single bytes are taken there and back through a
 * table, then all 256 values go through as one string. A second table feeds UTF-8 that has no
 * counterpart or is malformed and expects question marks. The conversion never fails on such
 * input, so RepresentableInCp1252 is how a caller learns that something would be lost.
 */
#include "platform/text1252.h"

#include "printing.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string AllBytes() {
    std::string bytes;
    // The counter is an int because an unsigned char would wrap from 255 to 0 and never end the
    // loop. Byte 0 comes first, so the string holds a NUL at its start and must be handled by
    // length.
    for (int b = 0; b < 256; ++b) {
        bytes += char(b);
    }
    return bytes;
}

struct ByteCase {
    unsigned char Byte;
    const char* Utf8;
};

void PrintTo(const ByteCase& c, std::ostream* os) {
    *os << std::to_string(c.Byte);
}

class Cp1252ByteTest : public ::testing::TestWithParam<ByteCase> {};

TEST_P(Cp1252ByteTest, MapsToItsCharacterAndBack) {
    const std::string byte(1, char(GetParam().Byte));
    EXPECT_EQ(Utf8FromCp1252(byte), GetParam().Utf8);
    EXPECT_EQ(Cp1252FromUtf8(GetParam().Utf8), byte);
    EXPECT_TRUE(RepresentableInCp1252(GetParam().Utf8));
}

// The five bytes that code page 1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the
// control character of the same number, which is what lets every byte come back.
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

TEST(Text1252, EveryByteSurvivesTheRoundTrip) {
    const std::string bytes = AllBytes();
    const std::string utf8 = Utf8FromCp1252(bytes);
    EXPECT_TRUE(RepresentableInCp1252(utf8));
    EXPECT_EQ(Cp1252FromUtf8(utf8), bytes);
}

TEST(Text1252, EmptyTextStaysEmpty) {
    EXPECT_EQ(Utf8FromCp1252(""), "");
    EXPECT_EQ(Cp1252FromUtf8(""), "");
    EXPECT_TRUE(RepresentableInCp1252(""));
}

struct Utf8Case {
    const char* Name;
    std::string Utf8;
    std::string Expected;
    bool Representable;
};

void PrintTo(const Utf8Case& c, std::ostream* os) {
    *os << std::string(c.Name);
}

class Utf8ToCp1252Test : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8ToCp1252Test, ConvertsOrMarksWithQuestionMark) {
    EXPECT_EQ(Cp1252FromUtf8(GetParam().Utf8), GetParam().Expected);
    EXPECT_EQ(RepresentableInCp1252(GetParam().Utf8), GetParam().Representable);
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
