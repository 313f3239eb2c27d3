#pragma once

// The I/O floor of a catalogue scan: the same folders listed and the same files read once, with
// plain standard-library and POSIX code and nothing on top, so a benchmark can put the scan beside
// what the disk and the kernel cost anyway.

#include "lean_floor.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

namespace iofloor {

namespace fs = std::filesystem;

struct FloorResult {
    std::uint64_t Sum = 0;
    std::uint64_t Bytes = 0;
    int Folders = 0;
    int Files = 0;
};

inline bool HasExtension(const fs::path& path, const char* lowerExtension) {
    return leanfloor::HasExtension(path.filename().string().c_str(), lowerExtension);
}

inline void Touch(const char* data, std::size_t size, FloorResult& r) {
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i < size; ++i) {
        sum += static_cast<unsigned char>(data[i]);
    }
    r.Sum += sum;
    r.Bytes += size;
}

// POSIX open/read/close into a reused buffer.
struct PosixReader {
    std::vector<char> Buffer = std::vector<char>(1 << 16);
    void operator()(const fs::path& path, FloorResult& r) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            return;
        }
        ssize_t got = 0;
        while ((got = ::read(fd, Buffer.data(), Buffer.size())) > 0) {
            Touch(Buffer.data(), std::size_t(got), r);
        }
        ::close(fd);
        ++r.Files;
    }
};

// std::ifstream, the whole file into a string, as straightforward code would read it.
struct StreamReader {
    void operator()(const fs::path& path, FloorResult& r) {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            return;
        }
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        Touch(bytes.data(), bytes.size(), r);
        ++r.Files;
    }
};

template <typename Reader> FloorResult IoFloor(const fs::path& root, Reader& read) {
    FloorResult r;
    std::error_code ec;
    // The mod folder: every mod file.
    ++r.Folders;
    for (const fs::directory_entry& e : fs::directory_iterator(root / "rFm", ec)) {
        if (e.is_regular_file() && HasExtension(e.path(), ".rfm")) {
            read(e.path(), r);
        }
    }
    // The locations tree, recursively: every track file.
    ++r.Folders;
    for (const fs::directory_entry& e :
         fs::recursive_directory_iterator(root / "GameData" / "Locations", ec)) {
        if (e.is_directory()) {
            ++r.Folders;
        } else if (HasExtension(e.path(), ".gdb")) {
            read(e.path(), r);
        }
    }
    // The pace car folder and its subfolders: every vehicle file.
    ++r.Folders;
    for (const fs::directory_entry& sub :
         fs::directory_iterator(root / "GameData" / "Vehicles" / "PaceCar", ec)) {
        if (!sub.is_directory()) {
            continue;
        }
        ++r.Folders;
        for (const fs::directory_entry& e : fs::directory_iterator(sub.path(), ec)) {
            if (e.is_regular_file() && HasExtension(e.path(), ".veh")) {
                read(e.path(), r);
            }
        }
    }
    return r;
}

} // namespace iofloor
