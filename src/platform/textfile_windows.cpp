// Reading and atomic writing of whole files on Windows. Native paths (UTF-8, see filesystem.h)
// are converted to UTF-16 for each call; errors carry the system's own text.

#include "platform/textfile.h"

#include "platform/faults.h"
#include "platform/filesystem.h"
#include "platform/native_windows.h"
#include "platform/textfile_native.h"
#include "platform/windowsapi.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using textfile_detail::ThrowCreate;
using textfile_detail::ThrowRead;
using win_detail::SystemPath;
using win_detail::Utf8FromWide;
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

// Whether a failed replace may be another program holding the file for a moment.
bool HeldForAMoment(DWORD error) {
    return error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED ||
           error == ERROR_LOCK_VIOLATION;
}

// How long a replace that another program's hold refuses is tried again, in all: a virus
// scanner or an indexer lets go within a moment; the old file stays whole meanwhile.
constexpr DWORD kHeldRetryMilliseconds = 2000;

// The outcome of RenameFile: empty when done; Exists when ExistingFile::Keep met a file.
struct RenameOutcome {
    std::string Reason;
    bool Exists = false;
};

RenameOutcome RenameFile(const std::wstring& from, const std::wstring& to,
                         const std::string& target, ExistingFile existing) {
    // MOVEFILE_WRITE_THROUGH returns only when the rename itself is on the disk; without
    // MOVEFILE_REPLACE_EXISTING the move fails where a file of that name exists.
    const DWORD flags = MOVEFILE_WRITE_THROUGH |
                        (existing == ExistingFile::Replace ? MOVEFILE_REPLACE_EXISTING : 0);
    DWORD waited = 0;
    for (DWORD pause = 10;; pause = std::min<DWORD>(pause * 2, 250)) {
        if (const int fault = InjectedFault(FileOperation::Rename, target)) {
            return {FaultText(fault)};
        }
        if (MoveFileExW(from.c_str(), to.c_str(), flags)) {
            return {};
        }
        const DWORD error = GetLastError();
        if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS) {
            return {WindowsErrorText(error), existing == ExistingFile::Keep};
        }
        if (!HeldForAMoment(error) || waited >= kHeldRetryMilliseconds) {
            return {WindowsErrorText(error)};
        }
        Sleep(pause);
        waited += pause;
    }
}

// Whether the file (a system path) belongs to the user the program runs as.
bool OwnedByThisUser(const std::wstring& file) {
    DWORD needed = 0;
    GetFileSecurityW(file.c_str(), OWNER_SECURITY_INFORMATION, nullptr, 0, &needed);
    if (needed == 0) {
        return false;
    }
    std::vector<unsigned char> descriptor(needed);
    PSID owner = nullptr;
    BOOL defaulted = FALSE;
    if (!GetFileSecurityW(file.c_str(), OWNER_SECURITY_INFORMATION, descriptor.data(), needed,
                          &needed) ||
        !GetSecurityDescriptorOwner(descriptor.data(), &owner, &defaulted) || owner == nullptr) {
        return false;
    }
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) {
        return false;
    }
    GetTokenInformation(token, TokenUser, nullptr, 0, &needed);
    std::vector<unsigned char> user(needed);
    const bool same = needed > 0 &&
                      GetTokenInformation(token, TokenUser, user.data(), needed, &needed) &&
                      EqualSid(owner, reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid);
    CloseHandle(token);
    return same;
}

// Whether no running process has the identifier (a process that has ended opens as long as
// anything still holds it: its exit code tells it apart). A process of another user gives access
// denied, and counts as running.
bool ProcessEnded(unsigned long id) {
    if (const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(id))) {
        DWORD code = 0;
        const bool ended = GetExitCodeProcess(process, &code) && code != STILL_ACTIVE;
        CloseHandle(process);
        return ended;
    }
    return GetLastError() == ERROR_INVALID_PARAMETER;
}

