/*
 * Checks a TGA file against its own header before stb_image turns it into RGBA pixels. DecodeTga
 * refuses unknown forms, bad sizes and data that ends early, then decodes a copy that PlainLayout
 * rebuilds in memory from the checked parts. Header supplies the derived sizes to the checks and
 * to the rebuilding, so both agree on where the colour map and the pixels begin.
 */
#include "rfactor/tga.h"

#include <stb_image.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

constexpr std::size_t kHeaderBytes = 18;

// The low byte comes first: 0x40 0x01 gives 0x0140, which is 320. Without the uint8_t casts a byte
// from 0x80 up could turn negative where char is signed.
std::uint16_t Word(std::string_view bytes, std::size_t at) {
    return std::uint16_t(std::uint8_t(bytes[at]) | (std::uint8_t(bytes[at + 1]) << 8));
}

void PutWord(std::string& bytes, std::size_t at, std::uint16_t value) {
    bytes[at] = char(value & 0xFF);
    bytes[at + 1] = char(value >> 8);
}

struct Header {
    std::size_t IdLength = 0;
    int ColourMapType = 0;
    int ImageType = 0;
    std::size_t MapFirst = 0;
    std::size_t MapLength = 0;
    int MapEntryBits = 0;
    int Width = 0;
    int Height = 0;
    int PixelBits = 0;
    int Descriptor = 0;

    // Reads up to byte 17 without a check, so the caller must make sure of kHeaderBytes first.
    explicit Header(std::string_view bytes)
        : IdLength(std::uint8_t(bytes[0])), ColourMapType(std::uint8_t(bytes[1])),
          ImageType(std::uint8_t(bytes[2])), MapFirst(Word(bytes, 3)), MapLength(Word(bytes, 5)),
          MapEntryBits(std::uint8_t(bytes[7])), Width(Word(bytes, 12)), Height(Word(bytes, 14)),
          PixelBits(std::uint8_t(bytes[16])), Descriptor(std::uint8_t(bytes[17])) {}

    bool Indexed() const { return ImageType == 1 || ImageType == 9; }
    // Enough only because KnownForm lets no type above 8 through but 9, 10 and 11.
    bool RunLength() const { return ImageType >= 9; }
    // Rounded up to whole bytes: 15 bits take (15 + 7) / 8 = 2.
    std::size_t PixelBytes() const { return std::size_t(PixelBits + 7) / 8; }
    std::size_t MapEntryBytes() const { return std::size_t(MapEntryBits + 7) / 8; }
    // A picture that is not colour-mapped may still carry a map; its bytes count, because the
    // pixel data starts after them.
    std::size_t MapBytes() const { return ColourMapType == 1 ? MapLength * MapEntryBytes() : 0; }
    bool RightToLeft() const { return (Descriptor & 0x10) != 0; }
};

bool KnownForm(const Header& h) {
    if (h.ColourMapType > 1) {
        return false;
    }
    switch (h.ImageType) {
    case 1:
    case 9:
        if (h.ColourMapType != 1 || (h.PixelBits != 8 && h.PixelBits != 16)) {
            return false;
        }
        return h.MapEntryBits == 8 || h.MapEntryBits == 15 || h.MapEntryBits == 16 ||
               h.MapEntryBits == 24 || h.MapEntryBits == 32;
    case 2:
    case 10:
        return h.PixelBits == 15 || h.PixelBits == 16 || h.PixelBits == 24 || h.PixelBits == 32;
    case 3:
    case 11:
        return h.PixelBits == 8 || h.PixelBits == 16;
    default:
        return false;
    }
}

// The length of the pixel data from its start: exactly what the header's pixels take, or, for a
// run-length stream, the packets that fill them (a last packet may reach past the picture; only
// what fits is read). 0 when the bytes end first.
std::size_t PixelDataLength(const Header& h, std::string_view data) {
    // DecodeTga refuses a zero width or height beforehand, so a result of 0 can only mean missing
    // data.
    const std::size_t pixels = std::size_t(h.Width) * std::size_t(h.Height);
    const std::size_t pixelBytes = h.PixelBytes();
    if (!h.RunLength()) {
        return data.size() >= pixels * pixelBytes ? pixels * pixelBytes : 0;
    }
    std::size_t at = 0;
    for (std::size_t filled = 0; filled < pixels;) {
        if (at >= data.size()) {
            return 0;
        }
        const auto packet = std::uint8_t(data[at++]);
        // The low seven bits hold the count less one, the top bit marks a run: 0x83 is 4 pixels
        // from one stored value, 0x03 is 4 pixels stored singly. The cap keeps a last packet from
        // asking for bytes beyond the picture.
        const std::size_t count = std::min<std::size_t>(1 + (packet & 0x7F), pixels - filled);
        const std::size_t need = (packet & 0x80) != 0 ? pixelBytes : count * pixelBytes;
        if (data.size() - at < need) {
            return 0;
        }
        at += need;
        filled += count;
    }
    return at;
}

