// Reading and atomic writing of whole files on Windows. Native paths (UTF-8, see filesystem.h)
// are converted to UTF-16 for each call; errors carry the system's own text.

#include "platform/textfile.h"

#include "platform/faults.h"
#include "platform/filesystem.h"
#include "platform/native_windows.h"
#include "platform/textfile_native.h"
#include "platform/windowsapi.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

namespace {

using textfile_detail::ThrowCreate;
using textfile_detail::ThrowRead;
using win_detail::Utf8FromWide;
using win_detail::WideFromUtf8;
using win_detail::WindowsErrorText;

// The fault hook fails an operation with an errno value (see faults.h).
std::string FaultText(int error) {
    return std::strerror(error);
}

std::string LastErrorText() {
    return WindowsErrorText(GetLastError());
}

// Closes a handle on every way out.
class Handle {
  public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle() {
        if (handle_ != INVALID_HANDLE_VALUE) {
            CloseHandle(handle_);
        }
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    HANDLE Get() const { return handle_; }
    bool Valid() const { return handle_ != INVALID_HANDLE_VALUE; }

  private:
    HANDLE handle_;
};

// The path of the file that a link leads to; nothing when it cannot be followed.
std::optional<std::wstring> FinalPath(const std::wstring& path) {
    const Handle file(CreateFileW(path.c_str(), 0,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file.Valid()) {
        return std::nullopt;
    }
    std::wstring final(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetFinalPathNameByHandleW(
            file.Get(), final.data(), DWORD(final.size()), FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (length == 0) {
            return std::nullopt;
        }
        if (length < final.size()) {
            final.resize(length);
            return final;
        }
        final.resize(length); // the size needed, with the closing null
    }
}

// target is the file being replaced, for the fault hook; an injected fault writes about half of
// the bytes before it fails, as a disk that fills up on the way. Empty on success, else why not.
std::string WriteAll(HANDLE file, std::string_view bytes, const std::string& target) {
    const int fault = InjectedFault(FileOperation::Write, target);
    const std::size_t end = fault != 0 ? bytes.size() / 2 : bytes.size();
    std::size_t done = 0;
    while (done < end) {
        const DWORD chunk = DWORD(std::min<std::size_t>(end - done, std::size_t(1) << 30));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data() + done, chunk, &written, nullptr)) {
            return LastErrorText();
        }
        done += written;
    }
    return fault != 0 ? FaultText(fault) : std::string();
}

std::string SyncFile(HANDLE file, const std::string& target) {
    if (const int fault = InjectedFault(FileOperation::Sync, target)) {
        return FaultText(fault);
    }
    return FlushFileBuffers(file) ? std::string() : LastErrorText();
}

std::string RenameFile(const std::wstring& from, const std::wstring& to,
                       const std::string& target) {
    if (const int fault = InjectedFault(FileOperation::Rename, target)) {
        return FaultText(fault);
    }
    return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
               ? std::string()
               : LastErrorText();
}

// Removes the temporary files that atomic writes into the folder left behind when their process
// was killed. Only plain files of the temporary pattern whose process no longer runs are removed,
// so a write still going on in another process is never disturbed.
void RemoveStaleTempFiles(const std::string& folder) {
    WIN32_FIND_DATAW found{};
    const HANDLE find = FindFirstFileW(WideFromUtf8(folder + ".*.tmp").c_str(), &found);
    if (find == INVALID_HANDLE_VALUE) {
        return;
    }
    do {
        if ((found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) !=
            0) {
            continue;
        }
        const std::string name = Utf8FromWide(found.cFileName);
        const std::optional<unsigned long> owner = textfile_detail::TempFileOwner(name);
        if (!owner || *owner == 0) {
            continue;
        }
        // OpenProcess fails with ERROR_INVALID_PARAMETER only when no process has that identifier
        // (a process of another user gives access denied, and its file stays). A process that has
        // ended opens as long as anything still holds it: its exit code tells it apart.
        bool ended = false;
        if (const HANDLE process =
                OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(*owner))) {
            DWORD code = 0;
            ended = GetExitCodeProcess(process, &code) && code != STILL_ACTIVE;
            CloseHandle(process);
        } else {
            ended = GetLastError() == ERROR_INVALID_PARAMETER;
        }
        if (ended) {
            DeleteFileW(WideFromUtf8(folder + name).c_str());
        }
    } while (FindNextFileW(find, &found));
    FindClose(find);
}

// Closes and removes the temporary file on every way out unless it was renamed into place.
class TempFile {
  public:
    explicit TempFile(std::wstring path) : path_(std::move(path)) {}
    ~TempFile() {
        if (file_ != INVALID_HANDLE_VALUE) {
            CloseHandle(file_);
        }
        if (!committed_) {
            DeleteFileW(path_.c_str());
        }
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    HANDLE& File() { return file_; }
    const std::wstring& Path() const { return path_; }
    void Committed() { committed_ = true; }

  private:
    std::wstring path_;
    HANDLE file_ = INVALID_HANDLE_VALUE;
    bool committed_ = false;
};

} // namespace

bool textfile_detail::ReadFileUpTo(const std::string& path, const std::string& native,
                                   std::size_t maxBytes, std::string& content) {
    content.clear();
    if (native.empty()) {
        ThrowRead(path, WindowsErrorText(ERROR_FILE_NOT_FOUND));
    }
    if (const int fault = InjectedFault(FileOperation::OpenForRead, native)) {
        ThrowRead(path, FaultText(fault));
    }
    const std::wstring wide = WideFromUtf8(native);
    Handle file(CreateFileW(wide.c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!file.Valid()) {
        const DWORD error = GetLastError();
        const DWORD attr = GetFileAttributesW(wide.c_str());
        if (attr != INVALID_FILE_ATTRIBUTES && (attr & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            ThrowRead(path, "it is a folder");
        }
        ThrowRead(path, WindowsErrorText(error));
    }
    // Only files on a disk are read: a device or a pipe posing as a file could block or never end.
    if (GetFileType(file.Get()) != FILE_TYPE_DISK) {
        ThrowRead(path, "it is not a plain file");
    }
    LARGE_INTEGER size{};
    if (GetFileSizeEx(file.Get(), &size) && size.QuadPart > 0) {
        if (std::uint64_t(size.QuadPart) > maxBytes) {
            return false;
        }
        content.reserve(std::size_t(size.QuadPart));
    }
    char buffer[65536];
    for (;;) {
        if (const int fault = InjectedFault(FileOperation::Read, native)) {
            ThrowRead(path, FaultText(fault));
        }
        DWORD got = 0;
        if (!ReadFile(file.Get(), buffer, sizeof buffer, &got, nullptr)) {
            ThrowRead(path, LastErrorText());
        }
        if (got == 0) {
            break;
        }
        content.append(buffer, got);
        if (content.size() > maxBytes) {
            content.clear();
            return false;
        }
    }
    return true;
}

void WriteFileAtomic(const std::string& path, std::string_view bytes) {
    std::string target = NativePath(path);
    if (target.empty() || target.back() == '\\') {
        ThrowCreate(path, "the path names no file");
    }
    std::wstring wideTarget = WideFromUtf8(target);
    DWORD attr = GetFileAttributesW(wideTarget.c_str());
    // Write through a link to the file it points at, so the link stays.
    if (attr != INVALID_FILE_ATTRIBUTES && (attr & FILE_ATTRIBUTE_REPARSE_POINT) != 0 &&
        (attr & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        if (std::optional<std::wstring> real = FinalPath(wideTarget)) {
            wideTarget = std::move(*real);
            target = Utf8FromWide(wideTarget);
            attr = GetFileAttributesW(wideTarget.c_str());
        }
    }
    // The new file keeps the old one's hidden, system and archive marks.
    DWORD keep = FILE_ATTRIBUTE_NORMAL;
    if (attr != INVALID_FILE_ATTRIBUTES) {
        if ((attr & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            ThrowCreate(path, "a folder of that name exists");
        }
        if ((attr & FILE_ATTRIBUTE_READONLY) != 0) {
            ThrowCreate(path, "the file is read-only");
        }
        const DWORD marks = attr & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                    FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED);
        keep = marks != 0 ? marks : FILE_ATTRIBUTE_NORMAL;
    }

    const auto cut = target.find_last_of("\\:");
    const std::string folder = cut == std::string::npos ? std::string() : target.substr(0, cut + 1);

    RemoveStaleTempFiles(folder);
    static unsigned counter = 0;
    std::unique_ptr<TempFile> temp;
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto candidate = std::make_unique<TempFile>(
            WideFromUtf8(folder + textfile_detail::TempFileName(GetCurrentProcessId(), ++counter)));
        std::string reason;
        bool taken = false; // a file of that name exists: try the next name
        if (const int fault = InjectedFault(FileOperation::CreateTemp, target)) {
            reason = FaultText(fault);
            taken = fault == EEXIST;
        } else {
            candidate->File() = CreateFileW(candidate->Path().c_str(), GENERIC_WRITE, 0, nullptr,
                                            CREATE_NEW, keep, nullptr);
            if (candidate->File() != INVALID_HANDLE_VALUE) {
                temp = std::move(candidate);
                break;
            }
            const DWORD error = GetLastError();
            reason = WindowsErrorText(error);
            taken = error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS;
        }
        candidate->Committed(); // nothing was created, nothing to remove
        if (!taken) {
            ThrowCreate(path, reason);
        }
    }
    if (!temp) {
        ThrowCreate(path, "no temporary file could be created");
    }
    std::string reason = WriteAll(temp->File(), bytes, target);
    if (reason.empty()) {
        reason = SyncFile(temp->File(), target);
    }
    if (!reason.empty()) {
        ThrowCreate(path, reason);
    }
    const HANDLE file = temp->File();
    temp->File() = INVALID_HANDLE_VALUE;
    if (!CloseHandle(file)) {
        ThrowCreate(path, LastErrorText());
    }
    // MOVEFILE_WRITE_THROUGH returns only when the rename itself is on the disk.
    reason = RenameFile(temp->Path(), wideTarget, target);
    if (!reason.empty()) {
        ThrowCreate(path, reason);
    }
    temp->Committed();
}

bool FolderIsWritable(const std::string& folder) {
    std::string native = NativePath(folder);
    if (!native.empty() && native.back() != '\\' && native.back() != ':') {
        native += '\\';
    }
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string probe = native + ".calendora-probe." +
                                  std::to_string(GetCurrentProcessId()) + "-" +
                                  std::to_string(++counter) + ".tmp";
        DWORD error = 0;
        if (const int fault = InjectedFault(FileOperation::CreateTemp, probe)) {
            error = fault == EEXIST ? ERROR_FILE_EXISTS : ERROR_ACCESS_DENIED;
        } else {
            // Removed by the system when the handle closes.
            const HANDLE file =
                CreateFileW(WideFromUtf8(probe).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
            if (file != INVALID_HANDLE_VALUE) {
                CloseHandle(file);
                return true;
            }
            error = GetLastError();
        }
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) {
            return false;
        }
    }
    return false;
}
