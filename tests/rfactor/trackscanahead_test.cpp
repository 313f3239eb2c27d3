/*
 * Runs one installation through LoadTracks and through TrackScanAhead and compares the tracks and
 * the callbacks that each gives. CallLog supplies the three callbacks and turns their calls into
 * lines of text, so that two runs compare as plain lists. Arrange builds the tree for both tests
 * and has to come before the TrackScanAhead object, which is given the path when it is made. The
 * second test lets a callback throw and checks where the log stops.
 */
#include "rfactor/trackscanahead.h"

#include "platform/faults.h"
#include "rfactor/column.h"
#include "support/faulthook.h"
#include "support/installation.h"

#include <cerrno>
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

// What the scan's calls said, in their order, and whether each came on the taker's thread.
struct CallLog {
    std::vector<std::string> Calls;
    bool AllOnThisThread = true;
    // Taken when the log is made, so a log has to be created on the thread that will call Take.
    std::thread::id Taker = std::this_thread::get_id();

    void Note(const std::string& call) {
        Calls.push_back(call);
        // Goes from true to false only: one call on another thread leaves it false, whatever
        // follows.
        AllOnThisThread = AllOnThisThread && std::this_thread::get_id() == Taker;
    }
    // The functions handed out here and below hold this log's address, so the log must stay in
    // place while they are in use.
    LocationsProblemFn Locations() {
        return [this] { Note("locations"); };
    }
    ReadProblemFn Problems() {
        return [this](const std::string& item) { Note("problem " + item); };
    }
    ScanProgressFn Progress() {
        return [this](const ScanProgress& p) {
            Note("progress " + std::to_string(int(p.Stage)) + " " + std::to_string(p.Done) + "/" +
                 std::to_string(p.Total) + " found " + std::to_string(p.Found));
        };
    }
};

// A locations folder that Config.ini names but that is not there, and 150 tracks (progress in
// several steps).
void Arrange(const Installation& inst) {
    inst.WriteConfigIni("TracksDir=Tracks\\");
    for (int i = 0; i < 150; ++i) {
        // Counting from 1000 gives every name four digits, so order by name is order by number. i
        // = 100 gives t1100.gdb, with exactly 100 tracks before it.
        const std::string n = std::to_string(1000 + i);
        inst.AddTrack("V" + n + "/T" + n + "/t" + n + ".gdb", "Scene" + n, "Event " + n, "Venue");
    }
}

TEST(TrackScanAhead, TakeGivesWhatLoadTracksGivesWithTheSameCallsInOrderOnTheTakersThread) {
    Installation inst;
    Arrange(inst);
    // One track file cannot be read: the scan keeps the tracks before it.
    const ScopedFaultHook hook(FailOperation(FileOperation::OpenForRead, EIO, "t1100.gdb"));

    CallLog direct;
    const std::vector<Track> expected =
        LoadTracks(inst.RFactorPath(), direct.Locations(), direct.Problems(), direct.Progress());
    ASSERT_EQ(expected.size(), 100u) << "the tracks before the unreadable one";
    // Keeps the comparison below from passing on two nearly empty logs.
    ASSERT_GE(direct.Calls.size(), 8u);
    EXPECT_EQ(direct.Calls.front(), "locations");

    // The hook is still in force, so this scan meets the same unreadable file.
    TrackScanAhead ahead(inst.RFactorPath());
    EXPECT_EQ(ahead.RFactorPath(), inst.RFactorPath());
    // The scan runs on while nothing takes it; its calls wait.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    CallLog taken;
    const std::vector<Track> tracks =
        ahead.Take(taken.Locations(), taken.Problems(), taken.Progress());
    EXPECT_EQ(taken.Calls, direct.Calls);
    EXPECT_TRUE(taken.AllOnThisThread);
    EXPECT_EQ(Column(tracks, &Track::ShownName), Column(expected, &Track::ShownName));
    EXPECT_EQ(Column(tracks, &Track::TrackFile), Column(expected, &Track::TrackFile));
    EXPECT_EQ(Column(tracks, &Track::Folder), Column(expected, &Track::Folder));
}

TEST(TrackScanAhead, ACallThatThrowsIsRethrownAndTheCallsAfterItAreDropped) {
    Installation inst;
    Arrange(inst);
    TrackScanAhead ahead(inst.RFactorPath());
    CallLog taken;
    const ScanProgressFn failingProgress = [&](const ScanProgress&) {
        // Noted before the throw, so that the failing call itself is in the log.
        taken.Note("progress");
        throw std::runtime_error("painting failed");
    };
    EXPECT_THROW(ahead.Take(taken.Locations(), taken.Problems(), failingProgress),
                 std::runtime_error);
    EXPECT_EQ(taken.Calls, (std::vector<std::string>{"locations", "progress"}));
}

} // namespace
