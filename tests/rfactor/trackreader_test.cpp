#include "rfactor/trackreader.h"

#include <gtest/gtest.h>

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

std::string TrackFile(std::size_t n) {
    return "C:\\rF\\L\\V" + std::to_string(n) + "\\T.gdb";
}

std::string Folder(std::size_t n) {
    return "V" + std::to_string(n) + "\\";
}

// As the scan hands a text on: read into the reader's room, then added.
void HandOn(TrackReader& reader, const std::string& text, const std::string& trackFile,
            const std::string& folder) {
    reader.Text() = text;
    reader.Add(trackFile, folder);
}

// What the reader gives for n texts handed on, against ReadTrack of each in turn: counts from
// none to several full queues, so that batches are filled in part, whole, and reused.
class TrackReaderOrder : public ::testing::TestWithParam<std::size_t> {};

TEST_P(TrackReaderOrder, GivesTheTracksOfTheTextsInTheOrderHandedOn) {
    const std::size_t count = GetParam();
    TrackReader reader;
    std::vector<Track> expected;
    for (std::size_t n = 0; n < count; ++n) {
        HandOn(reader, TrackText(n), TrackFile(n), Folder(n));
        expected.push_back(ReadTrack(TrackText(n), TrackFile(n), Folder(n)));
    }
    const std::vector<Track> tracks = reader.Finish();
    ASSERT_EQ(tracks.size(), count);
    for (std::size_t n = 0; n < count; ++n) {
        EXPECT_EQ(tracks[n], expected[n]) << "track " << n;
        EXPECT_EQ(tracks[n].Scene(), "SCENE_" + std::to_string(n)) << "track " << n;
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, TrackReaderOrder,
                         ::testing::Values(0, 1, 31, 32, 33, 200, 1025, 3000));

// Texts, paths and folders of unequal sizes (the empty one included) keep their own bounds.
TEST(TrackReader, KeepsEachTextsBoundsWithinABatch) {
    const std::vector<std::string> texts{"", "A\n", TrackText(7), std::string(70000, 'x') + "\n"};
    TrackReader reader;
    for (const std::string& text : texts) {
        HandOn(reader, text, text.empty() ? "" : TrackFile(text.size()), "");
    }
    const std::vector<Track> tracks = reader.Finish();
    ASSERT_EQ(tracks.size(), texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::string file = texts[i].empty() ? "" : TrackFile(texts[i].size());
        EXPECT_EQ(tracks[i], ReadTrack(texts[i], file, "")) << "text " << i;
    }
}

// A read that failed leaves its bytes in the room without handing them on: the next text read
// into it replaces them, and only what was added becomes a track.
TEST(TrackReader, HandsOnOnlyWhatWasAdded) {
    TrackReader reader;
    HandOn(reader, TrackText(1), TrackFile(1), Folder(1));
    reader.Text() = TrackText(2) + std::string(100000, 'x'); // a read cut short
    HandOn(reader, TrackText(3), TrackFile(3), Folder(3));
    const std::vector<Track> tracks = reader.Finish();
    ASSERT_EQ(tracks.size(), 2u);
    EXPECT_EQ(tracks[0], ReadTrack(TrackText(1), TrackFile(1), Folder(1)));
    EXPECT_EQ(tracks[1], ReadTrack(TrackText(3), TrackFile(3), Folder(3)));
}

// A scan left early (by an exception of a callback) drops the reader unfinished, with the queue
// full or with nothing handed on: the thread ends (a fault here shows as a test that never ends,
// or under the thread sanitizer as a race), and a reader made after it reads as before.
TEST(TrackReader, EndsWhenDroppedUnfinished) {
    for (const std::size_t count : {std::size_t(0), std::size_t(500)}) {
        TrackReader reader;
        for (std::size_t n = 0; n < count; ++n) {
            HandOn(reader, TrackText(n), TrackFile(n), Folder(n));
        }
    }
    TrackReader after;
    HandOn(after, TrackText(1), TrackFile(1), Folder(1));
    const std::vector<Track> tracks = after.Finish();
    ASSERT_EQ(tracks.size(), 1u);
    EXPECT_EQ(tracks[0].EventName(), "Event 1");
}

} // namespace
