/*
 * Checks how points files and mod files behave when the system fails an operation, when a file is
 * very large and when it holds binary data. The fault tests run once for each entry of a shared
 * list: a scoped hook fails one operation, the error and the state left behind are checked, and
 * the same call is then repeated without the hook and must succeed. Tables start with values that
 * the files do not hold, so a value that was kept can be told from one that was read.
 */
#include "platform/errors.h"
#include "points/pointsfiles.h"
#include "rfactor/keyreader.h"
#include "support/faulthook.h"

#include "platform/filesystem.h"
#include "support/faultsupport.h"
#include "support/installation.h"
#include "support/pointssupport.h"
#include "support/tempdir.h"
#include "support/thrown.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

using namespace std::string_literals;
using Strings = std::vector<std::string>;

// --- Saving ---

class SavePointsFault : public ::testing::TestWithParam<SaveFault> {};

TEST_P(SavePointsFault, OldFileStaysNoTemporaryFileAndTheNextSaveWorks) {
    const SaveFault& fault = GetParam();
    TempDir dir;
    const std::string old = "1 = 25\r\n2 = 18\r\nPolePosition = 1\r\nFastestLap = 0\r\n";
    // Without an old file only the folder is made, since saving does not create it.
    if (fault.OldFile) {
        dir.WriteFile("points/F1.points", old);
    } else {
        dir.MakeFolder("points");
    }
    // Points are text and are not checked as numbers, so a row of 70000 digits is valid and has to
    // arrive whole in the second save.
    const PointsTable table =
        TableWith({{"1", "10"}, {"2", "8"}, {"3", std::string(70000, '6')}}, 2, 1);
    const std::string appDir = dir.ProgramPath();
    int questions = 0;
    // Agrees to every overwrite and counts how often it was asked.
    const auto yes = [&] {
        ++questions;
        return true;
    };
    {
        // The fault is tied to this file's name and ends with the block, so the save further down
        // meets a working file system.
        ScopedFaultHook hook(FailOperation(fault.Operation, fault.Errno, "F1.points"));
        EXPECT_THROW_MSG(SavePointsFile(appDir, "F1.points", table, yes), FileCreateError,
                         "\"" + ShownPath(appDir + "points\\F1.points") + "\"",
                         std::strerror(fault.Errno));
    }
    // The question comes only when there is a file to overwrite, and it has been asked by the time
    // the write fails.
    EXPECT_EQ(questions, fault.OldFile ? 1 : 0);
    ExpectOldFileAlone(dir, "points", "F1.points", fault, old);

    // The same table is saved again. The result is compared byte for byte, so remains of the
    // failed attempt would show.
    SavePointsFile(appDir, "F1.points", table, yes);
    EXPECT_EQ(dir.ReadFile("points/F1.points"),
              "1 = 10\r\n2 = 8\r\n3 = " + std::string(70000, '6') +
                  "\r\nPolePosition = 2\r\nFastestLap = 1\r\n");
    EXPECT_EQ(Names(dir / "points"), Strings{"F1.points"});
}

INSTANTIATE_TEST_SUITE_P(Faults, SavePointsFault, ::testing::ValuesIn(kFileSaveFaults),
                         SaveFaultName);

// --- Loading ---

class LoadPointsFault : public ::testing::TestWithParam<FileReadFault> {};

TEST_P(LoadPointsFault, ScoringOfAModThatCannotBeReadLeavesTheTableAsItWas) {
    TempDir dir;
    const std::string mod = Installation::ModText(
        {.ModName = "Open", .Scoring = {"FirstPlace = 10", "PolePosition = 3"}});
    dir.WriteFile("rFm/Open.rfm", mod);
    const std::string path = dir.ProgramPath() + "rfm\\Open.rfm";
    // None of these values appear in the mod, where the place gives 10 and the pole 3.
    PointsTable table = TableWith({{"1", "25"}}, 5, 4);
    {
        ScopedFaultHook hook(FailOperation(GetParam().Operation, GetParam().Errno, "Open.rfm"));
        EXPECT_THROW_MSG(LoadScoringFromMod(path, table), ReadError, "\"" + ShownPath(path) + "\"",
                         std::strerror(GetParam().Errno));
    }
    // A mod that exists but cannot be read leaves even the rows in place. The points file in the
    // next test loses them.
    EXPECT_EQ(ValuesOf(table), (TableValues{{{"1", "25"}}, 5, 4}));
    EXPECT_EQ(dir.ReadFile("rFm/Open.rfm"), mod);

    LoadScoringFromMod(path, table);
    // The row is replaced, not added to: the old "25" is gone.
    EXPECT_EQ(Pairs(table.Rows), (RowList{{"1", "10"}}));
    EXPECT_EQ(table.PolePositionPoints(), 3);
}

