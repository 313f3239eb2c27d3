/*
 * Checks reading, splitting, joining and writing of whole text files, mostly on real files in a
 * TempDir. SplitLines and JoinLines are tested on plain strings first; the read functions then
 * differ in how they treat a missing or too large file: an exception, a false result or an empty
 * buffer. Write tests read the bytes back and list the folder with Names, so a temporary file left
 * behind shows as an extra entry. Conditions that real files cannot give on demand come from fault
 * hooks, which see file operations while they are in scope. Tests that need something the system
 * may not offer skip themselves.
 */
#include "platform/errors.h"
#include "platform/textfile.h"

#include "support/faultsupport.h"
#include "support/systemfixtures.h"
#include "support/tempdir.h"
#include "support/thrown.h"

#include "platform/filesystem.h"
#include "printing.h"
#include "support/faulthook.h"

#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <ostream>

namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;

using namespace std::string_literals;

TEST(SplitLines, SplitsAtEveryKindOfLineEnd) {
    EXPECT_EQ(SplitLines(""), Lines{});
    EXPECT_EQ(SplitLines("abc"), Lines{"abc"});
    EXPECT_EQ(SplitLines("abc\r\n"), Lines{"abc"});
    EXPECT_EQ(SplitLines("a\r\nb\r\n"), (Lines{"a", "b"}));
    EXPECT_EQ(SplitLines("a\nb"), (Lines{"a", "b"}));
    EXPECT_EQ(SplitLines("a\rb"), (Lines{"a", "b"})); // a lone CR
    EXPECT_EQ(SplitLines("a\r\nb\nc\rd"), (Lines{"a", "b", "c", "d"}));
    // Only a CR directly followed by LF pairs up. The first CR here ends "a", and the CR LF after
    // it ends an empty line.
    EXPECT_EQ(SplitLines("a\r\r\nb"), (Lines{"a", "", "b"}));
    // LF before CR is no pair but two line ends, so an empty line lies between them.
    EXPECT_EQ(SplitLines("a\n\rb"), (Lines{"a", "", "b"}));
    // A line end closes a line and opens none: one LF gives one empty line, while the empty text
    // gives no line at all.
    EXPECT_EQ(SplitLines("\n"), Lines{""});
    EXPECT_EQ(SplitLines("\r\n\r\nx"), (Lines{"", "", "x"}));
    EXPECT_EQ(SplitLines(" \tk = v \t\r\n"), Lines{" \tk = v \t"}); // blanks and tabs stay
    // The s suffix keeps the bytes after the NUL in the string. Without it the literal would
    // already stop at the NUL and the case would test nothing.
    EXPECT_EQ(SplitLines("a\nb\0c\nd"s), (Lines{"a", "b"}));        // a NUL ends the text
    EXPECT_EQ(SplitLines("\0abc"s), Lines{});
    // Bytes above 0x7F come through as they are, 0xFF included, which occurs in no valid UTF-8
    // text.
    EXPECT_EQ(SplitLines("\xC4\x80\xFF\n"), Lines{"\xC4\x80\xFF"});
}

TEST(JoinLines, EndsEveryLineWithCrLf) {
    EXPECT_EQ(JoinLines({}), "");
    // One empty line still gets its line end, which keeps it distinct from a list without lines.
    EXPECT_EQ(JoinLines({""}), "\r\n");
    EXPECT_EQ(JoinLines({"a", "", "b"}), "a\r\n\r\nb\r\n");
}

TEST(JoinLines, SplitGivesTheLinesBack) {
    const Lines lines = {"[vexo]", "  x = y ", "", "\xE4\xF6\xFC"};
    // The way back works because no line here holds a CR, an LF or a NUL; such a line would come
    // back divided or cut off.
    EXPECT_EQ(SplitLines(JoinLines(lines)), lines);
}

TEST(ReadWholeFile, ReturnsTheBytesUnchanged) {
    TempDir dir;
    // Line ends and the NUL must survive here: the rule that a NUL ends the text belongs to
    // SplitLines, not to reading the file.
    const std::string bytes = "a\r\nb\0c\xFF\x80"s;
    dir.WriteFile("f.bin", bytes);
    EXPECT_EQ(ReadWholeFile(dir / "f.bin"), bytes);
}

