// The progress that the catalogue scans report while they run: each stage from its start to
// the count it reached, in steps, never once per item.
#include "rfactor/mods.h"
#include "rfactor/tracks.h"

#include "support/catalogscans.h"
#include "support/faulthook.h"
#include "support/installation.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

namespace {

// A copy of the fields of ScanProgress that can be compared and printed, so that a whole run is
// checked as one list.
struct Report {
    ScanStage Stage;
    std::size_t Done;
    // Stays 0 during the track search, where the number of folders is not known until the walk is
    // over.
    std::size_t Total;
    // The default lets the rows of the other stages leave the count out and still demands that it
    // is 0 there.
    std::size_t Found = 0;
    bool operator==(const Report&) const = default;
};

void PrintTo(const Report& r, std::ostream* out) {
    *out << "{stage " << int(r.Stage) << ", " << r.Done << " of " << r.Total << ", found "
         << r.Found << "}";
}

// The callback holds a reference and appends to the list. The vector must outlive the scan, and
// several scans given the same vector add to one sequence.
ScanProgressFn Recorder(std::vector<Report>& reports) {
    return [&reports](const ScanProgress& p) {
        reports.push_back({p.Stage, p.Done, p.Total, p.Found});
    };
}

// Starting at 1000 keeps every number at four digits, so the order by name is the order by number:
// i = 66 gives M1066. That holds up to i = 8999.
std::string Numbered(const char* prefix, int i) {
    return prefix + std::to_string(1000 + i);
}

// Folder V with 70 tracks, T1000 to T1069, one folder each.
void AddSeventyTracks(Installation& inst) {
    inst.WriteConfigIni();
    for (int i = 0; i < 70; ++i) {
        inst.AddTrack("V/" + Numbered("T", i) + "/" + Numbered("T", i) + ".gdb", "scene",
                      Numbered("Event ", i), "Venue");
    }
}

} // namespace

TEST(ScanProgress, ModsAreReportedAtTheStartEverySixtyFourAndAtTheEnd) {
    Installation inst;
    for (int i = 0; i < 130; ++i) {
        inst.AddMod(Numbered("M", i) + ".rfm", Named(Numbered("Mod ", i)));
    }
    std::vector<Report> reports;
    ASSERT_EQ(LoadMods(inst.RFactorPath(), {}, Recorder(reports)).size(), 130u);
    // With 130 mods the steps fall at 64 and 128, and the last report gives the 130 reached.
    EXPECT_EQ(reports, (std::vector<Report>{{ScanStage::Mods, 0, 130},
                                            {ScanStage::Mods, 64, 130},
                                            {ScanStage::Mods, 128, 130},
                                            {ScanStage::Mods, 130, 130}}));
}

TEST(ScanProgress, AReadProblemEndsTheModStageAtTheModsRead) {
    Installation inst;
    for (int i = 0; i < 70; ++i) {
        inst.AddMod(Numbered("M", i) + ".rfm", Named(Numbered("Mod ", i)));
    }
    // Replaces the good file the loop wrote for i = 66. The 66 mods before it, M1000 to M1065, are
    // kept.
    inst.AddMod("M1066.rfm", Installation::ModFile{}); // the 67th names no mod: the scan ends
    std::vector<Report> reports;
    ASSERT_EQ(LoadMods(
                  inst.RFactorPath(), [](const std::string&) {}, Recorder(reports))
                  .size(),
              66u);
    // The total stays at the 70 files found, so a scan that broke off ends below it.
    EXPECT_EQ(reports.back(), (Report{ScanStage::Mods, 66, 70}));
}

TEST(ScanProgress, TracksAreReportedByFoldersWalkedWithTracksFoundThenByTracksRead) {
    Installation inst;
    AddSeventyTracks(inst);
    std::vector<Report> reports;
    ASSERT_EQ(LoadTracks(inst.RFactorPath(), {}, {}, Recorder(reports)).size(), 70u);
    // 71 folders: V and one per track, V first.
    EXPECT_EQ(reports, (std::vector<Report>{{ScanStage::TrackSearch, 0, 0, 0},
                                            {ScanStage::TrackSearch, 64, 0, 63},
                                            {ScanStage::TrackSearch, 71, 0, 70},
                                            {ScanStage::TracksRead, 0, 70},
                                            {ScanStage::TracksRead, 64, 70},
                                            {ScanStage::TracksRead, 70, 70}}));
}

// More tracks than the walk keeps open at once, so the failed read falls inside the walk: the
// walk still counts every track found, and the reading ends at the tracks read before.
TEST(ScanProgress, AReadProblemDuringTheWalkEndsTheReadingNotTheSearch) {
    Installation inst;
    AddSeventyTracks(inst);
    std::vector<Report> reports;
    std::vector<std::string> problems;
    // Works only while it is in scope, so it must be set before LoadTracks and live past it. T1001
    // is the second track, which leaves just T1000 read before the failure.
    const ScopedFaultHook hook(FailOperation(FileOperation::Read, EIO, "T1001.gdb"));
    const std::vector<Track> tracks = LoadTracks(
        inst.RFactorPath(), {}, [&](const std::string& item) { problems.push_back(item); },
        Recorder(reports));
    // Guards the access to tracks[0] below.
    ASSERT_EQ(tracks.size(), 1u);
    EXPECT_EQ(tracks[0].ShownName(), "Event 1000, Venue");
    EXPECT_EQ(problems, std::vector<std::string>{inst.RFactorPath() +
                                                 "GameData\\Locations\\V\\T1001\\T1001.gdb"});
    // The search rows are the same as in a run without a failure; only the reading stops early, at
    // 1 of 70.
    EXPECT_EQ(reports, (std::vector<Report>{{ScanStage::TrackSearch, 0, 0, 0},
                                            {ScanStage::TrackSearch, 64, 0, 63},
                                            {ScanStage::TrackSearch, 71, 0, 70},
                                            {ScanStage::TracksRead, 0, 70},
                                            {ScanStage::TracksRead, 1, 70}}));
}

// With nothing to scan, the start and the end of a stage are the same state and must give one
// report, not two. Both loads share one vector, so the order of the stages is checked as well.
TEST(ScanProgress, AnEmptyInstallationReportsEachStageOnce) {
    Installation inst;
    std::vector<Report> reports;
    EXPECT_TRUE(LoadMods(inst.RFactorPath(), {}, Recorder(reports)).empty());
    EXPECT_TRUE(LoadTracks(inst.RFactorPath(), {}, {}, Recorder(reports)).empty());
    EXPECT_EQ(reports, (std::vector<Report>{{ScanStage::Mods, 0, 0},
                                            {ScanStage::TrackSearch, 0, 0},
                                            {ScanStage::TracksRead, 0, 0}}));
}
