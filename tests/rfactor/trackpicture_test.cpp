// A track's thumbnail, found beside its track file and turned into PNG bytes for a web page.
#include "rfactor/trackpicture.h"

#include "support/tempdir.h"
#include "support/tgafiles.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

const TgaForm kTrueColour{"TrueColour32", 2, 32};

// The width and height an IHDR chunk names, big-endian after the 8-byte signature and the
// chunk's length and type.
std::pair<int, int> PngSize(const std::string& png) {
    // Reads four bytes without checking the size, so the caller must first make sure that the text
    // reaches beyond the header.
    auto word = [&png](std::size_t at) {
        int value = 0;
        for (std::size_t i = at; i < at + 4; ++i) {
            // Where char is signed, a byte from 0x80 up would count as negative without the cast.
            // The bytes 00 00 01 2C give 1 * 256 + 44 = 300.
            value = value * 256 + static_cast<unsigned char>(png[i]);
        }
        return value;
    };
    // 8 bytes of signature, 4 of chunk length and 4 of chunk type put the width at 16, and the
    // height follows at 20.
    return {word(16), word(20)};
}

TEST(TrackThumbnail, LiesBesideTheTrackFileUnderItsName) {
    // Nothing is written to disk here: the path comes from the track file's name alone, with
    // "Thmb.tga" in place of ".gdb".
    EXPECT_EQ(TrackThumbnailPath("C:\\rF\\GameData\\Locations\\Mills\\Mills_Long\\MILLS_LONG.gdb"),
              "C:\\rF\\GameData\\Locations\\Mills\\Mills_Long\\MILLS_LONGThmb.tga");
}

TEST(TrackThumbnail, IsFoundWhateverItsLetterCaseAndGivenAsPng) {
    TempDir dir;
    dir.WriteFile("Mills_Long/MILLS_LONG.gdb", "Mills_Long\r\n{\r\n}\r\n");
    const TestPicture picture{
        3, 2, {0xFF0000FF, 0xFF00FF00, 0xFFFF0000, 0xFFFFFFFF, 0xFF000000, 0x800000FF}};
    // Written in small letters while the track file's name is in capitals, so on a file system
    // that tells case apart an exact lookup would miss it.
    dir.WriteFile("Mills_Long/mills_longthmb.tga", EncodeTga(kTrueColour, picture));
    const std::string png = TrackThumbnailPng(dir.ProgramPath() + "Mills_Long\\MILLS_LONG.gdb");
    // The signature takes 8 bytes and the IHDR chunk 25 (length 4, type 4, data 13, checksum 4).
    // The test stops here if there is no more than that, before the fixed offsets below are read.
    ASSERT_GT(png.size(), 33u);
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    EXPECT_EQ(PngSize(png), std::make_pair(3, 2));
    // IEND carries no data, so the file ends in its length, type and checksum of 4 bytes each, and
    // the type starts 8 bytes from the end.
    EXPECT_EQ(png.substr(png.size() - 8, 4), "IEND");
}

TEST(TrackThumbnail, IsNothingWhenMissingOrUnreadable) {
    TempDir dir;
    dir.WriteFile("A/A.gdb", "A\r\n{\r\n}\r\n");
    EXPECT_EQ(TrackThumbnailPng(dir.ProgramPath() + "A\\A.gdb"), "");
    dir.WriteFile("A/AThmb.tga", "not a picture");
    // A file that cannot be decoded gives the same empty text as a missing one, so a caller cannot
    // tell the two apart.
    EXPECT_EQ(TrackThumbnailPng(dir.ProgramPath() + "A\\A.gdb"), "");
}

// The picture shown for a track: which files lie beside its track file, and which one is found
// (by the suffix of its name) and decoded.
struct PictureCase {
    const char* Name;
    std::vector<std::pair<std::string, int>> Files; // name and width (0: not a picture)
    std::string Found;                              // "" for none
    int DecodedWidth;                               // 0: no picture to show
};

void PrintTo(const PictureCase& c, std::ostream* os) {
    *os << c.Name;
}

class TrackPictureTest : public ::testing::TestWithParam<PictureCase> {};

