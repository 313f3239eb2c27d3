// The steps of an atomic write and of the probe for a writable folder, the same on every
// system; the system's calls behind them are in textfile_posix.cpp and textfile_windows.cpp.

#include "platform/faults.h"
#include "platform/textfile.h"
#include "platform/textfile_native.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>

namespace {

using textfile_detail::Creation;
using textfile_detail::ThrowCreate;
using textfile_detail::WriteTarget;

// The fault hook fails an operation with an errno value (see faults.h).
std::string FaultText(int error) {
    return std::strerror(error);
}

// A creation that the fault hook refused.
Creation RefusedByFault(int fault) {
    return {false, fault == EEXIST, FaultText(fault)};
}

// Creates the temporary file beside the target, under the next free name.
void CreateTempFile(const std::string& path, const WriteTarget& target,
                    textfile_detail::TempFile& temp) {
    static std::atomic<unsigned> counter = 0; // writes may run in several threads
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = target.Folder + textfile_detail::TempFileName(
                                                     textfile_detail::ThisProcessId(), ++counter);
        const int fault = InjectedFault(FileOperation::CreateTemp, target.Native);
        const Creation made = fault != 0 ? RefusedByFault(fault) : temp.Create(name, target);
        if (made.Made) {
            return;
        }
        if (!made.Taken) {
            ThrowCreate(path, made.Reason);
        }
    }
    ThrowCreate(path, "no temporary file could be created");
}

// Writes the bytes into the temporary file and closes it; the reason when that failed. An
// injected fault writes about half of the bytes before it fails, as a disk that fills up on the
// way.
std::string FillTempFile(textfile_detail::TempFile& temp, std::string_view bytes,
                         const std::string& target) {
    const int fault = InjectedFault(FileOperation::Write, target);
    std::string reason = temp.Write(fault != 0 ? bytes.substr(0, bytes.size() / 2) : bytes);
    if (!reason.empty()) {
        return reason;
    }
    if (fault != 0) {
        return FaultText(fault);
    }
    if (const int syncFault = InjectedFault(FileOperation::Sync, target)) {
        return FaultText(syncFault);
    }
    reason = temp.Sync();
    return reason.empty() ? temp.Close() : reason;
}

} // namespace

void CheckFileWritable(const std::string& path) {
    textfile_detail::ResolveWriteTarget(path);
}

bool WriteFileAtomic(const std::string& path, std::string_view bytes, ExistingFile existing) {
    const WriteTarget target = textfile_detail::ResolveWriteTarget(path);
    if (existing == ExistingFile::Keep && target.Exists) {
        return false;
    }
    textfile_detail::RemoveStaleTempFiles(target.Folder);
    textfile_detail::TempFile temp;
    CreateTempFile(path, target, temp);
    if (const std::string reason = FillTempFile(temp, bytes, target.Native); !reason.empty()) {
        ThrowCreate(path, reason);
    }
    const int fault = InjectedFault(FileOperation::Rename, target.Native);
    const textfile_detail::Renaming renamed =
        fault != 0 ? textfile_detail::Renaming{FaultText(fault), fault == EEXIST}
                   : temp.RenameOnto(target, existing);
    if (renamed.Exists && existing == ExistingFile::Keep) {
        return false; // another program made the file meanwhile; the temporary file goes
    }
    if (!renamed.Reason.empty()) {
        ThrowCreate(path, renamed.Reason);
    }
    return true;
}

bool FolderIsWritable(const std::string& folder) {
    const std::string native = textfile_detail::NativeFolderPath(folder);
    static std::atomic<unsigned> counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string probe = native + ".calendora-probe." +
                                  std::to_string(textfile_detail::ThisProcessId()) + "-" +
                                  std::to_string(++counter) + ".tmp";
        const int fault = InjectedFault(FileOperation::CreateTemp, probe);
        const Creation made =
            fault != 0 ? RefusedByFault(fault) : textfile_detail::CreateProbe(probe);
        if (made.Made) {
            return true;
        }
        if (!made.Taken) {
            return false;
        }
    }
    return false;
}
