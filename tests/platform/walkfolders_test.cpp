#include "platform/filesystem.h"
#include "support/systemfixtures.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

struct Visit {
    std::string Path;
    std::string FirstFile;
    bool operator==(const Visit&) const = default;
};

void PrintTo(const Visit& v, std::ostream* os) {
    *os << v.Path << " [" << v.FirstFile << "]";
}

TEST(WalkFolders, GivesEachFolderInPreOrderWithTheFirstFileAsFindFileNamesWould) {
    TempDir dir;
    dir.WriteFile("T/A/b.gdb", "");
    dir.WriteFile("T/A/a.GDB", "");    // found without regard to case, first in folder order
    dir.MakeFolder("T/A/Inner/x.gdb"); // a plain folder is no file
    dir.MakeFolder("T/B/y.gdb");       // a read-only folder counts as one
    // Wine keeps no read-only mark on a folder: there y.gdb is a plain folder.
    const std::string roFolder = MarkFolderReadOnly(dir / "T/B/y.gdb") ? "y.gdb" : "";
    dir.WriteFile("T/.Hidden/h.gdb", ""); // hidden folders are passed over with their content
    const std::string t = dir.ProgramPath() + "T\\";
    std::vector<Visit> visits;
    WalkFolders(t, "*.gdb", [&](const WalkedFolder& folder) {
        visits.push_back({folder.Path, folder.FirstFile});
        EXPECT_TRUE(folder.Path.ends_with(std::string(folder.Name) + "\\")) << folder.Path;
        return WalkStep::Continue;
    });
    EXPECT_EQ(visits, (std::vector<Visit>{{t + "A\\", "a.GDB"},
                                          {t + "A\\Inner\\", ""},
                                          {t + "A\\Inner\\x.gdb\\", ""},
                                          {t + "B\\", roFolder},
                                          {t + "B\\y.gdb\\", ""}}));
    for (const Visit& v : visits) {
        const Strings names = FindFileNames(v.Path, "*.gdb");
        EXPECT_EQ(v.FirstFile, names.empty() ? std::string() : names.front()) << v.Path;
    }
}

TEST(WalkFolders, StopEndsTheWalkAndKeptFoldersAnswerLaterLookups) {
    TempDir dir;
    dir.WriteFile("T/A/a.gdb", "track");
    dir.MakeFolder("T/B");
    dir.MakeFolder("T/C");
    const std::string t = dir.ProgramPath() + "T\\";
    Strings walked;
    ScanScope scope;
    WalkFolders(t, "*.gdb", [&](const WalkedFolder& folder) {
        walked.emplace_back(folder.Name);
        if (folder.Name == "B") {
            return WalkStep::Stop;
        }
        return folder.FirstFile.empty() ? WalkStep::Continue : WalkStep::Keep;
    });
    EXPECT_EQ(walked, (Strings{"A", "B"}));
    // The kept folder's file is found through the program path, in any case.
    EXPECT_TRUE(FileExists(t + "a\\A.gdb"));
    EXPECT_EQ(NativePath(t + "a\\A.GDB"), MatchedPath(dir, "T/a/A.GDB", "T/A/a.gdb"));
}

} // namespace
