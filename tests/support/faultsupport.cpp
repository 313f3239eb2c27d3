/*
 * Turns injected file faults into readable test names, checks what a failed save leaves on disk
 * and makes repeatable test data. A save fault prints through the same function that names its
 * test, so both forms agree. The check after a save compares a sorted folder listing, so a
 * leftover temporary file fails the test just as a changed old file does.
 */
#include "support/faultsupport.h"

#include "support/tempdir.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <random>

const char* OperationName(FileOperation operation) {
    switch (operation) {
    case FileOperation::OpenForRead:
        return "OpenForRead";
    case FileOperation::Read:
        return "Read";
    case FileOperation::CreateTemp:
        return "CreateTemp";
    case FileOperation::Write:
        return "Write";
    case FileOperation::Sync:
        return "Sync";
    case FileOperation::Rename:
        return "Rename";
    case FileOperation::ListFolder:
        return "ListFolder";
    }
    return "?";
}

std::string SaveFaultName(const ::testing::TestParamInfo<SaveFault>& info) {
    return std::string(OperationName(info.param.Operation)) + "_" + ErrnoName(info.param.Errno) +
           (info.param.OldFile ? "_OverOldFile" : "_NewFile");
}

void PrintTo(const SaveFault& fault, std::ostream* os) {
    *os << SaveFaultName({fault, 0});
}

std::string FileReadFaultName(const ::testing::TestParamInfo<FileReadFault>& info) {
    return info.param.Name;
}

void PrintTo(const FileReadFault& fault, std::ostream* os) {
    *os << fault.Name;
}

void ExpectOldFileAlone(const TempDir& dir, const std::string& folder, const std::string& file,
                        const SaveFault& fault, const std::string& old) {
    // Folder "a" and file "b" give "a/b"; an empty folder adds no slash, so the path stays
    // relative to the temporary folder.
    const std::string prefix = folder.empty() ? "" : folder + "/";
    if (fault.OldFile) {
        EXPECT_EQ(dir.ReadFile(prefix + file), old);
        EXPECT_EQ(Names(dir / folder), std::vector<std::string>{file});
    } else {
        EXPECT_TRUE(Names(dir / folder).empty());
    }
}

std::string ErrnoName(int error) {
    // The values the fault tests inject; the C library of every system has them.
    static const struct {
        int Value;
        const char* Name;
    } names[] = {{EACCES, "EACCES"}, {EEXIST, "EEXIST"}, {EINTR, "EINTR"},   {EIO, "EIO"},
                 {ENOSPC, "ENOSPC"}, {EROFS, "EROFS"},   {EXDEV, "EXDEV"},   {EPERM, "EPERM"},
                 {ENOENT, "ENOENT"}, {EFBIG, "EFBIG"},   {EMFILE, "EMFILE"}, {EBUSY, "EBUSY"}};
    for (const auto& known : names) {
        if (known.Value == error) {
            return known.Name;
        }
    }
    // A value outside the table still gets a distinct name: 9999 becomes "errno9999".
    return "errno" + std::to_string(error);
}

std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(FsPath(folder))) {
        names.push_back(NativeString(entry.path().filename()));
    }
    // Directory iteration has no specified order, so sorting is what lets callers compare against
    // a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

std::string BinaryBytes(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    // The distribution's algorithm is left to the standard library, so a seed repeats its bytes
    // within one library but not necessarily across others.
    std::uniform_int_distribution<int> byte(0, 255);
    std::string bytes(size, '\0');
    for (char& c : bytes) {
        c = char(byte(random));
    }
    return bytes;
}

std::string OneBinaryLine(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    // Starting at 1 rules out NUL; CR and LF are dropped in the loop.
    std::uniform_int_distribution<int> byte(1, 255);
    std::string bytes;
    bytes.reserve(size);
    // A dropped byte is drawn again, so the result has exactly the requested size.
    while (bytes.size() < size) {
        const char c = char(byte(random));
        if (c != '\r' && c != '\n') {
            bytes += c;
        }
    }
    return bytes;
}
