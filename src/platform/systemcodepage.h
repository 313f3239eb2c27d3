#pragma once

#include <functional>
#include <string>
#include <string_view>

// Which code page the program works in, chosen once at start-up.

// The environment variable that overrides the system's code page, for an installation whose
// files were written on a system with another one.
inline constexpr const char* kCodePageVariable = "CALENDORA_CODEPAGE";

// The ANSI code page that Wine gives a program in the locale of that name, as LC_ALL, LC_CTYPE or
// LANG hold it: language, territory, code set and modifier, such as "ru_RU.UTF-8" or
// "sr_RS@latin" (the code set plays no part). 1252 for "C", "POSIX" and every name not known.
// Some locales have a code page the program does not work in (the double-byte ones, 65001).
int CodePageOfLocale(std::string_view localeName);

// Reads an environment variable: its value, or nullptr when it is not set.
using EnvironmentFn = std::function<const char*(const char*)>;

// The code page of the locale the environment names: the first of LC_ALL, LC_CTYPE and LANG that
// is set and not empty, as the C library takes them.
int CodePageOfEnvironment(const EnvironmentFn& environment);

// The code page to work in: the override when it names a supported code page, else the system's
// when it is supported, else 1252 (also for a double-byte system code page).
int ChooseCodePage(const char* overrideValue, int systemCodePage);

// The system's own ANSI code page: GetACP() on Windows, CodePageOfEnvironment elsewhere.
int SystemCodePage();

// Chooses the code page from the environment and the system and makes it the active one;
// returns it.
int UseSystemCodePage();

// What the user is told once, at start-up, when the program cannot work in the system's code page
// (a double-byte one such as 932, or UTF-8): which code page it works in instead and what is lost
// by that. Empty when the system's code page is supported.
std::string UnsupportedCodePageText(int systemCodePage, int workingCodePage);

// How a message names the code page that a typed name must fit: "the code page of this system",
// or, when the program works in another one, "code page 1252, which Calendora works in".
std::string WorkingCodePageName(int systemCodePage, int workingCodePage);
