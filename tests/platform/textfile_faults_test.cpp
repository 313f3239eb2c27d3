/*
 * Drives the file reading and atomic writing functions through injected errors, and checks which
 * error comes out and what is left on disk. A hook is asked before a file step: 0 lets the step go
 * ahead, and an errno value makes it fail as if the system had reported it. Each hook lives in a
 * ScopedFaultHook, so most tests put it in an inner block and use the same file again once the
 * block has ended. The write tests expect the old content whole and no stray file in the folder;
 * the read tests expect a ReadError. The last two tests use real permissions instead of a hook and
 * skip themselves where these don't hold.
 */
#include "platform/errors.h"
#include "platform/filesystem.h"
#include "platform/textfile.h"
#include "support/faulthook.h"

#include "support/faultsupport.h"
#include "support/systemfixtures.h"
#include "support/tempdir.h"
#include "support/thrown.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

using namespace std::string_literals;
using Strings = std::vector<std::string>;

// The program path of a file in a temporary folder, written with "\" as the program writes it.
std::string ProgramPath(const TempDir& dir, const std::string& name) {
    // Nothing is put between folder and name, so this relies on the folder path already ending in
    // its separator.
    return dir.ProgramPath() + name;
}

// The defaulted equality lets a whole recorded sequence be compared at once, so a missing, extra
// or reordered step fails the test.
struct Call {
    FileOperation Operation;
    std::string Path;
    bool operator==(const Call&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it in failure messages; without it a
// Call would be shown as raw bytes.
void PrintTo(const Call& call, std::ostream* os) {
    *os << OperationName(call.Operation) << " " << call.Path;
}

// A hook that lets everything proceed and notes what was asked of files (a missing name also
// lists its folder, to look for it without regard to case).
FaultHook Recorder(std::vector<Call>& calls) {
    // The vector is captured by reference and must outlive the hook, which is why the tests
    // declare it before the scope that installs the hook.
    return [&calls](FileOperation operation, const std::string& path) {
        if (operation != FileOperation::ListFolder) {
            calls.push_back({operation, path});
        }
        return 0;
    };
}

TEST(FaultHook, AtomicWriteAsksEachStepWithTheTarget) {
    TempDir dir;
    std::vector<Call> calls;
    {
        ScopedFaultHook hook(Recorder(calls));
        WriteFileAtomic(ProgramPath(dir, "season.aos"), "content");
    }
    // Every step, the rename included, is reported with the target's path and not with the
    // temporary file's name. The tests that pick a fault by file name depend on this.
    const std::string target = dir / "season.aos";
    EXPECT_EQ(calls, (std::vector<Call>{{FileOperation::CreateTemp, target},
                                        {FileOperation::Write, target},
                                        {FileOperation::Sync, target},
                                        {FileOperation::Rename, target}}));
    EXPECT_EQ(dir.ReadFile("season.aos"), "content");
}

TEST(FaultHook, ReadAsksToOpenThenBeforeEveryReadCall) {
    TempDir dir;
    // With chunks of 64 KiB, 200000 bytes are three full chunks (196608) and a rest of 3392, so
    // one read call can't take the whole file.
    dir.WriteFile("big.txt", std::string(200000, 'x'));
    std::vector<Call> calls;
    {
        ScopedFaultHook hook(Recorder(calls));
        EXPECT_EQ(ReadWholeFile(ProgramPath(dir, "big.txt")).size(), 200000u);
    }
    // An assertion that stops the test, because front() on an empty vector would be undefined.
    ASSERT_GE(calls.size(), 3u); // open, at least two chunks of 64 KiB, the end
    EXPECT_EQ(calls.front(), (Call{FileOperation::OpenForRead, dir / "big.txt"}));
    for (std::size_t i = 1; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i], (Call{FileOperation::Read, dir / "big.txt"}));
    }
}

