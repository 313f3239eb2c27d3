/*
 * Picks the folder a file dialog opens in, using the typed path's folder only if it exists.
 */
#include "app/browsestart.h"

#include "platform/filesystem.h"

std::string BrowseStartFolder(const std::string& pathText) {
    const std::string folder = FolderPart(pathText);
    if (!folder.empty() && DirectoryExists(folder)) {
        return folder;
    }
#ifdef _WIN32
    return "C:\\Program Files (x86)\\";
#else
    return std::string();
#endif
}
