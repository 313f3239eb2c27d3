#pragma once

#include "season/trackselection.h"

#include <string>
#include <vector>

// How an opened season's names are found again in the installation.

// The season's chosen tracks for its scene order: each scene name becomes the display name of
// the first catalogue track with that scene name (sceneNames is parallel to allTracks), in the
// file's order, repeats kept. A scene name that no track has exactly is matched without the
// blanks around it; one that still matches nothing is left out and listed in Missing without
// the blanks around it, once, in the order the file first names it.
struct SceneOrderMatch {
    TrackList Chosen;
    std::vector<std::string> Missing;
};
SceneOrderMatch MatchSceneOrder(const std::vector<std::string>& sceneOrder,
                                const TrackList& allTracks,
                                const std::vector<std::string>& sceneNames);

// The first entry equal to the name ignoring case as the locale sees it, else the first equal to
// it when blanks around both are left out; -1 when none is.
int FindNameIgnoringCase(const std::vector<std::string>& names, const std::string& name);

// The first path whose file-name part equals fileName ignoring case; -1 when none does or
// fileName is empty.
int FindByFileName(const std::vector<std::string>& paths, const std::string& fileName);
