// The TGA decoder: every form logos come in, and files that are cut short or whose header lies.
#include "rfactor/tga.h"

#include "support/tgafiles.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// 5 x 3 pixels: every pixel differs from its mirror images, a run of equal pixels crosses from
// the first line into the second, and one pixel is half transparent.
TestPicture ColourPicture() {
    const std::uint32_t red = 0xFF0000FF, green = 0xFF00FF00, blue = 0xFFFF0000, white = 0xFFFFFFFF,
                        black = 0xFF000000, yellow = 0xFF00FFFF, glass = 0x80FF00FF;
    return {5,
            3,
            {red, green, blue, white, white,     //
             white, white, black, yellow, glass, //
             blue, blue, blue, blue, red}};
}

// The same picture in greys (red, green and blue equal).
TestPicture GreyPicture() {
    TestPicture picture = ColourPicture();
    for (std::uint32_t& p : picture.Pixels) {
        const std::uint32_t grey = (p & 0xFF) ^ ((p >> 8) & 0x3F);
        p = (p & 0xFF000000) | grey | grey << 8 | grey << 16;
    }
    return picture;
}

const TgaForm kForms[] = {
    {"TrueColour32", 2, 32},
    {"TrueColour32TopLeft", 2, 32, 0, true},
    {"TrueColour32TopRight", 2, 32, 0, true, true},
    {"TrueColour32BottomRight", 2, 32, 0, false, true},
    {"TrueColour24", 2, 24},
    {"TrueColour16", 2, 16},
    {"TrueColour15", 2, 15, 0, true},
    {"TrueColourWithImageId", 2, 24, 0, false, false, 0, 7},
    {"Grey8", 3, 8},
    {"Grey8TopLeft", 3, 8, 0, true},
    {"GreyWithAlpha16", 3, 16},
    {"Mapped8Index24Entries", 1, 8, 24},
    {"Mapped8Index32EntriesTopLeft", 1, 8, 32, true},
    {"Mapped16Index16Entries", 1, 16, 16},
    {"MappedFromEntry3", 1, 8, 24, false, false, 3},
    {"RunLength32", 10, 32},
    {"RunLength32TopLeft", 10, 32, 0, true},
    {"RunLength24TopRight", 10, 24, 0, true, true},
    {"RunLength16", 10, 16},
    {"RunLengthGrey8", 11, 8},
    {"RunLengthGreyWithAlpha16TopLeft", 11, 16, 0, true},
    {"RunLengthMapped8", 9, 8, 24},
    {"RunLengthMapped16Index32EntriesTopLeft", 9, 16, 32, true},
};

bool GreyForm(const TgaForm& form) {
    return form.ImageType == 3 || form.ImageType == 11;
}

TestPicture PictureFor(const TgaForm& form) {
    return GreyForm(form) ? GreyPicture() : ColourPicture();
}

class TgaForms : public ::testing::TestWithParam<TgaForm> {};

std::string FormName(const ::testing::TestParamInfo<TgaForm>& info) {
    return info.param.Name;
}

} // namespace

TEST_P(TgaForms, DecodesToThePictureTopLineFirst) {
    const TgaForm& form = GetParam();
    const TestPicture picture = PictureFor(form);
    TgaImage image;
    ASSERT_EQ(DecodeTga(EncodeTga(form, picture), image), TgaResult::Decoded);
    EXPECT_EQ(image.Width, 5);
    EXPECT_EQ(image.Height, 3);
    EXPECT_EQ(image.Rgba, AsStored(form, picture).Bytes());
}

