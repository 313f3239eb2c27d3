// Saving a file under a name the user typed: never through a link out of the folder, never over
// a file that nobody agreed to replace, and nothing asked that could not be carried out.

#include "platform/errors.h"
#include "platform/filesystem.h"
#include "platform/textfile.h"
#include "support/faulthook.h"

#include "support/faultsupport.h"
#include "support/systemfixtures.h"
#include "support/tempdir.h"
#include "support/thrown.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Strings = std::vector<std::string>;

// A confirmOverwrite that counts how often it was asked and gives one answer.
struct Answer {
    bool Yes = false;
    int Asked = 0;
    ConfirmOverwriteFn Fn() {
        return [this] {
            ++Asked;
            return Yes;
        };
    }
};

// The season folder rFm of an installation, with a file outside it that a link may lead to.
class SaveThroughLink : public ::testing::Test {
  protected:
    SaveThroughLink() {
        dir_.WriteFile("victim.txt", "not a season");
        dir_.WriteFile("rFm/Old.aos", "old season");
        dir_.WriteFile("rFm/league/Linked.aos", "linked season");
    }
    std::string Rfm() const { return dir_.ProgramPath() + "rFm\\"; }

    TempDir dir_;
};

// A link from a league pack that leads out of the folder: refused before the question, naming
// where it leads; the file it leads to and the link stay as they were.
TEST_F(SaveThroughLink, ALinkLeadingOutOfTheFolderIsRefusedBeforeTheQuestion) {
    if (!MakeFileLink("../victim.txt", dir_ / "rFm/Cup.aos")) {
        GTEST_SKIP() << kNoLinks;
    }
    Answer answer{true};
    const std::string target = Rfm() + "Cup.aos";
    EXPECT_THROW_MSG(SaveFileInFolder(Rfm(), "Cup.aos", ".aos", {"new"}, answer.Fn()),
                     FileCreateError, "\"" + ShownPath(target) + "\": it is a link to \"",
                     "victim.txt\", outside its folder");
    EXPECT_EQ(answer.Asked, 0);
    EXPECT_EQ(dir_.ReadFile("victim.txt"), "not a season");
    EXPECT_TRUE(fs::is_symlink(dir_ / "rFm/Cup.aos"));
    EXPECT_THROW_MSG(WriteFileAtomic(target, "new"), FileCreateError, "outside its folder");
    EXPECT_THROW_MSG(CheckFileWritable(target), FileCreateError, "outside its folder");
    EXPECT_EQ(dir_.ReadFile("victim.txt"), "not a season");
}

// A link into the folder or below it keeps working: the file it leads to is replaced after the
// question, and the link stays.
TEST_F(SaveThroughLink, ALinkInsideTheFolderIsWrittenThrough) {
    if (!MakeFileLink("Old.aos", dir_ / "rFm/Same.aos") ||
        !MakeFileLink("league/Linked.aos", dir_ / "rFm/Below.aos")) {
        GTEST_SKIP() << kNoLinks;
    }
    Answer answer{true};
    SaveFileInFolder(Rfm(), "Same.aos", ".aos", {"new"}, answer.Fn());
    SaveFileInFolder(Rfm(), "Below.aos", ".aos", {"newer"}, answer.Fn());
    EXPECT_EQ(answer.Asked, 2);
    EXPECT_EQ(dir_.ReadFile("rFm/Old.aos"), "new\r\n");
    EXPECT_EQ(dir_.ReadFile("rFm/league/Linked.aos"), "newer\r\n");
    EXPECT_TRUE(fs::is_symlink(dir_ / "rFm/Same.aos"));
    EXPECT_TRUE(fs::is_symlink(dir_ / "rFm/Below.aos"));
    EXPECT_EQ(dir_.ReadFile("victim.txt"), "not a season");
}

