// The Windows calls behind reading whole files and writing them atomically (textfile_native.h).
// Native paths (UTF-8, see filesystem.h) are converted to UTF-16 for each call; errors carry the
// system's own text.

#include "platform/textfile.h"

#include "platform/faults.h"
#include "platform/filesystem.h"
#include "platform/native_windows.h"
#include "platform/textfile_native.h"
#include "platform/windowsapi.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using textfile_detail::ErrnoText;
using textfile_detail::ThrowCreate;
using textfile_detail::ThrowRead;
using win_detail::SystemPath;
using win_detail::Utf8FromWide;
using win_detail::WindowsErrorText;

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

// Whether a failed replace may be another program holding the file for a moment.
bool HeldForAMoment(DWORD error) {
    return error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED ||
           error == ERROR_LOCK_VIOLATION;
}

// How long a replace that another program's hold refuses is tried again, in all: a virus
// scanner or an indexer lets go within a moment; the old file stays whole meanwhile.
constexpr DWORD kHeldRetryMilliseconds = 2000;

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

} // namespace

void textfile_detail::RemoveStaleTempFiles(const std::string& folder) {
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
        ThrowRead(path, ErrnoText(fault));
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
            ThrowRead(path, ErrnoText(fault));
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

} // namespace

textfile_detail::WriteTarget textfile_detail::ResolveWriteTarget(const std::string& path) {
    WriteTarget target;
    target.Keeps = FILE_ATTRIBUTE_NORMAL;
    target.Native = NativePath(path);
    if (target.Native.empty() || target.Native.back() == '\\') {
        ThrowCreate(path, "the path names no file");
    }
    std::wstring system = SystemPath(target.Native);
    DWORD attr = GetFileAttributesW(system.c_str());
    // A link to a file inside the folder is written through, so the link stays; one that leads
    // elsewhere is refused; one that leads nowhere is itself what is replaced.
    if (attr != INVALID_FILE_ATTRIBUTES && (attr & FILE_ATTRIBUTE_REPARSE_POINT) != 0 &&
        (attr & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        if (std::optional<std::wstring> real = FinalPath(system)) {
            const std::string nativeFolder = NativeFolderPart(target.Native);
            const std::optional<std::wstring> folder =
                FinalPath(SystemPath(nativeFolder.empty() ? std::string(".") : nativeFolder));
            if (!folder || !LiesInside(*real, *folder)) {
                ThrowCreate(path, "it is a link to \"" + Utf8FromWide(WithoutLongForm(*real)) +
                                      "\", outside its folder; nothing is written through it");
            }
            system = std::move(*real);
            target.Native = Utf8FromWide(system);
            attr = GetFileAttributesW(system.c_str());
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
        target.Keeps = marks != 0 ? marks : FILE_ATTRIBUTE_NORMAL;
        target.Exists = true;
    }
    target.Folder = NativeFolderPart(target.Native);
    return target;
}

unsigned long textfile_detail::ThisProcessId() {
    return GetCurrentProcessId();
}

namespace {

HANDLE HandleOf(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

// Whether a failed creation met a file of that name.
bool NameTaken(DWORD error) {
    return error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS;
}

} // namespace

textfile_detail::TempFile::~TempFile() {
    if (HandleOf(handle_) != INVALID_HANDLE_VALUE) {
        CloseHandle(HandleOf(handle_));
    }
    if (made_ && !placed_) {
        DeleteFileW(SystemPath(native_).c_str());
    }
}

textfile_detail::Creation textfile_detail::TempFile::Create(const std::string& native,
                                                            const WriteTarget& target) {
    const HANDLE file = CreateFileW(SystemPath(native).c_str(), GENERIC_WRITE, 0, nullptr,
                                    CREATE_NEW, DWORD(target.Keeps), nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        return {false, NameTaken(error), WindowsErrorText(error)};
    }
    native_ = native;
    handle_ = reinterpret_cast<std::intptr_t>(file);
    made_ = true;
    return {true, false, {}};
}

std::string textfile_detail::TempFile::Write(std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const DWORD chunk = DWORD(std::min<std::size_t>(bytes.size() - done, std::size_t(1) << 30));
        DWORD written = 0;
        if (!WriteFile(HandleOf(handle_), bytes.data() + done, chunk, &written, nullptr)) {
            return LastErrorText();
        }
        done += written;
    }
    return {};
}

std::string textfile_detail::TempFile::Sync() {
    return FlushFileBuffers(HandleOf(handle_)) ? std::string() : LastErrorText();
}

std::string textfile_detail::TempFile::Close() {
    const HANDLE file = HandleOf(handle_);
    handle_ = reinterpret_cast<std::intptr_t>(INVALID_HANDLE_VALUE);
    return CloseHandle(file) ? std::string() : LastErrorText();
}

textfile_detail::Renaming textfile_detail::TempFile::RenameOnto(const WriteTarget& target,
                                                                ExistingFile existing) {
    // MOVEFILE_WRITE_THROUGH returns only when the rename itself is on the disk; without
    // MOVEFILE_REPLACE_EXISTING the move fails where a file of that name exists.
    const DWORD flags = MOVEFILE_WRITE_THROUGH |
                        (existing == ExistingFile::Replace ? MOVEFILE_REPLACE_EXISTING : 0);
    const std::wstring from = SystemPath(native_);
    const std::wstring to = SystemPath(target.Native);
    DWORD waited = 0;
    for (DWORD pause = 10;; pause = std::min<DWORD>(pause * 2, 250)) {
        if (MoveFileExW(from.c_str(), to.c_str(), flags)) {
            placed_ = true;
            return {};
        }
        const DWORD error = GetLastError();
        if (NameTaken(error)) {
            return {WindowsErrorText(error), true};
        }
        if (!HeldForAMoment(error) || waited >= kHeldRetryMilliseconds) {
            return {WindowsErrorText(error)};
        }
        Sleep(pause);
        waited += pause;
    }
}

textfile_detail::Creation textfile_detail::CreateProbe(const std::string& native) {
    // Removed by the system when the handle closes.
    const HANDLE file =
        CreateFileW(SystemPath(native).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                    FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        return {false, NameTaken(error), WindowsErrorText(error)};
    }
    CloseHandle(file);
    return {true, false, {}};
}
