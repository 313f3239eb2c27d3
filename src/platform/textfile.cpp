// The text file rules that every system shares, the steps of an atomic write among them; the
// system's calls for reading and writing are in textfile_posix.cpp and textfile_windows.cpp.

#include "platform/textfile.h"

#include "platform/errors.h"
#include "platform/faults.h"
#include "platform/filenames.h"
#include "platform/filesystem.h"
#include "platform/filesystem_native.h"
#include "platform/textfile_native.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <utility>

namespace textfile_detail {

void ThrowRead(const std::string& path, const std::string& reason) {
    throw ReadError("Cannot read the file \"" + ShownPath(path) + "\": " + reason);
}

void ThrowCreate(const std::string& path, const std::string& reason) {
    throw FileCreateError("Cannot create the file \"" + ShownPath(path) + "\": " + reason);
}

std::string ErrnoText(int error) {
    return std::strerror(error);
}

// The process number keeps running processes apart, the counter the files of one process. 1234 and
// 0 give ".calendora.1234-0.tmp", a form that TempFileOwner must be able to take apart.
std::string TempFileName(unsigned long pid, unsigned counter) {
    return ".calendora." + std::to_string(pid) + "-" + std::to_string(counter) + ".tmp";
}

std::optional<unsigned long> TempFileOwner(std::string_view name) {
    constexpr std::string_view kStart = ".calendora.";
    constexpr std::string_view kEnd = ".tmp";
    if (!name.starts_with(kStart) || !name.ends_with(kEnd)) {
        return std::nullopt;
    }
    name.remove_prefix(kStart.size());
    name.remove_suffix(kEnd.size());
    const auto dash = name.find('-');
    const auto digits = [](std::string_view text) {
        return !text.empty() &&
               std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (dash == std::string_view::npos || dash > 9 || !digits(name.substr(0, dash)) ||
        !digits(name.substr(dash + 1))) {
        return std::nullopt;
    }
    return std::stoul(std::string(name.substr(0, dash)));
}

} // namespace textfile_detail

using textfile_detail::ThrowCreate;

// Keeps pointers into the caller's text and copies nothing, so the text must outlive the reader
// and the lines it gives.
LineReader::LineReader(std::string_view text) {
    text = text.substr(0, text.find('\0')); // a NUL byte ends the text
    next_ = text.data();
    end_ = text.data() + text.size();
}

// Gives the next line without its ending, which may be CR LF, a lone CR or a lone LF. An ending at
// the very end adds no empty line: "a\r\nb\n" gives "a" and "b", "\n\n" gives two empty lines, and
// an empty text gives none.
bool LineReader::Next(std::string_view& line) {
    if (next_ == end_) {
        return false;
    }
    // The next LF is kept until it is passed, and a CR is looked for only before it, so no part
    // of the text is searched twice however its lines end.
    if (lf_ == nullptr || lf_ < next_) {
        const void* found = std::memchr(next_, '\n', std::size_t(end_ - next_));
        // When no LF is left, end_ takes its place. It is never below next_, so later calls do not
        // search for an LF again.
        lf_ = found ? static_cast<const char*>(found) : end_;
    }
    const void* cr = std::memchr(next_, '\r', std::size_t(lf_ - next_));
    const char* stop = cr ? static_cast<const char*>(cr) : lf_;
    line = std::string_view(next_, std::size_t(stop - next_));
    // True only when no ending was found, so this is the last line.
    if (stop == end_) {
        next_ = end_;
    } else if (*stop == '\r' && stop + 1 < end_ && stop[1] == '\n') {
        // Both bytes are passed together; otherwise the LF would count as another, empty line.
        next_ = stop + 2;
    } else {
        next_ = stop + 1;
    }
    return true;
}

// The views point into the given text and become invalid with it. SplitLines gives copies instead.
std::vector<std::string_view> SplitLineViews(std::string_view text) {
    std::vector<std::string_view> lines;
    LineReader reader(text);
    std::string_view line;
    while (reader.Next(line)) {
        lines.push_back(line);
    }
    return lines;
}

std::string_view FirstLine(std::string_view text) {
    std::string_view line;
    return LineReader(text).Next(line) ? line : std::string_view();
}

std::vector<std::string> SplitLines(std::string_view text) {
    const std::vector<std::string_view> views = SplitLineViews(text);
    return std::vector<std::string>(views.begin(), views.end());
}

namespace {

// ReadWholeFileUpTo of the file at the native path that path names (through openHandle when it
// is not -1).
bool ReadNativeUpTo(const std::string& path, const std::string& native, std::size_t maxBytes,
                    std::string& content, int openHandle = -1) {
    try {
        return textfile_detail::ReadFileUpTo(path, native, openHandle, maxBytes, content);
    } catch (...) {
        content.clear();
        throw;
    }
}

} // namespace

std::string ByteLimitText(std::size_t bytes) {
    constexpr std::size_t kKiB = 1024;
    constexpr std::size_t kMiB = kKiB * kKiB;
    if (bytes >= kMiB && bytes % kMiB == 0) {
        return std::to_string(bytes / kMiB) + " MiB";
    }
    if (bytes >= kKiB && bytes % kKiB == 0) {
        return std::to_string(bytes / kKiB) + " KiB";
    }
    return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}

std::string FileTooLargeText(const std::string& path, std::size_t maxBytes) {
    return "Cannot read the file \"" + path + "\": it is larger than " + ByteLimitText(maxBytes) +
           ", the most such a file holds";
}

namespace {

// ReadWholeFileWithin of the file at the native path that path names.
void ReadNativeWithin(const std::string& path, const std::string& native, std::size_t maxBytes,
                      std::string& content, int openHandle = -1) {
    bool whole = false;
    try {
        whole = ReadNativeUpTo(path, native, maxBytes, content, openHandle);
    } catch (const std::bad_alloc&) {
        content = std::string(); // frees what the failed read had taken
        textfile_detail::ThrowRead(path, "there is not enough memory to read it");
    }
    if (!whole) {
        throw FileTooLargeError(FileTooLargeText(path, maxBytes));
    }
}

// ReadWholeFileIfPresent of the file at the native path that path names.
void ReadNativeIfPresent(const std::string& path, const std::string& native, std::size_t maxBytes,
                         std::string& content, int openHandle = -1) {
    try {
        ReadNativeWithin(path, native, maxBytes, content, openHandle);
    } catch (const ReadError&) {
        // Asked only after a failed read: the read is the one look at the file most calls need.
        // A folder counts as missing; a pipe or a device is a file that cannot be read.
        if (!textfile_detail::NothingAt(path) && !DirectoryExists(path)) {
            throw;
        }
    }
}

} // namespace

bool ReadWholeFileUpTo(const std::string& path, std::size_t maxBytes, std::string& content) {
    return ReadNativeUpTo(path, NativePath(path), maxBytes, content);
}

void ReadWholeFileWithin(const std::string& path, std::size_t maxBytes, std::string& content) {
    ReadNativeWithin(path, NativePath(path), maxBytes, content);
}

// SIZE_MAX stands for no limit, so the result has nothing to tell and is dropped.
void ReadWholeFileInto(const std::string& path, std::string& content) {
    ReadWholeFileUpTo(path, SIZE_MAX, content);
}

std::string ReadWholeFile(const std::string& path) {
    std::string content;
    ReadWholeFileInto(path, content);
    return content;
}

void ReadWholeFileIfPresent(const std::string& path, std::size_t maxBytes, std::string& content) {
    ReadNativeIfPresent(path, NativePath(path), maxBytes, content);
}

void ReadWholeFileIfPresent(const FoundFile& file, std::size_t maxBytes, std::string& content) {
    ReadNativeIfPresent(file.Path(), file.Native(), maxBytes, content, file.Handle());
}

TextLines ReadTextLines(const std::string& path, std::size_t maxBytes) {
    std::string bytes;
    ReadWholeFileWithin(path, maxBytes, bytes);
    DecodedText decoded = DecodeText(bytes);
    return TextLines{SplitLines(decoded.Text), decoded.Encoding, std::move(decoded.Problem)};
}

std::string UnfaithfulFileText(const std::string& path, const std::string& problem) {
    return "The file \"" + ShownPath(path) +
           "\" is left unchanged, since it cannot be read faithfully: " + problem;
}

std::vector<std::string> ReadLines(const std::string& path, std::size_t maxBytes) {
    return ReadTextLines(path, maxBytes).Lines;
}

// Each line, the last included, gets CR LF, hence the 2 added per line: "a" and "b" give 6 bytes.
// SplitLines gives the same lines back as long as none holds a CR, LF or NUL.
std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    std::size_t size = 0;
    for (const auto& line : lines) {
        size += line.size() + 2;
    }
    text.reserve(size);
    for (const auto& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

bool WriteLines(const std::string& path, const std::vector<std::string>& lines,
                TextEncoding encoding, ExistingFile existing) {
    if (encoding == TextEncoding::CodePage) {
        return WriteFileAtomic(path, JoinLines(lines), existing);
    }
    return WriteFileAtomic(path, EncodeText(JoinLines(lines), encoding), existing);
}

void SaveTextInFolder(const std::string& folder, const std::string& fileName,
                      std::string_view extension, std::string_view bytes,
                      const ConfirmOverwriteFn& confirmOverwrite) {
    std::string_view name = fileName;
    if (name.size() >= extension.size() &&
        name.substr(name.size() - extension.size()) == extension) {
        name.remove_suffix(extension.size());
    }
    CheckPlainFileName(std::string(name));
    const std::string target = folder + fileName;
    if (!DirectoryExists(folder)) {
        ThrowCreate(target, "its folder does not exist");
    }
    CheckFileWritable(target);
    if (FileExists(target)) {
        if (confirmOverwrite()) {
            WriteFileAtomic(target, bytes);
        }
        return;
    }
    // Another program may create the file between the look and the write: then it is asked.
    if (!WriteFileAtomic(target, bytes, ExistingFile::Keep) && confirmOverwrite()) {
        WriteFileAtomic(target, bytes);
    }
}

void SaveFileInFolder(const std::string& folder, const std::string& fileName,
                      std::string_view extension, const std::vector<std::string>& lines,
                      const ConfirmOverwriteFn& confirmOverwrite) {
    SaveTextInFolder(folder, fileName, extension, JoinLines(lines), confirmOverwrite);
}

// The steps of an atomic write and of the probe for a writable folder.

namespace {

using textfile_detail::Creation;
using textfile_detail::ErrnoText;
using textfile_detail::WriteTarget;

// A creation that the fault hook refused.
Creation RefusedByFault(int fault) {
    return {false, fault == EEXIST, ErrnoText(fault)};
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
        return ErrnoText(fault);
    }
    if (const int syncFault = InjectedFault(FileOperation::Sync, target)) {
        return ErrnoText(syncFault);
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
        fault != 0 ? textfile_detail::Renaming{ErrnoText(fault), fault == EEXIST}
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
    const std::string native = NativePath(folder);
    static std::atomic<unsigned> counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string probe = fs_detail::JoinNative(
            native, ".calendora-probe." + std::to_string(textfile_detail::ThisProcessId()) + "-" +
                        std::to_string(++counter) + ".tmp");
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