TEST_P(LoadPointsFault, PointsFileThatCannotBeReadIsNamedAndKeepsTheValues) {
    TempDir dir;
    const std::string file = "1 = 10\r\nPolePosition = 2\r\nFastestLap = 1\r\n";
    dir.WriteFile("points/F1.points", file);
    const std::string path = dir.ProgramPath() + "points\\F1.points";
    PointsTable table = TableWith({{"1", "25"}}, 5, 4);
    {
        ScopedFaultHook hook(FailOperation(GetParam().Operation, GetParam().Errno, "F1.points"));
        EXPECT_THROW_MSG(LoadPointsFile(path, table), ReadError, "\"" + ShownPath(path) + "\"",
                         std::strerror(GetParam().Errno));
    }
    // The rows go before the file is read; the two values stay.
    EXPECT_EQ(ValuesOf(table), (TableValues{{}, 5, 4}));
    EXPECT_EQ(dir.ReadFile("points/F1.points"), file);

    LoadPointsFile(path, table);
    // The second load sets both values as well, so the failed one has left nothing that blocks it.
    EXPECT_EQ(ValuesOf(table), (TableValues{{{"1", "10"}}, 2, 1}));
}

INSTANTIATE_TEST_SUITE_P(Faults, LoadPointsFault, ::testing::ValuesIn(kFileReadFaults),
                         FileReadFaultName);

// --- Large and binary files ---

TEST(LargePointsFiles, LineOfHalfAMiBIsOneRow) {
    TempDir dir;
    // 512 << 10 is 524288 digits, below the 1 MiB a points file may hold, so size alone is no
    // reason to refuse it.
    const std::string points(512 << 10, '9');
    dir.WriteFile("big.points", "1 = " + points + "\r\nPolePosition = 3\r\n");
    PointsTable table;
    LoadPointsFile(dir.ProgramPath() + "big.points", table);
    EXPECT_EQ(Pairs(table.Rows), (RowList{{"1", points}}));
    EXPECT_EQ(table.PolePositionPoints(), 3);
}

// A points file or a mod file larger than its kind holds is refused unread; the rows stay.
TEST(LargePointsFiles, FilesOverTheirLimitAreRefusedUnread) {
    TempDir dir;
    dir.WriteFile("big.points", "1 = 10\r\n");
    // Only the size matters here. The valid row at the start would be read if the limit were
    // checked after reading.
    fs::resize_file(dir / "big.points", std::uintmax_t(5) << 30);
    dir.WriteFile("big.rfm", "SeasonScoringInfo\r\n{\r\n  FirstPlace = 10\r\n}\r\n");
    // One byte over the limit, to test the exact border.
    fs::resize_file(dir / "big.rfm", std::uintmax_t(MaxDefinitionFileBytes) + 1);
    int reads = 0;
    // Counts reads of any file and returns 0, so nothing is made to fail.
    const ScopedFaultHook hook([&](FileOperation operation, const std::string&) {
        reads += operation == FileOperation::Read ? 1 : 0;
        return 0;
    });
    PointsTable table = TableWith({{"1", "25"}}, 5, 4);
    EXPECT_THROW_MSG(LoadPointsFile(dir.ProgramPath() + "big.points", table), FileTooLargeError,
                     "big.points\": it is larger than 1 MiB");
    // Loading a points file can empty the rows before it fails, so the table is filled again. The
    // comparison below then speaks for the mod file alone.
    table = TableWith({{"1", "25"}}, 5, 4);
    EXPECT_THROW_MSG(LoadScoringFromMod(dir.ProgramPath() + "big.rfm", table), FileTooLargeError,
                     "big.rfm\": it is larger than 8 MiB");
    EXPECT_EQ(ValuesOf(table), (TableValues{{{"1", "25"}}, 5, 4}));
    EXPECT_EQ(reads, 0);
}

