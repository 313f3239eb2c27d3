#include "rfactor/listing.h"

#include "support/installation.h"
#include "support/systemfixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Strings = std::vector<std::string>;

// F holding A (with A1) and B, a plain file beside them.
class FolderTree : public ::testing::Test {
  protected:
    void SetUp() override {
        inst.Dir().MakeFolder("F/A/A1");
        inst.Dir().MakeFolder("F/B");
        inst.Dir().WriteFile("F/readme.txt", "x");
        inst.Dir().WriteFile("F/A/A1/track.gdb", "x");
        f = inst.ProgramPath("F/");
    }
    Installation inst;
    std::string f;
};

TEST_F(FolderTree, RecursiveWithFullPathsIsPreOrder) {
    Strings target;
    ListFolders(f, target, true, true);
    EXPECT_EQ(target, (Strings{f + "A\\", f + "A\\A1\\", f + "B\\"}));
}

// The progress callback comes once per folder appended, when it is appended, at every depth.
TEST_F(FolderTree, TheFolderCallbackCountsEveryFolderAppended) {
    for (bool recursive : {false, true}) {
        Strings target{"before"};
        std::vector<std::size_t> sizes;
        ListFolders(f, target, recursive, false, [&] { sizes.push_back(target.size()); });
        EXPECT_EQ(sizes, recursive ? (std::vector<std::size_t>{2, 3, 4})
                                   : (std::vector<std::size_t>{2, 3}));
    }
}

TEST_F(FolderTree, FlagsChooseDepthAndNameForm) {
    struct Case {
        bool Recursive;
        bool FullPaths;
        Strings Expected;
    };
    const Case cases[] = {{false, false, {"A", "B"}},
                          {true, false, {"A", "A1", "B"}},
                          {false, true, {f + "A\\", f + "B\\"}}};
    for (const Case& c : cases) {
        Strings target;
        ListFolders(f, target, c.Recursive, c.FullPaths);
        EXPECT_EQ(target, c.Expected) << "recursive " << c.Recursive << " full " << c.FullPaths;
    }
}

TEST_F(FolderTree, ListingsAppendAndNeverClear) {
    Strings target{"kept"};
    ListFolders(f, target, false, false);
    ListFiles(f, "*.txt", target, false);
    EXPECT_EQ(target, (Strings{"kept", "A", "B", "readme.txt"}));
}

TEST_F(FolderTree, MissingFolderAppendsNothing) {
    Strings target{"kept"};
    ListFolders(f + "Missing\\", target, true, true);
    ListFiles(f + "Missing\\", "*.*", target, true);
    ListFolders(f + "B\\", target, true, true); // exists, holds no subfolder
    EXPECT_EQ(target, Strings{"kept"});
}

TEST(ListFolders, EntriesComeInTheFindOrderWithoutSorting) {
    // The find lists names upper-cased and compared byte by byte: "_" sorts after the letters.
    Installation inst;
    for (const char* name : {"b", "_x", "A", "a1"}) {
        inst.Dir().MakeFolder(std::string("L/") + name);
    }
    Strings target;
    ListFolders(inst.ProgramPath("L/"), target, false, false);
    EXPECT_EQ(target, (Strings{"A", "a1", "b", "_x"}));
}

TEST(ListFolders, HiddenFolderIsSkippedWithItsContent) {
    Installation inst;
    inst.Dir().MakeFolder("L/.hidden/Inner");
    inst.Dir().MakeFolder("L/Shown/Inner");
    Strings target;
    ListFolders(inst.ProgramPath("L/"), target, true, false);
    EXPECT_EQ(target, (Strings{"Shown", "Inner"}));
}

