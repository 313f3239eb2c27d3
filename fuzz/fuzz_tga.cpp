// TGA logos: no crash, no read past the bytes, and a decoded picture is exactly as large as its
// header says and no larger than a logo may be.
#include "rfactor/tga.h"
#include "support.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TgaImage image;
    const TgaResult result = DecodeTga(AsText(data, size), image);
    if (result != TgaResult::Decoded) {
        if (!image.Rgba.empty()) {
            std::abort();
        }
        return 0;
    }
    if (image.Width < 1 || image.Height < 1 || image.Width > MaxTgaSide ||
        image.Height > MaxTgaSide ||
        image.Rgba.size() != std::size_t(image.Width) * std::size_t(image.Height) * 4) {
        std::abort();
    }
    return 0;
}
