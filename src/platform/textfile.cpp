// The text file rules that every system shares; reading and atomic writing are in
// textfile_posix.cpp and textfile_windows.cpp.

#include "platform/textfile.h"

#include "platform/errors.h"
#include "platform/filenames.h"
#include "platform/filesystem.h"
#include "platform/textfile_native.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

namespace textfile_detail {

void ThrowRead(const std::string& path, const std::string& reason) {
    throw ReadError("Cannot read the file \"" + path + "\": " + reason);
}

void ThrowCreate(const std::string& path, const std::string& reason) {
    throw FileCreateError("Cannot create the file \"" + path + "\": " + reason);
}

std::string TempFileName(unsigned long pid, unsigned counter) {
    return ".calendora." + std::to_string(pid) + "-" + std::to_string(counter) + ".tmp";
}

// The endings of the files the program writes: seasons, points, settings.ini, paths.rF.
constexpr std::array<std::string_view, 4> kWrittenEndings = {".aos", ".points", ".ini", ".rF"};

std::optional<unsigned long> TempFileOwner(std::string_view name) {
    constexpr std::string_view kEnd = ".tmp";
    if (!name.starts_with('.') || !name.ends_with(kEnd)) {
        return std::nullopt;
    }
    name.remove_suffix(kEnd.size());
    const auto dot = name.rfind('.');
    const auto dash = name.rfind('-');
    if (dot == 0 || dot == std::string_view::npos || dash == std::string_view::npos ||
        dash < dot + 2 || dash + 1 == name.size()) {
        return std::nullopt;
    }
    const auto digits = [](std::string_view text) {
        return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    const std::string_view pid = name.substr(dot + 1, dash - dot - 1);
    if (!digits(pid) || !digits(name.substr(dash + 1)) || pid.size() > 9) {
        return std::nullopt;
    }
    // Before the process: "calendora", or the earlier target's name, which was one of the files
    // the program writes.
    const std::string_view before = name.substr(1, dot - 1);
    const bool ours =
        before == "calendora" ||
        std::any_of(kWrittenEndings.begin(), kWrittenEndings.end(), [&](std::string_view end) {
            return before.size() > end.size() && before.ends_with(end);
        });
    if (!ours) {
        return std::nullopt;
    }
    return std::stoul(std::string(pid));
}

} // namespace textfile_detail

using textfile_detail::ThrowCreate;

LineReader::LineReader(std::string_view text) {
    text = text.substr(0, text.find('\0')); // a NUL byte ends the text
    next_ = text.data();
    end_ = text.data() + text.size();
}

bool LineReader::Next(std::string_view& line) {
    if (next_ == end_) {
        return false;
    }
    // The next LF is kept until it is passed, and a CR is looked for only before it, so no part
    // of the text is searched twice however its lines end.
    if (lf_ == nullptr || lf_ < next_) {
        const void* found = std::memchr(next_, '\n', std::size_t(end_ - next_));
        lf_ = found ? static_cast<const char*>(found) : end_;
    }
    const void* cr = std::memchr(next_, '\r', std::size_t(lf_ - next_));
    const char* stop = cr ? static_cast<const char*>(cr) : lf_;
    line = std::string_view(next_, std::size_t(stop - next_));
    if (stop == end_) {
        next_ = end_;
    } else if (*stop == '\r' && stop + 1 < end_ && stop[1] == '\n') {
        next_ = stop + 2;
    } else {
        next_ = stop + 1;
    }
    return true;
}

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

// ReadWholeFileUpTo of the file at the native path that path names.
bool ReadNativeUpTo(const std::string& path, const std::string& native, std::size_t maxBytes,
                    std::string& content) {
    try {
        return textfile_detail::ReadFileUpTo(path, native, maxBytes, content);
    } catch (...) {
        content.clear();
        throw;
    }
}

// ReadWholeFileIfPresent of the file at the native path that path names.
void ReadNativeIfPresent(const std::string& path, const std::string& native, std::string& content) {
    try {
        ReadNativeUpTo(path, native, SIZE_MAX, content);
    } catch (const ReadError&) {
        // Asked only after a failed read: the read is the one look at the file most calls need.
        if (FileExists(path)) {
            throw;
        }
    }
}

} // namespace

bool ReadWholeFileUpTo(const std::string& path, std::size_t maxBytes, std::string& content) {
    return ReadNativeUpTo(path, NativePath(path), maxBytes, content);
}

void ReadWholeFileInto(const std::string& path, std::string& content) {
    ReadWholeFileUpTo(path, SIZE_MAX, content);
}

std::string ReadWholeFile(const std::string& path) {
    std::string content;
    ReadWholeFileInto(path, content);
    return content;
}

void ReadWholeFileIfPresent(const std::string& path, std::string& content) {
    ReadNativeIfPresent(path, NativePath(path), content);
}

void ReadWholeFileIfPresent(const FoundFile& file, std::string& content) {
    ReadNativeIfPresent(file.Path, file.Native, content);
}

TextLines ReadTextLines(const std::string& path) {
    DecodedText decoded = DecodeText(ReadWholeFile(path));
    return TextLines{SplitLines(decoded.Text), decoded.Encoding, std::move(decoded.Problem)};
}

std::string UnfaithfulFileText(const std::string& path, const std::string& problem) {
    return "The file \"" + path +
           "\" is left unchanged, since it cannot be read faithfully: " + problem;
}

std::vector<std::string> ReadLines(const std::string& path) {
    return ReadTextLines(path).Lines;
}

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

void WriteLines(const std::string& path, const std::vector<std::string>& lines,
                TextEncoding encoding) {
    if (encoding == TextEncoding::CodePage) {
        WriteFileAtomic(path, JoinLines(lines));
    } else {
        WriteFileAtomic(path, EncodeText(JoinLines(lines), encoding));
    }
}

void SaveFileInFolder(const std::string& folder, const std::string& fileName,
                      std::string_view extension, const std::vector<std::string>& lines,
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
    if (FileExists(target) && !confirmOverwrite()) {
        return;
    }
    WriteLines(target, lines);
}
