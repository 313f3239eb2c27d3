#include "season/seasonreader.h"

#include "platform/compare.h"
#include "platform/filesystem.h"
#include "platform/textfile.h"

#include <optional>

namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view Trim(std::string_view text) {
    const auto start = text.find_first_not_of(kBlanks);
    if (start == std::string_view::npos) {
        return {};
    }
    const auto end = text.find_last_not_of(kBlanks);
    return text.substr(start, end - start + 1);
}

std::string_view TrimStart(std::string_view text) {
    const auto start = text.find_first_not_of(kBlanks);
    return start == std::string_view::npos ? std::string_view() : text.substr(start);
}

bool IsWord(std::string_view line, std::string_view word) {
    return LowerAZ(Trim(line)) == LowerAZ(word);
}

// The text after the line's first "=" when the text before it is the key (ignoring the case of
// A-Z and the blanks around it).
std::optional<std::string_view> ValueOf(std::string_view line, std::string_view key) {
    const auto equals = line.find('=');
    if (equals == std::string_view::npos || LowerAZ(Trim(line.substr(0, equals))) != LowerAZ(key)) {
        return std::nullopt;
    }
    return line.substr(equals + 1);
}

// Without the one blank that the writer puts after "=".
std::string_view AfterSeparator(std::string_view value) {
    if (!value.empty() && value.front() == ' ') {
        value.remove_prefix(1);
    }
    return value;
}

// A "//" comment is cut together with the blanks before it, as the key reader cuts it.
std::string_view CutComment(std::string_view value) {
    const auto comment = value.find("//");
    if (comment == std::string_view::npos) {
        return value;
    }
    value = value.substr(0, comment);
    const auto end = value.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view() : value.substr(0, end + 1);
}

bool IsComment(std::string_view line) {
    return TrimStart(line).substr(0, 2) == "//";
}

bool IsBlank(std::string_view line) {
    return Trim(line).empty();
}

enum class Block { None, Scoring, Scenes };

// The keys outside the blocks, each taken from its first line.
struct Keys {
    std::optional<std::string> ModName, SeasonName, FullSeasonName, VehicleFilter, SafetyCar;
};

void TakeKey(std::string_view line, Keys& keys) {
    struct Entry {
        std::string_view Key;
        std::optional<std::string> Keys::*Field;
        bool Names; // a name: blanks around it do not belong to it
    };
    static const Entry entries[] = {
        {"RFM", &Keys::ModName, false},
        {"Season", &Keys::SeasonName, true},
        {"FullSeasonName", &Keys::FullSeasonName, true},
        {"Vehicle Filter", &Keys::VehicleFilter, false},
        {"SafetyCar", &Keys::SafetyCar, true},
    };
    for (const Entry& entry : entries) {
        const std::optional<std::string_view> value = ValueOf(line, entry.Key);
        if (!value) {
            continue;
        }
        std::optional<std::string>& field = keys.*entry.Field;
        if (!field) {
            const std::string_view text = CutComment(*value);
            // A mod's name may end with blanks (its mod file says so), so only those in front go.
            field = std::string(entry.Names                     ? Trim(text)
                                : entry.Field == &Keys::ModName ? TrimStart(text)
                                                                : AfterSeparator(text));
        }
        return;
    }
}

} // namespace

SeasonFileError::SeasonFileError(Reason reason, std::string file, std::string block)
    : Error(reason == Reason::NotSeasonFile
                ? "\"" + ShownPath(file) + "\" is not a season file"
                : "The season file \"" + ShownPath(file) + "\" is cut short: its block \"" + block +
                      "\" is not closed"),
      reason_(reason), file_(std::move(file)), block_(std::move(block)) {}

SeasonFileContent ParseSeasonFile(std::string_view text, const std::string& fileName) {
    SeasonFileContent content;
    Keys keys;
    bool scoringRead = false;
    bool scenesRead = false;
    Block block = Block::None;
    bool awaitingBrace = false; // the header was seen, its "{" not yet
    std::vector<std::string>* target = nullptr;
    std::vector<std::string> ignored; // a second block of a kind already read
    // After a block's header: the first block of its kind fills the lines, a later one is ignored.
    auto openBlock = [&](Block kind, std::vector<std::string>& lines, bool& kindRead) {
        block = kind;
        target = kindRead ? &ignored : &lines;
        kindRead = true;
        awaitingBrace = true;
    };

    LineReader reader(text);
    std::string_view line;
    while (reader.Next(line)) {
        if (block != Block::None) {
            if (awaitingBrace) {
                if (IsBlank(line) || IsComment(line)) {
                    continue;
                }
                if (!IsWord(line, "{")) {
                    // A header word that opens no block is not a block; the line is read anew.
                    block = Block::None;
                    awaitingBrace = false;
                    TakeKey(line, keys);
                    continue;
                }
                awaitingBrace = false;
                continue;
            }
            if (IsWord(line, "}")) {
                block = Block::None;
                continue;
            }
            if (IsWord(line, "{")) {
                break; // a further block opens inside this one: this one was never closed
            }
            if (IsBlank(line) || IsComment(line)) {
                continue;
            }
            if (block == Block::Scenes) {
                target->push_back(std::string(line)); // exactly as written, blanks included
                continue;
            }
            // A place line; the pole-position and fastest-lap lines are not places, and the
            // season does not carry them.
            const auto equals = line.find('=');
            if (equals == std::string_view::npos ||
                ContainsIgnoreCaseAZ(line.substr(0, equals), "PolePosition") ||
                ContainsIgnoreCaseAZ(line.substr(0, equals), "FastestLap")) {
                continue;
            }
            target->push_back(std::string(AfterSeparator(line.substr(equals + 1))));
            continue;
        }
        if (IsWord(line, "SeasonScoringInfo")) {
            openBlock(Block::Scoring, content.PlacePoints, scoringRead);
            continue;
        }
        if (IsWord(line, "SceneOrder")) {
            openBlock(Block::Scenes, content.SceneNames, scenesRead);
            continue;
        }
        TakeKey(line, keys);
    }

    if (block != Block::None && !awaitingBrace) {
        throw SeasonFileError(SeasonFileError::Reason::BlockNotClosed, fileName,
                              block == Block::Scoring ? "SeasonScoringInfo" : "SceneOrder");
    }
    if (!keys.ModName || !keys.SeasonName) {
        throw SeasonFileError(SeasonFileError::Reason::NotSeasonFile, fileName, std::string());
    }
    content.ModName = *keys.ModName;
    content.SeasonName = *keys.SeasonName;
    content.FullSeasonName = keys.FullSeasonName.value_or(std::string());
    content.VehicleFilter = keys.VehicleFilter.value_or(std::string());
    content.SafetyCar = keys.SafetyCar.value_or(std::string());
    return content;
}

SeasonFileContent ReadSeasonFile(const std::string& path) {
    std::string text;
    if (!ReadWholeFileUpTo(path, MaxSeasonFileBytes, text)) {
        throw SeasonFileError(SeasonFileError::Reason::NotSeasonFile, path, std::string());
    }
    return ParseSeasonFile(text, path);
}
