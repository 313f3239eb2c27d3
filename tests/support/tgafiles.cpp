/*
 * Builds TGA files as byte strings from a picture and works out what a decoder should give back
 * for them, so that a test can compare the two for the same TgaForm. EncodeTga puts the pixels in
 * file order first, collects the palette from that order, and then appends header, id, colour map,
 * pixels and footer. AsStored repeats the loss of bits that PutColour causes, so a change to one
 * needs the same change in the other. The helpers share no state and expect a form whose fields
 * fit together.
 */
#include "support/tgafiles.h"

#include <algorithm>
#include <map>

namespace {

std::uint8_t Red(std::uint32_t p) {
    return std::uint8_t(p);
}
std::uint8_t Green(std::uint32_t p) {
    return std::uint8_t(p >> 8);
}
std::uint8_t Blue(std::uint32_t p) {
    return std::uint8_t(p >> 16);
}
std::uint8_t Alpha(std::uint32_t p) {
    return std::uint8_t(p >> 24);
}

// Each channel must lie in 0 to 255, since a larger value would spill into the next one.
std::uint32_t Pixel(int r, int g, int b, int a) {
    return std::uint32_t(r) | std::uint32_t(g) << 8 | std::uint32_t(b) << 16 |
           std::uint32_t(a) << 24;
}

// The low byte goes first, as TGA wants it: 425 is 0x01A9 and becomes A9 01.
void PutWord(std::string& out, unsigned value) {
    out += char(value & 0xFF);
    out += char((value >> 8) & 0xFF);
}

bool Grey(const TgaForm& form) {
    return form.ImageType == 3 || form.ImageType == 11;
}
bool Indexed(const TgaForm& form) {
    return form.ImageType == 1 || form.ImageType == 9;
}

// One colour as its bits of a true-colour pixel or a colour map entry.
void PutColour(std::string& out, int bits, std::uint32_t p) {
    switch (bits) {
    case 15:
    case 16:
        // Five bits per channel, red highest, with the top bit left 0: red 255, green 0, blue 8
        // gives 31 << 10 | 1, which is 0x7C01.
        PutWord(out, unsigned(Red(p) >> 3) << 10 | unsigned(Green(p) >> 3) << 5 |
                         unsigned(Blue(p) >> 3));
        break;
    case 24:
    case 32:
        out += char(Blue(p));
        out += char(Green(p));
        out += char(Red(p));
        if (bits == 32) {
            out += char(Alpha(p));
        }
        break;
    default:
        break;
    }
}

} // namespace

std::vector<std::uint8_t> TestPicture::Bytes() const {
    std::vector<std::uint8_t> bytes;
    for (std::uint32_t p : Pixels) {
        bytes.insert(bytes.end(), {Red(p), Green(p), Blue(p), Alpha(p)});
    }
    return bytes;
}

TestPicture OneColour(int width, int height, std::uint32_t pixel) {
    return {width, height,
            std::vector<std::uint32_t>(std::size_t(width) * std::size_t(height), pixel)};
}

TestPicture AsStored(const TgaForm& form, const TestPicture& picture) {
    TestPicture stored = picture;
    // With a colour map the loss happens in the map entries, and the width of the index plays no
    // part.
    const int bits = Indexed(form) ? form.MapEntryBits : form.PixelBits;
    for (std::uint32_t& p : stored.Pixels) {
        if (Grey(form)) {
            // Grey forms store the red channel alone, so green and blue of the picture are lost.
            p = Pixel(Red(p), Red(p), Red(p), bits == 16 ? Alpha(p) : 255);
        } else if (bits == 15 || bits == 16) {
            // Spreads five bits over the full range again: 200 becomes 25 and then 25 * 255 / 31 =
            // 205, while 255 stays 255.
            auto five = [](std::uint8_t c) { return ((c >> 3) * 255) / 31; };
            p = Pixel(five(Red(p)), five(Green(p)), five(Blue(p)), 255);
        } else if (bits != 32) {
            p = Pixel(Red(p), Green(p), Blue(p), 255);
        }
    }
    return stored;
}

