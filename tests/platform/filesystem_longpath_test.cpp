#include "platform/filesystem.h"
#include "platform/ini.h"
#include "platform/textfile.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A folder whose path is longer than the classic Windows limit of 260 characters, with the
// program's own files in it: everything works there as in a short one.
class LongPathTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string relative;
        for (char c = 'a'; c < 'g'; ++c) {
            relative += std::string(60, c) + "/";
        }
        dir_.MakeFolder(relative);
        folder_ = dir_.ProgramPath();
        for (const char c : relative) {
            folder_ += c == '/' ? '\\' : c;
        }
        ASSERT_GT(folder_.size(), 360u);
    }

    TempDir dir_;
    std::string folder_; // a program path ending with "\"
};

TEST_F(LongPathTest, FilesAreWrittenReadListedAndReplaced) {
    ASSERT_TRUE(DirectoryExists(folder_));
    const std::string file = folder_ + "settings.ini";
    EXPECT_FALSE(FileExists(file));
    IniWriteString(file, "vexo", "rfpath", "C:\\rF\\");
    IniWriteString(file, "vexo", "lang", "Deutsch"); // replaces the file written just before
    EXPECT_TRUE(FileExists(file));
    EXPECT_EQ(ReadWholeFile(file), "[vexo]\r\nrfpath=C:\\rF\\\r\nlang=Deutsch\r\n");
    EXPECT_EQ(IniReadString(file, "vexo", "lang", "English"), "Deutsch");
    EXPECT_EQ(FindFileNames(folder_, "*.ini"), std::vector<std::string>{"settings.ini"});
    EXPECT_TRUE(FolderIsWritable(folder_));
}

TEST_F(LongPathTest, APathWithDotsAndForwardSlashesNamesTheSameFolder) {
    WriteFileAtomic(folder_ + "x.txt", "x");
    const std::string roundabout = folder_ + "..\\" + std::string(60, 'f') + "\\.\\x.txt";
    EXPECT_TRUE(FileExists(roundabout));
    EXPECT_EQ(ReadWholeFile(roundabout), "x");
}

} // namespace
