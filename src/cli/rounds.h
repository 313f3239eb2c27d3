#pragma once

#include "cli/commandline.h"
#include "rfactor/tracks.h"
#include "season/season.h"

#include <optional>
#include <string>
#include <vector>

// The season file that a command's one word names, in the program's code page.
std::string SeasonFileWord(const CommandLine& line);

// A season file's rounds against an installation's track catalogue.
struct SeasonRound {
    int Number = 0;                  // from 1
    std::string Scene;               // as the scene line names it (SceneOfLine)
    std::optional<TrackIndex> Track; // the catalogue track, nothing when none is installed
};

// Each scene line of the season, matched as opening the season matches it.
std::vector<SeasonRound> SeasonRounds(const Season& season, const std::vector<Track>& catalogue);
