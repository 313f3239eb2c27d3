#pragma once

#include "support/tempdir.h"

#include <cstdint>
#include <string>

// Fixtures that only the system's own calls can make: links, files that cannot be read, the
// hidden mark, write-protected folders. Each has a POSIX form and a Windows form
// (systemfixtures_posix.cpp, systemfixtures_windows.cpp); paths are native paths as TempDir
// gives them.

// Whether the file system itself finds a name written in another case (Windows): the program
// then passes path components on as written instead of matching them against a listing.
#ifdef _WIN32
inline constexpr bool kSystemIgnoresCase = true;
#else
inline constexpr bool kSystemIgnoresCase = false;
#endif

// The native path that NativePath gives for a path whose names the disk holds in another case:
// the names as written where the system ignores case, else the names on disk ("/"-separated
// relative paths).
std::string MatchedPath(const TempDir& dir, const std::string& asWritten,
                        const std::string& onDisk);

// Marks a folder read-only; false when the system keeps no such mark on a folder (Wine).
bool MarkFolderReadOnly(const std::string& folder);

// Why a test that needs links is skipped: the system made none.
inline constexpr const char* kNoLinks =
    "this system makes no symbolic links here (Windows needs Developer Mode or the right to "
    "create them; Wine makes none)";

// Makes a symbolic link at link to the folder target (absolute, or relative to the link's
// folder, with "/"). False when the system makes no links here; any other failure is a test
// failure.
bool MakeFolderLink(const std::string& target, const std::string& link);
// The same for a file.
bool MakeFileLink(const std::string& target, const std::string& link);

// Keeps a file from being read while the object lives: on POSIX systems its permissions deny
// every access; on Windows it is held open without sharing, as another program may hold it.
class UnreadableFile {
  public:
    explicit UnreadableFile(const std::string& path);
    ~UnreadableFile();
    UnreadableFile(const UnreadableFile&) = delete;
    UnreadableFile& operator=(const UnreadableFile&) = delete;

  private:
    void* handle_ = nullptr; // the open file on Windows
};

// Whether the file can be read although its permissions deny it (as when running as root):
// tests of unreadable files skip themselves then.
bool ReadableAnyway(const std::string& path);
// Why a test of an unreadable file is skipped then.
inline constexpr const char* kReadableAnyway =
    "the file can be read anyway: permissions are not enforced for this user (running as root)";

// Marks a file or folder hidden the way the system does: on Windows with the hidden attribute;
// on POSIX systems a name that starts with "." is the mark, so the name must have one.
void MarkHidden(const std::string& path);

// The system's own marks of a file: the permission bits and file type (POSIX), the attributes
// (Windows).
std::uint32_t SystemAttributes(const std::string& path);

// Keeps new files from being made in the folder. False when that cannot be shown here: as root
// on POSIX systems, and on Windows, where the read-only mark of a folder does not protect it
// (only an access list does, which Wine does not enforce).
bool ProtectFolder(const std::string& folder);
// Why a test that needs ProtectFolder is skipped.
inline constexpr const char* kNoProtectedFolders =
    "a folder cannot be protected against writing here (running as root, or Windows, where the "
    "read-only mark of a folder does not protect it)";

// The path of the running program.
std::string RunningProgram();

// Makes a FIFO at fifo and, at device, a link to a device that reads without end (/dev/zero).
// False on Windows, whose folders hold neither.
bool MakeFifoAndEndlessDevice(const std::string& fifo, const std::string& device);
inline constexpr const char* kNoFifos = "Windows keeps no FIFOs or devices in folders";

// A pipe and a device posing as files, which a read must refuse at once (program paths). POSIX
// systems: a FIFO and a link to /dev/zero in the folder; Windows: a named pipe that the object
// serves and the NUL device.
class PipeAndDevice {
  public:
    explicit PipeAndDevice(const TempDir& dir);
    ~PipeAndDevice();
    PipeAndDevice(const PipeAndDevice&) = delete;
    PipeAndDevice& operator=(const PipeAndDevice&) = delete;

    std::string Pipe;
    std::string Device;

  private:
    void* server_ = nullptr; // the pipe's server end on Windows
};

// Ends the test program when the test is not done after the given seconds: a test that would
// hang fails instead. Used by the tests that make FIFOs (POSIX systems only).
class HangGuard {
  public:
    explicit HangGuard(unsigned seconds);
    ~HangGuard();
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;
};

// A file held open to look at after it is removed: what it held stays there until the object
// goes (on Windows the name too). Opening it needs no sharing, so a file that another handle
// holds open without sharing can be held too.
class HeldFile {
  public:
    explicit HeldFile(const std::string& path);
    ~HeldFile();
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

    bool Valid() const;
    std::uint64_t Size() const;

  private:
    std::intptr_t file_ = -1; // a file descriptor, or a Windows handle
};

// One test of this test program run in a child process: the child finds the argument in
// ChildTestArgument(). Kill ends it at once, as a power cut or the task manager would.
class ChildTest {
  public:
    ChildTest(const std::string& test, const std::string& argument);
    ~ChildTest();
    ChildTest(const ChildTest&) = delete;
    ChildTest& operator=(const ChildTest&) = delete;

    bool Started() const;
    // The system's id of the child process.
    long Id() const { return id_; }
    // Ends the child at once (SIGKILL; TerminateProcess) and waits for it. True when it was
    // still running, false when it had ended on its own.
    bool Kill();

  private:
    std::intptr_t process_ = -1; // a process id, or a Windows process handle
    long id_ = 0;
};

// In a child started by ChildTest: the argument it was given; else nullptr.
const char* ChildTestArgument();

// The id of a process that has ended and is gone, as a killed writer's would be.
long EndedProcessId();
// The id of a process that runs while the test runs (POSIX: the test program's parent;
// Windows: the test program itself).
long RunningProcessId();
