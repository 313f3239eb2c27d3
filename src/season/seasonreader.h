#pragma once

#include "platform/errors.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// What a season file holds, as the season writer lays it out. Texts are kept as written: a
// value is the text after the key's "=" without the one blank the writer puts there; a comment
// ("//") after a value is cut with the blanks before it, except on place lines, whose points
// text is kept whole.
struct SeasonFileContent {
    std::string ModName;                  // RFM
    std::string SeasonName;               // Season
    std::string FullSeasonName;           // FullSeasonName
    std::string VehicleFilter;            // Vehicle Filter
    std::string SafetyCar;                // SafetyCar: a vehicle file name, empty for none
    std::vector<std::string> PlacePoints; // the SeasonScoringInfo block's places, in file order
    std::vector<std::string> SceneNames;  // the SceneOrder block, one scene name per line
};

// A file that is not a season file in the layout the program writes. Nothing has been changed
// when it is thrown.
class SeasonFileError : public Error {
  public:
    enum class Reason {
        NotSeasonFile, // no RFM or no Season line
        BlockNotClosed // a SeasonScoringInfo or SceneOrder block without its "}"
    };
    SeasonFileError(Reason reason, std::string file, std::string block);
    Reason Why() const { return reason_; }
    const std::string& File() const { return file_; }
    const std::string& Block() const { return block_; } // the unclosed block's name

  private:
    Reason reason_;
    std::string file_;
    std::string block_;
};

// Reads a season file's text. Keys are found as the key reader finds them (letter case of A-Z
// ignored, blanks around the key ignored, CR LF or LF, the first occurrence counts), but a line
// counts for a key only when the text before its "=" is that key: "Season" is not found in
// "FullSeasonName" nor in a value that mentions it, and a commented-out line counts for none.
// Lines inside the two blocks belong to their block. fileName names the file in the error.
SeasonFileContent ParseSeasonFile(std::string_view text, const std::string& fileName);

// The largest file taken for a season file. Seasons are some kilobytes, those with names of
// megabytes some megabytes; a larger file is no season and is refused without being read, so
// that opening a dropped film or disk image does not fill the memory.
constexpr std::size_t MaxSeasonFileBytes = std::size_t(256) << 20;

// Reads the file at the path (a program path). Throws ReadError when it cannot be read and
// SeasonFileError when it is not a season file (also when it is larger than MaxSeasonFileBytes).
SeasonFileContent ReadSeasonFile(const std::string& path);
