#pragma once

#include "rfactor/tga.h"

#include <string>

// The picture as the bytes of a PNG file (8-bit RGBA), for pages that carry their pictures inside.
std::string EncodePng(const TgaImage& image);
