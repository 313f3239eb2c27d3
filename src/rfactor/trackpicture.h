#pragma once

#include <string>

// The picture the game shows when a track is picked: "<track file name>Thmb.tga" beside the
// track file (612 x 294), found without regard to letter case.

// Its path for the track file's path.
std::string TrackThumbnailPath(const std::string& trackFile);

// The thumbnail as PNG bytes; empty when the track has none or it cannot be read as a picture.
std::string TrackThumbnailPng(const std::string& trackFile);
