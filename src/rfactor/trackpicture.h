#pragma once

#include "rfactor/tga.h"

#include <cstddef>
#include <list>
#include <memory>
#include <string>

// The picture the game shows when a track is picked: "<track file name>Thmb.tga" beside the
// track file (612 x 294), found without regard to letter case.

// Its path for the track file's path.
std::string TrackThumbnailPath(const std::string& trackFile);

// The thumbnail as PNG bytes; empty when the track has none or it cannot be read as a picture.
std::string TrackThumbnailPng(const std::string& trackFile);

// The picture to show for a track: its thumbnail (three photos and the map), else
// "<track file name>mini.tga" beside it (the logo and a small map); letter case does not
// matter. Empty when neither is there.
std::string FindTrackPicture(const std::string& trackFile);

// The last few track pictures decoded, so that going back and forth along the track list does
// not read and decode them again. Decoding happens only when a picture is asked for.
class TrackPictureCache {
  public:
    explicit TrackPictureCache(std::size_t capacity = 8) : capacity_(capacity) {}

    // The decoded picture of the track file; nullptr when it has none, or when the picture cannot
    // be read or decoded (a damaged picture is no picture, and is not tried again while cached).
    std::shared_ptr<const TgaImage> Picture(const std::string& trackFile);
    void Clear() { entries_.clear(); }

  private:
    struct Entry {
        std::string TrackFile;
        std::shared_ptr<const TgaImage> Picture;
    };
    std::size_t capacity_;
    std::list<Entry> entries_; // the one asked for last first
};