// A link that leads nowhere writes nothing elsewhere: the question, then the link itself is
// replaced by the file.
TEST_F(SaveThroughLink, ALinkLeadingNowhereIsReplacedByTheFileAfterTheQuestion) {
    if (!MakeFileLink("../../gone/Lost.aos", dir_ / "rFm/Lost.aos")) {
        GTEST_SKIP() << kNoLinks;
    }
    Answer answer{false};
    SaveFileInFolder(Rfm(), "Lost.aos", ".aos", {"new"}, answer.Fn());
    EXPECT_EQ(answer.Asked, 1);
    EXPECT_TRUE(fs::is_symlink(dir_ / "rFm/Lost.aos"));
    answer.Yes = true;
    SaveFileInFolder(Rfm(), "Lost.aos", ".aos", {"new"}, answer.Fn());
    EXPECT_FALSE(fs::is_symlink(dir_ / "rFm/Lost.aos"));
    EXPECT_EQ(dir_.ReadFile("rFm/Lost.aos"), "new\r\n");
    EXPECT_FALSE(fs::exists(dir_ / "gone"));
}

// A read-only file is said before the question, whose yes could not be carried out.
TEST(SaveFileInFolder, AReadOnlyFileIsRefusedBeforeTheQuestion) {
    TempDir dir;
    dir.WriteFile("rFm/Cup.aos", "old");
    fs::permissions(dir / "rFm/Cup.aos", fs::perms::owner_write, fs::perm_options::remove);
    Answer answer{true};
    EXPECT_THROW_MSG(
        SaveFileInFolder(dir.ProgramPath() + "rFm\\", "Cup.aos", ".aos", {"new"}, answer.Fn()),
        FileCreateError, "the file is read-only");
    EXPECT_EQ(answer.Asked, 0);
    fs::permissions(dir / "rFm/Cup.aos", fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(dir.ReadFile("rFm/Cup.aos"), "old");
}

// Another program creates the file between the look and the rename: the save that was not
// asked does not replace it, but asks; no leaves it, yes replaces it.
TEST(SaveFileInFolder, AFileCreatedMeanwhileIsReplacedOnlyAfterTheQuestion) {
    for (const bool yes : {false, true}) {
        TempDir dir;
        dir.MakeFolder("rFm");
        const ScopedFaultHook hook([&](FileOperation operation, const std::string&) {
            if (operation == FileOperation::Rename && !dir.Exists("rFm/Cup.aos")) {
                dir.WriteFile("rFm/Cup.aos", "the other program's");
            }
            return 0;
        });
        Answer answer{yes};
        SaveFileInFolder(dir.ProgramPath() + "rFm\\", "Cup.aos", ".aos", {"mine"}, answer.Fn());
        EXPECT_EQ(answer.Asked, 1) << yes;
        EXPECT_EQ(dir.ReadFile("rFm/Cup.aos"), yes ? "mine\r\n" : "the other program's") << yes;
        EXPECT_EQ(Names(dir / "rFm"), Strings{"Cup.aos"}) << yes; // no temporary file left
    }
}

TEST(WriteFileAtomic, KeepingAnExistingFileWritesNothing) {
    TempDir dir;
    dir.WriteFile("a.txt", "old");
    EXPECT_FALSE(WriteFileAtomic(dir / "a.txt", "new", ExistingFile::Keep));
    EXPECT_EQ(dir.ReadFile("a.txt"), "old");
    EXPECT_TRUE(WriteFileAtomic(dir / "b.txt", "new", ExistingFile::Keep));
    EXPECT_EQ(dir.ReadFile("b.txt"), "new");
    EXPECT_EQ(Names(dir.Path()), (Strings{"a.txt", "b.txt"}));
}

// Two writers save one new name at the same moment, again and again: each time exactly one of
// them is asked (the one that comes second), and the file is one of theirs, whole.
TEST(SaveFileInFolder, TwoWritersRacingOnOneNewNameAskTheLoser) {
    TempDir dir;
    dir.MakeFolder("rFm");
    const std::string folder = dir.ProgramPath() + "rFm\\";
    for (int round = 0; round < 50; ++round) {
        const std::string name = "Race" + std::to_string(round) + ".aos";
        std::atomic<int> asked = 0;
        std::atomic<int> ready = 0;
        auto writer = [&](const std::string& line) {
            ready.fetch_add(1);
            while (ready.load() < 2) {
            }
            SaveFileInFolder(folder, name, ".aos", {line}, [&] {
                asked.fetch_add(1);
                return false;
            });
        };
        std::thread first(writer, "first");
        std::thread second(writer, "second");
        first.join();
        second.join();
        EXPECT_EQ(asked.load(), 1) << name;
        const std::string content = dir.ReadFile("rFm/" + name);
        EXPECT_TRUE(content == "first\r\n" || content == "second\r\n") << name << ": " << content;
    }
}

} // namespace
