// A track's thumbnail, found beside its track file and turned into PNG bytes for a web page.
#include "rfactor/trackpicture.h"

#include "support/tempdir.h"
#include "support/tgafiles.h"

#include <gtest/gtest.h>

namespace {

const TgaForm kTrueColour{"TrueColour32", 2, 32};

// The width and height an IHDR chunk names, big-endian after the 8-byte signature and the
// chunk's length and type.
std::pair<int, int> PngSize(const std::string& png) {
    auto word = [&png](std::size_t at) {
        int value = 0;
        for (std::size_t i = at; i < at + 4; ++i) {
            value = value * 256 + static_cast<unsigned char>(png[i]);
        }
        return value;
    };
    return {word(16), word(20)};
}

TEST(TrackThumbnail, LiesBesideTheTrackFileUnderItsName) {
    EXPECT_EQ(TrackThumbnailPath("C:\\rF\\GameData\\Locations\\Mills\\Mills_Long\\MILLS_LONG.gdb"),
              "C:\\rF\\GameData\\Locations\\Mills\\Mills_Long\\MILLS_LONGThmb.tga");
}

TEST(TrackThumbnail, IsFoundWhateverItsLetterCaseAndGivenAsPng) {
    TempDir dir;
    dir.WriteFile("Mills_Long/MILLS_LONG.gdb", "Mills_Long\r\n{\r\n}\r\n");
    const TestPicture picture{
        3, 2, {0xFF0000FF, 0xFF00FF00, 0xFFFF0000, 0xFFFFFFFF, 0xFF000000, 0x800000FF}};
    dir.WriteFile("Mills_Long/mills_longthmb.tga", EncodeTga(kTrueColour, picture));
    const std::string png = TrackThumbnailPng(dir.ProgramPath() + "Mills_Long\\MILLS_LONG.gdb");
    ASSERT_GT(png.size(), 33u);
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    EXPECT_EQ(PngSize(png), std::make_pair(3, 2));
    EXPECT_EQ(png.substr(png.size() - 8, 4), "IEND");
}

TEST(TrackThumbnail, IsNothingWhenMissingOrUnreadable) {
    TempDir dir;
    dir.WriteFile("A/A.gdb", "A\r\n{\r\n}\r\n");
    EXPECT_EQ(TrackThumbnailPng(dir.ProgramPath() + "A\\A.gdb"), "");
    dir.WriteFile("A/AThmb.tga", "not a picture");
    EXPECT_EQ(TrackThumbnailPng(dir.ProgramPath() + "A\\A.gdb"), "");
}

} // namespace