TEST(ReadWholeFile, FindsTheFileThroughWindowsStylePath) {
    TempDir dir;
    dir.WriteFile("GameData/Locations/Mills/MILLS_LONG.gdb", "Mills_Long\n{\n");
    // The path differs from the file on disk in case, in its separators and in one doubled
    // separator, and must still reach it on a file system that minds case.
    EXPECT_EQ(ReadWholeFile(dir.Path() + "gamedata\\locations\\\\MILLS\\mills_long.GDB"),
              "Mills_Long\n{\n");
    // The second argument is a size limit in bytes, here 1 MiB. The LF at the end of the file adds
    // no third, empty line.
    EXPECT_EQ(ReadLines(dir.Path() + "GameData\\Locations\\Mills\\MILLS_LONG.gdb", 1 << 20),
              (Lines{"Mills_Long", "{"}));
}

TEST(ReadWholeFile, EmptyFileHasNoLines) {
    TempDir dir;
    dir.WriteFile("empty.txt", "");
    EXPECT_EQ(ReadWholeFile(dir / "empty.txt"), "");
    EXPECT_TRUE(ReadLines(dir / "empty.txt", 1 << 20).empty());
}

TEST(ReadWholeFile, MissingFileIsReadErrorNamingIt) {
    TempDir dir;
    // Neither the folder nor the file exists. ShownPath gives the path in the form the message
    // prints, which can differ from the form passed in.
    const std::string path = dir.Path() + "nothing\\here.txt";
    EXPECT_THROW_MSG(ReadWholeFile(path), ReadError, ShownPath(path));
    EXPECT_THROW_MSG(ReadLines(path, 1 << 20), ReadError, "\"" + ShownPath(path) + "\"");
}

TEST(ReadWholeFile, FolderIsReadError) {
    TempDir dir;
    dir.MakeFolder("sub");
    EXPECT_THROW_MSG(ReadWholeFile(dir / "sub"), ReadError, "\"" + ShownPath(dir / "sub") + "\"");
    // An empty path is a read error as well, and the message shows it as an empty pair of quotes.
    EXPECT_THROW_MSG(ReadWholeFile(""), ReadError, "\"\"");
}

TEST(ReadWholeFile, ReadsFilesOfManyChunksAndFilesWhoseSizeIsNotKnown) {
    TempDir dir;
    std::string big;
    // The number makes the lines differ, so a chunk that is lost, doubled or out of place changes
    // the text. A run of one repeated character would hide a swap.
    for (int i = 0; big.size() < 200000; ++i) {
        big += "line " + std::to_string(i) + "\r\n";
    }
    dir.WriteFile("big.txt", big);
    EXPECT_EQ(ReadWholeFile(dir / "big.txt"), big);
#ifdef __linux__
    // The system's status files report a size of 0 but hold text.
    const std::string status = ReadWholeFile("/proc/self/status");
    // Finding this entry shows that reading goes on to the real end of the file and does not stop
    // at the reported size of 0.
    EXPECT_NE(status.find("VmRSS"), std::string::npos);
#endif
}

TEST(ReadWholeFileInto, ReusedBufferHoldsOnlyTheLastFile) {
    TempDir dir;
    // The first file is much longer than the second, so that any of its 5000 bytes left in the
    // reused buffer would show after the second read.
    dir.WriteFile("long.txt", std::string(5000, 'x'));
    dir.WriteFile("short.txt", "ab\n");
    std::string content;
    ReadWholeFileInto(dir / "long.txt", content);
    EXPECT_EQ(content, std::string(5000, 'x'));
    ReadWholeFileInto(dir / "short.txt", content);
    EXPECT_EQ(content, "ab\n");
    EXPECT_THROW_MSG(ReadWholeFileInto(dir / "missing.txt", content), ReadError,
                     "\"" + ShownPath(dir / "missing.txt") + "\"");
    // The failed read has emptied the buffer: a caller that catches the error does not find the
    // text of the file before.
    EXPECT_EQ(content, "");
}

TEST(ReadWholeFileIfPresent, MissingFileOrFolderIsEmptyAndAFileIsReadWhole) {
    TempDir dir;
    dir.WriteFile("there.txt", "a\r\nb");
    // The old text tells a buffer that was emptied from one that was merely not touched.
    std::string content = "left from before";
    ReadWholeFileIfPresent(dir / "missing.txt", 1 << 20, content);
    EXPECT_EQ(content, "");
    ReadWholeFileIfPresent(dir / "there.txt", 1 << 20, content);
    EXPECT_EQ(content, "a\r\nb");
    // A missing parent folder counts as a missing file, not as an error.
    ReadWholeFileIfPresent(dir / "nofolder\\missing.txt", 1 << 20, content);
    EXPECT_EQ(content, "");
    // A folder under the file's name reads as empty here, whereas ReadWholeFile throws a ReadError
    // for it.
    dir.MakeFolder("folder.txt");
    ReadWholeFileIfPresent(dir / "folder.txt", 1 << 20, content);
    EXPECT_EQ(content, "");
}

