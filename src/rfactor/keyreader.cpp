#include "rfactor/keyreader.h"

#include "platform/errors.h"
#include "platform/filesystem.h"
#include "platform/textfile.h"

#include <algorithm>

namespace {

char LowerAZChar(char c) {
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

// Whether text contains the already lowered key, folding only A-Z of the text. Runs for every
// line of every definition file a scan reads, so it compares in place without building copies.
bool ContainsLoweredKey(std::string_view text, std::string_view loweredKey) {
    if (loweredKey.empty()) {
        return true;
    }
    if (text.size() < loweredKey.size()) {
        return false;
    }
    const std::size_t last = text.size() - loweredKey.size();
    for (std::size_t start = 0; start <= last; ++start) {
        std::size_t k = 0;
        while (k < loweredKey.size() && LowerAZChar(text[start + k]) == loweredKey[k]) {
            ++k;
        }
        if (k == loweredKey.size()) {
            return true;
        }
    }
    return false;
}

bool HasAssignmentOrComment(std::string_view line) {
    return line.find('=') != std::string_view::npos || line.find("//") != std::string_view::npos;
}

template <typename Line>
std::string FindKeyValueIn(const std::vector<Line>& lines, std::string_view key, bool trim,
                           bool cut) {
    std::string loweredKey(key);
    std::transform(loweredKey.begin(), loweredKey.end(), loweredKey.begin(), LowerAZChar);
    for (const Line& line : lines) {
        if (HasAssignmentOrComment(line) && ContainsLoweredKey(line, loweredKey)) {
            return ParseKeyValue(line, trim, cut);
        }
    }
    return std::string();
}

} // namespace

std::string FindKeyValue(const std::vector<std::string>& lines, std::string_view key, bool trim,
                         bool cut) {
    return FindKeyValueIn(lines, key, trim, cut);
}

std::string FindKeyValue(const std::vector<std::string_view>& lines, std::string_view key,
                         bool trim, bool cut) {
    return FindKeyValueIn(lines, key, trim, cut);
}

std::string ReadKeyValue(const std::string& path, std::string_view key, bool trim, bool cut) {
    std::vector<std::string> lines;
    try {
        lines = ReadLines(path);
    } catch (const ReadError&) {
        // Not found is empty; a file that is there but cannot be read is the caller's problem.
        if (FileExists(path)) {
            throw;
        }
        return std::string();
    }
    return FindKeyValue(lines, key, trim, cut);
}

std::string ParseKeyValue(std::string_view line, bool trim, bool cut) {
    const auto equals = line.find('=');
    const std::string_view raw = equals == std::string_view::npos ? line : line.substr(equals + 1);

    // Each "OR:" becomes one blank. A blank cannot be part of a new "OR:", so one pass from the
    // left gives the same text as replacing the leftmost occurrence again and again.
    std::string value;
    value.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size();) {
        if (raw.compare(i, 3, "OR:") == 0) {
            value += ' ';
            i += 3;
        } else {
            value += raw[i];
            ++i;
        }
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
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c != '"') {
            out += c;
        }
    }
    return out;
}

std::string RemoveSpaces(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c != ' ') {
            out += c;
        }
    }
    return out;
}

std::string EnsureTrailingBackslash(std::string_view text) {
    std::string out(text);
    if (out.empty() || out.back() != '\\') {
        out += '\\';
    }
    return out;
}
