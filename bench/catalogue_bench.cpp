// Start-up catalogue scan against the raw I/O floor, and the track filter over 10,000 names.
//
//   catalogue_bench [--mods=N] [--tracks=N] [--venues=N] [--pacecars=N] [--keep]
//                   [--root=FOLDER] [benchmark flags]
//   catalogue_bench --peak-memory [same installation flags]
//
// Without --root an installation is generated into a fresh temporary folder, which is removed
// at exit unless --keep is given. --root uses an installation generated before (with --keep).
// --peak-memory runs one start-up scan in a fresh process (this program started again) and
// prints its peak resident size before and after the scan.

#include "generate_installation.h"
#include "io_floor.h"
#include "startup_scan.h"

#include "points/pointsfiles.h"
#include "points/pointstable.h"
#include "rfactor/mods.h"
#include "rfactor/pacecars.h"
#include "rfactor/tracklines.h"
#include "rfactor/tracks.h"
#include "season/trackselection.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

using iofloor::FloorResult;
using iofloor::IoFloor;
using iofloor::PosixReader;
using iofloor::StreamReader;

namespace {

namespace fs = std::filesystem;

// ---------------------------------------------------------------------------------------------
// Command line and the installation

struct Options {
    InstallationChoice Installation;
    bool PeakMemory = false;
    std::optional<fs::path> ScanOnce; // internal: the child of --peak-memory
};

// Takes this program's own flags out of argv; the rest is for the benchmark library.
Options ParseOptions(int& argc, char** argv) {
    Options o;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (TakeInstallationChoice(arg, o.Installation)) {
            continue;
        }
        if (arg == "--peak-memory") {
            o.PeakMemory = true;
        } else if (arg.rfind("--scan-once=", 0) == 0) {
            o.ScanOnce = fs::path(arg.substr(12));
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    argv[argc] = nullptr;
    return o;
}

// ---------------------------------------------------------------------------------------------
// Benchmarks

struct Shared {
    fs::path Root;
    std::string RFactorPath;
    std::string FirstModFile;             // full path of the first mod's file
    std::vector<std::string> FilterNames; // 10,000 display names
};
Shared* shared = nullptr;

void BM_CatalogueScan(benchmark::State& state) {
    std::size_t tracks = 0;
    for (auto _ : state) {
        ScanResult r;
        StartupScan(shared->RFactorPath, r);
        tracks = r.Tracks.size();
        benchmark::DoNotOptimize(r);
    }
    state.counters["tracks"] = double(tracks);
}

// The parts of the scan on their own, to see which one moves when the total does.
void BM_LoadMods(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<Mod> mods = LoadMods(shared->RFactorPath, [](const std::string&) {});
        benchmark::DoNotOptimize(mods);
    }
}

void BM_LoadTracks(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<Track> tracks = LoadTracks(
            shared->RFactorPath, [] {}, [](const std::string&) {});
        benchmark::DoNotOptimize(tracks);
    }
}

// What choosing the first mod does: pace cars with their preselection, and the scoring block.
void BM_ModChange(benchmark::State& state) {
    for (auto _ : state) {
        PointsTable points;
        const std::vector<PaceCar> paceCars =
            LoadPaceCars(shared->RFactorPath, shared->FirstModFile);
        benchmark::DoNotOptimize(PickDefaultPaceCar(shared->FirstModFile, paceCars));
        LoadScoringFromMod(shared->FirstModFile, points);
        benchmark::DoNotOptimize(points);
    }
}

// The floor with the given way of reading files, and what it read.
template <typename Reader> void MeasureIoFloor(benchmark::State& state) {
    Reader reader;
    FloorResult r;
    for (auto _ : state) {
        r = IoFloor(shared->Root, reader);
        benchmark::DoNotOptimize(r.Sum);
    }
    state.counters["files"] = r.Files;
    state.counters["folders"] = r.Folders;
    state.counters["MiB"] = r.Bytes / 1048576.0;
}

void BM_IoFloor(benchmark::State& state) {
    MeasureIoFloor<PosixReader>(state);
}

// The scan and the floor in turns, iteration by iteration (which one goes first alternates), so
// that both meet the same state of a shared machine; the ratio of their summed times is the most
// even-handed comparison of the two.
void BM_ScanAgainstFloor(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    PosixReader reader;
    Clock::duration scan{};
    Clock::duration floor{};
    const auto timeScan = [&] {
        const auto start = Clock::now();
        ScanResult r;
        StartupScan(shared->RFactorPath, r);
        benchmark::DoNotOptimize(r);
        scan += Clock::now() - start;
    };
    const auto timeFloor = [&] {
        const auto start = Clock::now();
        const FloorResult r = IoFloor(shared->Root, reader);
        benchmark::DoNotOptimize(r.Sum);
        floor += Clock::now() - start;
    };
    bool scanFirst = false;
    for (auto _ : state) {
        if (scanFirst) {
            timeScan();
            timeFloor();
        } else {
            timeFloor();
            timeScan();
        }
        scanFirst = !scanFirst;
    }
    const auto ms = [&](Clock::duration d) {
        return std::chrono::duration<double, std::milli>(d).count() / double(state.iterations());
    };
    state.counters["scan_ms"] = ms(scan);
    state.counters["floor_ms"] = ms(floor);
    state.counters["ratio"] = ms(scan) / ms(floor);
}

