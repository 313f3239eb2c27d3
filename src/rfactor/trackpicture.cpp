#include "rfactor/trackpicture.h"

#include "platform/errors.h"
#include "platform/filesystem.h"
#include "rfactor/logo.h"
#include "rfactor/png.h"

namespace {

// The track file's path without its extension, followed by the ending.
std::string BesideTrackFile(const std::string& trackFile, const char* ending) {
    const std::string name = FileNamePart(trackFile);
    const std::size_t dot = name.rfind('.');
    return FolderPart(trackFile) + name.substr(0, dot) + ending;
}

} // namespace

std::string TrackThumbnailPath(const std::string& trackFile) {
    return BesideTrackFile(trackFile, "Thmb.tga");
}

std::string TrackThumbnailPng(const std::string& trackFile) {
    const std::string path = TrackThumbnailPath(trackFile);
    if (!FileExists(path)) {
        return {};
    }
    try {
        return EncodePng(LoadLogoPicture(path));
    } catch (const Error&) {
        return {}; // a damaged thumbnail leaves the round without a picture
    }
}

std::string FindTrackPicture(const std::string& trackFile) {
    // The file system layer finds a name in another letter case ("thmb") where the exact one is
    // missing.
    for (const char* ending : {"Thmb.tga", "mini.tga"}) {
        std::string picture = BesideTrackFile(trackFile, ending);
        if (FileExists(picture)) {
            return picture;
        }
    }
    return std::string();
}

std::shared_ptr<const TgaImage> TrackPictureCache::Picture(const std::string& trackFile) {
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
        if (entry->TrackFile == trackFile) {
            entries_.splice(entries_.begin(), entries_, entry);
            return entries_.front().Picture;
        }
    }
    std::shared_ptr<const TgaImage> picture;
    const std::string file = FindTrackPicture(trackFile);
    if (!file.empty()) {
        try {
            picture = std::make_shared<const TgaImage>(LoadLogoPicture(file));
        } catch (const Error&) {
            // Unreadable or damaged: the pane says there is no picture.
        }
    }
    entries_.push_front({trackFile, picture});
    if (entries_.size() > capacity_) {
        entries_.pop_back();
    }
    return picture;
}
