/*
 * Picks the spelling of a path that a lookup yields on this system, and write-protects folders,
 * reading the mode back as proof.
 */
#include "support/systemfixtures.h"

#include <filesystem>

namespace fs = std::filesystem;

std::string MatchedPath(const TempDir& dir, const std::string& asWritten,
                        const std::string& onDisk) {
    return dir / (kSystemIgnoresCase ? asWritten : onDisk);
}

bool MarkFolderReadOnly(const std::string& folder) {
    fs::permissions(FsPath(folder), fs::perms(0555));
    return (fs::status(FsPath(folder)).permissions() & fs::perms::owner_write) == fs::perms::none;
}
