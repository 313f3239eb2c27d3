/*
 * Checks that a text file is read in the form it was saved in, be it code page, UTF-8 or UTF-16,
 * and goes back in that same form. DecodeText gives the text in the active code page, the form it
 * found and a problem if something was lost; without a problem, EncodeText turns the text back
 * into the same bytes. The ini functions are then run on real files, where an edit has to keep the
 * form and a file with a problem has to stay untouched. Expected texts are code page bytes, so
 * each test that depends on the page sets it before reading.
 */
#include "platform/textencoding.h"

#include "platform/errors.h"
#include "platform/ini.h"
#include "platform/textfile.h"
#include "support/codepagescope.h"
#include "support/tempdir.h"
#include "support/thrown.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

struct DecodeCase {
    const char* Name;
    // Rows with a NUL inside need the s suffix on the literal: a plain one would be cut at the
    // first NUL when turned into a std::string, and the case would test something else.
    std::string Bytes;
    std::string Text; // in code page 1251
    TextEncoding Encoding;
    const char* Problem; // a part of the problem, "" when the file reads faithfully
};

class DecodeTextTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTextTest, ReadsTheFileForWhatItIs) {
    const ScopedCodePage scope(1251);
    const DecodedText decoded = DecodeText(GetParam().Bytes);
    EXPECT_EQ(decoded.Text, GetParam().Text);
    EXPECT_EQ(decoded.Encoding, GetParam().Encoding);
    const std::string problem = GetParam().Problem;
    if (problem.empty()) {
        EXPECT_EQ(decoded.Problem, "");
        // Faithful: written back in its own form, the file is the same to the byte.
        EXPECT_EQ(EncodeText(decoded.Text, decoded.Encoding), GetParam().Bytes);
    } else {
        // Text is still filled in when there is a problem, but it is not fit to be written back:
        // "a=\xC3\xA4" is "a=ä", which 1251 has no character for, so it reads as "a=?". After a
        // NUL the rest is dropped.
        EXPECT_NE(decoded.Problem.find(problem), std::string::npos) << decoded.Problem;
    }
}

// "Яд" is 0xDF 0xE4 in code page 1251, U+042F U+0434.
INSTANTIATE_TEST_SUITE_P(
    Forms, DecodeTextTest,
    ::testing::Values(
        DecodeCase{"CodePage", "a=\xDF\xE4\r\n", "a=\xDF\xE4\r\n", TextEncoding::CodePage, ""},
        DecodeCase{"Empty", "", "", TextEncoding::CodePage, ""},
        DecodeCase{"NulByte", "a=1\r\n\0b=2\r\n"s, "a=1\r\n", TextEncoding::CodePage, "NUL byte"},
        DecodeCase{"Ascii", "[x]\r\na=b\r\n", "[x]\r\na=b\r\n", TextEncoding::CodePage, ""},
        DecodeCase{"Utf8", "[x]\r\na=\xD0\xAF\xD0\xB4\r\n", "[x]\r\na=\xDF\xE4\r\n",
                   TextEncoding::Utf8, ""},
        DecodeCase{"Utf8OutsideCodePage", "a=\xC3\xA4", "a=?", TextEncoding::Utf8,
                   "code page 1251"},
        DecodeCase{"Utf8Nul", "\xD0\xAF\0b"s, "\xDF", TextEncoding::Utf8, "NUL"},
        // Not well-formed UTF-8 (a lone lead byte): code page text.
        DecodeCase{"CodePageLikeUtf8", "a=\xD0 \xDF", "a=\xD0 \xDF", TextEncoding::CodePage, ""},
        DecodeCase{"Utf8Bom", "\xEF\xBB\xBF[x]\r\na=\xD0\xAF\xD0\xB4\r\n", "[x]\r\na=\xDF\xE4\r\n",
                   TextEncoding::Utf8Bom, ""},
        DecodeCase{"Utf8BomOnly", "\xEF\xBB\xBF", "", TextEncoding::Utf8Bom, ""},
        DecodeCase{"Utf8BomOutsideCodePage",
                   "\xEF\xBB\xBF"
                   "a=\xC3\xA4",
                   "a=?", TextEncoding::Utf8Bom, "code page 1251"},
        DecodeCase{"Utf8BomMalformed",
                   "\xEF\xBB\xBF"
                   "a=\xFF",
                   "a=?", TextEncoding::Utf8Bom, "not UTF-8"},
        DecodeCase{"Utf8BomNul",
                   "\xEF\xBB\xBF"
                   "a\0b"s,
                   "a", TextEncoding::Utf8Bom, "NUL"},
        DecodeCase{"Utf16Le", "\xFF\xFE[\0x\0]\0\r\0\n\0\x2F\x04\x34\x04"s, "[x]\r\n\xDF\xE4",
                   TextEncoding::Utf16LeBom, ""},
        DecodeCase{"Utf16Be", "\xFE\xFF\0[\0x\0]\0\r\0\n\x04\x2F\x04\x34"s, "[x]\r\n\xDF\xE4",
                   TextEncoding::Utf16BeBom, ""},
        DecodeCase{"Utf16LeOutsideCodePage",
                   "\xFF\xFE"
                   "a\0\xE4\0"s,
                   "a?", TextEncoding::Utf16LeBom, "code page 1251"},
        DecodeCase{"Utf16LeSurrogatePair",
                   "\xFF\xFE"
                   "a\0\x3D\xD8\x00\xDE"s,
                   "a?", TextEncoding::Utf16LeBom, "code page 1251"},
        DecodeCase{"Utf16LeLoneSurrogate",
                   "\xFF\xFE"
                   "\x00\xDC"
                   "b\0"s,
                   "?b", TextEncoding::Utf16LeBom, "code page 1251"},
        DecodeCase{"Utf16LeOddLength",
                   "\xFF\xFE"
                   "a\0b"s,
                   "a", TextEncoding::Utf16LeBom, "half a UTF-16 character"},
        DecodeCase{"Utf16LeNul",
                   "\xFF\xFE"
                   "a\0\0\0b\0"s,
                   "a", TextEncoding::Utf16LeBom, "NUL character"}),
    [](const auto& info) { return std::string(info.param.Name); });

