// Reading and atomic writing of whole files on POSIX systems.

#include "platform/textfile.h"

#include "platform/errors.h"
#include "platform/faults.h"
#include "platform/filesystem.h"
#include "platform/textfile_native.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

namespace {

std::string Reason(int error) {
    return std::strerror(error);
}

[[noreturn]] void ThrowReadErrno(const std::string& path, int error) {
    textfile_detail::ThrowRead(path, Reason(error));
}

using textfile_detail::ThrowCreate;

// target is the file being replaced, for the fault hook; an injected fault writes about half of
// the bytes before it fails, as a disk that fills up on the way.
bool WriteAll(int fd, std::string_view bytes, const std::string& target) {
    const int fault = InjectedFault(FileOperation::Write, target);
    const std::size_t end = fault != 0 ? bytes.size() / 2 : bytes.size();
    std::size_t done = 0;
    while (done < end) {
        const ssize_t written = write(fd, bytes.data() + done, end - done);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += std::size_t(written);
    }
    if (fault != 0) {
        errno = fault;
        return false;
    }
    return true;
}

int SyncFile(int fd, const std::string& target) {
    if (const int fault = InjectedFault(FileOperation::Sync, target)) {
        errno = fault;
        return -1;
    }
    return fsync(fd);
}

// Renames from to target only when no entry of that name exists (else EEXIST), in one step on
// the disk: renameat2 where the file system offers it, else a hard link, which is never made over
// an existing name. A file system with neither (FAT) gets the nearest: a look right before the
// rename.
int RenameNoReplace(const std::string& from, const std::string& target) {
#ifdef RENAME_NOREPLACE
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) {
        return -1;
    }
#endif
    if (link(from.c_str(), target.c_str()) == 0) {
        unlink(from.c_str());
        return 0;
    }
    if (errno != EPERM && errno != ENOTSUP && errno != ENOSYS) {
        return -1;
    }
    struct stat st {};
    if (lstat(target.c_str(), &st) == 0) {
        errno = EEXIST;
        return -1;
    }
    return rename(from.c_str(), target.c_str());
}

int RenameFile(const std::string& from, const std::string& target, ExistingFile existing) {
    if (const int fault = InjectedFault(FileOperation::Rename, target)) {
        errno = fault;
        return -1;
    }
    return existing == ExistingFile::Replace ? rename(from.c_str(), target.c_str())
                                             : RenameNoReplace(from, target);
}

// Removes the temporary file on every way out unless it was renamed into place.
class TempFile {
  public:
    explicit TempFile(std::string path) : path_(std::move(path)) {}
    ~TempFile() {
        if (fd_ >= 0) {
            close(fd_);
        }
        if (!committed_) {
            unlink(path_.c_str());
        }
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    int& Fd() { return fd_; }
    const std::string& Path() const { return path_; }
    void Committed() { committed_ = true; }

  private:
    std::string path_;
    int fd_ = -1;
    bool committed_ = false;
};

// Removes the temporary files that atomic writes into the folder left behind when their process
// was killed: plain files of the program's own pattern, owned by this user, older than any save
// takes (StaleTempSeconds) and whose process no longer runs. Any other file is left alone.
void RemoveStaleTempFiles(const std::string& folder) {
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr) {
        return;
    }
    const int fd = dirfd(dir);
    const time_t now = time(nullptr);
    while (const dirent* entry = readdir(dir)) {
        const std::optional<unsigned long> owner = textfile_detail::TempFileOwner(entry->d_name);
        if (!owner || *owner == 0 || *owner > static_cast<unsigned long>(INT_MAX)) {
            continue;
        }
        struct stat st {};
        if (fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
            st.st_uid != geteuid() || now - st.st_mtime < textfile_detail::StaleTempSeconds) {
            continue;
        }
        if (kill(static_cast<pid_t>(*owner), 0) != 0 && errno == ESRCH) {
            unlinkat(fd, entry->d_name, 0);
        }
    }
    closedir(dir);
}

// The file that a write to the path replaces, and what is known of it.
struct WriteTarget {
    std::string Native; // the file itself: the linked file where a link leads inside the folder
    std::string Folder; // its folder, ending with "/"; empty for the working folder
    bool Exists = false;
    mode_t Mode = 0666;
};

// The folder part of a native path, ending with "/"; empty when it has none.
std::string NativeFolderOf(const std::string& native) {
    const auto slash = native.find_last_of('/');
    return slash == std::string::npos ? std::string() : native.substr(0, slash + 1);
}

// The real path (links followed) of a native path; empty when it cannot be found.
std::string RealPath(const std::string& native) {
    char* real = realpath(native.empty() ? "." : native.c_str(), nullptr);
    if (real == nullptr) {
        return std::string();
    }
    std::string result = real;
    std::free(real);
    return result;
}

// The file that the link at native leads to, when it lies in the link's folder or below it; a
// link that leads nowhere is itself what is replaced. A link that leads anywhere else is refused.
std::string LinkedFileInside(const std::string& path, const std::string& native) {
    const std::string linked = RealPath(native);
    if (linked.empty()) {
        return native;
    }
    std::string inside = RealPath(NativeFolderOf(native));
    if (!inside.empty() && inside.back() != '/') {
        inside += '/';
    }
    if (inside.empty() || !linked.starts_with(inside)) {
        ThrowCreate(path, "it is a link to \"" + ProgramPathOf(linked).value_or(linked) +
                              "\", outside its folder; nothing is written through it");
    }
    return linked;
}

