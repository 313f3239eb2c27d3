#pragma once

#include "platform/errors.h"
#include "season/season.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The first line the program writes into each season file, with its version.
std::string ProgramFirstLine();

// The text split into lines, each with its own line end, so that joining them gives the text
// back byte for byte.
std::vector<SeasonLine> SplitSeasonLines(std::string_view text);

// Reads a season from its lines. Keys are found as the key reader finds them (letter case of A-Z
// ignored, blanks around the key ignored, the first occurrence counts), but a line counts for a
// key only when the text before its "=" is that key: "Season" is not found in "FullSeasonName"
// nor in a value that mentions it, and a commented-out line counts for none. Values are kept as
// written after the one blank the writer puts behind "="; a "//" comment is cut from them with
// the blanks before it, except on place lines, whose points text is kept whole. Lines inside the
// two blocks belong to their block; a second block of a kind is kept but not read. The Season
// block must be closed and hold a SceneOrder block; an RFM line is required when needsMod is set
// (a mod file's own season blocks have none). fileName names the file in the error. The season's
// tracks stay empty until its scenes are matched (seasonmatch.h).
Season ParseSeasonLines(std::vector<SeasonLine> lines, const std::string& fileName,
                        bool needsMod = true);
// The same for a whole file's text; refuses UTF-16 text and a NUL byte first.
Season ParseSeasonFile(std::string_view text, const std::string& fileName);

// The largest season file taken. A season of a hundred rounds is some kilobytes, and one naming
// each track of an installation of 50,000 tracks under long scene names stays below it; a larger
// file is refused without being read.
constexpr std::size_t MaxSeasonFileBytes = std::size_t(4) << 20;

// Reads the file at the path (a program path). Throws ReadError when it cannot be read and
// SeasonFileError when it is no season file, also when it is larger than MaxSeasonFileBytes.
Season ReadSeasonFile(const std::string& path);

// The season blocks of a mod file's text ("Season = Name", "{", ..., "}" at the top level), each
// read as a season with its lines as they stand in the mod file; the mod is left empty. Blocks
// that are cut or lack their SceneOrder are left out.
std::vector<Season> ParseModSeasons(std::string_view text, const std::string& fileName);
// The same for a mod file on disk, refused as a season file is when larger than a definition
// file can be (MaxDefinitionFileBytes).
std::vector<Season> ReadModSeasons(const std::string& path);
