// The temporary files of atomic writes: their names do not grow with the target's, and those
// that a killed write left behind are removed by a later write into the same folder.

#include "platform/textfile.h"
#include "support/systemfixtures.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <unistd.h>
#endif

#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

namespace fs = std::filesystem;

TEST(AtomicWrite, ANameAsLongAsTheFolderTakesIsWritten) {
    TempDir dir;
    // 255 bytes, the most a Linux file system takes for one name.
    const std::string name = std::string(251, 'n') + ".aos";
    WriteFileAtomic(dir.ProgramPath() + name, "season");
    EXPECT_EQ(dir.ReadFile(name), "season");
}

// Makes the file look as if it was last written the given hours ago.
void AgeFile(const std::string& path, int hours) {
    fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(hours));
}

TEST(AtomicWrite, OnlyOldTemporaryFilesOfOursWhoseWriteEndedAreRemoved) {
    TempDir dir;
    const std::string ended = std::to_string(EndedProcessId());
    const std::string running = std::to_string(RunningProcessId());
    const std::string leftovers[] = {".calendora." + ended + "-1.tmp",
                                     ".calendora." + ended + "-27.tmp"};
    const std::string kept[] = {
        ".calendora." + running + "-1.tmp", // a write still going on
        ".calendora.x-1.tmp",
        ".calendora." + ended + ".tmp",
        ".calendora." + ended + "-.tmp",
        ".calendora.-1.tmp",
        "calendora." + ended + "-1.tmp",
        "notes.tmp",
        // Other programs' names of the same shape, the program's earlier names included.
        ".php.ini." + ended + "-2.tmp",
        ".MyNotes.aos." + ended + "-1.tmp",
        ".Summer Cup.aos." + ended + "-3.tmp",
        ".settings.ini." + ended + "-2.tmp",
    };
    for (const std::string& name : leftovers) {
        dir.WriteFile(name, "half a season");
        AgeFile(dir / name, 2);
    }
    for (const std::string& name : kept) {
        dir.WriteFile(name, "other");
        AgeFile(dir / name, 2);
    }
    // A write going on where its process cannot be seen (another machine on a shared folder,
    // another process namespace): its file is younger than any save takes.
    const std::string fresh = ".calendora." + ended + "-2.tmp";
    dir.WriteFile(fresh, "being written");
    dir.MakeFolder(".calendora." + ended + "-3.tmp"); // not a file of ours
    std::error_code ignored; // Windows keeps the time of a folder only where it may be set
    fs::last_write_time(dir / (".calendora." + ended + "-3.tmp"),
                        fs::file_time_type::clock::now() - std::chrono::hours(2), ignored);

    WriteLines(dir.ProgramPath() + "New.aos", {"line"});
    EXPECT_EQ(dir.ReadFile("New.aos"), "line\r\n");
    for (const std::string& name : leftovers) {
        EXPECT_FALSE(dir.Exists(name)) << name;
    }
    for (const std::string& name : kept) {
        EXPECT_EQ(dir.ReadFile(name), "other") << name;
    }
    EXPECT_EQ(dir.ReadFile(fresh), "being written");
    EXPECT_TRUE(dir.Exists(".calendora." + ended + "-3.tmp"));
}

#ifndef _WIN32
// Another user's file of the same name is that user's: left alone whatever its age.
TEST(AtomicWrite, AnotherUsersTemporaryFileIsKept) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "only root can give a file to another user";
    }
    TempDir dir;
    const std::string name = ".calendora." + std::to_string(EndedProcessId()) + "-1.tmp";
    dir.WriteFile(name, "theirs");
    ASSERT_EQ(chown((dir / name).c_str(), 65534, 65534), 0);
    AgeFile(dir / name, 2);
    WriteLines(dir.ProgramPath() + "New.aos", {"line"});
    EXPECT_EQ(dir.ReadFile(name), "theirs");
}
#endif

} // namespace
