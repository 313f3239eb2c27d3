#include "platform/errors.h"
#include "platform/textfile.h"
#include "season/seasonfile.h"
#include "support/faulthook.h"

#include "platform/filesystem.h"
#include "support/faultsupport.h"
#include "support/systemfixtures.h"
#include "support/tempdir.h"
#include "support/thrown.h"
#include "version.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Strings = std::vector<std::string>;

// The whole file in one read; empty when it is missing.
std::string ReadBytes(const std::string& nativePath) {
    std::ifstream in(nativePath, std::ios::binary);
    std::string bytes;
    if (in) {
        in.seekg(0, std::ios::end);
        bytes.resize(std::size_t(in.tellg()));
        in.seekg(0);
        in.read(bytes.data(), std::streamsize(bytes.size()));
    }
    return bytes;
}

// A season with two chosen tracks and three places; the vehicle filter sets its size.
struct SeasonToSave {
    explicit SeasonToSave(std::string vehicleFilter) {
        record.Points.Rows = {{"1", "10"}, {"2", "8"}, {"3", "6"}};
        record.Mod = "Open Wheel 2000";
        record.ShortName = "Summer Cup";
        record.LongName = "Summer Cup";
        record.VehicleFilter = std::move(vehicleFilter);
        record.PaceCar = "pace.veh";
        record.Tracks = {1, 0};
    }
    std::string Text() const { return JoinLines(SeasonFileLines(record, scenes)); }
    void Write(const std::string& rfactorPath, const std::string& fileName) const {
        WriteSeasonFile(rfactorPath, fileName, record, scenes, [] { return true; });
    }

    std::vector<std::string> scenes{"Track_A", "Track_B"};
    Season record;
};

class WriteSeasonFault : public ::testing::TestWithParam<SaveFault> {};

TEST_P(WriteSeasonFault, OldFileStaysNoTemporaryFileAndTheNextSaveWorks) {
    const SaveFault& fault = GetParam();
    TempDir dir;
    const std::string old =
        "// File created by Vexo's Calendora " CALENDORA_VERSION "\r\nRFM = Old\r\n";
    if (fault.OldFile) {
        dir.WriteFile("rFm/Summer Cup.aos", old);
    } else {
        dir.MakeFolder("rFm");
    }
    const SeasonToSave season(std::string(200000, 'V'));
    const std::string rfactorPath = dir.ProgramPath();
    {
        ScopedFaultHook hook(FailOperation(fault.Operation, fault.Errno, "Summer Cup.aos"));
        EXPECT_THROW_MSG(season.Write(rfactorPath, "Summer Cup.aos"), FileCreateError,
                         "\"" + ShownPath(rfactorPath + "\\rfm\\Summer Cup.aos") + "\"",
                         std::strerror(fault.Errno));
    }
    ExpectOldFileAlone(dir, "rFm", "Summer Cup.aos", fault, old);

    season.Write(rfactorPath, "Summer Cup.aos");
    EXPECT_EQ(dir.ReadFile("rFm/Summer Cup.aos"), season.Text());
    EXPECT_EQ(Names(dir / "rFm"), Strings{"Summer Cup.aos"});
}

INSTANTIATE_TEST_SUITE_P(Faults, WriteSeasonFault, ::testing::ValuesIn(kFileSaveFaults),
                         SaveFaultName);

// The seasons that the child writes in turn and the parent expects.
const SeasonToSave& SmallKillSeason() {
    static const SeasonToSave season(std::string(1 << 20, 's'));
    return season;
}

const SeasonToSave& LargeKillSeason() {
    static const SeasonToSave season(std::string(3 << 20, 'L'));
    return season;
}

// The child of the kill test: tells that it runs by a file "started" in the folder it is given
// (a program path), then replaces the season file there until it is killed.
TEST(SeasonFileKill, DISABLED_ChildReplacesTheSeasonUntilKilled) {
    const char* rfactorPath = ChildTestArgument();
    if (!rfactorPath) {
        GTEST_SKIP() << "runs only as the child of the kill test";
    }
    WriteFileAtomic(std::string(rfactorPath) + "started", "");
    for (unsigned i = 0;; ++i) {
        (i % 2 == 0 ? LargeKillSeason() : SmallKillSeason()).Write(rfactorPath, "Kill.aos");
    }
}

