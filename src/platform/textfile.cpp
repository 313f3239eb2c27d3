// The text file rules that every system shares; reading and atomic writing are in
// textfile_posix.cpp and textfile_windows.cpp.

#include "platform/textfile.h"

#include "platform/errors.h"
#include "platform/filesystem.h"
#include "platform/textfile_native.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace textfile_detail {

void ThrowRead(const std::string& path, const std::string& reason) {
    throw ReadError("Cannot read the file \"" + path + "\": " + reason);
}

void ThrowCreate(const std::string& path, const std::string& reason) {
    throw FileCreateError("Cannot create the file \"" + path + "\": " + reason);
}

} // namespace textfile_detail

using textfile_detail::ThrowCreate;

std::vector<std::string_view> SplitLineViews(std::string_view text) {
    std::vector<std::string_view> lines;
    SplitLineViewsInto(text, lines);
    return lines;
}

void SplitLineViewsInto(std::string_view text, std::vector<std::string_view>& lines) {
    lines.clear();
    const auto nul = text.find('\0');
    if (nul != std::string_view::npos) {
        text = text.substr(0, nul);
    }
    // The next CR and the next LF are each looked for with memchr and kept until passed, so the
    // text is scanned once however its lines end.
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    auto next = [end](const char* from, char c) {
        const void* found = std::memchr(from, c, std::size_t(end - from));
        return found ? static_cast<const char*>(found) : end;
    };
    const char* start = begin;
    const char* cr = next(start, '\r');
    const char* lf = next(start, '\n');
    while (start < end) {
        const char* stop = std::min(cr, lf);
        if (stop == end) {
            lines.emplace_back(start, std::size_t(end - start));
            break;
        }
        lines.emplace_back(start, std::size_t(stop - start));
        start = stop + ((stop == cr && stop + 1 < end && stop[1] == '\n') ? 2 : 1);
        if (cr < start) {
            cr = next(start, '\r');
        }
        if (lf < start) {
            lf = next(start, '\n');
        }
    }
}

std::vector<std::string> SplitLines(std::string_view text) {
    const std::vector<std::string_view> views = SplitLineViews(text);
    return std::vector<std::string>(views.begin(), views.end());
}

std::string ReadWholeFile(const std::string& path) {
    std::string content;
    ReadWholeFileInto(path, content);
    return content;
}

std::vector<std::string> ReadLines(const std::string& path) {
    return SplitLines(ReadWholeFile(path));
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

void WriteLines(const std::string& path, const std::vector<std::string>& lines) {
    WriteFileAtomic(path, JoinLines(lines));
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
