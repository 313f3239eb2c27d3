#pragma once

#include "app/language.h"
#include "rfactor/mods.h"
#include "rfactor/pacecars.h"
#include "rfactor/tracks.h"

#include <string>
#include <vector>

// The main window's data for the whole run. The catalogues are in the order of the lists that
// show them: Mods as the mod list, PaceCars as the pace car list (of the chosen mod), AllTracks
// in catalogue order, with TrackLines the text of each of its lines.
struct ApplicationState {
    std::string RFactorPath;
    std::string AppDir;
    std::string DefaultPointsName;
    std::vector<Mod> Mods;
    std::vector<PaceCar> PaceCars;
    MessageTexts Messages; // of the language in use
    std::vector<LanguageEntry> Languages;
    std::vector<Track> AllTracks;
    std::vector<std::string> TrackLines; // TrackLines(AllTracks): twins told apart
    std::vector<std::string> ChosenTracks;
};
