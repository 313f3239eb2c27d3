#include "rfactor/trackreader.h"

#include "platform/faults.h"
#include "platform/filesystem.h"
#include "support/catalogscans.h"
#include "support/faulthook.h"
#include "support/tempdir.h"

#include <cerrno>
#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <string>
#include <vector>

namespace {

// A track file of its own for each number: its names, scene and a fact tell which it is.
std::string TrackText(std::size_t n) {
    const std::string id = std::to_string(n);
    return "SCENE_" + id + "\r\n{\r\n  EventName = Event " + id + "\r\n  VenueName = Venue " + id +
           "\r\n  Length = " + id + " km\r\n}\r\n";
}

// The track files of a test, one folder each: "V<n>\T.gdb".
class TrackFiles {
  public:
    std::string Path(std::size_t n) const { return dir_.ProgramPath() + Folder(n) + "T.gdb"; }
    static std::string Folder(std::size_t n) { return "V" + std::to_string(n) + "\\"; }
    // Writes the file and hands it on as the walk does, found by its path.
    void HandOn(TrackReader& reader, std::size_t n, const std::string& text) const {
        const std::string relative = "V" + std::to_string(n) + "/T.gdb";
        dir_.WriteFile(relative, text);
        reader.Add(FoundFile(Path(n), dir_ / relative), Folder(n));
    }

  private:
    TempDir dir_;
};

// What the reader gives for n files handed on, against ReadTrack of each text in turn: counts
// from none to several full queues, so that batches are filled in part, whole, and reused.
class TrackReaderOrder : public ::testing::TestWithParam<std::size_t> {};

TEST_P(TrackReaderOrder, GivesTheTracksOfTheFilesInTheOrderHandedOn) {
    const std::size_t count = GetParam();
    const TrackFiles files;
    TrackReader reader;
    std::vector<Track> expected;
    for (std::size_t n = 0; n < count; ++n) {
        files.HandOn(reader, n, TrackText(n));
        expected.push_back(ReadTrack(TrackText(n), files.Path(n), TrackFiles::Folder(n)));
    }
    const TrackReader::Result result = reader.Finish();
    EXPECT_FALSE(result.ReadProblem);
    ASSERT_EQ(result.Tracks.size(), count);
    for (std::size_t n = 0; n < count; ++n) {
        EXPECT_EQ(result.Tracks[n], expected[n]) << "track " << n;
        EXPECT_EQ(result.Tracks[n].Scene(), "SCENE_" + std::to_string(n)) << "track " << n;
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, TrackReaderOrder,
                         ::testing::Values(0, 1, 31, 32, 33, 200, 1025, 3000));

// Texts of unequal sizes (the empty one included) keep their own bounds.
TEST(TrackReader, KeepsEachTextsBoundsWithinABatch) {
    const std::vector<std::string> texts{"", "A\n", TrackText(7), std::string(70000, 'x') + "\n"};
    const TrackFiles files;
    TrackReader reader;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        files.HandOn(reader, i, texts[i]);
    }
    const TrackReader::Result result = reader.Finish();
    ASSERT_EQ(result.Tracks.size(), texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(result.Tracks[i], ReadTrack(texts[i], files.Path(i), TrackFiles::Folder(i)))
            << "text " << i;
    }
}

// The first read that fails is named; the files before it give their tracks, and the files
// handed on after it are not even opened.
TEST(TrackReader, AReadThatFailsIsNamedAndEndsTheReads) {
    const TrackFiles files;
    std::atomic<int> opensAfter = 0;
    const ScopedFaultHook hook([&](FileOperation operation, const std::string& path) {
        if (operation != FileOperation::OpenForRead) {
            return 0;
        }
        if (path.find("V40") != std::string::npos) {
            return EIO;
        }
        if (path.find("V5") != std::string::npos) { // V5 and V50 to V59
            ++opensAfter;
        }
        return 0;
    });
    TrackReader reader;
    for (std::size_t n = 0; n < 60; ++n) {
        files.HandOn(reader, n, TrackText(n));
    }
    const TrackReader::Result result = reader.Finish();
    EXPECT_TRUE(reader.ReadFailed());
    EXPECT_EQ(result.ReadProblem, files.Path(40));
    ASSERT_EQ(result.Tracks.size(), 40u);
    EXPECT_EQ(result.Tracks.back().Scene(), "SCENE_39");
    EXPECT_EQ(opensAfter, 1) << "only V5, before the failed read";
}

// A scan left early (by an exception of a callback) drops the reader unfinished, with the queue
// full or with nothing handed on: the thread ends (a fault here shows as a test that never ends,
// or under the thread sanitizer as a race), and a reader made after it reads as before.
TEST(TrackReader, EndsWhenDroppedUnfinished) {
    const TrackFiles files;
    for (const std::size_t count : {std::size_t(0), std::size_t(500)}) {
        TrackReader reader;
        for (std::size_t n = 0; n < count; ++n) {
            files.HandOn(reader, n, TrackText(n));
        }
    }
    TrackReader after;
    files.HandOn(after, 1, TrackText(1));
    const TrackReader::Result result = after.Finish();
    ASSERT_EQ(result.Tracks.size(), 1u);
    EXPECT_EQ(result.Tracks[0].EventName(), "Event 1");
}

} // namespace
