#pragma once

#include <string>
#include <string_view>

// All text inside the program is 8-bit text in code page 1252, held in std::string exactly as the
// files hold it. These two conversions are the border to UTF-8 (native file names on Linux, Qt).

// Every byte maps to one character; the five bytes that code page 1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control of the same value, as Windows does.
std::string Utf8FromCp1252(std::string_view text);

// Characters without a code page 1252 byte become '?'; malformed UTF-8 bytes become '?' too.
std::string Cp1252FromUtf8(std::string_view utf8);

// True when every character of the UTF-8 text has a code page 1252 byte.
bool RepresentableInCp1252(std::string_view utf8);

// The Unicode code point of a code page 1252 byte; each byte has its own.
char32_t CodePointOf(unsigned char byte);

// True when every byte is below 0x80: such text is the same in code page 1252 and in UTF-8.
bool IsAscii(std::string_view text);
