// The file system on POSIX systems: native names are UTF-8, attribute words are made from stat.

#include "platform/codepage.h"
#include "platform/filesystem.h"
#include "platform/filesystem_native.h"
#include "platform/textfile_native.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#ifdef __linux__
#include <sys/syscall.h>
#endif
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace {

using fs_detail::Item;

std::uint32_t AttributesFromStat(const struct stat& st, bool hiddenByName) {
    std::uint32_t attr = S_ISDIR(st.st_mode) ? faDirectory : faArchive;
    if ((st.st_mode & S_IWUSR) == 0) {
        attr |= faReadOnly;
    }
    if (hiddenByName) {
        attr |= faHidden;
    }
    return attr;
}

// Examines an entry relative to an open folder (links followed; a link that leads nowhere does
// not exist, as no file can be read through it), which costs far less than a stat by the full
// path. name is the entry's name relative to folderFd (or a full path with AT_FDCWD).
void ExamineEntry(int folderFd, const char* name, bool hiddenByName, Item& item) {
    item.Examined = true;
    struct stat st {};
    if (fstatat(folderFd, name, &st, 0) != 0) {
        item.Exists = false;
        return;
    }
    item.Attr = AttributesFromStat(st, hiddenByName);
    item.Id =
        FolderId{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
    item.IdKnown = true;
}

bool IsLinkAt(int folderFd, const char* name) {
    struct stat st {};
    return fstatat(folderFd, name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode);
}

// Adds one entry of the folder open as folderFd; folder is the folder's own stat when known.
// native is NUL-terminated (a directory entry's name).
void AddEntry(fs_detail::Listing& listing, int folderFd, const struct stat* folder,
              std::string_view native, unsigned char type, ino_t inode) {
    if (native == "." || native == "..") {
        return;
    }
    // The path rules take "\\" for a separator and ":" for a drive mark: no program path names
    // such an entry, and one would name another.
    if (native.find_first_of("\\:") != std::string_view::npos) {
        return;
    }
    const bool ascii = IsAscii(native);
    // A name that is not UTF-8 was stored as code page bytes, the program's own text: its bytes
    // are its name. Plain ASCII names are the same in the active code page.
    const bool raw = !ascii && !IsValidUtf8(native);
    if (!ascii && !raw && !RepresentableInAnsi(native)) {
        return; // no program path could name it
    }
    Item& item =
        ascii || raw ? listing.AddItem(native) : listing.AddItem(native, AnsiFromUtf8(native));
    item.RawName = raw;
    item.Link = type == DT_LNK || (type == DT_UNKNOWN && IsLinkAt(folderFd, native.data()));
    const bool hidden = native[0] == '.';
    if (type == DT_REG) {
        // A plain file needs a stat only for its read-only bit, and most are never asked for.
        item.Attr = faArchive | (hidden ? faHidden : 0);
    } else if (type == DT_DIR && folder != nullptr) {
        // A real folder (not a link) is on the listed folder's device under the inode the listing
        // gives; its read-only bit waits until a find that returns it asks. (A folder that another
        // file system is mounted on shows the inode below the mount; a walk then takes at most
        // one extra step before it sees a cycle through it.)
        item.Attr = faDirectory | (hidden ? faHidden : 0);
        item.Id =
            FolderId{static_cast<std::uint64_t>(folder->st_dev), static_cast<std::uint64_t>(inode)};
        item.IdKnown = true;
    } else {
        ExamineEntry(folderFd, native.data(), hidden, item);
    }
}

// Whether the first page of the open file is in memory (cachestat, Linux 6.5 and later; the
// headers may predate it); false where the system cannot say. Reads nothing, so a device is
// asked without harm.
bool FirstPageInMemory(int fd) {
#ifdef __linux__
    constexpr long kCachestat = 451; // the same number on every architecture
    struct Range {
        std::uint64_t Offset;
        std::uint64_t Length;
    } range{0, 4096};
    struct Pages {
        std::uint64_t Cached, Dirty, Writeback, Evicted, RecentlyEvicted;
    } pages{};
    return syscall(kCachestat, fd, &range, &pages, 0) == 0 && pages.Cached > 0;
#else
    (void)fd;
    return false;
#endif
}

// Whether the files a scan opens lately were in memory already: a hint to read ahead costs a
// system call per file, wasted where the files are in memory (as on every start after the
// first). Every 16th file opened (the one given) is asked about, and the answer holds for the
// 15 after it.
bool RecentFilesInMemory(int fd) {
    constexpr unsigned kAskEvery = 16;
    thread_local unsigned opened = 0;
    thread_local bool inMemory = false;
    if (opened++ % kAskEvery == 0) {
        inMemory = FirstPageInMemory(fd);
    }
    return inMemory;
}

} // namespace

namespace fs_detail {

std::string RootPrefix(const std::string& path) {
    return path.front() == '\\' || path.front() == '/' ? "/" : "";
}

std::string_view FolderKey(std::string_view nativeFolder) {
    if (nativeFolder.empty()) {
        return ".";
    }
    std::string_view key = nativeFolder;
    while (key.size() > 1 && key.back() == '/') {
        key.remove_suffix(1);
    }
    return key;
}

std::string JoinNative(std::string_view nativeFolder, std::string_view name) {
    std::string path(nativeFolder);
    if (!path.empty() && path.back() != '/') {
        path += '/';
    }
    path += name;
    return path;
}

bool ReadFolder(const std::string& key, Listing& listing, const Listing* parent,
                std::string_view nativeName, bool keepOpen) {
    constexpr int kFlags = O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC;
    const int folderFd = parent != nullptr && parent->Handle >= 0
                             ? openat(parent->Handle, std::string(nativeName).c_str(), kFlags)
                             : open(key.c_str(), kFlags);
    if (folderFd < 0) {
        return false;
    }
    struct stat folder {};
    const struct stat* known = fstat(folderFd, &folder) == 0 ? &folder : nullptr;
#ifdef __linux__
    // The entries come straight from the system into one buffer that every listing reuses.
    alignas(struct dirent64) static thread_local char buffer[32768];
    for (;;) {
        const ssize_t got = getdents64(folderFd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        // Room for the entries of this batch first, so the listing grows once per batch.
        std::size_t entries = 0;
        std::size_t nameBytes = 0;
        for (ssize_t at = 0; at < got;) {
            const auto* entry = reinterpret_cast<const struct dirent64*>(buffer + at);
            ++entries;
            nameBytes += std::strlen(entry->d_name);
            at += entry->d_reclen;
        }
        // Grown by doubling at least: a listing lives in a monotonic arena, where each growth
        // keeps the old storage, so growing by one batch at a time would cost the square of
        // the folder's size.
        const auto grow = [](auto& storage, std::size_t needed) {
            if (needed > storage.capacity()) {
                storage.reserve(std::max(needed, 2 * storage.capacity()));
            }
        };
        grow(listing.Items, listing.Items.size() + entries);
        grow(listing.Names, listing.Names.size() + 2 * nameBytes); // with the order keys
        for (ssize_t at = 0; at < got;) {
            const auto* entry = reinterpret_cast<const struct dirent64*>(buffer + at);
            AddEntry(listing, folderFd, known, entry->d_name, entry->d_type, entry->d_ino);
            at += entry->d_reclen;
        }
    }
    if (keepOpen) {
        listing.Handle = folderFd;
    } else {
        close(folderFd);
    }
#else
    // The listing reads through its own handle, so that the folder's stays for the walk.
    DIR* dir = fdopendir(keepOpen ? dup(folderFd) : folderFd);
    if (!dir) {
        close(folderFd);
        return false;
    }
    while (const dirent* entry = readdir(dir)) {
        AddEntry(listing, folderFd, known, entry->d_name, entry->d_type, entry->d_ino);
    }
    closedir(dir);
    if (keepOpen) {
        listing.Handle = folderFd;
    }
#endif
    return true;
}

void CloseFolder(Listing& listing) {
    if (listing.Handle >= 0) {
        close(listing.Handle);
        listing.Handle = -1;
    }
}

void ExamineItem(const Listing& listing, Item& item) {
    const std::string path = JoinNative(listing.Folder, listing.Text(item.Native));
    // A leading dot hides a name; "." and ".." are the folders themselves, never hidden.
    const std::string_view name = listing.Text(item.Name);
    const bool hidden = name.starts_with('.') && name != "." && name != "..";
    ExamineEntry(AT_FDCWD, path.c_str(), hidden, item);
}

FolderId NativeFolderId(const std::string& nativeFolder) {
    struct stat st {};
    if (stat(nativeFolder.c_str(), &st) != 0) {
        return FolderId{0, std::hash<std::string>{}(nativeFolder)};
    }
    return FolderId{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

int OpenAndStartReading(int folderHandle, std::string_view name, const std::string& nativePath) {
    const int fd = folderHandle >= 0 ? openat(folderHandle, std::string(name).c_str(),
                                              textfile_detail::kOpenForRead)
                                     : open(nativePath.c_str(), textfile_detail::kOpenForRead);
    if (fd >= 0 && !RecentFilesInMemory(fd)) {
        // A FIFO refuses the hint (ESPIPE), and a device has no pages to read ahead.
        posix_fadvise(fd, 0, 0, POSIX_FADV_WILLNEED);
    }
    return fd;
}

void CloseOpenedFile(int handle) {
    if (handle >= 0) {
        close(handle);
    }
}

bool NativeEntryExists(const std::string& nativePath) {
    struct stat st {};
    return lstat(nativePath.c_str(), &st) == 0;
}

} // namespace fs_detail

bool FileExists(const std::string& path) {
    struct stat st {};
    return !path.empty() && stat(NativePath(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DirectoryExists(const std::string& path) {
    struct stat st {};
    return !path.empty() && stat(NativePath(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::optional<FolderId> GetFolderId(const std::string& path) {
    struct stat st {};
    if (path.empty() || stat(NativePath(path).c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        return std::nullopt;
    }
    return FolderId{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

std::optional<std::string> ProgramPathOf(std::string_view nativePath) {
    if (!RepresentableInAnsi(nativePath)) {
        return std::nullopt;
    }
    return AnsiFromUtf8(nativePath);
}

std::string ExecutableNativeFolder() {
    std::string buffer(4096, '\0');
    const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
    std::string exe;
    if (length > 0 && std::size_t(length) < buffer.size()) {
        exe.assign(buffer.data(), std::size_t(length));
    } else {
        char* cwd = getcwd(nullptr, 0);
        exe = cwd ? std::string(cwd) + "/" : std::string("./");
        std::free(cwd);
    }
    const std::string folder = NativeFolderPart(exe);
    return folder.empty() ? "./" : folder;
}

std::string NativeFolderPart(const std::string& native) {
    const auto slash = native.find_last_of('/');
    return slash == std::string::npos ? std::string() : native.substr(0, slash + 1);
}

std::size_t LongestNativePath() {
    return PATH_MAX - 1; // PATH_MAX counts the closing null
}