// Cut anywhere inside the header, the colour map or the pixels, the file is damaged: no picture
// is drawn from the part that is there.
TEST_P(TgaForms, EveryCutFileIsDamaged) {
    const TgaForm& form = GetParam();
    const std::string file = EncodeTga(form, PictureFor(form));
    for (std::size_t size = 0; size < file.size(); ++size) {
        TgaImage image;
        EXPECT_EQ(DecodeTga(std::string_view(file).substr(0, size), image), TgaResult::Damaged)
            << "cut to " << size << " of " << file.size() << " bytes";
        EXPECT_TRUE(image.Rgba.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Tga, TgaForms, ::testing::ValuesIn(kForms), FormName);

namespace {

// An 18-byte header of the given form and size, without anything after it.
std::string Header(int type, int width, int height, int pixelBits, int mapType = 0,
                   int mapLength = 0, int mapBits = 0) {
    std::string h(18, '\0');
    h[1] = char(mapType);
    h[2] = char(type);
    h[5] = char(mapLength & 0xFF);
    h[6] = char(mapLength >> 8);
    h[7] = char(mapBits);
    h[12] = char(width & 0xFF);
    h[13] = char(width >> 8);
    h[14] = char(height & 0xFF);
    h[15] = char(height >> 8);
    h[16] = char(pixelBits);
    return h;
}

struct HeaderCase {
    const char* Name;
    std::string Bytes;
    TgaResult Expected;
};

} // namespace

TEST(DecodeTga, HeadersThatLieOrNameNoKnownFormAreRefused) {
    const HeaderCase cases[] = {
        {"no bytes", "", TgaResult::Damaged},
        {"half a header", Header(2, 4, 4, 32).substr(0, 9), TgaResult::Damaged},
        {"65535 x 65535 true colour", Header(2, 65535, 65535, 32) + std::string(64, 'x'),
         TgaResult::TooLarge},
        {"65535 x 65535 run-length", Header(10, 65535, 65535, 32) + std::string(64, '\xFF'),
         TgaResult::TooLarge},
        {"wider than a logo", Header(2, MaxTgaSide + 1, 1, 24), TgaResult::TooLarge},
        {"zero width", Header(2, 0, 5, 24), TgaResult::Damaged},
        {"zero height", Header(3, 5, 0, 8), TgaResult::Damaged},
        {"colour map header alone", Header(1, 64, 64, 8, 1, 65535, 32), TgaResult::Damaged},
        {"colour map of no entries", Header(1, 1, 1, 8, 1, 0, 24) + "x", TgaResult::Damaged},
        {"colour-mapped without a map", Header(1, 1, 1, 8) + "x", TgaResult::NotReadable},
        {"unknown image type", Header(32, 1, 1, 8) + "x", TgaResult::NotReadable},
        {"no image data", Header(0, 1, 1, 8) + "x", TgaResult::NotReadable},
        {"true colour of 7 bits", Header(2, 1, 1, 7) + "x", TgaResult::NotReadable},
        {"colour index of 24 bits", Header(1, 1, 1, 24, 1, 1, 24) + "xxxxxx",
         TgaResult::NotReadable},
        {"colour map type 2", Header(2, 1, 1, 8, 2) + "x", TgaResult::NotReadable},
    };
    for (const HeaderCase& c : cases) {
        TgaImage image;
        EXPECT_EQ(DecodeTga(c.Bytes, image), c.Expected) << c.Name;
        EXPECT_TRUE(image.Rgba.empty()) << c.Name;
    }
}

TEST(DecodeTga, ARefusedSizeIsNamedAsTheHeaderClaimsIt) {
    TgaImage image;
    ASSERT_EQ(DecodeTga(Header(10, 65535, 300, 24), image), TgaResult::TooLarge);
    EXPECT_EQ(image.Width, 65535);
    EXPECT_EQ(image.Height, 300);
}

TEST(DecodeTga, MoreBytesThanAnyLogoAreRefusedUnread) {
    const std::string bytes = Header(2, 1, 1, 24) + std::string(MaxTgaBytes, '\0');
    TgaImage image;
    EXPECT_EQ(DecodeTga(bytes, image), TgaResult::TooLarge);
}

// A run-length stream may hold more than the picture: what fits is drawn, nothing is written
// past it.
TEST(DecodeTga, ARunLengthStreamLongerThanThePictureFillsOnlyThePicture) {
    std::string file = Header(10, 2, 2, 24);
    file[17] = 0x20;            // top line first
    file += "\x83\x01\x02\x03"; // four pixels of one colour
    file += "\xFF\x04\x05\x06"; // 128 more that do not fit
    file += "\x7F" + std::string(128 * 3, '\x07');
    TgaImage image;
    ASSERT_EQ(DecodeTga(file, image), TgaResult::Decoded);
    const std::vector<std::uint8_t> pixel{3, 2, 1, 255};
    std::vector<std::uint8_t> expected;
    for (int i = 0; i < 4; ++i) {
        expected.insert(expected.end(), pixel.begin(), pixel.end());
    }
    EXPECT_EQ(image.Rgba, expected);
}

// A true-colour picture may carry a colour map it does not use.
TEST(DecodeTga, AnUnusedColourMapIsPassedOver) {
    std::string file = Header(2, 1, 1, 24, 1, 2, 24);
    file += "\x11\x12\x13\x21\x22\x23"; // the map
    file += "\x30\x20\x10";             // blue, green, red
    TgaImage image;
    ASSERT_EQ(DecodeTga(file, image), TgaResult::Decoded);
    EXPECT_EQ(image.Rgba, (std::vector<std::uint8_t>{0x10, 0x20, 0x30, 255}));
}

// Indexes outside the colour map draw its first entry instead of reading past it.
TEST(DecodeTga, AnIndexOutsideTheColourMapDrawsTheFirstEntry) {
    std::string file = Header(1, 2, 1, 8, 1, 1, 24);
    file += "\x30\x20\x10";             // entry 0
    file += std::string("\x00\xC8", 2); // index 0 and index 200
    TgaImage image;
    ASSERT_EQ(DecodeTga(file, image), TgaResult::Decoded);
    EXPECT_EQ(image.Rgba,
              (std::vector<std::uint8_t>{0x10, 0x20, 0x30, 255, 0x10, 0x20, 0x30, 255}));
}
