#pragma once

// TGA files of every form that logos come in, made from a picture for the tests.

#include <cstdint>
#include <string>
#include <vector>

// A picture as the decoder gives it: Width * Height pixels 0xAABBGGRR (red in the low byte, so
// that the bytes lie in memory as red, green, blue, alpha), the top line first.
struct TestPicture {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;

    std::vector<std::uint8_t> Bytes() const; // red, green, blue, alpha per pixel
};

struct TgaForm {
    const char* Name;
    int ImageType;        // 1, 2, 3 and with run-length encoding 9, 10, 11
    int PixelBits;        // true colour 15, 16, 24, 32; grey 8, 16; index 8, 16
    int MapEntryBits = 0; // colour-mapped: 15, 16, 24 or 32 bits per entry
    bool TopOrigin = false;
    bool RightToLeft = false;
    int MapFirst = 0;    // the index of the first entry the colour map holds
    int IdLength = 0;    // bytes of image id after the header
    bool Footer = false; // the TGA 2.0 footer after the pixels, as newer files have
};

// A picture of one colour.
TestPicture OneColour(int width, int height, std::uint32_t pixel);

// The picture stored in that form: palette entries for each distinct colour, repeat packets for
// runs and raw packets between them (each at most 128 pixels, runs may cross lines).
std::string EncodeTga(const TgaForm& form, const TestPicture& picture);

// What the decoder gives back for the picture stored in that form: greys and 15/16-bit colours
// lose what the form cannot hold, forms without alpha are opaque.
TestPicture AsStored(const TgaForm& form, const TestPicture& picture);