TEST(FaultHook, ScopesNestAndPutThePreviousHookBack) {
    TempDir dir;
    dir.WriteFile("a.txt", "a");
    const std::string path = ProgramPath(dir, "a.txt");
    {
        ScopedFaultHook outer(FailOperation(FileOperation::OpenForRead, EACCES));
        {
            // The two hooks fail the same operation with different errors, so the message tells
            // which of them answered.
            ScopedFaultHook inner(FailOperation(FileOperation::OpenForRead, EIO));
            EXPECT_THROW_MSG(ReadWholeFile(path), ReadError, std::strerror(EIO))
                << "the inner hook";
        }
        EXPECT_THROW_MSG(ReadWholeFile(path), ReadError, std::strerror(EACCES))
            << "the outer hook put back";
    }
    EXPECT_EQ(ReadWholeFile(path), "a");
}

TEST(FaultHook, FailOperationPicksThePathAndTheOperation) {
    TempDir dir;
    dir.WriteFile("one.txt", "1");
    dir.WriteFile("two.txt", "2");
    ScopedFaultHook hook(FailOperation(FileOperation::OpenForRead, EACCES, "two.txt"));
    EXPECT_EQ(ReadWholeFile(ProgramPath(dir, "one.txt")), "1");
    EXPECT_THROW_MSG(ReadWholeFile(ProgramPath(dir, "two.txt")), ReadError,
                     "\"" + ShownPath(ProgramPath(dir, "two.txt")) + "\"", std::strerror(EACCES));
    WriteFileAtomic(ProgramPath(dir, "two.txt"), "new"); // writes are not touched
    EXPECT_EQ(dir.ReadFile("two.txt"), "new");
}

class WriteFaultTest : public ::testing::TestWithParam<SaveFault> {};

TEST_P(WriteFaultTest, OldFileStaysNoTemporaryFileAndTheNextWriteWorks) {
    const SaveFault& fault = GetParam();
    TempDir dir;
    // The s suffix keeps the length of the literal. Without it the text would end at the \0, and
    // the part after the NUL would not be tested.
    const std::string old = "old content\r\n\0with a NUL\r\n"s + std::string(10000, 'o');
    if (fault.OldFile) {
        dir.WriteFile("settings.ini", old);
    }
    const std::string path = ProgramPath(dir, "settings.ini");
    const std::string fresh(300000, 'n');
    {
        // The hook's block must end before the second write below, which has to succeed with the
        // same path and content.
        ScopedFaultHook hook(FailOperation(fault.Operation, fault.Errno, "settings.ini"));
        EXPECT_THROW_MSG(WriteFileAtomic(path, fresh), FileCreateError,
                         "\"" + ShownPath(path) + "\"", std::strerror(fault.Errno));
    }
    ExpectOldFileAlone(dir, "", "settings.ini", fault, old);

    WriteFileAtomic(path, fresh);
    EXPECT_EQ(dir.ReadFile("settings.ini"), fresh);
    EXPECT_EQ(Names(dir.Path()), Strings{"settings.ini"});
}

// Ten cases over the four steps of a write, with and without an old file. The errors are injected,
// so no full disk, read-only file system or second volume is needed.
INSTANTIATE_TEST_SUITE_P(Faults, WriteFaultTest,
                         ::testing::Values(SaveFault{FileOperation::CreateTemp, EACCES, true},
                                           SaveFault{FileOperation::CreateTemp, EROFS, true},
                                           SaveFault{FileOperation::CreateTemp, EACCES, false},
                                           SaveFault{FileOperation::Write, ENOSPC, true},
                                           SaveFault{FileOperation::Write, ENOSPC, false},
                                           SaveFault{FileOperation::Write, EIO, true},
                                           SaveFault{FileOperation::Sync, EIO, true},
                                           SaveFault{FileOperation::Sync, ENOSPC, false},
                                           SaveFault{FileOperation::Rename, EACCES, true},
                                           SaveFault{FileOperation::Rename, EXDEV, false}),
                         SaveFaultName);