// "ab" becomes FF FE 61 00 62 00: the byte order mark, then each byte with a zero high half.
// Nothing is converted, so a byte stands for the code point of the same number. That fits 0xDF in
// code page 1252, but not 0x80, which is the euro sign there.
std::string Utf16Le(const std::string& ascii) {
    std::string bytes = "\xFF\xFE";
    for (const char c : ascii) {
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}

// A settings.ini as an editor saved it, in code page 1252: the stored folder it holds and the
// whole file after "lang" is written, in the same form.
struct SettingsFormCase {
    const char* Name;
    std::string Before;
    std::string Folder; // in code page 1252
    std::string After;
};

// The name alone, since the other fields can hold NULs and bytes that are not valid UTF-8.
void PrintTo(const SettingsFormCase& c, std::ostream* os) {
    *os << c.Name;
}

class SettingsFormTest : public ::testing::TestWithParam<SettingsFormCase> {};

TEST_P(SettingsFormTest, IsReadAndWrittenBackInItsOwnForm) {
    const ScopedCodePage scope(1252);
    TempDir dir;
    dir.WriteFile("settings.ini", GetParam().Before);
    const std::string path = dir / "settings.ini";
    // The folder comes out in code page bytes whatever the file's form: C3 9F in the UTF-8 file is
    // read as DF.
    EXPECT_EQ(IniReadString(path, "vexo", "rfpath", "no path"), GetParam().Folder);
    // The key is not in the file yet, so a line is added at the end of [vexo], and it has to be
    // encoded like the lines around it.
    IniWriteString(path, "vexo", "lang", "Deutsch");
    // Compares raw bytes, so a lost byte order mark or a silent change of form fails here.
    EXPECT_EQ(dir.ReadFile("settings.ini"), GetParam().After);
}

// "Spaß" is "Spa\xDF" in code page 1252 and "Spa\xC3\x9F" in UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Forms, SettingsFormTest,
    ::testing::Values(
        SettingsFormCase{"Ascii", "[vexo]\r\nrfpath=C:\\rF\\\r\n", "C:\\rF\\",
                         "[vexo]\r\nrfpath=C:\\rF\\\r\nlang=Deutsch\r\n"},
        SettingsFormCase{"CodePage", "[vexo]\r\nrfpath=C:\\Spa\xDF\\\r\n", "C:\\Spa\xDF\\",
                         "[vexo]\r\nrfpath=C:\\Spa\xDF\\\r\nlang=Deutsch\r\n"},
        SettingsFormCase{"Utf8", "[vexo]\r\nrfpath=C:\\Spa\xC3\x9F\\\r\n", "C:\\Spa\xDF\\",
                         "[vexo]\r\nrfpath=C:\\Spa\xC3\x9F\\\r\nlang=Deutsch\r\n"},
        SettingsFormCase{"Utf8Bom", "\xEF\xBB\xBF[vexo]\r\nrfpath=C:\\Spa\xC3\x9F\\\r\n",
                         "C:\\Spa\xDF\\",
                         "\xEF\xBB\xBF[vexo]\r\nrfpath=C:\\Spa\xC3\x9F\\\r\nlang=Deutsch\r\n"},
        SettingsFormCase{
            "Utf16Le", Utf16Le("[other]\r\nkeep=1\r\n[vexo]\r\nrfpath=C:\\rF\\\r\n"), "C:\\rF\\",
            Utf16Le("[other]\r\nkeep=1\r\n[vexo]\r\nrfpath=C:\\rF\\\r\nlang=Deutsch\r\n")},
        // Each byte below 0x100 is its own UTF-16 unit: "\xDF\0" is U+00DF.
        SettingsFormCase{"Utf16LeBeyondAscii", Utf16Le("[vexo]\r\nrfpath=C:\\Spa\xDF\\\r\n"),
                         "C:\\Spa\xDF\\",
                         Utf16Le("[vexo]\r\nrfpath=C:\\Spa\xDF\\\r\nlang=Deutsch\r\n")},
        // Code page text that happens to be well-formed UTF-8 ("\xC3\xA4" is "Ã¤" in 1252) reads
        // as UTF-8 ("ä"), and its bytes come back unchanged.
        SettingsFormCase{"CodePageThatIsValidUtf8", "[vexo]\r\nrfpath=C:\\M\xC3\xA4rz\\\r\n",
                         "C:\\M\xE4rz\\",
                         "[vexo]\r\nrfpath=C:\\M\xC3\xA4rz\\\r\nlang=Deutsch\r\n"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Adding a key rewrites the decoded text, so whatever decoding lost would be lost on disk as well.
// The first file would end at its NUL, without [more], and the second would have "?" for its Ж.
TEST(IniEncoding, AFileThatCannotBeReadFaithfullyIsNeverRewritten) {
    const ScopedCodePage scope(1252);
    const std::string files[] = {
        "[vexo]\r\nlang=x\r\n\0[more]\r\nkey=1\r\n"s, // NUL byte
        "\xEF\xBB\xBF[vexo]\r\nname=\xD0\x96\r\n"s,   // Ж: not in code page 1252
        Utf16Le("[vexo]\r\n") + "\x16\x04",           // Ж in UTF-16
    };
    for (const std::string& bytes : files) {
        TempDir dir;
        dir.WriteFile("settings.ini", bytes);
        const std::string path = dir / "settings.ini";
        EXPECT_THROW_MSG(IniWriteString(path, "vexo", "lang", "Deutsch"), FileCreateError, path,
                         "cannot be read faithfully");
        // The exception is not enough by itself: the refusal has to come before anything on disk
        // is replaced.
        EXPECT_EQ(dir.ReadFile("settings.ini"), bytes);
    }
}

// If the mark stayed in the text, the first line would begin with EF and not with "[", the section
// would not be found, and the default "No Name" would come back.
TEST(TextLines, AByteOrderMarkDoesNotHideTheFirstSection) {
    TempDir dir;
    dir.WriteFile("de.txt", "\xEF\xBB\xBF[main]\r\nname=Deutsch\r\n");
    EXPECT_EQ(IniReadString(dir / "de.txt", "main", "name", "No Name"), "Deutsch");
    EXPECT_EQ(ReadLines(dir / "de.txt", 1 << 20),
              (std::vector<std::string>{"[main]", "name=Deutsch"}));
}

} // namespace
