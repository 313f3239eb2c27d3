// The file system on POSIX systems: native names are UTF-8, attribute words are made from stat.
#ifndef _WIN32

#include "platform/filesystem.h"
#include "platform/filesystem_native.h"
#include "platform/text1252.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace {

using fs_detail::Item;

bool IsAscii(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return false;
        }
    }
    return true;
}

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

// Examines an entry relative to an open folder (links followed; a broken link counts as a plain
// file), which costs far less than a stat by the full path. name is the entry's name relative to
// folderFd (or a full path with AT_FDCWD).
void ExamineEntry(int folderFd, const std::string& name, Item& item) {
    item.Examined = true;
    struct stat st {};
    if (fstatat(folderFd, name.c_str(), &st, 0) != 0 &&
        fstatat(folderFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        item.Exists = false;
        return;
    }
    item.Attr = AttributesFromStat(st, item.Name[0] == '.');
    item.Id =
        FolderId{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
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

std::string JoinNative(const std::string& nativeFolder, const std::string& name) {
    if (nativeFolder.empty()) {
        return name;
    }
    return nativeFolder.back() == '/' ? nativeFolder + name : nativeFolder + "/" + name;
}

bool ReadFolder(const std::string& key, Listing& listing) {
    DIR* dir = opendir(key.c_str());
    if (!dir) {
        return false;
    }
    const int folderFd = dirfd(dir);
    struct stat folder {};
    const bool folderKnown = fstat(folderFd, &folder) == 0;
    while (const dirent* entry = readdir(dir)) {
        const std::string_view native = entry->d_name;
        if (native == "." || native == "..") {
            continue;
        }
        const bool ascii = IsAscii(native);
        if (!ascii && !RepresentableInCp1252(native)) {
            continue; // no program path could name it
        }
        Item item;
        item.Native = native;
        // Plain ASCII names are the same in code page 1252.
        if (ascii) {
            item.Name = item.Native;
        } else {
            item.Name = Cp1252FromUtf8(native);
        }
        const std::uint32_t hidden = item.Name[0] == '.' ? faHidden : 0;
        if (entry->d_type == DT_REG) {
            // A plain file needs a stat only for its read-only bit, and most are never asked for.
            item.Attr = faArchive | hidden;
        } else if (entry->d_type == DT_DIR && folderKnown) {
            // A real folder (not a link) is on the listed folder's device under the inode the
            // listing gives; its read-only bit waits until a find that returns it asks. (A folder
            // that another file system is mounted on shows the inode below the mount; a walk then
            // takes at most one extra step before it sees a cycle through it.)
            item.Attr = faDirectory | hidden;
            item.Id = FolderId{static_cast<std::uint64_t>(folder.st_dev),
                               static_cast<std::uint64_t>(entry->d_ino)};
            item.IdKnown = true;
        } else {
            ExamineEntry(folderFd, item.Native, item);
        }
        listing.Items.push_back(std::move(item));
    }
    closedir(dir);
    return true;
}

void ExamineItem(const std::string& nativePath, Item& item) {
    ExamineEntry(AT_FDCWD, nativePath, item);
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

std::string ExecutableFolder() {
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
    const auto slash = exe.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "./" : exe.substr(0, slash + 1);
    return Cp1252FromUtf8(folder);
}

#endif // !_WIN32
