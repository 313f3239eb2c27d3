#pragma once

#include "rfactor/tga.h"

#include <string>

// Reads and decodes a mod's logo picture (a TGA file, see FindModLogo). A file larger than
// MaxTgaBytes is refused without being read. Throws Error naming the file when it cannot be read,
// is no TGA form that is read, is damaged (cut short, or claiming a size no logo has) or too large.
TgaImage LoadLogoPicture(const std::string& path);
