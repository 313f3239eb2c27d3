#pragma once

#include <string>

// Where the options dialog's file dialog for rFactor.exe starts: the folder of the path box
// text (the current rFactor folder) when it exists; else, on Windows, the folder programs such
// as rFactor are installed into, "C:\Program Files (x86)\"; elsewhere empty, the system's
// default.
std::string BrowseStartFolder(const std::string& pathText);
