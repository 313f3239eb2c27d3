// The memory that the listing of one huge folder takes: a folder of --entries=N files (default
// 100,000) is written into a temporary folder, then listed inside a scan, as a catalogue scan
// lists a folder (the listing kept in the scan's cache), and the most memory the process held
// before and after is printed. Run it for several sizes: the growth should be linear.
//   listing_memory [--entries=N]

#include "generate_installation.h"

#include "platform/filesystem.h"

#include <sys/resource.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;

long MaxRssKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

int Run(int entries) {
    std::random_device random;
    const fs::path folder =
        fs::temp_directory_path() / ("calendora-listing-" + std::to_string(random()));
    fs::create_directories(folder);
    for (int i = 0; i < entries; ++i) {
        // Names of the length and mix of a track folder's files.
        std::ofstream(folder / ("Entry_" + std::to_string(i) + (i % 3 == 0 ? ".GDB" : ".cam")));
    }
    const long before = MaxRssKiB();
    std::size_t found = 0;
    {
        const ScanScope scope;
        found = FindFileNames(folder.string() + "/", "*.gdb").size();
    }
    const long after = MaxRssKiB();
    std::error_code ec;
    fs::remove_all(folder, ec);
    std::printf("%d entries (%zu track files): most memory %ld KiB before the listing, %ld KiB "
                "after; the listing took %ld KiB, %.0f bytes per entry\n",
                entries, found, before, after, after - before,
                1024.0 * double(after - before) / entries);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    int entries = 100000;
    for (int i = 1; i < argc; ++i) {
        if (!TakeIntOption(argv[i], "--entries", entries)) {
            std::fprintf(stderr, "usage: %s [--entries=N]\n", argv[0]);
            return 2;
        }
    }
    try {
        return Run(entries);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "listing_memory: %s\n", error.what());
        return 1;
    }
}
