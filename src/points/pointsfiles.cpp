#include "points/pointsfiles.h"

#include "platform/compare.h"
#include "platform/errors.h"
#include "platform/filesystem.h"
#include "platform/textfile.h"
#include "rfactor/keyreader.h"

#include <algorithm>
#include <charconv>
#include <system_error>

namespace {

[[noreturn]] void ThrowNotWholeNumber(std::string_view text) {
    throw ConversionError("\"" + std::string(text) + "\" is not a valid whole number");
}

// The text from the 0-based index on; empty when the index lies past the end.
std::string TailFrom(const std::string& line, std::size_t index) {
    return index < line.size() ? line.substr(index) : std::string();
}

// A value line sets the pole-position points and/or the fastest-lap points from one text; the
// second is only set when the first converted.
void SetValues(PointsTable& table, bool pole, bool fastestLap, const std::string& text) {
    if (pole) {
        table.SetPolePositionPoints(ParseWholeNumber(text));
    }
    if (fastestLap) {
        table.SetFastestLapPoints(ParseWholeNumber(text));
    }
}

} // namespace

long long ParseWholeNumber(std::string_view text) {
    // Leading blanks and one sign may come before the digits; nothing may follow them.
    std::string_view digits = text.substr(std::min(text.find_first_not_of(' '), text.size()));
    if (digits.starts_with('+')) {
        digits.remove_prefix(1);
        if (digits.starts_with('-')) {
            ThrowNotWholeNumber(text);
        }
    }
    long long value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) {
        ThrowNotWholeNumber(text);
    }
    return value;
}

void LoadScoringFromMod(const std::string& modFilePath, PointsTable& table) {
    if (!FileExists(modFilePath)) {
        return;
    }
    // The mod file is the installation's: its bytes are taken as they are.
    std::string text;
    ReadWholeFileWithin(modFilePath, MaxDefinitionFileBytes, text);
    const std::vector<std::string> lines = SplitLines(text);
    table.Rows.clear();

    std::size_t header = 0;
    while (header < lines.size() && !ContainsIgnoreCaseAZ(lines[header], "SeasonScoringInfo")) {
        ++header;
    }
    if (header == lines.size()) {
        return;
    }

    // The line after the header holds the opening brace; the block's lines follow it and are
    // numbered from 1, value lines included.
    int number = 1;
    for (std::size_t index = header + 2;; ++index, ++number) {
        if (index >= lines.size()) {
            throw LineIndexError("The SeasonScoringInfo block of \"" + ShownPath(modFilePath) +
                                 "\" is not closed: line " + std::to_string(index + 1) +
                                 " is past the end of the file");
        }
        const std::string& line = lines[index];
        if (line.find('}') != std::string::npos) {
            return;
        }
        const std::size_t equals = line.find('=');
        const bool pole = ContainsIgnoreCaseAZ(line, "PolePosition");
        const bool fastestLap = ContainsIgnoreCaseAZ(line, "FastestLap");
        if (pole || fastestLap) {
            const std::string value =
                RemoveSpaces(equals == std::string::npos ? line : TailFrom(line, equals + 1));
            SetValues(table, pole, fastestLap, value);
            continue;
        }
        // The points start after the "=" and the blank that follows it; without "=" the line
        // is taken from its second character.
        const std::size_t start = equals == std::string::npos ? 1 : equals + 2;
        table.Rows.push_back({std::to_string(number), TailFrom(line, start)});
    }
}

void LoadPointsFile(const std::string& path, PointsTable& table) {
    table.Rows.clear();
    if (!FileExists(path)) {
        return;
    }
    for (const std::string& line : ReadLines(path, MaxPointsFileBytes)) {
        const std::size_t separator = line.find(" = ");
        // Everything after the " = "; without one, the line from its third character.
        const std::string after =
            TailFrom(line, separator == std::string::npos ? 2 : separator + 3);
        const bool pole = line.find("PolePosition") != std::string::npos;
        const bool fastestLap = line.find("FastestLap") != std::string::npos;
        if (pole || fastestLap) {
            SetValues(table, pole, fastestLap, after);
            continue;
        }
        const std::string label =
            separator == std::string::npos ? std::string() : line.substr(0, separator);
        table.Rows.push_back({label, after});
    }
}

std::vector<std::string> PointsFileLines(const PointsTable& table) {
    std::vector<std::string> lines;
    lines.reserve(table.Rows.size() + 2);
    for (const PointsRow& row : table.Rows) {
        lines.push_back(row.PositionLabel + " = " + row.PointsText);
    }
    lines.push_back("PolePosition = " + std::to_string(table.PolePositionPoints()));
    lines.push_back("FastestLap = " + std::to_string(table.FastestLapPoints()));
    return lines;
}

std::string PointsFolder(const std::string& appDir) {
    return appDir + "points\\";
}

void SavePointsFile(const std::string& appDir, const std::string& fileName,
                    const PointsTable& table, const ConfirmOverwriteFn& confirmOverwrite) {
    SaveFileInFolder(PointsFolder(appDir), fileName, ".points", PointsFileLines(table),
                     confirmOverwrite);
}