TEST(LargePointsFiles, ScoringLineOf4MiBIsOneRowAndAValueOf4MiBDoesNotConvert) {
    TempDir dir;
    // 4 << 20 is 4194304 digits, inside the 8 MiB limit for a mod file.
    const std::string points(4 << 20, '7');
    dir.WriteFile("a.rfm", "SeasonScoringInfo\r\n{\r\n  FirstPlace = " + points + "\r\n}\r\n");
    dir.WriteFile("b.rfm", "SeasonScoringInfo\r\n{\r\n  FirstPlace = 1\r\n  PolePosition = " +
                               points + "\r\n}\r\n");
    PointsTable table;
    LoadScoringFromMod(dir.ProgramPath() + "a.rfm", table);
    EXPECT_EQ(Pairs(table.Rows), (RowList{{"1", points}}));
    // The same digits are fine as the points of a row, which stay text, but a pole value has to
    // fit a 64-bit number.
    EXPECT_THROW_MSG(LoadScoringFromMod(dir.ProgramPath() + "b.rfm", table), ConversionError,
                     "is not a valid whole number");
    // Lines take effect in order: the row before the bad value is already in the table, and the
    // value keeps its 0.
    EXPECT_EQ(Pairs(table.Rows), (RowList{{"1", "1"}}));
    EXPECT_EQ(table.PolePositionPoints(), 0);
}

TEST(BinaryPointsFiles, BinaryPointsFileGivesTheRowsTheRulesGive) {
    TempDir dir;
    const std::string line = OneBinaryLine(4096, 21);
    // The expected row below holds only for bytes without a separator or a value name. These
    // checks stop the test if the generated line happens to contain one.
    ASSERT_EQ(line.find(" = "), std::string::npos);
    ASSERT_EQ(line.find("PolePosition"), std::string::npos);
    ASSERT_EQ(line.find("FastestLap"), std::string::npos);
    // The first NUL ends the text: what follows it is never read.
    dir.WriteFile("binary.points", line + "\0"s + BinaryBytes(512 << 10, 22));
    PointsTable table = TableWith({{"1", "25"}}, 5, 4);
    LoadPointsFile(dir.ProgramPath() + "binary.points", table);
    // A line without the spaced equals sign gets an empty label and loses its first two bytes,
    // hence substr(2). Neither value is named, so 5 and 4 stay.
    EXPECT_EQ(ValuesOf(table), (TableValues{{{"", line.substr(2)}}, 5, 4}));

    // Saved again, it reads back the same.
    dir.MakeFolder("points");
    SavePointsFile(dir.ProgramPath(), "again.points", table, [] { return true; });
    PointsTable again;
    LoadPointsFile(dir.ProgramPath() + "points\\again.points", again);
    // The empty label is saved as a line starting with the separator, so this time the text after
    // it comes back without losing two more bytes.
    EXPECT_EQ(Pairs(again.Rows), Pairs(table.Rows));
}

TEST(BinaryPointsFiles, BinaryModFileHasNoScoringBlock) {
    TempDir dir;
    const std::string bytes = OneBinaryLine(1 << 20, 23) + BinaryBytes(1 << 20, 24);
    std::string lowered = bytes;
    // The block header is found in any case, so the check needs lowered text. Only A to Z are
    // changed, by hand, because std::tolower is not defined for negative char values.
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    ASSERT_EQ(lowered.find("seasonscoringinfo"), std::string::npos);
    dir.WriteFile("binary.rfm", bytes);
    PointsTable table = TableWith({{"1", "25"}}, 5, 4);
    LoadScoringFromMod(dir.ProgramPath() + "binary.rfm", table);
    // Without a block there is no error: the rows are emptied and both values stay.
    EXPECT_EQ(ValuesOf(table), (TableValues{{}, 5, 4}));
}

} // namespace