TEST(WriteFault, WriteFailsAfterHalfOfTheBytesAndTheHalfFileIsRemoved) {
    TempDir dir;
    dir.WriteFile("points.points", "1 = 10\r\n");
    const std::string fresh(1 << 20, 'n');
    std::unique_ptr<HeldFile> temp;
    std::string tempName;
    {
        // While the write is asked for, the temporary file exists: hold it open to look at what
        // was written into it after it is gone.
        ScopedFaultHook hook([&](FileOperation operation, const std::string&) {
            if (operation != FileOperation::Write) {
                return 0;
            }
            // The target is the one file the test put in the folder, so any other name found at
            // this moment is the temporary file.
            for (const std::string& name : Names(dir.Path())) {
                if (name != "points.points") {
                    tempName = name;
                    // Opened by the hook because the failing write deletes the file before it
                    // returns; afterwards there would be no name left to open.
                    temp = std::make_unique<HeldFile>(dir / name);
                }
            }
            return ENOSPC;
        });
        EXPECT_THROW_MSG(WriteFileAtomic(ProgramPath(dir, "points.points"), fresh), FileCreateError,
                         "\"" + ShownPath(ProgramPath(dir, "points.points")) + "\"",
                         std::strerror(ENOSPC));
    }
    // Stops here if the hook never saw a write: temp would be null and tempName empty, and the
    // lines below use both.
    ASSERT_TRUE(temp && temp->Valid());
    EXPECT_EQ(tempName.front(), '.'); // hidden
    EXPECT_EQ(tempName.substr(tempName.size() - 4), ".tmp");
    // An injected write error comes after half of the data has gone out: of 1048576 bytes, 524288
    // are in the file. The clean-up is thus tested on a file with content.
    EXPECT_EQ(temp->Size(), fresh.size() / 2);
    // Let go before the folder is listed, since on Windows a deleted file can keep its name until
    // the last handle is closed.
    temp.reset();
    EXPECT_EQ(Names(dir.Path()), Strings{"points.points"}); // removed from the folder
    EXPECT_EQ(dir.ReadFile("points.points"), "1 = 10\r\n");
}

TEST(WriteFault, EveryTemporaryNameTakenGivesUpWithAnError) {
    TempDir dir;
    dir.WriteFile("paths.rF", "C:\\rF\\\r\n");
    int attempts = 0;
    {
        ScopedFaultHook hook([&](FileOperation operation, const std::string&) {
            if (operation != FileOperation::CreateTemp) {
                return 0;
            }
            ++attempts;
            // EEXIST means the name is taken, so the write tries again with another one instead of
            // failing at once.
            return EEXIST;
        });
        EXPECT_THROW_MSG(WriteFileAtomic(ProgramPath(dir, "paths.rF"), "D:\\rF\\\r\n"),
                         FileCreateError, "\"" + ShownPath(ProgramPath(dir, "paths.rF")) + "\"",
                         "no temporary file could be created");
    }
    // Pins the number of tries; a change to that limit in the write code has to be made here too.
    EXPECT_EQ(attempts, 100);
    EXPECT_EQ(dir.ReadFile("paths.rF"), "C:\\rF\\\r\n");
    EXPECT_EQ(Names(dir.Path()), Strings{"paths.rF"});
}

// A read that fails when opening, at the first chunk, or after the first chunk went well.
struct ReadFault {
    // Becomes part of the test's name, so it must be unique within the suite and hold only
    // characters GoogleTest accepts there.
    const char* Name;
    FileOperation Operation;
    int Errno;
    int FailFromCall; // the first call of the operation that fails, from 1
};

void PrintTo(const ReadFault& fault, std::ostream* os) {
    *os << fault.Name;
}

class ReadFaultTest : public ::testing::TestWithParam<ReadFault> {};

