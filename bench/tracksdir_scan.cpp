// Runs the track scan of start-up over any folder, as when Config.ini's TracksDir names it (for
// example "/" or a drive's root), and prints what it found, how long it took and the most memory
// the process held. Plain C++ below the windows; no benchmark library, as one run is the point.
//   tracksdir_scan FOLDER
#include "rfactor/tracks.h"

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    // An rFactor folder of its own whose Config.ini names the folder.
    std::string root = (std::filesystem::temp_directory_path() / "calendora-tracksdir-XXXXXX");
    if (mkdtemp(root.data()) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    std::ofstream(root + "/Config.ini")
        << "// rFactor configuration\r\n[COMPONENTS]\r\nTracksDir=" << argv[1] << "\r\n";

    std::vector<Track> tracks;
    std::size_t folders = 0;
    int problems = 0;
    const auto start = std::chrono::steady_clock::now();
    int status = 0;
    try {
        tracks = LoadTracks(
            root + "/", [] { std::puts("TracksDir names no folder"); },
            [&](const std::string& item) {
                ++problems;
                std::printf("Problem while reading \"%s\"!\n", item.c_str());
            },
            [&](const ScanProgress& progress) {
                if (progress.Stage == ScanStage::TrackSearch) {
                    folders = progress.Done;
                }
            });
    } catch (const std::exception& error) {
        std::printf("the scan ended with an error: %s\n", error.what());
        status = 1;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%zu folders, %zu tracks, %d read problems, %.1f s, at most %ld MiB\n", folders,
                tracks.size(), problems, seconds, usage.ru_maxrss / 1024);
    std::filesystem::remove_all(root);
    return status;
}
