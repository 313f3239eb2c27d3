#pragma once

// The lean floor of a start-up scan: the files the scan reads (every mod file, every track file
// of the locations tree, every vehicle file below the pace car folder), found and read with the
// system's own calls and nothing on top. On POSIX systems each folder is opened relative to its
// parent (openat, fdopendir), an entry's type comes from the listing (d_type) and each file is
// opened relative to its folder and read once into one reused buffer. On Windows the folders are
// listed with FindFirstFileExW (FindExInfoBasic, FIND_FIRST_EX_LARGE_FETCH) and each file is read
// with CreateFileW and ReadFile.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace leanfloor {

struct FloorCounts {
    int Folders = 0; // folders listed
    int Files = 0;   // files read
    std::uint64_t Bytes = 0;
    std::uint64_t Sum = 0; // of every byte read, so that nothing can be left out unseen
};

// Whether the name ends with the extension (given in lower case), A-Z taken as a-z.
template <typename Char> bool HasExtension(const Char* name, const Char* lowerExtension) {
    const std::size_t length = std::char_traits<Char>::length(name);
    const std::size_t tail = std::char_traits<Char>::length(lowerExtension);
    if (length < tail) {
        return false;
    }
    for (std::size_t i = 0; i < tail; ++i) {
        Char c = name[length - tail + i];
        if (c >= 'A' && c <= 'Z') {
            c = Char(c - 'A' + 'a');
        }
        if (c != lowerExtension[i]) {
            return false;
        }
    }
    return true;
}

// The folders the scan reads below the installation ('/' between names), the extension of the
// files read there (lower case) and whether their subfolders are listed too.
struct FloorPart {
    const char* Folder;
    const char* Extension;
    bool Recursive;
};
inline constexpr FloorPart FloorParts[] = {{"rFm", ".rfm", false},
                                           {"GameData/Locations", ".gdb", true},
                                           {"GameData/Vehicles/PaceCar", ".veh", true}};

// What both systems' floors do alike: count the folders listed and read each file through one
// reused buffer into the counts.
class FloorTally {
  public:
    explicit FloorTally(FloorCounts& counts) : counts_(counts) {}

    void CountFolder() { ++counts_.Folders; }

    // Reads one open file to its end: readChunk(buffer, size) gives the number of bytes it read
    // into the buffer, 0 at the end or on a fault.
    template <typename ReadChunk> void CountFile(ReadChunk readChunk) {
        while (const std::size_t got = readChunk(buffer_.data(), buffer_.size())) {
            for (std::size_t i = 0; i < got; ++i) {
                counts_.Sum += static_cast<unsigned char>(buffer_[i]);
            }
            counts_.Bytes += got;
        }
        ++counts_.Files;
    }

  private:
    FloorCounts& counts_;
    std::vector<char> buffer_ = std::vector<char>(1 << 16);
};

// root is the installation folder (rFm, GameData\Locations, GameData\Vehicles\PaceCar below it).
FloorCounts LeanFloor(const std::filesystem::path& root);

} // namespace leanfloor