WriteTarget ResolveWriteTarget(const std::string& path) {
    WriteTarget target;
    target.Native = NativePath(path);
    if (target.Native.empty() || target.Native.back() == '/') {
        ThrowCreate(path, "the path names no file");
    }
    struct stat st {};
    if (lstat(target.Native.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        target.Native = LinkedFileInside(path, target.Native);
    }
    if (stat(target.Native.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) {
            ThrowCreate(path, "a folder of that name exists");
        }
        if ((st.st_mode & S_IWUSR) == 0) {
            ThrowCreate(path, "the file is read-only");
        }
        target.Mode = st.st_mode & 07777;
        target.Exists = true;
    }
    target.Folder = NativeFolderOf(target.Native);
    return target;
}

} // namespace

bool textfile_detail::NothingAt(const std::string& path) {
    const std::string native = NativePath(path);
    struct stat st {};
    // A link that leads nowhere is nothing to read either.
    return native.empty() ||
           (stat(native.c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR));
}

bool textfile_detail::ReadFileUpTo(const std::string& path, const std::string& native,
                                   int openHandle, std::size_t maxBytes, std::string& content) {
    if (native.empty()) {
        ThrowReadErrno(path, ENOENT);
    }
    if (const int fault = InjectedFault(FileOperation::OpenForRead, native)) {
        ThrowReadErrno(path, fault);
    }
    // Non-blocking, so that a FIFO posing as a file cannot hold the open; only plain files are
    // read, so that neither a FIFO nor a device (an endless /dev/zero) can hold the read.
    // A handle that a walk opened stays its owner's.
    const int fd = openHandle >= 0 ? openHandle : open(native.c_str(), kOpenForRead);
    if (fd < 0) {
        ThrowReadErrno(path, errno);
    }
    struct Closer {
        int Fd;
        bool Own;
        ~Closer() {
            if (Own) {
                close(Fd);
            }
        }
    } const closer{fd, openHandle < 0};
    struct stat st {};
    if (fstat(fd, &st) == 0 && !S_ISREG(st.st_mode)) {
        if (S_ISDIR(st.st_mode)) {
            ThrowReadErrno(path, EISDIR);
        }
        throw ReadError("Cannot read the file \"" + ShownPath(path) + "\": it is not a plain file");
    }
    if (st.st_size > 0 && std::uintmax_t(st.st_size) > maxBytes) {
        content.clear();
        return false;
    }
    // Read straight into the result, in chunks of at most 64 KiB; one byte more than the size
    // lets the read that finds the end need no growing.
    constexpr std::size_t kChunk = 65536;
    const std::size_t expected = st.st_size > 0 ? std::size_t(st.st_size) : 0;
    // Only what content did not hold before is filled in by the resize; the reads overwrite it.
    content.resize(expected > 0 ? expected + 1 : kChunk);
    std::size_t size = 0;
    for (;;) {
        if (size == content.size()) {
            content.resize(content.size() * 2);
        }
        const int fault = InjectedFault(FileOperation::Read, native);
        if (fault != 0) {
            errno = fault;
        }
        const std::size_t request = std::min(kChunk, content.size() - size);
        const ssize_t got = fault != 0 ? -1 : read(fd, content.data() + size, request);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            const int error = errno;
            ThrowReadErrno(path, error);
        }
        if (got == 0) {
            break;
        }
        size += std::size_t(got);
        if (size > maxBytes) {
            content.clear();
            return false;
        }
        // A read of a plain file that stops short exactly at the size it had when opened has met
        // the end; asking once more would only be told so.
        if (size == expected && std::size_t(got) < request) {
            break;
        }
    }
    content.resize(size);
    return true;
}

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
            folder +
            textfile_detail::TempFileName(static_cast<unsigned long>(getpid()), ++counter));
        if (const int fault = InjectedFault(FileOperation::CreateTemp, target)) {
            errno = fault;
        } else {
            candidate->Fd() = open(candidate->Path().c_str(),
                                   O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, resolved.Mode);
        }
        if (candidate->Fd() >= 0) {
            temp = std::move(candidate);
            break;
        }
        candidate->Committed(); // nothing was created, nothing to remove
        if (errno != EEXIST) {
            ThrowCreate(path, Reason(errno));
        }
    }
    if (!temp) {
        ThrowCreate(path, "no temporary file could be created");
    }
    if (resolved.Exists) {
        fchmod(temp->Fd(), resolved.Mode);
    }
    if (!WriteAll(temp->Fd(), bytes, target) || SyncFile(temp->Fd(), target) != 0) {
        ThrowCreate(path, Reason(errno));
    }
    const int fd = temp->Fd();
    temp->Fd() = -1;
    if (close(fd) != 0) {
        ThrowCreate(path, Reason(errno));
    }
    if (RenameFile(temp->Path(), target, existing) != 0) {
        if (existing == ExistingFile::Keep && errno == EEXIST) {
            return false; // another program made the file meanwhile; the temporary file goes
        }
        ThrowCreate(path, Reason(errno));
    }
    temp->Committed();
    // Make the rename itself durable; a failure here no longer endangers either file.
    const int dirFd =
        open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        fsync(dirFd);
        close(dirFd);
    }
    return true;
}

bool FolderIsWritable(const std::string& folder) {
    std::string native = NativePath(folder);
    if (!native.empty() && native.back() != '/') {
        native += '/';
    }
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string probe = native + ".calendora-probe." + std::to_string(getpid()) + "-" +
                                  std::to_string(++counter) + ".tmp";
        int fd = -1;
        if (const int fault = InjectedFault(FileOperation::CreateTemp, probe)) {
            errno = fault;
        } else {
            fd = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        }
        if (fd >= 0) {
            close(fd);
            unlink(probe.c_str());
            return true;
        }
        if (errno != EEXIST) {
            return false;
        }
    }
    return false;
}