// Finding and decoding are checked separately, because a file can be found by its name and still
// give no picture.
TEST_P(TrackPictureTest, ThumbnailFirstThenMiniInAnyLetterCase) {
    const PictureCase& c = GetParam();
    TempDir dir;
    dir.WriteFile("Mills_Long/MILLS_LONG.gdb", "Mills_Long\r\n{\r\n}\r\n");
    for (const auto& [name, width] : c.Files) {
        // Each picture is one pixel high, and its width tells which file was decoded: 6 for the
        // thumbnail, 3 for the mini.
        dir.WriteFile("Mills_Long/" + name,
                      width == 0 ? std::string("not a picture")
                                 : EncodeTga(kTrueColour, {width, 1,
                                                           std::vector<std::uint32_t>(
                                                               std::size_t(width), 0xFF0000FF)}));
    }
    const std::string trackFile = dir.ProgramPath() + "Mills_Long\\MILLS_LONG.gdb";
    const std::string found = FindTrackPicture(trackFile);
    // The temporary folder's path is cut off, leaving the name after the last backslash.
    EXPECT_EQ(found.empty() ? std::string() : found.substr(found.rfind('\\') + 1), c.Found);
    TrackPictureCache cache(2);
    const std::shared_ptr<const TgaImage> picture = cache.Picture(trackFile);
    // No picture comes back as a null pointer, which counts as width 0 here.
    EXPECT_EQ(picture ? picture->Width : 0, c.DecodedWidth);
}

// A thumbnail stored as "MILLS_LONGthmb.tga" is still reported with "Thmb", the spelling searched
// for and not the one on disk. A damaged thumbnail does not give way to the mini beside it: the
// search settles on the name before anything is decoded.
INSTANTIATE_TEST_SUITE_P(
    Files, TrackPictureTest,
    ::testing::Values(PictureCase{"ThumbnailAndMini",
                                  {{"MILLS_LONGThmb.tga", 6}, {"MILLS_LONGmini.tga", 3}},
                                  "MILLS_LONGThmb.tga",
                                  6},
                      PictureCase{"ThumbnailInLowerCase",
                                  {{"MILLS_LONGthmb.tga", 6}, {"MILLS_LONGmini.tga", 3}},
                                  "MILLS_LONGThmb.tga",
                                  6},
                      PictureCase{"OnlyMini", {{"MILLS_LONGmini.tga", 3}}, "MILLS_LONGmini.tga", 3},
                      PictureCase{"None", {{"OTHERThmb.tga", 6}}, "", 0},
                      PictureCase{"DamagedThumbnailIsNoPicture",
                                  {{"MILLS_LONGThmb.tga", 0}, {"MILLS_LONGmini.tga", 3}},
                                  "MILLS_LONGThmb.tga",
                                  0}),
    [](const ::testing::TestParamInfo<PictureCase>& info) { return info.param.Name; });

TEST(TrackPictureCache, KeepsTheLastPicturesAskedFor) {
    TempDir dir;
    const TestPicture red{2, 1, {0xFF0000FF, 0xFF0000FF}};
    for (const char* track : {"A", "B", "C"}) {
        dir.WriteFile(std::string(track) + "/" + track + ".gdb", "S\r\n");
        dir.WriteFile(std::string(track) + "/" + track + "Thmb.tga", EncodeTga(kTrueColour, red));
    }
    const auto file = [&](const char* track) {
        return dir.ProgramPath() + track + "\\" + track + ".gdb";
    };
    // Room for two pictures, so that the third track asked for pushes one out.
    TrackPictureCache cache(2);
    const auto a = cache.Picture(file("A"));
    // Stops the test on null, since a later comparison of two null pointers would pass without
    // proving anything.
    ASSERT_NE(a, nullptr);
    // Asked again, the same decoded picture, even once its file is gone.
    dir.WriteFile("A/AThmb.tga", "");
    // Comparing shared pointers compares addresses, so an equal picture decoded anew would not
    // pass.
    EXPECT_EQ(cache.Picture(file("A")), a);
    cache.Picture(file("B"));
    cache.Picture(file("C")); // A is the one asked for longest ago: it goes
    // The file of A is empty by now, so a fresh read has nothing to decode, and null shows that
    // the cache had let the picture go. The pointer held in a still owns the old one.
    EXPECT_EQ(cache.Picture(file("A")), nullptr);
}

} // namespace