TEST(ListFolders, FollowsLinksButEndsCycles) {
    Installation inst;
    inst.Dir().MakeFolder("F/A/A1");
    inst.Dir().MakeFolder("F/B");
    // A link back to the starting folder and one to a folder on the current branch.
    // A link to a sibling is on another branch: listed and walked.
    if (!MakeFolderLink("../..", inst.Dir() / "F/A/A1/toF") ||
        !MakeFolderLink("..", inst.Dir() / "F/A/A1/toA") ||
        !MakeFolderLink("../A", inst.Dir() / "F/B/toA")) {
        GTEST_SKIP() << kNoLinks;
    }
    const std::string f = inst.ProgramPath("F/");

    Strings target;
    ListFolders(f, target, true, true);
    EXPECT_EQ(target,
              (Strings{f + "A\\", f + "A\\A1\\", f + "B\\", f + "B\\toA\\", f + "B\\toA\\A1\\"}));

    // Without recursion there is no branch: a link is a subfolder like any other.
    Strings direct;
    ListFolders(f + "A\\A1\\", direct, false, false);
    EXPECT_EQ(direct, (Strings{"toA", "toF"}));
}

TEST(ListFolders, ALinkLeadsIntoItsFolderOncePerListing) {
    // Every folder links to every other, as a system's /sys does: walked once per branch, the
    // paths grow with the factorial of the folders; a link entered once per listing keeps the
    // walk within twice the real folders.
    Installation inst;
    const int count = 8;
    for (int i = 0; i < count; ++i) {
        inst.Dir().MakeFolder("F/D" + std::to_string(i));
    }
    for (int i = 0; i < count; ++i) {
        for (int j = 0; j < count; ++j) {
            if (i != j) {
                const std::string link = "F/D" + std::to_string(i) + "/to" + std::to_string(j);
                if (!MakeFolderLink("../D" + std::to_string(j), inst.Dir() / link)) {
                    GTEST_SKIP() << kNoLinks;
                }
            }
        }
    }
    Strings target;
    ListFolders(inst.ProgramPath("F/"), target, true, false);
    EXPECT_LE(target.size(), std::size_t(2 * count));
    for (int i = 0; i < count; ++i) {
        EXPECT_NE(std::find(target.begin(), target.end(), "D" + std::to_string(i)), target.end());
    }
    // The first real folder, then the others through the chain of links that leads from it.
    EXPECT_EQ(Strings(target.begin(), target.begin() + 3), (Strings{"D0", "to1", "to2"}));
}

TEST(ListFiles, MatchesTheMaskIgnoringCaseAndListsHiddenFiles) {
    Installation inst;
    inst.Dir().WriteFile("P/Hammer_PC.veh", "x");
    inst.Dir().WriteFile("P/LOUD.VEH", "x");
    inst.Dir().WriteFile("P/.hidden.veh", "x");
    inst.Dir().WriteFile("P/other.vehx", "x");
    inst.Dir().WriteFile("P/notes.txt", "x");
    const std::string p = inst.ProgramPath("P/");
    Strings target;
    ListFiles(p, "*.veh", target, true);
    EXPECT_EQ(target, (Strings{p + ".hidden.veh", p + "Hammer_PC.veh", p + "LOUD.VEH"}));

    Strings bare;
    ListFiles(p, "*.veh", bare, false);
    EXPECT_EQ(bare, (Strings{".hidden.veh", "Hammer_PC.veh", "LOUD.VEH"}));
}

TEST(ListFiles, SkipsPlainFoldersButListsReadOnlyOnesAndReadOnlyFiles) {
    Installation inst;
    inst.Dir().MakeFolder("P/plain.veh");
    inst.Dir().MakeFolder("P/ro.veh");
    inst.Dir().WriteFile("P/locked.veh", "x");
    fs::permissions(inst.Dir() / "P/locked.veh", fs::perms(0444));
    if (!MarkFolderReadOnly(inst.Dir() / "P/ro.veh")) {
        GTEST_SKIP() << "the system keeps no read-only mark on a folder (Wine)";
    }
    Strings target;
    ListFiles(inst.ProgramPath("P/"), "*.veh", target, false);
    EXPECT_EQ(target, (Strings{"locked.veh", "ro.veh"}));
}

TEST(ListFiles, AllMaskListsEveryFileButNoPlainFolder) {
    Installation inst;
    inst.Dir().WriteFile("P/a.gdb", "x");
    inst.Dir().WriteFile("P/b", "x");
    inst.Dir().MakeFolder("P/Sub");
    Strings target;
    ListFiles(inst.ProgramPath("P/"), "*.*", target, false);
    EXPECT_EQ(target, (Strings{"a.gdb", "b"}));
}

} // namespace
