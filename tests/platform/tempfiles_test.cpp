// The temporary files of atomic writes: their names do not grow with the target's, and those
// that a killed write left behind are removed by a later write into the same folder.

#include "platform/textfile.h"
#include "support/systemfixtures.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(AtomicWrite, ANameAsLongAsTheFolderTakesIsWritten) {
    TempDir dir;
    // 255 bytes, the most a Linux file system takes for one name.
    const std::string name = std::string(251, 'n') + ".aos";
    WriteFileAtomic(dir.ProgramPath() + name, "season");
    EXPECT_EQ(dir.ReadFile(name), "season");
}

TEST(AtomicWrite, TemporaryFilesOfEndedWritesAreRemovedOthersKept) {
    TempDir dir;
    const std::string ended = std::to_string(EndedProcessId());
    const std::string running = std::to_string(RunningProcessId());
    // Ours, and those the program named after their target before.
    const std::string leftovers[] = {
        ".calendora." + ended + "-1.tmp", ".Summer Cup.aos." + ended + "-3.tmp",
        ".My pointsystem.points." + ended + "-1.tmp", ".settings.ini." + ended + "-2.tmp",
        ".paths.rF." + ended + "-1.tmp"};
    const std::string kept[] = {".calendora." + running + "-1.tmp", // a write still going on
                                ".calendora.x-1.tmp",
                                "notes.tmp",
                                ".calendora." + ended + ".tmp",
                                "calendora." + ended + "-1.tmp",
                                ".notes." + ended + "-1.tmp", // no file the program writes
                                ".aos." + ended + "-1.tmp"};
    for (const std::string& name : leftovers) {
        dir.WriteFile(name, "half a season");
    }
    for (const std::string& name : kept) {
        dir.WriteFile(name, "other");
    }
    dir.MakeFolder(".calendora." + ended + "-2.tmp"); // not a file of ours
    WriteLines(dir.ProgramPath() + "New.aos", {"line"});
    EXPECT_EQ(dir.ReadFile("New.aos"), "line\r\n");
    for (const std::string& name : leftovers) {
        EXPECT_FALSE(dir.Exists(name)) << name;
    }
    for (const std::string& name : kept) {
        EXPECT_EQ(dir.ReadFile(name), "other") << name;
    }
    EXPECT_TRUE(dir.Exists(".calendora." + ended + "-2.tmp"));
}

} // namespace
