#pragma once

#include <string>
#include <string_view>

// Lowers only the letters A-Z; every other byte stays as it is.
std::string LowerAZ(std::string_view text);

// Substring test that ignores the case of the letters A-Z only.
bool ContainsIgnoreCaseAZ(std::string_view text, std::string_view part);

// Equality ignoring letter case as the user's locale sees it, for code page 1252 text: besides
// A-Z, the accented letters of the code page compare equal to their capitals (a-umlaut and
// A-umlaut, s-caron and S-caron, ...). Used wherever a text is looked up in a list.
bool EqualsIgnoreCaseLocale(std::string_view a, std::string_view b);

// The upper-case form used by EqualsIgnoreCaseLocale, byte for byte. Inline: the folder listings
// upper-case every name they hold.
inline char UpperCp1252(char c) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 'a' && b <= 'z') {
        return char(b - 0x20);
    }
    // a-grave .. y-acute, except the division sign: capitals are 0x20 lower.
    if (b >= 0xE0 && b <= 0xFE && b != 0xF7) {
        return char(b - 0x20);
    }
    switch (b) {
    case 0x9A: // s-caron
        return char(0x8A);
    case 0x9C: // oe
        return char(0x8C);
    case 0x9E: // z-caron
        return char(0x8E);
    case 0xFF: // y-diaeresis
        return char(0x9F);
    default:
        return c;
    }
}
