#include "platform/filesystem.h"
#include "support/faulthook.h"

#include "support/systemfixtures.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

Strings NamesOf(const std::vector<FindEntry>& entries) {
    Strings names;
    for (const FindEntry& entry : entries) {
        names.push_back(entry.Name);
    }
    return names;
}

std::string FolderKeyOf(const TempDir& dir, const std::string& relative) {
    return dir / relative; // native, without the closing "/"
}

TEST(ListFolderFault, FolderThatCannotBeListedGivesNothingAndOthersStillList) {
    TempDir dir;
    dir.WriteFile("Locked/a.gdb", "a");
    dir.WriteFile("Open/b.gdb", "b");
    {
        ScopedFaultHook hook(
            FailOperation(FileOperation::ListFolder, EACCES, FolderKeyOf(dir, "Locked")));
        EXPECT_TRUE(FindEntries(dir.Path() + "Locked\\", "*.*", faAnyFile).empty());
        EXPECT_EQ(NamesOf(FindEntries(dir.Path() + "Open\\", "*.gdb", faAnyFile)),
                  Strings{"b.gdb"});
        // The file itself is still there for an exact path.
        EXPECT_TRUE(FileExists(dir.Path() + "Locked\\a.gdb"));
    }
    EXPECT_EQ(NamesOf(FindEntries(dir.Path() + "Locked\\", "*.gdb", faAnyFile)), Strings{"a.gdb"});
}

TEST(ListFolderFault, InsideAScanTheFailedListingHoldsForTheScanOnly) {
    TempDir dir;
    dir.WriteFile("Tracks/t.gdb", "t");
    const std::string folder = dir.Path() + "Tracks\\";
    {
        ScanScope scan;
        {
            ScopedFaultHook hook(FailOperation(FileOperation::ListFolder, EIO, "Tracks"));
            EXPECT_TRUE(FindEntries(folder, "*.gdb", faAnyFile).empty());
        }
        // Each folder is read once per scan: the failure stands until the scan ends.
        EXPECT_TRUE(FindEntries(folder, "*.gdb", faAnyFile).empty());
    }
    EXPECT_EQ(NamesOf(FindEntries(folder, "*.gdb", faAnyFile)), Strings{"t.gdb"});
}

TEST(ListFolderFault, NamesInAFolderThatCannotBeListedAreFoundOnlyAsWritten) {
    TempDir dir;
    dir.WriteFile("GameData/Locations/Mills/MILLS.gdb", "Mills");
    ScopedFaultHook hook(
        FailOperation(FileOperation::ListFolder, EACCES, FolderKeyOf(dir, "GameData/Locations")));
    // Matching a component without regard to case needs the listing; the exact name does not.
    EXPECT_TRUE(FileExists(dir.Path() + "GameData\\Locations\\Mills\\MILLS.gdb"));
    // Where the system ignores case itself, no listing is needed for that either.
    EXPECT_EQ(FileExists(dir.Path() + "GameData\\Locations\\MILLS\\MILLS.gdb"), kSystemIgnoresCase);
    EXPECT_EQ(NativePath(dir.Path() + "GameData\\Locations\\MILLS\\x"),
              dir / "GameData/Locations/MILLS/x");
}

} // namespace
