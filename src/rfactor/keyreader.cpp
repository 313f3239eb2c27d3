#include "rfactor/keyreader.h"

#include "platform/compare.h"
#include "platform/errors.h"
#include "platform/filesystem.h"
#include "platform/textfile.h"

namespace {

bool HasAssignmentOrComment(std::string_view line) {
    return line.find('=') != std::string_view::npos || line.find("//") != std::string_view::npos;
}

// The lines that a key is taken from: they mention the key (ignoring the case of A-Z) and hold
// "=" or "//".
bool AcceptsLine(std::string_view line, std::string_view key) {
    return HasAssignmentOrComment(line) && ContainsIgnoreCaseAZ(line, key);
}

// The first two characters of a text, A-Z lowered, as one number (for the first-pair table).
unsigned PrefixAt(const char* text) {
    return unsigned(static_cast<unsigned char>(LowerAZChar(text[0]))) << 8 |
           static_cast<unsigned char>(LowerAZChar(text[1]));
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
    ReadWholeFileIfPresent(path, text);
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

KeySet::KeySet(std::vector<std::string_view> keys) : prefixes_(std::size_t(1) << 16, false) {
    keys_.reserve(keys.size());
    for (std::string_view key : keys) {
        Key entry{LowerAZ(key), 0};
        entry.Prefix = PrefixAt(entry.Lowered.data());
        prefixes_[entry.Prefix] = true;
        keys_.push_back(std::move(entry));
    }
}

std::vector<std::string> KeySet::ValuesInText(std::string_view text, bool trim, bool cut) const {
    std::vector<std::string> values(keys_.size());
    std::vector<bool> found(keys_.size(), false);
    std::size_t left = keys_.size();
    LineReader reader(text);
    std::string_view line;
    while (left > 0 && reader.Next(line)) {
        if (line.size() < 2 || !HasAssignmentOrComment(line)) {
            continue;
        }
        // One walk along the line: only where the first two characters start some key are the
        // keys compared.
        const char* const start = line.data();
        const std::size_t last = line.size() - 1;
        for (std::size_t at = 0; at < last && left > 0; ++at) {
            const unsigned prefix = PrefixAt(start + at);
            if (!prefixes_[prefix]) {
                continue;
            }
            for (std::size_t k = 0; k < keys_.size(); ++k) {
                const std::string& key = keys_[k].Lowered;
                if (found[k] || keys_[k].Prefix != prefix || line.size() - at < key.size()) {
                    continue;
                }
                std::size_t i = 2;
                while (i < key.size() && LowerAZChar(start[at + i]) == key[i]) {
                    ++i;
                }
                if (i == key.size()) {
                    found[k] = true;
                    values[k] = ParseKeyValue(line, trim, cut);
                    --left;
                }
            }
        }
    }
    return values;
}