void BM_IoFloorIfstream(benchmark::State& state) {
    MeasureIoFloor<StreamReader>(state);
}

void BM_FilterTracks(benchmark::State& state, const char* filterText) {
    std::size_t matches = 0;
    for (auto _ : state) {
        TrackList result = FilterTracks(shared->FilterNames, filterText);
        matches = result.size();
        benchmark::DoNotOptimize(result);
    }
    state.counters["names"] = double(shared->FilterNames.size());
    state.counters["matches"] = double(matches);
}

// The console report plus the ratio of the mean scan time to the mean floor time at the end.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    explicit RatioReporter(OutputOptions options) : ConsoleReporter(options) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const bool mean = run.run_type == Run::RT_Aggregate && run.aggregate_name == "mean";
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            if (!mean && !single) {
                continue;
            }
            const double seconds = run.real_accumulated_time / double(run.iterations);
            if (run.run_name.function_name == "BM_ScanAgainstFloor" && mean) {
                if (const auto ratio = run.counters.find("ratio"); ratio != run.counters.end()) {
                    turns_ = ratio->second.value;
                    turnsScan_ = run.counters.at("scan_ms").value;
                    turnsFloor_ = run.counters.at("floor_ms").value;
                }
            } else if (run.run_name.function_name == "BM_CatalogueScan") {
                scan_ = seconds;
            } else if (run.run_name.function_name == "BM_IoFloor") {
                floor_ = seconds;
            } else if (run.run_name.function_name == "BM_IoFloorIfstream") {
                floorStream_ = seconds;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        if (scan_ > 0 && floor_ > 0) {
            std::printf("scan / floor (mean real time): %.1f ms / %.1f ms = %.2f\n", scan_ * 1e3,
                        floor_ * 1e3, scan_ / floor_);
        }
        if (turns_ > 0) {
            std::printf("scan / floor in turns (mean of the repetitions): %.1f ms / %.1f ms, "
                        "ratio %.2f\n",
                        turnsScan_, turnsFloor_, turns_);
        }
        if (scan_ > 0 && floorStream_ > 0) {
            std::printf("scan / ifstream floor (mean real time): %.1f ms / %.1f ms = %.2f\n",
                        scan_ * 1e3, floorStream_ * 1e3, scan_ / floorStream_);
        }
    }

  private:
    double scan_ = 0;
    double floor_ = 0;
    double floorStream_ = 0;
    double turns_ = 0;
    double turnsScan_ = 0;
    double turnsFloor_ = 0;
};

// 10,000 display names for the filter: the catalogue's names, repeated with a varying suffix.
std::vector<std::string> FilterNames(const std::vector<std::string>& tracks) {
    std::vector<std::string> names;
    const std::size_t count = 10000;
    names.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& base = tracks[i % tracks.size()];
        const std::size_t round = i / tracks.size();
        names.push_back(round == 0 ? base : base + " (" + std::to_string(round + 1) + ")");
    }
    return names;
}

// ---------------------------------------------------------------------------------------------
// Peak memory

// Bytes in use on the heap, large blocks that malloc maps on their own included.
std::size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

long MaxRssKiB() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss; // KiB on Linux
}

std::string StatusLine(const char* key) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(key, 0) == 0) {
            return line;
        }
    }
    return std::string();
}

// The heap a string holds beyond its own object.
std::size_t StringHeap(const std::string& s) {
    return s.capacity() > 15 ? s.capacity() + 1 : 0; // beyond libstdc++'s small-string buffer
}

// The bytes of a list of records and the strings that each holds.
template <typename Record, typename... Member>
std::size_t RecordsBytes(const std::vector<Record>& list, Member... member) {
    std::size_t bytes = list.capacity() * sizeof(Record);
    for (const Record& record : list) {
        bytes += (StringHeap(record.*member) + ...);
    }
    return bytes;
}