TEST(WriteFileAtomic, CreatesTheFile) {
    TempDir dir;
    // The escape ends before the x, which is no octal digit, so the content is six bytes with a
    // NUL as the fifth. Writing must not stop there.
    WriteFileAtomic(dir / "new.txt", "data\0x"s);
    EXPECT_EQ(dir.ReadFile("new.txt"), "data\0x"s);
    // The new file is the only entry: no temporary file stays beside it.
    EXPECT_EQ(Names(dir.Path()), Lines{"new.txt"});
}

// POSIX systems keep a file's permissions, Windows its attributes (here the hidden mark).
TEST(WriteFileAtomic, ReplacesTheOldFileAndKeepsItsPermissions) {
    TempDir dir;
    // The old content is longer than the new, so a write over the old bytes without cutting the
    // file would leave a tail.
    dir.WriteFile("old.txt", "old content that is longer");
#ifdef _WIN32
    MarkHidden(dir / "old.txt");
#else
    // Under the common umask of 022 a new file gets 0644, so 0640 after the write shows that the
    // mode was carried over.
    fs::permissions(dir / "old.txt", fs::perms(0640));
#endif
    const std::uint32_t before = SystemAttributes(dir / "old.txt");
    WriteFileAtomic(dir / "old.txt", "new");
    EXPECT_EQ(dir.ReadFile("old.txt"), "new");
    EXPECT_EQ(SystemAttributes(dir / "old.txt"), before);
    EXPECT_EQ(Names(dir.Path()), Lines{"old.txt"});
}

TEST(WriteFileAtomic, ReplacesTheFileThatDiffersOnlyInCase) {
    TempDir dir;
    dir.WriteFile("Settings.INI", "old");
    // On a file system that minds case, a plain write would create a second file beside the first.
    // The one name listed below, in its old spelling, rules that out.
    WriteFileAtomic(dir.Path() + "settings.ini", "new");
    EXPECT_EQ(dir.ReadFile("Settings.INI"), "new");
    EXPECT_EQ(Names(dir.Path()), Lines{"Settings.INI"});
}

TEST(WriteFileAtomic, WritesThroughALink) {
    TempDir dir;
    dir.WriteFile("real.txt", "old");
    // The system or the account may not allow links; the test is then skipped, not failed.
    if (!MakeFileLink(dir / "real.txt", dir / "link.txt")) {
        GTEST_SKIP() << kNoLinks;
    }
    WriteFileAtomic(dir / "link.txt", "new");
    // Renaming a new file over the link would turn the link into a plain file and leave real.txt
    // with "old". Checking both the link and its target catches that.
    EXPECT_TRUE(fs::is_symlink(dir / "link.txt"));
    EXPECT_EQ(dir.ReadFile("real.txt"), "new");
}

// A write that cannot be done: a FileCreateError naming the path, and the folder as it was.
struct FailedWriteCase {
    // It also becomes the end of the test's name, so it must be unique and hold only letters,
    // digits and underscores.
    const char* Name;
    std::string Path; // after the temporary folder's path, as the program writes it
    // Runs on the empty temporary folder before the write, to set up what makes the write fail.
    std::function<void(const TempDir&)> Arrange;
    // Entries directly in the temporary folder after the failure, those made by Arrange included.
    // A leftover temporary file would be one too many.
    Lines NamesAfter;
    std::string KeptFile; // "/"-separated; empty: none
    std::string KeptBytes;
};

// GoogleTest finds this by argument lookup and shows the case by its name in place of a dump of
// the struct's bytes.
void PrintTo(const FailedWriteCase& c, std::ostream* os) {
    *os << c.Name;
}

class FailedWrite : public ::testing::TestWithParam<FailedWriteCase> {};

TEST_P(FailedWrite, IsFileCreateErrorAndLeavesTheFolderAsItWas) {
    const FailedWriteCase& c = GetParam();
    TempDir dir;
    c.Arrange(dir);
    const std::string path = dir.Path() + c.Path;
    EXPECT_THROW_MSG(WriteFileAtomic(path, "new"), FileCreateError, ShownPath(path));
    // Cases whose Arrange does nothing have no file to read back, only the list of names to
    // compare.
    if (!c.KeptFile.empty()) {
        EXPECT_EQ(dir.ReadFile(c.KeptFile), c.KeptBytes);
    }
    EXPECT_EQ(Names(dir.Path()), c.NamesAfter);
}

