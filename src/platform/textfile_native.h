#pragma once

// Inside the platform layer only: what textfile_posix.cpp and textfile_windows.cpp give
// textfile.cpp, and the errors they raise, worded alike on every system.

#ifndef _WIN32
#include <fcntl.h>
#endif

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace textfile_detail {

// ReadError: Cannot read the file "<program path>": <reason>
[[noreturn]] void ThrowRead(const std::string& path, const std::string& reason);
// FileCreateError: Cannot create the file "<program path>": <reason>
[[noreturn]] void ThrowCreate(const std::string& path, const std::string& reason);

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

} // namespace textfile_detail
