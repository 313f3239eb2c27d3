#pragma once

#include "platform/faults.h"

#include <cstddef>
#include <string>
#include <vector>

// Helpers shared by the fault tests.

// The operation's name, for readable test names and messages.
const char* OperationName(FileOperation operation);

// The errno value's symbolic name ("ENOSPC"), for readable test names.
std::string ErrnoName(int error);

// The names in a native folder, sorted: shows that no temporary file was left behind.
std::vector<std::string> Names(const std::string& folder);

// Random bytes from a fixed seed, NULs and line ends included.
std::string BinaryBytes(std::size_t size, unsigned seed);

// Random bytes from a fixed seed without NUL, CR or LF: one line of that length.
std::string OneBinaryLine(std::size_t size, unsigned seed);
