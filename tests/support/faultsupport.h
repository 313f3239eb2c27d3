#pragma once

#include "platform/faults.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

// Helpers shared by the fault tests.

// The operation's name, for readable test names and messages.
const char* OperationName(FileOperation operation);

// A save that fails at one step with the errno value, over an old file or where there is none.
struct SaveFault {
    FileOperation Operation;
    int Errno;
    bool OldFile;
};

// The faults a file saved through the text file layer is tested with: each step of the save
// failing over an old file, and the first two where there is none.
inline const SaveFault kFileSaveFaults[] = {
    {FileOperation::CreateTemp, EACCES, true}, {FileOperation::CreateTemp, EROFS, false},
    {FileOperation::Write, ENOSPC, true},      {FileOperation::Write, ENOSPC, false},
    {FileOperation::Sync, EIO, true},          {FileOperation::Sync, ENOSPC, true},
    {FileOperation::Rename, EACCES, true}};

// "CreateTemp_EACCES_OverOldFile": the fault's test name and printed form.
std::string SaveFaultName(const ::testing::TestParamInfo<SaveFault>& info);
void PrintTo(const SaveFault& fault, std::ostream* os);

// A read that fails with the errno value at the opening or during the reading.
struct FileReadFault {
    const char* Name;
    FileOperation Operation;
    int Errno;
};

inline const FileReadFault kFileReadFaults[] = {{"OpenDenied", FileOperation::OpenForRead, EACCES},
                                                {"ReadIoError", FileOperation::Read, EIO}};

// The fault's name ("OpenDenied") as its test name and printed form.
std::string FileReadFaultName(const ::testing::TestParamInfo<FileReadFault>& info);
void PrintTo(const FileReadFault& fault, std::ostream* os);

// After a failed save of folder/file ("/"-separated, folder "" for the temporary folder itself):
// the folder holds the old file as it was and nothing else, or nothing where there was none.
void ExpectOldFileAlone(const TempDir& dir, const std::string& folder, const std::string& file,
                        const SaveFault& fault, const std::string& old);

// The errno value's symbolic name ("ENOSPC"), for readable test names.
std::string ErrnoName(int error);

// The names in a native folder, sorted: shows that no temporary file was left behind.
std::vector<std::string> Names(const std::string& folder);

// Random bytes from a fixed seed, NULs and line ends included.
std::string BinaryBytes(std::size_t size, unsigned seed);

// Random bytes from a fixed seed without NUL, CR or LF: one line of that length.
std::string OneBinaryLine(std::size_t size, unsigned seed);
