#include "lean_floor.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <vector>

namespace leanfloor {
namespace {

class Floor {
  public:
    explicit Floor(FloorCounts& counts) : counts_(counts) {}

    // Lists the folder open as folderFd (and takes it over); reads the files with the extension,
    // and with recursive set lists every subfolder the same way.
    void Walk(int folderFd, const char* extension, bool recursive) {
        DIR* folder = fdopendir(folderFd);
        if (folder == nullptr) {
            close(folderFd);
            return;
        }
        ++counts_.Folders;
        while (const dirent* entry = readdir(folder)) {
            const char* name = entry->d_name;
            if (entry->d_type == DT_DIR) {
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
        closedir(folder);
    }

  private:
    void Read(int folderFd, const char* name) {
        const int fd = openat(folderFd, name, O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            return;
        }
        ssize_t got = 0;
        while ((got = read(fd, buffer_.data(), buffer_.size())) > 0) {
            CountBytes(buffer_.data(), std::size_t(got), counts_);
        }
        close(fd);
        ++counts_.Files;
    }

    FloorCounts& counts_;
    std::vector<char> buffer_ = std::vector<char>(1 << 16);
};

} // namespace

FloorCounts LeanFloor(const std::filesystem::path& root) {
    FloorCounts counts;
    Floor floor(counts);
    const int rootFd = open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (rootFd < 0) {
        return counts;
    }
    const struct {
        const char* Folder;
        const char* Extension;
        bool Recursive;
    } parts[] = {{"rFm", ".rfm", false},
                 {"GameData/Locations", ".gdb", true},
                 {"GameData/Vehicles/PaceCar", ".veh", true}};
    for (const auto& part : parts) {
        const int fd = openat(rootFd, part.Folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0) {
            floor.Walk(fd, part.Extension, part.Recursive);
        }
    }
    close(rootFd);
    return counts;
}

} // namespace leanfloor
