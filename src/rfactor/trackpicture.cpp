#include "rfactor/trackpicture.h"

#include "platform/errors.h"
#include "platform/filesystem.h"
#include "rfactor/logo.h"
#include "rfactor/png.h"

std::string TrackThumbnailPath(const std::string& trackFile) {
    const std::string name = FileNamePart(trackFile);
    const std::size_t dot = name.rfind('.');
    return FolderPart(trackFile) + name.substr(0, dot) + "Thmb.tga";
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
