#pragma once

// Inside the platform layer only: what textfile_posix.cpp and textfile_windows.cpp give
// textfile.cpp, and the errors they raise, worded alike on every system.

#include "platform/textfile.h"

#ifndef _WIN32
#include <fcntl.h>
#endif

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace textfile_detail {

// ReadError: Cannot read the file "<program path>": <reason>
[[noreturn]] void ThrowRead(const std::string& path, const std::string& reason);
// FileCreateError: Cannot create the file "<program path>": <reason>
[[noreturn]] void ThrowCreate(const std::string& path, const std::string& reason);
// The C library's text of an errno value: the reason of a failed POSIX call, and of an
// operation that the fault hook fails on every system (see faults.h).
std::string ErrnoText(int error);

// ReadWholeFileUpTo in the system's calls, of the file at the native path that path names, or
// through openHandle (a POSIX descriptor opened with kOpenForRead, which stays open) when it is
// not -1; a throw may leave anything in content.
bool ReadFileUpTo(const std::string& path, const std::string& native, int openHandle,
                  std::size_t maxBytes, std::string& content);

#ifndef _WIN32
// How a file is opened to be read: non-blocking, so that a FIFO posing as a file cannot hold the
// open (the read then takes plain files only).
inline constexpr int kOpenForRead = O_RDONLY | O_CLOEXEC | O_NONBLOCK;
#endif

// Whether nothing at all is at the path (no file, folder, link, pipe or device), so that a read
// that failed there may count the file as missing.
bool NothingAt(const std::string& path);

// The name of the temporary file that an atomic write of process pid creates first: short and
// of one length whatever the target's name, so that any name the folder takes can be written.
std::string TempFileName(unsigned long pid, unsigned counter);
// The process that wrote a temporary file of that name; nullopt for any other name.
std::optional<unsigned long> TempFileOwner(std::string_view name);
// How old a temporary file of the program's must be before a later write may take it for one
// that a killed write left behind: far longer than any save takes, so that a write still going
// on where the process cannot be seen (another machine on a shared folder, another process
// namespace) is never disturbed.
inline constexpr long long StaleTempSeconds = 3600;

// The identifier of the program's own process, as the system counts it.
unsigned long ThisProcessId();

// The file that an atomic write to a path replaces, and what is known of it.
struct WriteTarget {
    std::string Native; // the file itself: the linked file where a link leads inside the folder
    std::string Folder; // its folder, ending with a separator; empty for the working folder
    bool Exists = false;
    // What the new file takes over from the old one: the POSIX mode, the Windows marks.
    unsigned long Keeps = 0;
};

// The target of a write to the path. Throws FileCreateError where nothing may be written: the
// path names no file, a folder or a read-only file, or a link that leads out of its folder.
WriteTarget ResolveWriteTarget(const std::string& path);

// Removes the temporary files that atomic writes into the folder (native, ending with a
// separator or empty) left behind when their process was killed: plain files of the program's
// own pattern, owned by this user, older than any save takes (StaleTempSeconds) and whose process
// no longer runs. Any other file is left alone.
void RemoveStaleTempFiles(const std::string& folder);

// How creating a new file went: Made, or refused because a file of that name exists (Taken) or
// for another Reason.
struct Creation {
    bool Made = false;
    bool Taken = false;
    std::string Reason;
};

// How renaming a file into place went: done when Reason is empty; Exists when a file of the
// target's name was in the way.
struct Renaming {
    std::string Reason;
    bool Exists = false;
};

// The temporary file that an atomic write fills beside its target: closed, and removed unless
// it was renamed into place, on every way out. The steps give the system's reason when they fail.
class TempFile {
  public:
    TempFile() = default;
    ~TempFile();
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    // Creates the file at the native path, where no file of that name may exist yet, with what
    // the target keeps.
    Creation Create(const std::string& native, const WriteTarget& target);
    std::string Write(std::string_view bytes);
    // Asks the system to put what was written on the disk.
    std::string Sync();
    std::string Close();
    // Renames the closed file onto the target, never over an existing file with
    // ExistingFile::Keep, and returns once the rename itself is on the disk.
    Renaming RenameOnto(const WriteTarget& target, ExistingFile existing);

  private:
    std::string native_;
    std::intptr_t handle_ = -1; // the descriptor or the handle; -1 is none on both systems
    bool made_ = false;
    bool placed_ = false;
};

// Creates a new file at the native path and removes it again, to learn whether one can be made.
Creation CreateProbe(const std::string& native);

} // namespace textfile_detail
