// The file system on Windows. Native paths are kept as UTF-8 text with "\" (what NativePath
// returns) and converted to UTF-16 at each call; attribute words are the system's own.

#include "platform/codepage.h"
#include "platform/filesystem.h"
#include "platform/filesystem_native.h"
#include "platform/native_windows.h"
#include "platform/windowsapi.h"

namespace {

using fs_detail::Item;
using win_detail::SystemPath;
using win_detail::Utf8FromWide;
using win_detail::WideFromUtf8;

DWORD AttributesOf(const std::string& nativePath) {
    return GetFileAttributesW(SystemPath(nativePath).c_str());
}

// What the system knows of the file or folder at the path, after links; false (with the error in
// GetLastError) when it cannot be opened.
bool HandleInformation(const std::string& nativePath, BY_HANDLE_FILE_INFORMATION& info) {
    // FILE_FLAG_BACKUP_SEMANTICS lets a folder be opened; reading attributes needs no more right.
    const HANDLE handle = CreateFileW(SystemPath(nativePath).c_str(), FILE_READ_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return false;
    }
    const bool ok = GetFileInformationByHandle(handle, &info) != 0;
    const DWORD error = GetLastError();
    CloseHandle(handle);
    SetLastError(error);
    return ok;
}

FolderId IdOf(const BY_HANDLE_FILE_INFORMATION& info) {
    return FolderId{info.dwVolumeSerialNumber,
                    (std::uint64_t(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
}

// A stand-in identity for a folder that cannot be opened (FNV-1a of its path, on no volume), so
// that it is still told apart from every other folder of a walk.
FolderId PathId(const std::string& nativePath) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : nativePath) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    return FolderId{0, hash};
}

} // namespace

namespace fs_detail {

std::string RootPrefix(const std::string& path) {
    const auto isSeparator = [&](std::size_t i) {
        return i < path.size() && (path[i] == '\\' || path[i] == '/');
    };
    if (isSeparator(0) && isSeparator(1)) {
        return "\\\\"; // a network path (or a device path such as \\?\) keeps its double start
    }
    return isSeparator(0) ? "\\" : "";
}

std::string_view FolderKey(std::string_view nativeFolder) {
    if (nativeFolder.empty()) {
        return ".";
    }
    // A root ("\", "C:\", the "\\" of a network path) keeps its separator.
    std::string_view key = nativeFolder;
    while (key.size() > 1 && key.back() == '\\' && key[key.size() - 2] != ':' &&
           key[key.size() - 2] != '\\') {
        key.remove_suffix(1);
    }
    return key;
}

std::string JoinNative(std::string_view nativeFolder, std::string_view name) {
    std::string path(nativeFolder);
    if (!path.empty() && path.back() != '\\' && path.back() != ':') {
        path += '\\';
    }
    path += name;
    return path;
}

bool ReadFolder(const std::string& key, Listing& listing, const Listing*, std::string_view, bool) {
    // A find takes a path: the folders are listed by theirs.
    const std::wstring pattern = SystemPath(JoinNative(key, "*"));
    WIN32_FIND_DATAW data{};
    // FindExInfoBasic: the short 8.3 names are not needed, which makes the find cheaper.
    const HANDLE find = FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &data,
                                         FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
    for (Item& dots : listing.Dots) {
        // Known from the find itself; a root has neither.
        dots.Examined = true;
        dots.Exists = false;
    }
    if (find == INVALID_HANDLE_VALUE) {
        return GetLastError() == ERROR_FILE_NOT_FOUND; // an empty root
    }
    do {
        const std::wstring_view wide = data.cFileName;
        if (wide == L"." || wide == L"..") {
            Item& dots = listing.Dots[wide.size() - 1];
            dots.Exists = true;
            dots.Attr = data.dwFileAttributes;
            continue;
        }
        const std::string native = Utf8FromWide(wide);
        if (!RepresentableInAnsi(native)) {
            continue; // no program path could name it
        }
        Item& item = listing.AddItem(native, AnsiFromUtf8(native));
        item.Attr = data.dwFileAttributes;
        // A junction or a symbolic link: a walk enters the folder it leads to once.
        item.Link = (item.Attr & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
        // The find gives the whole attribute word. The identity needs a handle, which costs an
        // open: it is taken only where a walk needs it (a link, which alone can close a loop).
        item.Examined = true;
    } while (FindNextFileW(find, &data));
    FindClose(find);
    return true;
}

void ExamineItem(const Listing& listing, Item& item) {
    const std::string nativePath = JoinNative(listing.Folder, listing.Text(item.Native));
    item.Examined = true;
    item.IdKnown = true;
    BY_HANDLE_FILE_INFORMATION info{};
    if (HandleInformation(nativePath, info)) {
        item.Id = IdOf(info);
        return;
    }
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) {
        item.Exists = false;
    } else {
        item.Id = PathId(nativePath);
    }
}

FolderId NativeFolderId(const std::string& nativeFolder) {
    BY_HANDLE_FILE_INFORMATION info{};
    return HandleInformation(nativeFolder, info) ? IdOf(info) : PathId(nativeFolder);
}

int OpenAndStartReading(int, std::string_view, const std::string&) {
    return -1; // the file is read by its path
}

void CloseOpenedFile(int) {
    // Nothing is opened ahead here.
}

void CloseFolder(Listing&) {
    // No folder is held open here.
}

bool NativeEntryExists(const std::string& nativePath) {
    return AttributesOf(nativePath) != INVALID_FILE_ATTRIBUTES;
}

} // namespace fs_detail

bool FileExists(const std::string& path) {
    if (path.empty()) {
        return false;
    }
    const DWORD attr = AttributesOf(NativePath(path));
    return attr != INVALID_FILE_ATTRIBUTES && (attr & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool DirectoryExists(const std::string& path) {
    if (path.empty()) {
        return false;
    }
    const DWORD attr = AttributesOf(NativePath(path));
    return attr != INVALID_FILE_ATTRIBUTES && (attr & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::optional<FolderId> GetFolderId(const std::string& path) {
    BY_HANDLE_FILE_INFORMATION info{};
    if (path.empty() || !HandleInformation(NativePath(path), info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        return std::nullopt;
    }
    return IdOf(info);
}

std::optional<std::string> ProgramPathOf(std::string_view nativePath) {
    if (RepresentableInAnsi(nativePath)) {
        return AnsiFromUtf8(nativePath);
    }
    // The short name, where the volume keeps one, is made of plain ASCII.
    const std::wstring wide = WideFromUtf8(nativePath);
    const DWORD length = GetShortPathNameW(wide.c_str(), nullptr, 0);
    if (length == 0) {
        return std::nullopt;
    }
    std::wstring shortPath(length, L'\0');
    const DWORD written = GetShortPathNameW(wide.c_str(), shortPath.data(), length);
    if (written == 0 || written >= length) {
        return std::nullopt;
    }
    shortPath.resize(written);
    const std::string utf8 = Utf8FromWide(shortPath);
    if (!RepresentableInAnsi(utf8)) {
        return std::nullopt;
    }
    return AnsiFromUtf8(utf8);
}

std::string ExecutableNativeFolder() {
    std::wstring exe(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, exe.data(), DWORD(exe.size()));
        if (length == 0) {
            return ".\\";
        }
        if (length < exe.size()) {
            exe.resize(length);
            break;
        }
        exe.resize(exe.size() * 2); // the name was cut: try a larger buffer
    }
    const std::string folder = NativeFolderPart(Utf8FromWide(exe));
    return folder.empty() ? ".\\" : folder;
}

std::string NativeFolderPart(const std::string& native) {
    return FolderPart(native);
}

std::size_t LongestNativePath() {
    return 32767 - 1; // the long form's limit, its closing null included
}
