#pragma once

#include "rfactor/tracks.h"

#include <string>
#include <string_view>
#include <vector>

// The text of each catalogue line, in catalogue order: the track's shown name, as it always was
// where no other track shows the same. Twins (tracks whose shown names are equal ignoring letter
// case as the locale sees it, such as two versions of one circuit) each show what tells them
// apart behind the name: their scene in brackets, "Mills, Long (MILLS_LONG)", or, where the
// scenes of twins are equal too, their folder, "Mills, Long (Mills\Mills_2007)".
std::vector<std::string> TrackLines(const std::vector<Track>& tracks);

// The scene without the blanks and tabs around it, as a line shows it.
std::string ShownScene(std::string_view scene);
