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

// The upper-case form used by EqualsIgnoreCaseLocale, byte for byte.
char UpperCp1252(char c);