std::string EncodeTga(const TgaForm& form, const TestPicture& picture) {
    // The pixels in the order the file stores them.
    std::vector<std::uint32_t> order;
    for (int line = 0; line < picture.Height; ++line) {
        const int y = form.TopOrigin ? line : picture.Height - 1 - line;
        for (int column = 0; column < picture.Width; ++column) {
            const int x = form.RightToLeft ? picture.Width - 1 - column : column;
            order.push_back(picture.Pixels[std::size_t(y * picture.Width + x)]);
        }
    }

    std::map<std::uint32_t, unsigned> palette; // colour -> index
    std::vector<std::uint32_t> entries;
    if (Indexed(form)) {
        for (std::uint32_t p : order) {
            // The index is worked out before the entry is added, so with MapFirst 5 the first two
            // distinct colours get 5 and 6. A colour seen before keeps its index.
            if (palette.emplace(p, unsigned(form.MapFirst) + unsigned(entries.size())).second) {
                entries.push_back(p);
            }
        }
    }

    std::string out;
    out += char(form.IdLength);
    out += char(Indexed(form) ? 1 : 0);
    out += char(form.ImageType);
    PutWord(out, unsigned(form.MapFirst));
    PutWord(out, unsigned(entries.size()));
    out += char(Indexed(form) ? form.MapEntryBits : 0);
    PutWord(out, 0);
    PutWord(out, 0);
    PutWord(out, unsigned(picture.Width));
    PutWord(out, unsigned(picture.Height));
    out += char(form.PixelBits);
    // The low four bits of the descriptor count the alpha bits. A 16-bit grey pixel is 8 bits of
    // grey and 8 of alpha.
    const int alphaBits = form.PixelBits == 32 ? 8 : (Grey(form) && form.PixelBits == 16 ? 8 : 0);
    out += char(alphaBits | (form.TopOrigin ? 0x20 : 0) | (form.RightToLeft ? 0x10 : 0));
    out.append(std::size_t(form.IdLength), 'i');
    for (std::uint32_t p : entries) {
        PutColour(out, form.MapEntryBits, p);
    }

    auto putPixel = [&](std::string& to, std::uint32_t p) {
        if (Indexed(form)) {
            const unsigned index = palette.at(p);
            if (form.PixelBits == 8) {
                to += char(index);
            } else {
                PutWord(to, index);
            }
        } else if (Grey(form)) {
            to += char(Red(p));
            if (form.PixelBits == 16) {
                to += char(Alpha(p));
            }
        } else {
            PutColour(to, form.PixelBits, p);
        }
    };

    if (form.ImageType < 9) {
        for (std::uint32_t p : order) {
            putPixel(out, p);
        }
    }
    for (std::size_t at = 0; form.ImageType >= 9 && at < order.size();) {
        std::size_t run = 1;
        while (at + run < order.size() && run < 128 && order[at + run] == order[at]) {
            ++run;
        }
        if (run >= 2) {
            // The top bit marks a repeat packet and the rest holds the length less one: a run of 5
            // gives 0x84, the longest of 128 gives 0xFF.
            out += char(0x80 | (run - 1));
            putPixel(out, order[at]);
            at += run;
            continue;
        }
        std::size_t raw = 1;
        // Stops before a pixel that equals its successor and leaves it to a repeat packet: A B B
        // gives a raw packet of one and a run of two. The last pixel has no successor and still
        // joins.
        while (at + raw < order.size() && raw < 128 &&
               (at + raw + 1 >= order.size() || order[at + raw] != order[at + raw + 1])) {
            ++raw;
        }
        out += char(raw - 1);
        for (std::size_t k = 0; k < raw; ++k) {
            putPixel(out, order[at + k]);
        }
        at += raw;
    }
    if (form.Footer) {
        out.append(8, '\0'); // no extension area, no developer directory
        // The length is given so that the closing zero byte, the 18th, is kept.
        out += std::string("TRUEVISION-XFILE.\0", 18);
    }
    return out;
}
