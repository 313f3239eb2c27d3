#include "platform/filesystem.h"
#include "platform/textfile.h"
#include "support/systemfixtures.h"
#include "support/tempdir.h"
#include "support/thrown.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <stdexcept>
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

TEST(WalkFolders, StopEndsTheWalk) {
    TempDir dir;
    dir.WriteFile("T/A/a.gdb", "track");
    dir.MakeFolder("T/B");
    dir.MakeFolder("T/C");
    const std::string t = dir.ProgramPath() + "T\\";
    Strings walked;
    WalkFolders(t, "*.gdb", [&](const WalkedFolder& folder) {
        walked.emplace_back(folder.Name);
        return folder.Name == "B" ? WalkStep::Stop : WalkStep::Continue;
    });
    EXPECT_EQ(walked, (Strings{"A", "B"}));
}

// A file that the walk opened where it found it is read through that, in any case of the
// program path's folders, and its program path names it; the walk goes on while it is open.
TEST(WalkFolders, AFileOpenedByTheWalkIsReadWhereItWasFound) {
    TempDir dir;
    dir.WriteFile("T/Mills/MILLS.gdb", "Mills\r\n");
    dir.WriteFile("T/Other/other.gdb", "other");
    dir.WriteFile("T/Other/Inner/inner.gdb", "inner");
    const std::string t = dir.ProgramPath() + "T\\";
    std::vector<FoundFile> found;
    ScanScope scope;
    WalkFolders(t, "*.gdb", [&](const WalkedFolder& folder) {
        if (!folder.FirstFile.empty()) {
            found.push_back(folder.OpenFirstFile());
        }
        return WalkStep::Continue;
    });
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].Path(), t + "Mills\\MILLS.gdb");
    EXPECT_EQ(found[0].Native(), dir / "T/Mills/MILLS.gdb");
    EXPECT_EQ(found[1].Path(), t + "Other\\other.gdb");
    const Strings texts = {"Mills\r\n", "other", "inner"};
    for (std::size_t i = 0; i < found.size(); ++i) {
        std::string text = "old";
        ReadWholeFileIfPresent(found[i], 64, text);
        EXPECT_EQ(text, texts[i]) << found[i].Path();
    }
}

// A branch deeper than the folders a walk holds open is walked through whole paths below them.
TEST(WalkFolders, ADeepBranchIsWalkedToItsEnd) {
    TempDir dir;
    std::string relative = "T";
    for (int depth = 0; depth < 70; ++depth) {
        relative += "/d";
    }
    dir.WriteFile(relative + "/deep.gdb", "");
    std::vector<std::string> firstFiles;
    int folders = 0;
    WalkFolders(dir.ProgramPath() + "T\\", "*.gdb", [&](const WalkedFolder& folder) {
        ++folders;
        if (!folder.FirstFile.empty()) {
            firstFiles.push_back(folder.FirstFile);
        }
        return WalkStep::Continue;
    });
    EXPECT_EQ(folders, 70);
    EXPECT_EQ(firstFiles, Strings{"deep.gdb"});
}

#ifdef __linux__
// The folders a walk holds open while it is below them are all closed when it ends, when the
// visitor stops it and when the visitor throws.
TEST(WalkFolders, LeavesNoFolderOpen) {
    const auto openHandles = [] {
        return std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                             std::filesystem::directory_iterator());
    };
    TempDir dir;
    dir.WriteFile("T/A/B/C/c.gdb", "");
    dir.WriteFile("T/D/E/e.gdb", "");
    const std::string t = dir.ProgramPath() + "T\\";
    const auto before = openHandles();
    WalkFolders(t, "*.gdb", [](const WalkedFolder&) { return WalkStep::Continue; });
    EXPECT_EQ(openHandles(), before);
    {
        std::vector<FoundFile> found;
        WalkFolders(t, "*.gdb", [&](const WalkedFolder& folder) {
            if (!folder.FirstFile.empty()) {
                found.push_back(folder.OpenFirstFile());
            }
            return WalkStep::Continue;
        });
        EXPECT_EQ(openHandles(), before + 2);
    }
    EXPECT_EQ(openHandles(), before);
    WalkFolders(t, "*.gdb", [](const WalkedFolder& folder) {
        return folder.Name == "C" ? WalkStep::Stop : WalkStep::Continue;
    });
    EXPECT_EQ(openHandles(), before);
    EXPECT_THROW_MSG(WalkFolders(t, "*.gdb",
                                 [](const WalkedFolder& folder) -> WalkStep {
                                     if (folder.Name == "E") {
                                         throw std::runtime_error("visitor");
                                     }
                                     return WalkStep::Continue;
                                 }),
                     std::runtime_error, WholeMessage("visitor"));
    EXPECT_EQ(openHandles(), before);
}
#endif

} // namespace