// The write fails for four reasons: the parent folder is missing, the target is read-only, a
// folder has the target's name, or the path ends without a file name.
INSTANTIATE_TEST_SUITE_P(
    WriteFileAtomic, FailedWrite,
    ::testing::Values(
        FailedWriteCase{"MissingFolder", "rfm\\season.aos", [](const TempDir&) {}, {}, "", ""},
        FailedWriteCase{"ReadOnlyFileIsLeftAsItWas",
                        "locked.txt",
                        [](const TempDir& dir) {
                            dir.WriteFile("locked.txt", "old");
                            // Set after the file is written, as it blocks later writes. On POSIX a
                            // rename over a read-only file needs rights on the folder only, so the
                            // refusal has to come from a look at the file itself.
                            fs::permissions(dir / "locked.txt", fs::perms(0444));
                        },
                        {"locked.txt"},
                        "locked.txt",
                        "old"},
        FailedWriteCase{"FolderInTheWay",
                        "target",
                        [](const TempDir& dir) { dir.WriteFile("target/inside.txt", "keep"); },
                        {"target"},
                        "target/inside.txt",
                        "keep"},
        FailedWriteCase{"PathEndingInSeparator", "name\\", [](const TempDir&) {}, {}, "", ""}),
    [](const ::testing::TestParamInfo<FailedWriteCase>& info) { return info.param.Name; });

TEST(WriteLines, WritesCrLfAfterEveryLine) {
    TempDir dir;
    WriteLines(dir / "lines.txt", {"[vexo]", "lang=English"});
    EXPECT_EQ(dir.ReadFile("lines.txt"), "[vexo]\r\nlang=English\r\n");
    WriteLines(dir / "lines.txt", {});
    // An empty list cuts the existing file to zero bytes; it does not leave the old lines or write
    // a lone line end.
    EXPECT_EQ(dir.ReadFile("lines.txt"), "");
}

} // namespace

TEST(ReadWholeFileUpTo, ReadsAFileOfAtMostTheLimitAndRefusesALargerOneEmpty) {
    TempDir dir;
    dir.WriteFile("f.bin", std::string(100, 'x'));
    std::string content = "old";
    // The limit is inclusive: 100 bytes pass with a limit of 100 and are refused with 99.
    EXPECT_TRUE(ReadWholeFileUpTo(dir / "f.bin", 100, content));
    EXPECT_EQ(content, std::string(100, 'x'));
    // Too large is an answer here, not an exception, and no partial content is handed out.
    // ReadWholeFileWithin throws a FileTooLargeError in the same situation.
    EXPECT_FALSE(ReadWholeFileUpTo(dir / "f.bin", 99, content));
    EXPECT_TRUE(content.empty());
    EXPECT_THROW_MSG(ReadWholeFileUpTo(dir / "missing.bin", 100, content), ReadError,
                     "\"" + ShownPath(dir / "missing.bin") + "\"");
}

TEST(ByteLimitText, NamesTheLargestWholeUnit) {
    EXPECT_EQ(ByteLimitText(1), "1 byte");
    EXPECT_EQ(ByteLimitText(100), "100 bytes");
    EXPECT_EQ(ByteLimitText(1024), "1 KiB");
    // 1536 bytes are one and a half KiB. A unit is used only if it divides the size evenly, so the
    // text falls back to bytes.
    EXPECT_EQ(ByteLimitText(1536), "1536 bytes");
    EXPECT_EQ(ByteLimitText(64 * 1024), "64 KiB");
    EXPECT_EQ(ByteLimitText(1024 * 1024), "1 MiB");
    // 1572864 bytes are 1.5 MiB but exactly 1536 KiB, so KiB is the largest unit that fits.
    EXPECT_EQ(ByteLimitText(3 * 1024 * 1024 / 2), "1536 KiB");
    EXPECT_EQ(ByteLimitText(std::size_t(8) << 20), "8 MiB");
}

namespace {

// Counts the reads of file contents while it lives.
class CountedReads {
  public:
    // The hook returns 0 for every operation, which lets it go ahead, and counts the reads alone.
    // It holds this, so the object must stay where it is while the hook is set.
    CountedReads()
        : hook_([this](FileOperation operation, const std::string&) {
              reads_ += operation == FileOperation::Read ? 1 : 0;
              return 0;
          }) {}
    int Reads() const { return reads_; }

