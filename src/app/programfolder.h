#pragma once

#include <string>

// What the program's own folder holds beside the executable. appDir ends with a folder separator.

// The readme page's file name, and its path in the program folder.
inline constexpr const char* ReadmeFileName = "Vexo Calendora - readme.htm";
std::string ReadmePath(const std::string& appDir);

// The folder of the language files, ending with "\".
std::string LanguageFolder(const std::string& appDir);
