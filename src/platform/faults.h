#pragma once

#include <functional>
#include <string>

// For tests only: makes chosen file operations fail with a chosen errno, for the faults that
// cannot be made on demand (a full disk, an I/O error, a folder that root may still write). The
// program itself never sets a hook (the tests set it through support/faulthook.h); with none
// set, each operation pays one check of an empty std::function. Not thread-safe: set and clear
// the hook while no file work runs.

// The operations that ask the hook, and the native path each one passes:
// - OpenForRead, Read: ReadWholeFile, the file being read (Read is asked before every read call,
//   so a hook can let the first chunks through);
// - CreateTemp, Write, Sync, Rename: WriteFileAtomic, the target file (after a link is followed),
//   not the temporary file. A failed Write writes about half of the bytes first, as a disk that
//   fills up on the way. CreateTemp is also asked by FolderIsWritable, with its probe file;
// - ListFolder: the folder listing, the folder without a closing separator ("." for the working
//   folder).
// Native paths are those of filesystem.h (on Windows UTF-8 text with "\"); an errno given on
// Windows becomes the error's text through strerror.
enum class FileOperation { OpenForRead, Read, CreateTemp, Write, Sync, Rename, ListFolder };

// Returns 0 to let the operation proceed, else the errno it fails with.
using FaultHook = std::function<int(FileOperation, const std::string& nativePath)>;

namespace faults_detail {
extern FaultHook hook;
} // namespace faults_detail

// What the file layer asks before an operation: 0 to proceed, else the errno to fail with.
inline int InjectedFault(FileOperation operation, const std::string& nativePath) {
    return faults_detail::hook ? faults_detail::hook(operation, nativePath) : 0;
}
