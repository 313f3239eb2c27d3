#include "platform/ini.h"

#include "platform/compare.h"
#include "platform/errors.h"
#include "platform/filesystem.h"
#include "platform/textfile.h"
#include "platform/trim.h"

#include <optional>

namespace {

constexpr std::size_t kMaxValueLength = 2047;

// The section name when the line is a section line ("[name]", blanks allowed around it and the
// name); nullopt otherwise. A line without the closing bracket names the rest of the line.
std::optional<std::string_view> SectionName(std::string_view line) {
    const std::string_view trimmed = TrimBlanks(line);
    if (trimmed.empty() || trimmed.front() != '[') {
        return std::nullopt;
    }
    std::string_view inner = trimmed.substr(1);
    const auto close = inner.find(']');
    if (close != std::string_view::npos) {
        inner = inner.substr(0, close);
    }
    return TrimBlanks(inner);
}

struct KeyLine {
    std::string_view Key;
    std::string_view Value;
};

// Key and raw value of a key line (one holding "="); nullopt for any other line.
std::optional<KeyLine> ParseKeyLine(std::string_view line) {
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) {
        return std::nullopt;
    }
    return KeyLine{TrimBlanks(line.substr(0, equals)), TrimBlanks(line.substr(equals + 1))};
}

std::string CleanValue(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    if (value.size() > kMaxValueLength) {
        value = value.substr(0, kMaxValueLength);
    }
    return std::string(value);
}

// The range of lines of the first section of that name: [header, end), end being the next
// section line or the end of the file. nullopt when the section is missing.
struct SectionRange {
    std::size_t Header = 0;
    std::size_t End = 0;
};

std::optional<SectionRange> FindSection(const std::vector<std::string>& lines,
                                        const std::string& section) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto name = SectionName(lines[i]);
        if (!name || !EqualsIgnoreCaseLocale(*name, section)) {
            continue;
        }
        std::size_t end = i + 1;
        while (end < lines.size() && !SectionName(lines[end])) {
            ++end;
        }
        return SectionRange{i, end};
    }
    return std::nullopt;
}

std::optional<std::size_t> FindKey(const std::vector<std::string>& lines, SectionRange range,
                                   const std::string& key) {
    const std::string_view wanted = TrimBlanks(key);
    for (std::size_t i = range.Header + 1; i < range.End; ++i) {
        const auto keyLine = ParseKeyLine(lines[i]);
        if (keyLine && EqualsIgnoreCaseLocale(keyLine->Key, wanted)) {
            return i;
        }
    }
    return std::nullopt;
}

} // namespace

IniFile::IniFile(const std::string& path) {
    if (!FileExists(path)) {
        return;
    }
    try {
        lines_ = ReadLines(path, MaxIniFileBytes);
    } catch (const FileTooLargeError& error) {
        refused_ = error.what();
    } catch (const ReadError&) {
        // An unreadable file reads like a missing one.
    }
}

std::string IniFile::ReadString(const std::string& section, const std::string& key,
                                const std::string& defaultValue) const {
    const auto range = FindSection(lines_, std::string(TrimBlanks(section)));
    if (!range) {
        return defaultValue;
    }
    const auto index = FindKey(lines_, *range, key);
    if (!index) {
        return defaultValue;
    }
    return CleanValue(ParseKeyLine(lines_[*index])->Value);
}

std::string IniReadString(const std::string& path, const std::string& section,
                          const std::string& key, const std::string& defaultValue) {
    return IniFile(path).ReadString(section, key, defaultValue);
}

void IniWriteStrings(const std::string& path, const std::string& section,
                     const std::vector<IniValue>& values) {
    TextLines file;
    if (FileExists(path)) {
        try {
            file = ReadTextLines(path, MaxIniFileBytes);
        } catch (const ReadError& error) {
            // Rewriting a file that cannot be read would lose what it holds.
            throw FileCreateError(error.what());
        }
        if (!file.Problem.empty()) {
            throw FileCreateError(UnfaithfulFileText(path, file.Problem));
        }
    }
    std::vector<std::string>& lines = file.Lines;
    for (const IniValue& value : values) {
        const std::string keyName(TrimBlanks(value.Key));
        const std::string newLine = keyName + "=" + std::string(TrimBlanks(value.Value));
        const auto range = FindSection(lines, std::string(TrimBlanks(section)));
        if (!range) {
            lines.push_back("[" + std::string(TrimBlanks(section)) + "]");
            lines.push_back(newLine);
        } else if (const auto index = FindKey(lines, *range, keyName)) {
            lines[*index] = newLine;
        } else {
            // After the section's last line that is not blank, so that blank lines between
            // sections stay between them.
            std::size_t insertAt = range->End;
            while (insertAt > range->Header + 1 && TrimBlanks(lines[insertAt - 1]).empty()) {
                --insertAt;
            }
            lines.insert(lines.begin() + std::ptrdiff_t(insertAt), newLine);
        }
    }
    WriteLines(path, lines, file.Encoding); // in the form the file had
}

void IniWriteString(const std::string& path, const std::string& section, const std::string& key,
                    const std::string& value) {
    IniWriteStrings(path, section, {{key, value}});
}
