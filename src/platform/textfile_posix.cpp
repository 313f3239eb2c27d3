// The POSIX calls behind reading whole files and writing them atomically (textfile_native.h).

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
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

using textfile_detail::ErrnoText;

[[noreturn]] void ThrowReadErrno(const std::string& path, int error) {
    textfile_detail::ThrowRead(path, ErrnoText(error));
}

using textfile_detail::ThrowCreate;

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

} // namespace

void textfile_detail::RemoveStaleTempFiles(const std::string& folder) {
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

namespace {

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
    std::string inside = RealPath(NativeFolderPart(native));
    if (!inside.empty() && inside.back() != '/') {
        inside += '/';
    }
    if (inside.empty() || !linked.starts_with(inside)) {
        ThrowCreate(path, "it is a link to \"" + ProgramPathOf(linked).value_or(linked) +
                              "\", outside its folder; nothing is written through it");
    }
    return linked;
}

} // namespace

textfile_detail::WriteTarget textfile_detail::ResolveWriteTarget(const std::string& path) {
    WriteTarget target;
    target.Keeps = 0666;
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
        target.Keeps = st.st_mode & 07777;
        target.Exists = true;
    }
    target.Folder = NativeFolderPart(target.Native);
    return target;
}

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

unsigned long textfile_detail::ThisProcessId() {
    return static_cast<unsigned long>(getpid());
}

namespace {

int Descriptor(std::intptr_t handle) {
    return static_cast<int>(handle);
}

} // namespace

textfile_detail::TempFile::~TempFile() {
    if (handle_ >= 0) {
        close(Descriptor(handle_));
    }
    if (made_ && !placed_) {
        unlink(native_.c_str());
    }
}

textfile_detail::Creation textfile_detail::TempFile::Create(const std::string& native,
                                                            const WriteTarget& target) {
    const int fd =
        open(native.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode_t(target.Keeps));
    if (fd < 0) {
        return {false, errno == EEXIST, ErrnoText(errno)};
    }
    native_ = native;
    handle_ = fd;
    made_ = true;
    if (target.Exists) {
        fchmod(fd, mode_t(target.Keeps)); // the mode as it is, not as the umask leaves it
    }
    return {true, false, {}};
}

std::string textfile_detail::TempFile::Write(std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written =
            write(Descriptor(handle_), bytes.data() + done, bytes.size() - done);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return ErrnoText(errno);
        }
        done += std::size_t(written);
    }
    return {};
}

std::string textfile_detail::TempFile::Sync() {
    return fsync(Descriptor(handle_)) == 0 ? std::string() : ErrnoText(errno);
}

std::string textfile_detail::TempFile::Close() {
    const int fd = Descriptor(handle_);
    handle_ = -1;
    return close(fd) == 0 ? std::string() : ErrnoText(errno);
}

textfile_detail::Renaming textfile_detail::TempFile::RenameOnto(const WriteTarget& target,
                                                                ExistingFile existing) {
    const int renamed = existing == ExistingFile::Replace
                            ? rename(native_.c_str(), target.Native.c_str())
                            : RenameNoReplace(native_, target.Native);
    if (renamed != 0) {
        return {ErrnoText(errno), errno == EEXIST};
    }
    placed_ = true;
    // Make the rename itself durable; a failure here no longer endangers either file.
    const int dirFd = open(target.Folder.empty() ? "." : target.Folder.c_str(),
                           O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        fsync(dirFd);
        close(dirFd);
    }
    return {};
}

textfile_detail::Creation textfile_detail::CreateProbe(const std::string& native) {
    const int fd = open(native.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        return {false, errno == EEXIST, ErrnoText(errno)};
    }
    close(fd);
    unlink(native.c_str());
    return {true, false, {}};
}
