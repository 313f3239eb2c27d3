// The start-up scan beside its lean floor (lean_floor.h), in turns in one process, so that both
// see the same load: each repetition times the floor and the scan one after the other (the order
// alternates), and the ratio of that repetition is scan / floor. With --cold the page cache is
// dropped before each timed piece (Linux, as root), and `find ... | xargs cat` of the same files
// is timed as a third piece, the anchor of a cold start.
//
//   floor_ratios [--mods=N] [--tracks=N] [--venues=N] [--pacecars=N] [--reps=N] [--cold]
//                [--root=FOLDER] [--keep] [--floor-once]
//
// Without --root an installation is generated into a fresh temporary folder, removed at exit
// unless --keep is given. --floor-once runs the floor once and ends (for timing it as a whole
// process). Plain C++ without the benchmark library, so that the Windows build runs it too.

#include "generate_installation.h"
#include "lean_floor.h"
#include "startup_scan.h"

#ifndef _WIN32
#include <unistd.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Options {
    InstallationChoice Installation;
    bool Cold = false;
    bool FloorOnce = false;
    int Reps = 7;
};

Options ParseOptions(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (TakeInstallationChoice(arg, o.Installation) || TakeIntOption(arg, "--reps", o.Reps)) {
            continue;
        }
        if (arg == "--cold") {
            o.Cold = true;
        } else if (arg == "--floor-once") {
            o.FloorOnce = true;
        } else {
            throw std::runtime_error("unknown argument " + arg);
        }
    }
    return o;
}

// Empties the page cache (Linux, as root): what the next piece reads comes from the disk.
void DropCaches() {
#ifdef _WIN32
    throw std::runtime_error("--cold needs Linux");
#else
    ::sync();
    std::ofstream drop("/proc/sys/vm/drop_caches");
    drop << "1\n";
    drop.close();
    if (!drop) {
        throw std::runtime_error("cannot write /proc/sys/vm/drop_caches (root is needed)");
    }
#endif
}

double MsOf(const std::function<void()>& piece) {
    const auto start = Clock::now();
    piece();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Spread {
    double Min = 0;
    double Median = 0;
    double Max = 0;
};

Spread SpreadOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    if (values.empty()) {
        return {};
    }
    return {values.front(), values[values.size() / 2], values.back()};
}

void PrintLine(const char* what, const std::vector<double>& values, const char* unit) {
    const Spread s = SpreadOf(values);
    std::printf("%-34s %10.2f %10.2f %10.2f %s\n", what, s.Min, s.Median, s.Max, unit);
}

std::vector<double> Ratios(const std::vector<double>& a, const std::vector<double>& b) {
    std::vector<double> ratios;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        ratios.push_back(a[i] / b[i]);
    }
    return ratios;
}

// The same files as the scan reads, found by find and read by cat, as a shell would.
std::string AnchorCommand(const fs::path& root) {
    const std::string r = "'" + root.string() + "'";
    return "find " + r +
           "/rFm -maxdepth 1 -iname '*.rfm' -print0 | xargs -0 cat >/dev/null; find " + r +
           "/GameData/Locations -iname '*.gdb' -print0 | xargs -0 cat >/dev/null; find " + r +
           "/GameData/Vehicles/PaceCar -iname '*.veh' -print0 | xargs -0 cat >/dev/null";
}

int Run(const Options& o) {
    BenchInstallation installation(o.Installation);
    const fs::path& root = installation.Root();
    const leanfloor::FloorCounts floor = leanfloor::LeanFloor(root);
    if (o.FloorOnce) {
        std::printf("%d folders, %d files, %llu bytes\n", floor.Folders, floor.Files,
                    static_cast<unsigned long long>(floor.Bytes));
        return 0;
    }
    ScanResult first;
    StartupScan(installation.RFactorPath(), first);
    if (!CheckScan(first, o.Installation.Generated())) {
        return 1;
    }
    // Both read the same files: every mod file, track file and pace car file.
    const std::size_t scanned = first.Mods.size() + first.Tracks.size() + first.PaceCars.size();
    std::fprintf(stderr, "floor: %d folders listed, %d files read; scan: %zu files\n",
                 floor.Folders, floor.Files, scanned);
    if (std::size_t(floor.Files) != scanned) {
        std::fprintf(stderr, "the floor and the scan read different files; not measuring\n");
        return 1;
    }

    const std::string anchor = AnchorCommand(root);
    std::vector<double> floorMs;
    std::vector<double> scanMs;
    std::vector<double> anchorMs;
    const auto timeFloor = [&] {
        if (o.Cold) {
            DropCaches();
        }
        floorMs.push_back(MsOf([&] { (void)leanfloor::LeanFloor(root); }));
    };
    const auto timeScan = [&] {
        if (o.Cold) {
            DropCaches();
        }
        scanMs.push_back(MsOf([&] {
            ScanResult r;
            StartupScan(installation.RFactorPath(), r);
        }));
    };
    const auto timeAnchor = [&] {
        DropCaches();
        anchorMs.push_back(MsOf([&] {
            if (std::system(anchor.c_str()) != 0) {
                throw std::runtime_error("the find | xargs cat anchor failed");
            }
        }));
    };
    for (int rep = 0; rep < o.Reps; ++rep) {
        if (rep % 2 == 0) {
            timeFloor();
            timeScan();
        } else {
            timeScan();
            timeFloor();
        }
        if (o.Cold) {
            timeAnchor();
        }
    }
    std::printf("%d repetitions, %s page cache%-10s %10s %10s %10s\n", o.Reps,
                o.Cold ? "cold" : "warm", ":", "min", "median", "max");
    PrintLine("lean floor", floorMs, "ms");
    PrintLine("start-up scan", scanMs, "ms");
    PrintLine("ratio scan / lean floor", Ratios(scanMs, floorMs), "");
    if (o.Cold) {
        PrintLine("find | xargs cat", anchorMs, "ms");
        PrintLine("ratio scan / find | xargs cat", Ratios(scanMs, anchorMs), "");
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Run(ParseOptions(argc, argv));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "floor_ratios: %s\n", error.what());
        return 1;
    }
}
