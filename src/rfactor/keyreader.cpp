#include "rfactor/keyreader.h"

#include "platform/compare.h"
#include "platform/errors.h"
#include "platform/filesystem.h"
#include "platform/textfile.h"

namespace {

// The lines that a key is taken from: they mention the key (ignoring the case of A-Z) and hold
// "=" or "//".
bool AcceptsLine(std::string_view line, std::string_view key) {
    const bool assignmentOrComment =
        line.find('=') != std::string_view::npos || line.find("//") != std::string_view::npos;
    return assignmentOrComment && ContainsIgnoreCaseAZ(line, key);
}

} // namespace

std::string FindKeyValue(const std::vector<std::string>& lines, std::string_view key, bool trim,
                         bool cut) {
    for (const std::string& line : lines) {
        if (AcceptsLine(line, key)) {
            return ParseKeyValue(line, trim, cut);
        }
    }
    return std::string();
}

std::string FindKeyValueInText(std::string_view text, std::string_view key, bool trim, bool cut) {
    LineReader reader(text);
    std::string_view line;
    while (reader.Next(line)) {
        if (AcceptsLine(line, key)) {
            return ParseKeyValue(line, trim, cut);
        }
    }
    return std::string();
}

std::string ReadKeyValue(const std::string& path, std::string_view key, bool trim, bool cut) {
    // Not found is empty; a file that is there but cannot be read is the caller's problem.
    std::string text;
    ReadWholeFileIfPresent(path, MaxDefinitionFileBytes, text);
    return FindKeyValueInText(text, key, trim, cut);
}

std::string ParseKeyValue(std::string_view line, bool trim, bool cut) {
    const auto equals = line.find('=');
    const std::string_view raw = equals == std::string_view::npos ? line : line.substr(equals + 1);

    // Each "OR:" becomes one blank. A blank cannot be part of a new "OR:", so one pass from the
    // left gives the same text as replacing the leftmost occurrence again and again.
    std::string value;
    value.reserve(raw.size());
    for (std::size_t i = 0;;) {
        const auto orAt = raw.find("OR:", i);
        value.append(raw.substr(i, orAt - i)); // to the end when there is no further "OR:"
        if (orAt == std::string_view::npos) {
            break;
        }
        value += ' ';
        i = orAt + 3;
    }

    if (cut) {
        const auto comment = value.find("//");
        if (comment != std::string::npos) {
            value.erase(comment);
            if (trim) {
                const auto end = value.find_last_not_of(' ');
                value.erase(end == std::string::npos ? 0 : end + 1);
            }
        }
    }
    if (trim) {
        const auto start = value.find_first_not_of(' ');
        value.erase(0, start == std::string::npos ? value.size() : start);
    }
    return value;
}

std::string StripQuotes(std::string_view text) {
    std::string out(text);
    std::erase(out, '"');
    return out;
}

std::string RemoveSpaces(std::string_view text) {
    std::string out(text);
    std::erase(out, ' ');
    return out;
}

std::string EnsureTrailingBackslash(std::string_view text) {
    std::string out(text);
    if (out.empty() || out.back() != '\\') {
        out += '\\';
    }
    return out;
}