// The file in the one layout the library reads without guessing: no image id, a colour map only
// for colour-mapped pictures and starting at index 0 (entries before the first one the file
// holds are black), then the pixel data. Empty when the colour map cannot start at 0.
std::string PlainLayout(const Header& h, std::string_view map, std::string_view pixelData) {
    // Fields not set below stay zero, among them the id length and the index of the first map
    // entry.
    std::string out(kHeaderBytes, '\0');
    out[2] = char(h.ImageType);
    PutWord(out, 12, std::uint16_t(h.Width));
    PutWord(out, 14, std::uint16_t(h.Height));
    out[16] = char(h.PixelBits);
    out[17] = char(h.Descriptor);
    if (h.Indexed()) {
        // With MapFirst 16 and MapLength 240 the new map has 256 entries, so pixel value 16 still
        // meets the file's first entry. The length field has 16 bits and cannot hold more than
        // 65535.
        const std::size_t entries = h.MapFirst + h.MapLength;
        if (entries > 0xFFFF) {
            return std::string();
        }
        out[1] = 1;
        PutWord(out, 5, std::uint16_t(entries));
        out[7] = char(h.MapEntryBits);
        out.append(h.MapFirst * h.MapEntryBytes(), '\0');
        out.append(map);
    }
    out.append(pixelData);
    return out;
}

struct StbFree {
    void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};

void MirrorLines(TgaImage& image) {
    const std::size_t width = std::size_t(image.Width);
    for (std::size_t y = 0; y < std::size_t(image.Height); ++y) {
        std::uint8_t* line = image.Rgba.data() + y * width * 4;
        // A width of 0 would wrap right round to a huge index; DecodeTga refuses it earlier. In an
        // odd width the middle pixel stays put.
        for (std::size_t left = 0, right = width - 1; left < right; ++left, --right) {
            std::swap_ranges(line + left * 4, line + left * 4 + 4, line + right * 4);
        }
    }
}

} // namespace

TgaResult DecodeTga(std::string_view bytes, TgaImage& image) {
    image = TgaImage();
    if (bytes.size() > MaxTgaBytes) {
        return TgaResult::TooLarge;
    }
    if (bytes.size() < kHeaderBytes) {
        return TgaResult::Damaged;
    }
    const Header h(bytes);
    if (!KnownForm(h)) {
        return TgaResult::NotReadable;
    }
    // Set before the size checks, so that a caller can name the refused size after TooLarge.
    image.Width = h.Width;
    image.Height = h.Height;
    if (h.Width == 0 || h.Height == 0) {
        return TgaResult::Damaged;
    }
    if (h.Width > MaxTgaSide || h.Height > MaxTgaSide) {
        return TgaResult::TooLarge;
    }
    if (h.Indexed() && h.MapLength == 0) {
        return TgaResult::Damaged;
    }

    // Everything the header promises must be there before the library sees it: the library
    // would fill a missing end with zeros.
    const std::size_t mapStart = kHeaderBytes + h.IdLength;
    // Without an id, a map of 256 entries at 24 bits puts the pixels at 18 + 768 = 786.
    const std::size_t dataStart = mapStart + h.MapBytes();
    if (dataStart > bytes.size()) {
        return TgaResult::Damaged;
    }
    const std::string_view data = bytes.substr(dataStart);
    const std::size_t dataLength = PixelDataLength(h, data);
    if (dataLength == 0) {
        return TgaResult::Damaged;
    }
    const std::string plain =
        PlainLayout(h, bytes.substr(mapStart, h.MapBytes()), data.substr(0, dataLength));
    if (plain.empty()) {
        return TgaResult::Damaged;
    }

    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 4 asks for RGBA whatever the file holds, so the copy below takes 4 bytes a pixel
    // and channels is not consulted.
    const std::unique_ptr<stbi_uc, StbFree> pixels(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(plain.data()), int(plain.size()),
                              &width, &height, &channels, 4));
    // image keeps the header's size, so a differing size from the library would leave Rgba out of
    // step with it.
    if (!pixels || width != h.Width || height != h.Height) {
        return TgaResult::NotReadable;
    }
    image.Rgba.assign(pixels.get(), pixels.get() + std::size_t(width) * std::size_t(height) * 4);
    // The library ignores this bit but does handle the vertical order, for which PlainLayout
    // passes the descriptor on unchanged.
    if (h.RightToLeft()) {
        MirrorLines(image);
    }
    return TgaResult::Decoded;
}
