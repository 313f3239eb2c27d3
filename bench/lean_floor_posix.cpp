/*
 * Lists the FloorParts folders under a root with plain POSIX calls and reads their matching files,
 * a baseline that start-up is timed against. LeanFloor opens the root once and gives each part's
 * descriptor to Walk, which recurses into subfolders and hands matching files to Read. What cannot
 * be opened is skipped without an error.
 */
#include "lean_floor.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstring>

namespace leanfloor {
namespace {

class Floor {
  public:
    explicit Floor(FloorCounts& counts) : tally_(counts) {}

    // Lists the folder open as folderFd (and takes it over); reads the files with the extension,
    // and with recursive set lists every subfolder the same way.
    void Walk(int folderFd, const char* extension, bool recursive) {
        DIR* folder = fdopendir(folderFd);
        if (folder == nullptr) {
            // fdopendir takes the descriptor over only when it succeeds, so here it must still be
            // closed.
            close(folderFd);
            return;
        }
        tally_.CountFolder();
        while (const dirent* entry = readdir(folder)) {
            const char* name = entry->d_name;
            if (entry->d_type == DT_DIR) {
                // Following "." would list the same folder again without end.
                if (!recursive || std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) {
                    continue;
                }
                const int sub = openat(dirfd(folder), name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
                if (sub >= 0) {
                    Walk(sub, extension, recursive);
                }
            } else if (entry->d_type == DT_REG && HasExtension(name, extension)) {
                Read(dirfd(folder), name);
            }
        }
        // This closes folderFd too; until then each level of the recursion holds one descriptor
        // open.
        closedir(folder);
    }

  private:
    void Read(int folderFd, const char* name) {
        const int fd = openat(folderFd, name, O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            return;
        }
        // A failed read gives -1, which a bare cast to size_t would turn into a huge count.
        tally_.CountFile([fd](char* data, std::size_t size) {
            const ssize_t got = read(fd, data, size);
            return got > 0 ? std::size_t(got) : std::size_t(0);
        });
        close(fd);
    }

    FloorTally tally_;
};

} // namespace

FloorCounts LeanFloor(const std::filesystem::path& root) {
    FloorCounts counts;
    const int rootFd = open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (rootFd < 0) {
        return counts;
    }
    Floor floor(counts);
    for (const FloorPart& part : FloorParts) {
        const int fd = openat(rootFd, part.Folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0) {
            floor.Walk(fd, part.Extension, part.Recursive);
        }
    }
    close(rootFd);
    return counts;
}

} // namespace leanfloor