TEST_P(ReadFaultTest, ReadErrorNamesTheFileAndTheNextReadWorks) {
    const ReadFault& fault = GetParam();
    TempDir dir;
    // Longer than one 64 KiB chunk, so that the case failing from the second read call gets that
    // far.
    const std::string content = "Mod Name = Open\r\n" + std::string(200000, 'z');
    dir.WriteFile("Open.rfm", content);
    const std::string path = ProgramPath(dir, "Open.rfm");
    {
        int calls = 0;
        ScopedFaultHook hook([&](FileOperation operation, const std::string&) {
            if (operation != fault.Operation) {
                return 0;
            }
            // Only calls of the chosen operation are counted. With FailFromCall 2, the first gives
            // 1 >= 2 and proceeds; the second and any later one fail.
            return ++calls >= fault.FailFromCall ? fault.Errno : 0;
        });
        EXPECT_THROW_MSG(ReadLines(path, 1 << 20), ReadError, "\"" + ShownPath(path) + "\"",
                         std::strerror(fault.Errno));
    }
    EXPECT_EQ(dir.ReadFile("Open.rfm"), content);
    EXPECT_EQ(ReadWholeFile(path), content);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ReadFaultTest,
    ::testing::Values(ReadFault{"OpenDenied", FileOperation::OpenForRead, EACCES, 1},
                      ReadFault{"FirstChunkIoError", FileOperation::Read, EIO, 1},
                      ReadFault{"SecondChunkIoError", FileOperation::Read, EIO, 2}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(ReadFault, AReadFailingAfterTheFirstChunkLeavesTheBufferEmpty) {
    TempDir dir;
    dir.WriteFile("big.txt", std::string(200000, 'z'));
    int calls = 0;
    ScopedFaultHook hook([&](FileOperation operation, const std::string&) {
        // The && keeps other operations out of the count. Only the second read fails, so the final
        // count of 2 also shows that EIO is not retried.
        return operation == FileOperation::Read && ++calls == 2 ? EIO : 0;
    });
    // Filled beforehand, so that an empty string at the end proves it was cleared: neither the old
    // text nor the first chunk may remain.
    std::string content = "left from before";
    EXPECT_THROW_MSG(ReadWholeFileInto(ProgramPath(dir, "big.txt"), content), ReadError,
                     "\"" + ShownPath(ProgramPath(dir, "big.txt")) + "\"", std::strerror(EIO));
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(content, "");
}

TEST(ReadFault, InterruptedReadIsRetried) {
#ifdef _WIN32
    GTEST_SKIP() << "reads on Windows are not interrupted by signals: there is no EINTR to retry";
#endif
    TempDir dir;
    dir.WriteFile("a.txt", "abc");
    int calls = 0;
    ScopedFaultHook hook([&](FileOperation operation, const std::string&) {
        // Fails the first read call only, so a retry can succeed; the full "abc" shows that the
        // interruption loses no data.
        return operation == FileOperation::Read && ++calls == 1 ? EINTR : 0;
    });
    EXPECT_EQ(ReadWholeFile(ProgramPath(dir, "a.txt")), "abc");
}

// A pipe or a device posing as a file must neither block the open nor read without end. The
// guard ends the test program, should either ever hang.
TEST(ReadFault, PipeAndDeviceAreReadErrorsAtOnce) {
    TempDir dir;
    const PipeAndDevice fixture(dir);
    const HangGuard guard(60);
    for (const std::string& path : {fixture.Pipe, fixture.Device}) {
        EXPECT_THROW_MSG(ReadLines(path, 1 << 20), ReadError,
                         "\"" + ShownPath(path) + "\": it is not a plain file");
    }
    // The path does name something, but a pipe doesn't count as an existing file here.
    EXPECT_FALSE(FileExists(fixture.Pipe));
}

// The real faults, where the permissions hold (not as root).
TEST(RealFault, ReadOnlyFolderCannotBeWritten) {
    TempDir dir;
    dir.WriteFile("rfm/season.aos", "old");
    if (!ProtectFolder(dir / "rfm")) {
        GTEST_SKIP() << kNoProtectedFolders;
    }
    // Only the path is expected in the message, as the error comes from the system and not from a
    // hook that chose it.
    EXPECT_THROW_MSG(WriteFileAtomic(ProgramPath(dir, "rfm\\season.aos"), "new"), FileCreateError,
                     "\"" + ShownPath(ProgramPath(dir, "rfm\\season.aos")) + "\"");
    EXPECT_EQ(dir.ReadFile("rfm/season.aos"), "old");
    EXPECT_EQ(Names(dir / "rfm"), Strings{"season.aos"});
}

TEST(RealFault, UnreadableFileIsReadError) {
    TempDir dir;
    dir.WriteFile("mod.rfm", "Mod Name = X\r\n");
    // Has to live until the read below is done. Being declared after dir, it is destroyed first,
    // while the file's folder still exists.
    const UnreadableFile unreadable(dir / "mod.rfm");
    if (ReadableAnyway(dir / "mod.rfm")) {
        GTEST_SKIP() << kReadableAnyway;
    }
    EXPECT_THROW_MSG(ReadWholeFile(ProgramPath(dir, "mod.rfm")), ReadError,
                     "\"" + ShownPath(ProgramPath(dir, "mod.rfm")) + "\"");
}

} // namespace
