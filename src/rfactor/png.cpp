// The PNG writer of the image library is compiled here, once, without its file access.
#include "rfactor/png.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

std::string EncodePng(const TgaImage& image) {
    std::string bytes;
    if (image.Width <= 0 || image.Height <= 0 || image.Rgba.empty()) {
        return bytes;
    }
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                                       std::size_t(size));
        },
        &bytes, image.Width, image.Height, 4, image.Rgba.data(), image.Width * 4);
    return bytes;
}
