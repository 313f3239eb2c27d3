#pragma once

#include "cli/cli.h"
#include "cli/commandline.h"

#include <string>
#include <vector>

// The installation a command reads: the rFactor folder and its catalogues, read as the window
// reads them. Texts are in the program's code page; problems met while reading are reported on
// standard error and the command goes on with what was read.

// The folder of --rfactor, else the one stored in the program folder's settings.ini; ends with a
// separator. Throws UsageError when neither names one.
std::string RFactorFolder(const CommandLine& line, const CliContext& context);

struct ModCatalogue {
    std::vector<std::string> Names;
    std::vector<std::string> Files; // the mod files' names, parallel to Names
};
ModCatalogue ReadModCatalogue(const std::string& rfactor, CliContext& context);

// The mod's line: the first name equal to it ignoring case as the window finds it; -1 for none.
int FindMod(const ModCatalogue& mods, const std::string& name);

struct PaceCarCatalogue {
    std::vector<std::string> Names;
    std::vector<std::string> Files; // the vehicle files' paths, parallel to Names
    int Default = -1;               // the line the window chooses for the mod, -1 when empty
};
// The pace cars the window lists for the mod file.
PaceCarCatalogue ReadPaceCars(const std::string& rfactor, const std::string& modFile);
