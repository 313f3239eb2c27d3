#pragma once

#include "cli/cli.h"
#include "cli/commandline.h"
#include "rfactor/mods.h"
#include "rfactor/pacecars.h"
#include "rfactor/tracks.h"

#include <string>
#include <vector>

// The installation a command reads: the rFactor folder and its catalogues, read as the window
// reads them. Texts are in the program's code page; problems met while reading are reported on
// standard error and the command goes on with what was read.

// The folder of --rfactor, else the one stored in the program folder's settings.ini; ends with a
// separator. Throws UsageError when neither names one.
std::string RFactorFolder(const CommandLine& line, const CliContext& context);

std::vector<Mod> ReadModCatalogue(const std::string& rfactor, CliContext& context);
std::vector<Track> ReadTrackCatalogue(const std::string& rfactor, CliContext& context);

// The mod's line: the first name equal to it ignoring case as the window finds it; -1 for none.
int FindMod(const std::vector<Mod>& mods, const std::string& name);

// The pace cars the window lists for the mod, and the one it chooses (-1 when there is none).
struct PaceCarChoice {
    std::vector<PaceCar> Cars;
    int Default = -1;
};
PaceCarChoice ReadPaceCars(const std::string& rfactor, const Mod& mod);