// A child process replaces the season file again and again, alternating between a 1 MiB and a
// 3 MiB season, and is killed at a different moment in each round. The target must always hold
// one whole season, never a mix, never nothing. A killed writer can leave its temporary file
// behind: a hidden ".calendora.<pid>-<n>.tmp" beside the target, which never replaces the target
// and which no listing of the program takes for a season or a mod (the name ends in ".tmp"). A
// later write into the folder removes the old files of writers that no longer run.
TEST(SeasonFileKill, KilledWhileReplacingLeavesTheOldOrTheNewSeason) {
    TempDir dir;
    dir.MakeFolder("rFm");
    const std::string rfactorPath = dir.ProgramPath();
    const SeasonToSave& small = SmallKillSeason();
    const SeasonToSave& large = LargeKillSeason();
    const std::string smallText = small.Text();
    const std::string largeText = large.Text();
    const std::string target = "rFm/Kill.aos";

    // One write of the large season sets the spread of the kill moments: from at once to about
    // three writes later, at most 30 ms, so that the rounds stay well under a few seconds.
    const auto start = std::chrono::steady_clock::now();
    large.Write(rfactorPath, "Kill.aos");
    const auto oneWrite = std::chrono::duration_cast<std::chrono::microseconds>(
                              std::chrono::steady_clock::now() - start)
                              .count();
    const long spread = std::clamp<long>(3 * oneWrite, 2000, 30000);
    small.Write(rfactorPath, "Kill.aos");

    const int rounds = 100;
    int sawSmall = 0;
    int sawLarge = 0;
    int strays = 0;
    std::set<std::string> killed; // the temporary-name prefixes of the killed writers
    for (int round = 0; round < rounds; ++round) {
        fs::remove(dir / "started");
        ChildTest child("SeasonFileKill.DISABLED_ChildReplacesTheSeasonUntilKilled", rfactorPath);
        ASSERT_TRUE(child.Started());
        killed.insert(".calendora." + std::to_string(child.Id()) + "-");
        // The moments count from the child's first write, not from its start.
        const auto waitedFrom = std::chrono::steady_clock::now();
        while (!dir.Exists("started")) {
            ASSERT_LT(std::chrono::steady_clock::now() - waitedFrom, std::chrono::seconds(60))
                << "the writer did not start in round " << round;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Spread the moments evenly but not in order over the rounds.
        std::this_thread::sleep_for(std::chrono::microseconds((long(round) * 7919) % spread));
        ASSERT_TRUE(child.Kill()) << "the writer stopped on its own in round " << round;

        const std::string content = ReadBytes(dir / target);
        const bool isSmall = content == smallText;
        const bool isLarge = content == largeText;
        ASSERT_TRUE(isSmall || isLarge)
            << "round " << round << ": the season file holds " << content.size() << " bytes";
        sawSmall += isSmall;
        sawLarge += isLarge;
        for (const std::string& name : Names(dir / "rFm")) {
            if (name == "Kill.aos") {
                continue;
            }
            // Left by a killed writer (in this round or an earlier one: a later write removes
            // them only once they are older than any save takes).
            EXPECT_TRUE(killed.count(name.substr(0, name.find('-') + 1)) == 1) << name;
            EXPECT_EQ(name.substr(name.size() - 4), ".tmp") << name;
            ++strays;
        }
    }
    RecordProperty("RoundsWithTheSmallSeason", sawSmall);
    RecordProperty("RoundsWithTheLargeSeason", sawLarge);
    RecordProperty("TemporaryFilesLeftByKilledWriters", strays);

    // The program goes on: the next save replaces the file, and once what the killed writers
    // left is older than any save takes, a save removes it. A killed writer's process id may
    // already name another process (Wine gives ids again at once, and other tests run beside
    // this one), whose files are rightly kept: the leftovers are named after a process that
    // certainly ended.
    const std::string ended = ".calendora." + std::to_string(EndedProcessId()) + "-";
    for (const std::string& name : Names(dir / "rFm")) {
        std::string aged = name;
        if (name != "Kill.aos") {
            aged = ended + name.substr(name.find('-') + 1);
            fs::rename(dir / ("rFm/" + name), dir / ("rFm/" + aged));
        }
        fs::last_write_time(dir / ("rFm/" + aged),
                            fs::file_time_type::clock::now() - std::chrono::hours(2));
    }
    small.Write(rfactorPath, "Kill.aos");
    EXPECT_TRUE(ReadBytes(dir / target) == smallText);
    EXPECT_EQ(Names(dir / "rFm"), Strings{"Kill.aos"});
}

} // namespace