// Whether the file was last written longer ago than any save takes.
bool OlderThanAnySave(const FILETIME& written) {
    FILETIME nowTime{};
    GetSystemTimeAsFileTime(&nowTime);
    const auto ticks = [](const FILETIME& time) {
        return (std::uint64_t(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    };
    constexpr std::uint64_t kTicksPerSecond = 10000000; // of 100 ns
    return ticks(nowTime) > ticks(written) &&
           ticks(nowTime) - ticks(written) >=
               std::uint64_t(textfile_detail::StaleTempSeconds) * kTicksPerSecond;
}

// Removes the temporary files that atomic writes into the folder left behind when their process
// was killed: plain files of the program's own pattern, owned by this user, older than any save
// takes (StaleTempSeconds) and whose process no longer runs. Any other file is left alone.
void RemoveStaleTempFiles(const std::string& folder) {
    WIN32_FIND_DATAW found{};
    const HANDLE find = FindFirstFileW(SystemPath(folder + ".calendora.*.tmp").c_str(), &found);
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
        if (!owner || *owner == 0 || !OlderThanAnySave(found.ftLastWriteTime)) {
            continue;
        }
        const std::wstring file = SystemPath(folder + name);
        if (OwnedByThisUser(file) && ProcessEnded(*owner)) {
            DeleteFileW(file.c_str());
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

bool textfile_detail::NothingAt(const std::string& path) {
    const std::string native = NativePath(path);
    if (native.empty()) {
        return true;
    }
    if (GetFileAttributesW(SystemPath(native).c_str()) != INVALID_FILE_ATTRIBUTES) {
        return false;
    }
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ||
           error == ERROR_INVALID_NAME;
}

bool textfile_detail::ReadFileUpTo(const std::string& path, const std::string& native,
                                   int /*openHandle: never opened ahead here*/,
                                   std::size_t maxBytes, std::string& content) {
    content.clear();
    if (native.empty()) {
        ThrowRead(path, WindowsErrorText(ERROR_FILE_NOT_FOUND));
    }
    if (const int fault = InjectedFault(FileOperation::OpenForRead, native)) {
        ThrowRead(path, FaultText(fault));
    }
    const std::wstring wide = SystemPath(native);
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

namespace {

// The file that a write to the path replaces, and what is known of it.
struct WriteTarget {
    std::string Native;  // the file itself: the linked file where a link leads inside the folder
    std::wstring System; // the same as the system calls take it
    std::string Folder;  // its folder, ending with a separator; empty for the working folder
    bool Exists = false;
    DWORD Marks = FILE_ATTRIBUTE_NORMAL; // the old file's marks, which the new one keeps
};

std::string NativeFolderOf(const std::string& native) {
    const auto cut = native.find_last_of("\\:");
    return cut == std::string::npos ? std::string() : native.substr(0, cut + 1);
}

// A final path as a user writes it, without the "\\?\" that marks its long form.
std::wstring WithoutLongForm(const std::wstring& final) {
    return final.starts_with(L"\\\\?\\") && !final.starts_with(L"\\\\?\\UNC\\") ? final.substr(4)
                                                                                : final;
}

// Whether the final path lies in the folder (a final path too) or below it, ignoring case as
// the file system does.
bool LiesInside(const std::wstring& final, std::wstring folder) {
    if (!folder.empty() && folder.back() != L'\\') {
        folder += L'\\';
    }
    return final.size() > folder.size() &&
           CompareStringOrdinal(final.data(), int(folder.size()), folder.data(), int(folder.size()),
                                TRUE) == CSTR_EQUAL;
}

WriteTarget ResolveWriteTarget(const std::string& path) {
    WriteTarget target;
    target.Native = NativePath(path);
    if (target.Native.empty() || target.Native.back() == '\\') {
        ThrowCreate(path, "the path names no file");
    }
    target.System = SystemPath(target.Native);
    DWORD attr = GetFileAttributesW(target.System.c_str());
    // A link to a file inside the folder is written through, so the link stays; one that leads
    // elsewhere is refused; one that leads nowhere is itself what is replaced.
    if (attr != INVALID_FILE_ATTRIBUTES && (attr & FILE_ATTRIBUTE_REPARSE_POINT) != 0 &&
        (attr & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        if (std::optional<std::wstring> real = FinalPath(target.System)) {
            const std::optional<std::wstring> folder = FinalPath(
                SystemPath(NativeFolderOf(target.Native).empty() ? std::string(".")
                                                                 : NativeFolderOf(target.Native)));
            if (!folder || !LiesInside(*real, *folder)) {
                ThrowCreate(path, "it is a link to \"" + Utf8FromWide(WithoutLongForm(*real)) +
                                      "\", outside its folder; nothing is written through it");
            }
            target.System = std::move(*real);
            target.Native = Utf8FromWide(target.System);
            attr = GetFileAttributesW(target.System.c_str());
        }
    }
    if (attr != INVALID_FILE_ATTRIBUTES) {
        if ((attr & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            ThrowCreate(path, "a folder of that name exists");
        }
        if ((attr & FILE_ATTRIBUTE_READONLY) != 0) {
            ThrowCreate(path, "the file is read-only");
        }
        const DWORD marks = attr & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                    FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED);
        target.Marks = marks != 0 ? marks : FILE_ATTRIBUTE_NORMAL;
        target.Exists = true;
    }
    target.Folder = NativeFolderOf(target.Native);
    return target;
}

} // namespace

void CheckFileWritable(const std::string& path) {
    ResolveWriteTarget(path);
}

bool WriteFileAtomic(const std::string& path, std::string_view bytes, ExistingFile existing) {
    const WriteTarget resolved = ResolveWriteTarget(path);
    const std::string& target = resolved.Native;
    const std::string& folder = resolved.Folder;
    if (existing == ExistingFile::Keep && resolved.Exists) {
        return false;
    }

    RemoveStaleTempFiles(folder);
    static std::atomic<unsigned> counter = 0; // writes may run in several threads
    std::unique_ptr<TempFile> temp;
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto candidate = std::make_unique<TempFile>(
            SystemPath(folder + textfile_detail::TempFileName(GetCurrentProcessId(), ++counter)));
        std::string reason;
        bool taken = false; // a file of that name exists: try the next name
        if (const int fault = InjectedFault(FileOperation::CreateTemp, target)) {
            reason = FaultText(fault);
            taken = fault == EEXIST;
        } else {
            candidate->File() = CreateFileW(candidate->Path().c_str(), GENERIC_WRITE, 0, nullptr,
                                            CREATE_NEW, resolved.Marks, nullptr);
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
    const RenameOutcome renamed = RenameFile(temp->Path(), resolved.System, target, existing);
    if (renamed.Exists) {
        return false; // another program made the file meanwhile; the temporary file goes
    }
    if (!renamed.Reason.empty()) {
        ThrowCreate(path, renamed.Reason);
    }
    temp->Committed();
    return true;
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
                CreateFileW(SystemPath(probe).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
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
