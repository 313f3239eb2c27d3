#pragma once

// Inside the platform layer only: the errors that textfile_posix.cpp and textfile_windows.cpp
// raise, worded alike on every system.

#include <string>

namespace textfile_detail {

// ReadError: Cannot read the file "<program path>": <reason>
[[noreturn]] void ThrowRead(const std::string& path, const std::string& reason);
// FileCreateError: Cannot create the file "<program path>": <reason>
[[noreturn]] void ThrowCreate(const std::string& path, const std::string& reason);

} // namespace textfile_detail
