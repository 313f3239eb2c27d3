#pragma once

#include <string>
#include <string_view>

// All text inside the program is 8-bit text in one single-byte code page, held in std::string
// exactly as the files hold it: the system's ANSI code page (see systemcodepage.h), 1252 until
// another is set. These conversions are the border to UTF-8 (native file names, Qt).

// The code pages the program can work in: 874 (Thai) and 1250..1258.
bool IsSupportedCodePage(int codePage);
// Makes codePage the one that every conversion and comparison uses from now on. A code page that
// is not supported changes nothing and gives false.
bool SetCodePage(int codePage);
int ActiveCodePage();
// The script a supported code page writes, for messages: "Cyrillic", "Western European", ...
const char* CodePageScript(int codePage);

// Every byte maps to one character, as Windows converts it; the bytes that the code page leaves
// undefined map to the C1 control of the same value or to a private-use character.
std::string Utf8FromAnsi(std::string_view text);

// Characters without a byte in the code page become '?'; malformed UTF-8 bytes become '?' too.
std::string AnsiFromUtf8(std::string_view utf8);

// True when every character of the UTF-8 text has a byte in the code page.
bool RepresentableInAnsi(std::string_view utf8);

// True when the text is well-formed UTF-8 (ASCII included).
bool IsValidUtf8(std::string_view text);

// The same conversions for UTF-16 text. AnsiFromUtf16 writes '?' for a character without a byte
// in the code page and for an unpaired surrogate, and returns false when it met one.
std::u16string Utf16FromAnsi(std::string_view text);
bool AnsiFromUtf16(std::u16string_view utf16, std::string& out);

// The Unicode code point of a byte in the code page; each byte has its own.
char32_t CodePointOf(unsigned char byte);

// True when every byte is below 0x80: such text is the same in every code page and in UTF-8.
bool IsAscii(std::string_view text);

namespace codepage_detail {
// The capitals of the 256 bytes in the active code page.
extern const unsigned char* ActiveUpper;
} // namespace codepage_detail

// The capital of a letter of the code page (A-Z and the code page's own letters that have a
// capital in it); every other byte stays as it is. Inline: the folder listings upper-case every
// name they hold.
inline char UpperAnsi(char c) {
    return static_cast<char>(codepage_detail::ActiveUpper[static_cast<unsigned char>(c)]);
}
