#pragma once

#include "platform/textfile.h"
#include "points/pointstable.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Leading blanks, an optional sign, decimal digits and nothing after; anything else (an empty
// text, a trailing blank or comment, a number too large) throws ConversionError naming the text.
long long ParseWholeNumber(std::string_view text);

// Replaces the rows with the places of the mod file's first "SeasonScoringInfo" block and sets
// the two values where the block gives them. No file: nothing changes. An unclosed block throws
// LineIndexError (rows read so far stay); a value that does not convert throws ConversionError.
void LoadScoringFromMod(const std::string& modFilePath, PointsTable& table);

// The most a points file is read of: one holds a line per place (a few hundred bytes); a larger
// file is refused unread (FileTooLargeError).
inline constexpr std::size_t MaxPointsFileBytes = std::size_t(1) << 20;

// Replaces the rows with the rows of a points file and sets the two values it gives.
void LoadPointsFile(const std::string& path, PointsTable& table);

// The lines of the points file for the table.
std::vector<std::string> PointsFileLines(const PointsTable& table);

// The folder of the points files in the program folder appDir (which ends with a separator),
// ending with "\".
std::string PointsFolder(const std::string& appDir);

// Writes PointsFolder(appDir) + fileName atomically, asking first when the file exists.
// Throws FileCreateError (nothing written) when the file cannot be created.
void SavePointsFile(const std::string& appDir, const std::string& fileName,
                    const PointsTable& table, const ConfirmOverwriteFn& confirmOverwrite);
