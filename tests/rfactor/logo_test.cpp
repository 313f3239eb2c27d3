// Reading a mod's logo from its file: what cannot be shown is an error that names the file and
// says why; a file larger than any logo is not read at all.
#include "rfactor/logo.h"

#include "platform/errors.h"
#include "support/faulthook.h"
#include "support/tempdir.h"
#include "support/tgafiles.h"
#include "support/thrown.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

const TgaForm kRunLength{"RunLength32", 10, 32};

TestPicture Square() {
    return {2, 2, {0xFF0000FF, 0xFF0000FF, 0xFF00FF00, 0xFFFF0000}};
}

} // namespace

TEST(LoadLogoPicture, DecodesTheFile) {
    TempDir dir;
    dir.WriteFile("logo.tga", EncodeTga(kRunLength, Square()));
    const TgaImage image = LoadLogoPicture(dir / "logo.tga");
    EXPECT_EQ(image.Width, 2);
    EXPECT_EQ(image.Rgba, AsStored(kRunLength, Square()).Bytes());
}

TEST(LoadLogoPicture, WhatCannotBeShownNamesTheFileAndWhy) {
    const std::string file = EncodeTga(kRunLength, Square());
    std::string huge = file.substr(0, 18);
    huge[12] = huge[13] = huge[14] = huge[15] = '\xFF';
    struct Case {
        const char* Name;
        std::string Bytes;
        std::string Reason;
    } cases[] = {
        {"not a picture", "this is not a picture", "its format is not readable"},
        {"cut in half", file.substr(0, file.size() / 2), "the file is damaged"},
        {"header alone", file.substr(0, 18), "the file is damaged"},
        {"a size no logo has", huge,
         "the file is damaged: it claims 65535 x 65535 pixels, more than any logo has"},
    };
    TempDir dir;
    for (const Case& c : cases) {
        dir.WriteFile("logo.tga", c.Bytes);
        EXPECT_THROW_MSG(
            LoadLogoPicture(dir / "logo.tga"), Error,
            WholeMessage("The picture \"" + (dir / "logo.tga") + "\" cannot be shown: " + c.Reason))
            << c.Name;
    }
}

// Files of 64 MiB and one byte, and of more than 2 GiB and 4 GiB (sizes an int cannot hold), are
// refused by their size: the fault hook shows that not one byte is read.
TEST(LoadLogoPicture, AFileLargerThanAnyLogoIsRefusedUnread) {
    TempDir dir;
    const std::string path = dir / "logo.tga";
    for (std::uintmax_t size : {std::uintmax_t(MaxTgaBytes) + 1, std::uintmax_t(1) << 31,
                                (std::uintmax_t(1) << 32) + 18}) {
        {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out << EncodeTga(kRunLength, Square());
        }
        std::filesystem::resize_file(path, size); // sparse: no disk space taken
        int reads = 0;
        ScopedFaultHook hook([&](FileOperation operation, const std::string&) {
            reads += operation == FileOperation::Read ? 1 : 0;
            return 0;
        });
        EXPECT_THROW_MSG(LoadLogoPicture(path), Error,
                         WholeMessage("The picture \"" + path +
                                      "\" cannot be shown: the file is larger than 64 MiB, more "
                                      "than any logo needs"))
            << size;
        EXPECT_EQ(reads, 0) << size;
    }
}

TEST(LoadLogoPicture, AFileOfExactlyTheLargestSizeIsRead) {
    TempDir dir;
    std::string file = EncodeTga({"TrueColour32", 2, 32}, Square());
    file.resize(MaxTgaBytes, '\0'); // bytes after the picture are not looked at
    dir.WriteFile("logo.tga", file);
    EXPECT_EQ(LoadLogoPicture(dir / "logo.tga").Width, 2);
}
