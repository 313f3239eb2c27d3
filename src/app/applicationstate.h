#pragma once

#include "app/language.h"
#include "app/seasontexts.h"

#include <string>
#include <vector>

// The main window's data for the whole run. Parallel arrays: ModFiles to the mod list,
// PaceCarFiles to the pace car list, TrackSceneNames to AllTracks.
struct ApplicationState {
    std::string RFactorPath;
    std::string AppDir;
    std::string DefaultPointsName;
    std::vector<std::string> ModFiles;
    std::vector<std::string> PaceCarFiles;
    std::vector<std::string> TrackSceneNames;
    std::vector<std::string> Messages = std::vector<std::string>(MessageCount); // by MessagePlace
    SeasonOpenTexts OpenTexts;          // the messages of opening a season file
    std::string LongSeasonNameQuestion; // before a season is saved under more than 19 characters
    std::string KeepAsLongNameQuestion; // then: the typed name as the long name?
    std::vector<LanguageEntry> Languages;
    std::vector<std::string> AllTracks;
    std::vector<std::string> ChosenTracks;
};
