/*
 * Turns a logo file into pixels or into an Error whose text can be shown to the user: the bytes
 * are read up to a size limit, then decoded, and each failing result gets its own reason.
 */
#include "rfactor/logo.h"

#include "platform/errors.h"
#include "platform/filesystem.h"
#include "platform/textfile.h"

namespace {

[[noreturn]] void CannotBeShown(const std::string& path, const std::string& reason) {
    throw Error("The picture \"" + ShownPath(path) + "\" cannot be shown: " + reason);
}

} // namespace

TgaImage LoadLogoPicture(const std::string& path) {
    std::string bytes;
    if (!ReadWholeFileUpTo(path, MaxTgaBytes, bytes)) {
        CannotBeShown(path, "the file is larger than " + std::to_string(MaxTgaBytes >> 20) +
                                " MiB, more than any logo needs");
    }
    TgaImage image;
    // CannotBeShown does not return, so the failing cases need no break and only Decoded reaches
    // the return below.
    switch (DecodeTga(bytes, image)) {
    case TgaResult::Decoded:
        break;
    case TgaResult::NotReadable:
        CannotBeShown(path, "its format is not readable");
    case TgaResult::Damaged:
        CannotBeShown(path, "the file is damaged");
    case TgaResult::TooLarge:
        CannotBeShown(path, "the file is damaged: it claims " + std::to_string(image.Width) +
                                " x " + std::to_string(image.Height) +
                                " pixels, more than any logo has");
    }
    return image;
}
