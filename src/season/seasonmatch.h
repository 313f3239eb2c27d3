#pragma once

#include "season/season.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How an opened season's names are found again in the installation.

// The scene a scene line names, as messages and reports show it: a "//" comment cut as the key
// reader cuts it, without the blanks and tabs around it.
std::string_view SceneOfLine(std::string_view sceneLine);

// The form under which a scene line matches a catalogue scene when it matches none exactly: its
// SceneOfLine in capitals as the locale sees them.
std::string SceneKey(std::string_view scene);

// The catalogue track of each scene line, in the file's order: the first catalogue track whose
// scene is written exactly as the line, else the first whose SceneKey is the line's; nothing when
// none is (catalogueScenes holds each track's scene in catalogue order).
std::vector<std::optional<TrackIndex>>
SceneLineTracks(const std::vector<std::string>& sceneLines,
                const std::vector<std::string>& catalogueScenes);

// The tracks of a scene order, each scene line matched as SceneLineTracks matches it, repeats
// kept. A line that matches no track is left out; Missing names each such scene once (its
// SceneOfLine), in the order the file first names it, and MissingRounds counts the rounds left
// out.
struct SceneMatch {
    std::vector<TrackIndex> Tracks;
    std::vector<std::string> Missing;
    std::size_t MissingRounds = 0;
};
SceneMatch MatchScenes(const std::vector<std::string>& sceneLines,
                       const std::vector<std::string>& catalogueScenes);

// Matches an opened season's scene lines and makes the result its tracks, also as the tracks it
// was opened with (so that saving it unchanged keeps its SceneOrder lines).
SceneMatch MatchSeasonScenes(Season& season, const std::vector<std::string>& catalogueScenes);

// The first entry equal to the name ignoring case as the locale sees it, else the first equal to
// it when blanks around both are left out; -1 when none is.
int FindNameIgnoringCase(const std::vector<std::string>& names, const std::string& name);

// The first path whose file-name part equals fileName ignoring case; -1 when none does or
// fileName is empty.
int FindByFileName(const std::vector<std::string>& paths, const std::string& fileName);
