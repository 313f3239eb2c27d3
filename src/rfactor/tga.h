#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// TGA pictures (mod logos): uncompressed and run-length encoded, true colour (15, 16, 24, 32
// bits), greyscale (8 bits, 16 with alpha) and colour-mapped (8 or 16 bit indexes), with the
// first pixel at the bottom or the top, at the left or the right.

// No logo is larger: a header that claims more is refused before any pixel memory is taken.
constexpr int MaxTgaSide = 4096;
// A file larger than this is no logo; 4096 x 4096 pixels of 32 bits fit in it.
constexpr std::size_t MaxTgaBytes = std::size_t(64) << 20;

struct TgaImage {
    int Width = 0;
    int Height = 0;
    // Width * Height pixels of 4 bytes (red, green, blue, alpha), the top line first.
    std::vector<std::uint8_t> Rgba;
};

enum class TgaResult {
    Decoded,
    NotReadable, // not a TGA form that is read (an unknown image type or pixel depth)
    Damaged,     // the data ends before the picture its header describes is complete
    TooLarge,    // the header claims more pixels than any logo has (or the bytes are too many)
};

// Decodes the bytes of a TGA file into image. On any result but Decoded, image.Rgba is empty;
// Width and Height hold what the header claims when it could be read.
TgaResult DecodeTga(std::string_view bytes, TgaImage& image);
