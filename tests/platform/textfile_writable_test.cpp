// The probe that tells whether a new file can be created in a folder: its answer, and that it
// leaves nothing behind.

#include "platform/filesystem.h"
#include "platform/textfile.h"
#include "support/faulthook.h"

#include "support/faultsupport.h"
#include "support/systemfixtures.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#ifndef _WIN32
#endif

namespace {

using Strings = std::vector<std::string>;

TEST(FolderIsWritable, AWritableFolderInEitherFormAndNothingIsLeftBehind) {
    TempDir dir;
    dir.WriteFile("settings.ini", "[vexo]\r\n");
    // The same folder twice: as the system writes its path and as the program does. Both must be
    // understood.
    const std::string forms[] = {dir.Path(), dir.ProgramPath()};
    for (const std::string& folder : forms) {
        SCOPED_TRACE(folder);
        EXPECT_TRUE(FolderIsWritable(folder));
        // Checked inside the loop, so a leftover is reported with the form of the path that caused
        // it.
        EXPECT_EQ(Names(dir.Path()), Strings{"settings.ini"}) << "the probe file was left behind";
    }
}

TEST(FolderIsWritable, AMissingFolderIsNot) {
    TempDir dir;
    EXPECT_FALSE(FolderIsWritable(dir.ProgramPath() + "missing\\"));
    // Asking about a missing folder must not create it.
    EXPECT_TRUE(Names(dir.Path()).empty());
}

TEST(FolderIsWritable, AFailedProbeSaysNoAndATakenNameIsRetried) {
    TempDir dir;
    std::vector<std::string> probes;
    {
        // Each attempt to create a temporary file is recorded and refused with EACCES; other
        // operations pass. The braces take this hook away before the second one is set.
        ScopedFaultHook hook([&](FileOperation operation, const std::string& path) {
            if (operation == FileOperation::CreateTemp) {
                probes.push_back(path);
            }
            return operation == FileOperation::CreateTemp ? EACCES : 0;
        });
        EXPECT_FALSE(FolderIsWritable(dir.ProgramPath()));
    }
    ASSERT_EQ(probes.size(), 1u) << "a refused probe is not tried again";
    // The folder's path ends in a separator, so parent_path takes off only that, while it takes
    // the file name off the probe's path.
    EXPECT_EQ(std::filesystem::path(probes[0]).parent_path(),
              std::filesystem::path(dir.Path()).parent_path())
        << "the probe is made inside the folder: " << probes[0];

    probes.clear();
    {
        // The first two names are taken: the probe goes on with the next one.
        ScopedFaultHook hook([&](FileOperation operation, const std::string& path) {
            if (operation != FileOperation::CreateTemp) {
                return 0;
            }
            probes.push_back(path);
            // The path is recorded first, so the size is the number of this attempt: 1 and 2
            // answer EEXIST, and 3 lets the file be created.
            return probes.size() <= 2 ? EEXIST : 0;
        });
        EXPECT_TRUE(FolderIsWritable(dir.ProgramPath()));
    }
    ASSERT_EQ(probes.size(), 3u);
    EXPECT_NE(probes[0], probes[1]);
    EXPECT_NE(probes[1], probes[2]);
    // The third attempt really created a file, so an empty folder shows that the probe removed it.
    EXPECT_TRUE(Names(dir.Path()).empty());
}

TEST(FolderIsWritable, AWriteProtectedFolderIsNot) {
    TempDir dir;
    dir.MakeFolder("locked");
    const std::string locked = dir / "locked";
    // Some accounts and file systems ignore write protection; the answer would then say nothing.
    if (!ProtectFolder(locked)) {
        GTEST_SKIP() << kNoProtectedFolders;
    }
    EXPECT_FALSE(FolderIsWritable(locked + "/"));
    // The owner's rights are given back before the folder is listed.
    std::filesystem::permissions(FsPath(locked), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add);
    EXPECT_TRUE(Names(locked).empty());
}

} // namespace
