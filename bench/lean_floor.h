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

// Takes the bytes read into the counts.
inline void CountBytes(const char* data, std::size_t size, FloorCounts& counts) {
    for (std::size_t i = 0; i < size; ++i) {
        counts.Sum += static_cast<unsigned char>(data[i]);
    }
    counts.Bytes += size;
}

// root is the installation folder (rFm, GameData\Locations, GameData\Vehicles\PaceCar below it).
FloorCounts LeanFloor(const std::filesystem::path& root);

} // namespace leanfloor