// The child of --peak-memory: one scan in a fresh process.
int ScanOnce(const fs::path& root) {
    const long before = MaxRssKiB();
    const std::size_t heapBefore = HeapInUse();
    auto r = std::make_unique<ScanResult>();
    StartupScan(root.string() + "/", *r);
    const long after = MaxRssKiB();
    const std::size_t heapAfter = HeapInUse();
    if (!CheckScan(*r, nullptr)) {
        return 1;
    }
    std::size_t estimate =
        RecordsBytes(r->Mods, &Mod::File, &Mod::Name, &Mod::Filter, &Mod::LogoFile) +
        r->Tracks.capacity() * sizeof(Track) +
        RecordsBytes(r->PaceCars, &PaceCar::File, &PaceCar::Name);
    // A track keeps its texts one after the other in one string of their size.
    for (const Track& track : r->Tracks) {
        const TrackTexts t = track.Texts();
        const TrackFacts& f = t.Facts;
        std::size_t size = 0;
        for (const std::string_view text :
             {t.ShownName, t.EventName, t.VenueName, t.Scene, t.TrackFile, t.Folder, f.TrackName,
              f.GrandPrixName, f.Location, f.Length, f.TrackType, f.RaceLaps, f.RaceDate,
              f.QualifyLaptime, f.RaceLaptime}) {
            size += text.size();
        }
        estimate += size > 15 ? size + 1 : 0;
    }
    std::printf("peak resident size (ru_maxrss) before the scan: %ld KiB (%.1f MiB)\n", before,
                before / 1024.0);
    std::printf("peak resident size (ru_maxrss) after the scan:  %ld KiB (%.1f MiB); the scan "
                "added %ld KiB (%.1f MiB)\n",
                after, after / 1024.0, after - before, (after - before) / 1024.0);
    std::printf("%s\n%s\n", StatusLine("VmHWM").c_str(), StatusLine("VmRSS").c_str());
    std::printf("heap held by the scan's results (mallinfo2 in use, after - before): %.1f KiB\n",
                (double(heapAfter) - double(heapBefore)) / 1024.0);
    std::printf("the result lists counted string by string: %.1f KiB\n", estimate / 1024.0);
    return 0;
}

int PeakMemory(const BenchInstallation& installation) {
    const pid_t child = ::fork();
    if (child < 0) {
        std::perror("fork");
        return 1;
    }
    if (child == 0) {
        const std::string arg = "--scan-once=" + installation.Root().string();
        ::execl("/proc/self/exe", "catalogue_bench", arg.c_str(), static_cast<char*>(nullptr));
        std::perror("exec");
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

} // namespace

int main(int argc, char** argv) {
    Options options = ParseOptions(argc, argv);
    if (options.ScanOnce) {
        return ScanOnce(*options.ScanOnce);
    }
    try {
        BenchInstallation installation(options.Installation);
        if (options.PeakMemory) {
            return PeakMemory(installation);
        }

        Shared data;
        data.Root = installation.Root();
        data.RFactorPath = installation.RFactorPath();
        {
            // One pass of each before measuring: checks the scan and leaves the page cache warm.
            PosixReader reader;
            const FloorResult floor = IoFloor(data.Root, reader);
            std::fprintf(stderr, "floor: %d folders listed, %d files read, %.1f MiB\n",
                         floor.Folders, floor.Files, floor.Bytes / 1048576.0);
            ScanResult r;
            StartupScan(data.RFactorPath, r);
            if (!CheckScan(r, options.Installation.Generated())) {
                return 1;
            }
            data.FilterNames = FilterNames(TrackLines(r.Tracks));
            data.FirstModFile = ModFilePath(data.RFactorPath, r.Mods.front().File);
        }
        shared = &data;

        // The library colours only its own reporter; follow --benchmark_color for ours.
        bool color = ::isatty(STDOUT_FILENO) != 0;
        for (int i = 1; i < argc; ++i) {
            const std::string arg = argv[i];
            if (arg.rfind("--benchmark_color=", 0) == 0) {
                const std::string value = arg.substr(18);
                color = value == "true" || value == "yes" || value == "1" ||
                        (value == "auto" && ::isatty(STDOUT_FILENO) != 0);
            }
        }
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
            return 1;
        }
        const auto io = [](benchmark::internal::Benchmark* b) {
            b->Unit(benchmark::kMillisecond)
                ->UseRealTime()
                ->MinTime(1.0)
                ->Repetitions(5)
                ->DisplayAggregatesOnly(true);
        };
        io(benchmark::RegisterBenchmark("BM_CatalogueScan", BM_CatalogueScan));
        io(benchmark::RegisterBenchmark("BM_IoFloor", BM_IoFloor));
        io(benchmark::RegisterBenchmark("BM_IoFloorIfstream", BM_IoFloorIfstream));
        io(benchmark::RegisterBenchmark("BM_ScanAgainstFloor", BM_ScanAgainstFloor));
        const auto part = [](benchmark::internal::Benchmark* b) {
            b->Unit(benchmark::kMillisecond)
                ->UseRealTime()
                ->Repetitions(3)
                ->DisplayAggregatesOnly(true);
        };
        part(benchmark::RegisterBenchmark("BM_LoadMods", BM_LoadMods));
        part(benchmark::RegisterBenchmark("BM_LoadTracks", BM_LoadTracks));
        part(benchmark::RegisterBenchmark("BM_ModChange", BM_ModChange));
        for (const char* text : {"mills", "Grand", "zzz", "Filter"}) {
            benchmark::RegisterBenchmark((std::string("BM_FilterTracks/") + text).c_str(),
                                         BM_FilterTracks, text)
                ->Unit(benchmark::kMicrosecond)
                ->Repetitions(5)
                ->DisplayAggregatesOnly(true);
        }
        RatioReporter reporter(color ? benchmark::ConsoleReporter::OO_ColorTabular
                                     : benchmark::ConsoleReporter::OO_Tabular);
        benchmark::RunSpecifiedBenchmarks(&reporter);
        benchmark::Shutdown();
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "catalogue_bench: %s\n", e.what());
        return 1;
    }
}