  private:
    // Declared before hook_, so the counter exists before the hook can be called and outlives it
    // on destruction.
    int reads_ = 0;
    ScopedFaultHook hook_;
};

} // namespace

TEST(ReadWholeFileWithin, ReadsAFileOfAtMostTheLimit) {
    TempDir dir;
    dir.WriteFile("f.txt", std::string(100, 'x'));
    std::string content = "old";
    ReadWholeFileWithin(dir / "f.txt", 100, content);
    EXPECT_EQ(content, std::string(100, 'x'));
    dir.WriteFile("empty.txt", "");
    ReadWholeFileWithin(dir / "empty.txt", 1, content);
    EXPECT_EQ(content, "");
    EXPECT_THROW_MSG(ReadWholeFileWithin(dir / "missing.txt", 100, content), ReadError,
                     "\"" + (dir / "missing.txt") + "\"");
}

// A file one byte over the limit, and sparse files of 5 GiB and more than 4 GiB (sizes that 32
// bits cannot hold), are refused by their size: not one byte of them is read.
TEST(ReadWholeFileWithin, AFileOverTheLimitIsRefusedUnreadNamingFileAndLimit) {
    TempDir dir;
    const std::string path = dir / "big.gdb";
    // Cut to 32 bits, 5 GiB would become 1 GiB, still over the limit, but 4 GiB and one byte would
    // become 1 and pass. That is why both sizes are here.
    for (std::uintmax_t size : {std::uintmax_t(1024 * 1024 + 1), std::uintmax_t(5) << 30,
                                (std::uintmax_t(1) << 32) + 1}) {
        dir.WriteFile("big.gdb", "EventName=Big\r\n");
        fs::resize_file(path, size); // sparse: no disk space taken
        std::string content = "old";
        // Made anew for each size, so every round counts from zero.
        const CountedReads counted;
        EXPECT_THROW_MSG(ReadWholeFileWithin(path, 1024 * 1024, content), FileTooLargeError,
                         WholeMessage("Cannot read the file \"" + path +
                                      "\": it is larger than 1 MiB, the most such a file holds"))
            << size;
        EXPECT_EQ(counted.Reads(), 0) << size;
        EXPECT_EQ(content, "") << size;
    }
}

// A file the memory cannot hold is that file's read problem, a ReadError naming it, never an
// allocation failure that ends whatever reads it. 8 TiB is more than any test machine holds (and
// a read that was given the memory all the same fails at its first read, so it cannot run long).
TEST(ReadWholeFileWithin, AFileTooLargeForTheMemoryIsAReadErrorNamingIt) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer ends the program on an allocation this large";
#endif
    TempDir dir;
    const std::string path = dir / "huge.rfm";
    dir.WriteFile("huge.rfm", "Mod Name = Huge\r\n");
    std::error_code error;
    // The overload with an error code does not throw, so a file system that refuses the size leads
    // to the skip below.
    fs::resize_file(path, std::uintmax_t(8) << 40, error);
    if (error) {
        GTEST_SKIP() << "the file system keeps no sparse file of 8 TiB: " << error.message();
    }
    const ScopedFaultHook hook(FailOperation(FileOperation::Read, EIO, "huge.rfm"));
    std::string content;
    // With SIZE_MAX as the limit the size check has nothing to refuse, so the failure has to come
    // from the memory.
    EXPECT_THROW_MSG(ReadWholeFileWithin(path, SIZE_MAX, content), ReadError,
                     WholeMessage("Cannot read the file \"" + path +
                                  "\": there is not enough memory to read it"));
    EXPECT_EQ(content, "");
}

// A pipe or a device where a file may be missing is a file that cannot be read, never a missing
// one (which would read as empty).
TEST(ReadWholeFileIfPresent, PipeAndDeviceAreReadErrors) {
    TempDir dir;
    const PipeAndDevice fixture(dir);
    // Opening a pipe that nobody writes to can block for good, so the guard is in place before the
    // first read is tried.
    const HangGuard guard(60);
    for (const std::string& path : {fixture.Pipe, fixture.Device}) {
        std::string content;
        EXPECT_THROW_MSG(ReadWholeFileIfPresent(path, 1 << 20, content), ReadError,
                         "\"" + ShownPath(path) + "\": it is not a plain file");
    }
}
