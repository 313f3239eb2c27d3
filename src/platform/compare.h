#pragma once

#include "platform/codepage.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

// Lowers only the letters A-Z; every other byte stays as it is.
inline char LowerAZChar(char c) {
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}
std::string LowerAZ(std::string_view text);

// Equality and substring test that ignore the case of the letters A-Z only: the rule of keys.
bool EqualsIgnoreCaseAZ(std::string_view a, std::string_view b);
bool ContainsIgnoreCaseAZ(std::string_view text, std::string_view part);
// Whether the text ends with the ending (a file's, such as ".aos"), by the same rule.
bool EndsWithIgnoreCaseAZ(std::string_view text, std::string_view ending);

// Equality ignoring letter case as the user's locale sees it, for text in the code page: besides
// A-Z, the letters of the code page compare equal to their capitals (a-umlaut and A-umlaut in
// code page 1252, Cyrillic small and capital letters in 1251, ...). Used wherever a text is looked
// up in a list. UpperAnsi (codepage.h) gives the capitals, byte for byte.
bool EqualsIgnoreCaseLocale(std::string_view a, std::string_view b);

// The position of the first entry that EqualsIgnoreCaseLocale the text; -1 when none does.
int FindIgnoreCaseLocale(std::span<const std::string> list, std::string_view text);
// The same for a part of each entry (key(entry): its file name, the entry without blanks, ...).
template <typename KeyFn>
int FindIgnoreCaseLocale(std::span<const std::string> list, std::string_view text, KeyFn key) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (EqualsIgnoreCaseLocale(key(list[i]), text)) {
            return int(i);
        }
    }
    return -1;
}

// The form under which EqualsIgnoreCaseLocale compares: two texts are equal ignoring case
// exactly when their forms are equal, so the form can key a hash table.
std::string UpperLocale(std::string_view text);

// A hash table keyed by texts compared as EqualsIgnoreCaseLocale compares them: the hash of
// UpperLocale's form, without making it.
struct HashIgnoreCaseLocale {
    std::size_t operator()(std::string_view text) const;
};
struct EqualIgnoreCaseLocale {
    bool operator()(std::string_view a, std::string_view b) const {
        return EqualsIgnoreCaseLocale(a, b);
    }
};
