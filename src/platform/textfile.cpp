// The text file rules that every system shares; reading and atomic writing are in
// textfile_posix.cpp and textfile_windows.cpp.

#include "platform/textfile.h"

#include "platform/errors.h"
#include "platform/filesystem.h"
#include "platform/textfile_native.h"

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
    const auto nul = text.find('\0');
    if (nul != std::string_view::npos) {
        text = text.substr(0, nul);
    }
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(text.substr(start, i - start));
            i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
            start = i;
        } else {
            ++i;
        }
    }
    if (start < text.size()) {
        lines.push_back(text.substr(start));
    }
    return lines;
}

std::vector<std::string> SplitLines(std::string_view text) {
    const std::vector<std::string_view> views = SplitLineViews(text);
    return std::vector<std::string>(views.begin(), views.end());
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
