#include "season/seasonreader.h"

#include "platform/compare.h"
#include "platform/filesystem.h"
#include "platform/textfile.h"
#include "platform/trim.h"
#include "rfactor/keyreader.h"
#include "season/seasontext.h"
#include "version.h"

#include <algorithm>
#include <optional>

namespace {

bool IsWord(std::string_view line, std::string_view word) {
    return EqualsIgnoreCaseAZ(TrimBlanks(CutComment(line)), word);
}

// The text after the line's first "=" when the text before it is the key (ignoring the case of
// A-Z and the blanks around it).
std::optional<std::string_view> ValueOf(std::string_view line, std::string_view key) {
    const auto equals = line.find('=');
    if (equals == std::string_view::npos ||
        !EqualsIgnoreCaseAZ(TrimBlanks(line.substr(0, equals)), key)) {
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

bool IsComment(std::string_view line) {
    return TrimBlanks(line).substr(0, 2) == "//";
}

bool IsBlank(std::string_view line) {
    return TrimBlanks(line).empty();
}

// The kind of block a header opens; a second block of a kind is Ignored.
enum class Block { Scoring, Scenes, Ignored };

const char* BlockName(Block block) {
    return block == Block::Scoring ? "SeasonScoringInfo" : "SceneOrder";
}

// The keys outside the blocks, each taken from its first line.
void TakeKey(std::string_view line, std::size_t at, Season& season) {
    SeasonSource& source = season.Source;
    struct Entry {
        std::string_view Key;
        std::string Season::*Field;
        std::size_t SeasonSource::*Line;
    };
    static const Entry entries[] = {
        {"RFM", &Season::Mod, &SeasonSource::ModLine},
        {"Season", &Season::ShortName, &SeasonSource::ShortNameLine},
        {"FullSeasonName", &Season::LongName, &SeasonSource::LongNameLine},
        {"Vehicle Filter", &Season::VehicleFilter, &SeasonSource::VehicleFilterLine},
        {"SafetyCar", &Season::PaceCar, &SeasonSource::PaceCarLine},
    };
    for (const Entry& entry : entries) {
        const std::optional<std::string_view> value = ValueOf(line, entry.Key);
        if (!value) {
            continue;
        }
        if (source.*entry.Line == NoLine) {
            source.*entry.Line = at;
            const std::string_view text = CutComment(*value);
            // A name loses the blanks around it; a mod's name may end with blanks (its mod file
            // says so), so only those in front go; a filter keeps all but the writer's blank.
            season.*entry.Field =
                std::string(entry.Field == &Season::Mod             ? TrimBlanksInFront(text)
                            : entry.Field == &Season::VehicleFilter ? AfterSeparator(text)
                                                                    : TrimBlanks(text));
        }
        return;
    }
}

// The place lines of a scoring block; the pole-position and fastest-lap lines are not places,
// and the season does not carry them.
std::optional<std::string> PlacePointsOf(std::string_view line) {
    const auto equals = line.find('=');
    if (equals == std::string_view::npos ||
        ContainsIgnoreCaseAZ(line.substr(0, equals), "PolePosition") ||
        ContainsIgnoreCaseAZ(line.substr(0, equals), "FastestLap")) {
        return std::nullopt;
    }
    return std::string(AfterSeparator(line.substr(equals + 1)));
}

// Reads the lines of one season, recording where each part stands.
class SeasonParser {
  public:
    explicit SeasonParser(Season& season) : season_(season), source_(season.Source) {}

    void Line(std::size_t at, std::string_view line) {
        if (at == 0 && line.substr(0, ProgramMark().size()) == ProgramMark()) {
            source_.ProgramLine = 0;
            return;
        }
        switch (state_) {
        case State::InBlock:
            InBlock(at, line);
            return;
        case State::AfterHeader:
            if (IsBlank(line) || IsComment(line)) {
                return;
            }
            state_ = State::Outside;
            if (IsWord(line, "{")) {
                OpenBlock(at);
                return;
            }
            break; // a header word that opens no block is not a block; the line is read anew
        case State::Outside:
            break;
        }
        OutsideLine(at, line);
    }

    // Throws when the lines end inside a block; the file name names the file.
    void Finish(const std::string& fileName) const {
        if (state_ == State::InBlock && kind_ != Block::Ignored) {
            throw SeasonFileError(SeasonFileError::Reason::BlockNotClosed, fileName,
                                  BlockName(kind_));
        }
    }

  private:
    // Where the lines read so far leave the parser.
    enum class State {
        Outside,     // among the keys, in the Season block or outside it
        AfterHeader, // a block's header word read, its "{" not yet
        InBlock,     // inside the block of kind_
    };

    void OutsideLine(std::size_t at, std::string_view line) {
        if (IsWord(line, "SeasonScoringInfo")) {
            Header(Block::Scoring, source_.ScoringBlock, at);
        } else if (IsWord(line, "SceneOrder")) {
            Header(Block::Scenes, source_.SceneBlock, at);
        } else if (IsWord(line, "{")) {
            ++depth_;
            if (depth_ == 1 && source_.Block.Open == NoLine && source_.ShortNameLine != NoLine) {
                source_.Block.Header = source_.ShortNameLine;
                source_.Block.Open = at;
            }
        } else if (IsWord(line, "}")) {
            depth_ = std::max(depth_ - 1, 0);
            if (depth_ == 0 && source_.Block.Open != NoLine && source_.Block.Close == NoLine) {
                source_.Block.Close = at;
            }
        } else {
            TakeKey(line, at, season_);
        }
    }

    void Header(Block kind, SeasonBlockLines& lines, std::size_t at) {
        state_ = State::AfterHeader;
        // A later block of a kind already read is kept as it is and read for nothing.
        if (lines.Present()) {
            kind_ = Block::Ignored;
        } else {
            kind_ = kind;
            lines.Header = at;
        }
    }

    void OpenBlock(std::size_t at) {
        state_ = State::InBlock;
        ++depth_;
        blockDepth_ = depth_;
        if (kind_ == Block::Scoring) {
            source_.ScoringBlock.Open = at;
        } else if (kind_ == Block::Scenes) {
            source_.SceneBlock.Open = at;
        }
    }

    void InBlock(std::size_t at, std::string_view line) {
        if (IsWord(line, "}")) {
            --depth_;
            if (depth_ < blockDepth_) {
                if (kind_ == Block::Scoring) {
                    source_.ScoringBlock.Close = at;
                } else if (kind_ == Block::Scenes) {
                    source_.SceneBlock.Close = at;
                }
                state_ = State::Outside;
            }
            return;
        }
        if (IsWord(line, "{")) {
            if (kind_ != Block::Ignored) {
                // A further block opens inside this one: this one was never closed.
                throw SeasonFileError(SeasonFileError::Reason::BlockNotClosed, std::string(),
                                      BlockName(kind_));
            }
            ++depth_;
            return;
        }
        if (kind_ == Block::Ignored || IsBlank(line) || IsComment(line)) {
            return;
        }
        if (kind_ == Block::Scenes) {
            source_.SceneLines.push_back(at);
            source_.Scenes.push_back(std::string(line)); // exactly as written, blanks included
        } else if (std::optional<std::string> points = PlacePointsOf(line)) {
            source_.PlaceLines.push_back(at);
            source_.PlacePoints.push_back(std::move(*points));
        }
    }

    Season& season_;
    SeasonSource& source_;
    State state_ = State::Outside;
    Block kind_ = Block::Ignored; // the block of the last header, while it is read
    int depth_ = 0;
    int blockDepth_ = 0;
};

// Exactly what a season file holds: no UTF-16 and no NUL byte.
void CheckSeasonBytes(std::string_view text, const std::string& fileName) {
    if (text.substr(0, 2) == "\xff\xfe" || text.substr(0, 2) == "\xfe\xff") {
        throw SeasonFileError(SeasonFileError::Reason::Utf16, fileName);
    }
    if (const auto nul = text.find('\0'); nul != std::string_view::npos) {
        const std::size_t line = SplitSeasonLines(text.substr(0, nul)).size();
        const bool atLineStart = nul == 0 || text[nul - 1] == '\n' || text[nul - 1] == '\r';
        throw SeasonFileError(SeasonFileError::Reason::HoldsNul, fileName,
                              std::to_string(line + (atLineStart ? 1 : 0)));
    }
}

} // namespace

std::string ProgramFirstLine() {
    return std::string(ProgramMark()) + CALENDORA_VERSION;
}

std::vector<SeasonLine> SplitSeasonLines(std::string_view text) {
    std::vector<SeasonLine> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const auto end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back({std::string(text.substr(start)), std::string()});
            break;
        }
        const std::size_t endLength = text.substr(end, 2) == "\r\n" ? 2 : 1;
        lines.push_back({std::string(text.substr(start, end - start)),
                         std::string(text.substr(end, endLength))});
        start = end + endLength;
    }
    return lines;
}

Season ParseSeasonLines(std::vector<SeasonLine> lines, const std::string& fileName, bool needsMod) {
    Season season;
    season.Source.Lines = std::move(lines);
    SeasonParser parser(season);
    try {
        for (std::size_t i = 0; i < season.Source.Lines.size(); ++i) {
            parser.Line(i, season.Source.Lines[i].Text);
        }
        parser.Finish(fileName);
    } catch (const SeasonFileError& error) {
        throw SeasonFileError(error.Why(), fileName, error.Detail());
    }
    SeasonSource& source = season.Source;
    if ((needsMod && source.ModLine == NoLine) || source.ShortNameLine == NoLine) {
        throw SeasonFileError(SeasonFileError::Reason::NotSeasonFile, fileName);
    }
    if (source.Block.Close == NoLine) {
        throw SeasonFileError(SeasonFileError::Reason::BlockNotClosed, fileName, "Season");
    }
    if (source.SceneBlock.Close == NoLine) {
        throw SeasonFileError(SeasonFileError::Reason::NoSceneOrder, fileName);
    }
    // A season without a FullSeasonName line is shown by the game under its short name.
    if (source.LongNameLine == NoLine) {
        season.LongName = season.ShortName;
    }
    for (const std::string& points : source.PlacePoints) {
        season.Points.Rows.push_back({std::to_string(season.Points.Rows.size() + 1), points});
    }
    source.Mod = season.Mod;
    source.ShortName = season.ShortName;
    source.LongName = season.LongName;
    source.VehicleFilter = season.VehicleFilter;
    source.PaceCar = season.PaceCar;
    return season;
}

Season ParseSeasonFile(std::string_view text, const std::string& fileName) {
    CheckSeasonBytes(text, fileName);
    return ParseSeasonLines(SplitSeasonLines(text), fileName);
}

namespace {

// The file's text when it is no larger than its kind holds.
std::string ReadTextWithin(const std::string& path, std::size_t maxBytes) {
    std::string text;
    try {
        ReadWholeFileWithin(path, maxBytes, text);
    } catch (const FileTooLargeError&) {
        throw SeasonFileError(SeasonFileError::Reason::TooLarge, path, ByteLimitText(maxBytes));
    }
    return text;
}

} // namespace

Season ReadSeasonFile(const std::string& path) {
    return ParseSeasonFile(ReadTextWithin(path, MaxSeasonFileBytes), path);
}

std::vector<Season> ParseModSeasons(std::string_view text, const std::string& fileName) {
    CheckSeasonBytes(text, fileName);
    const std::vector<SeasonLine> lines = SplitSeasonLines(text);
    std::vector<Season> seasons;
    int depth = 0;
    std::size_t start = NoLine; // a Season line at the top level, its block not yet closed
    bool opened = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i].Text;
        if (IsWord(line, "{")) {
            opened = opened || (start != NoLine && depth == 0);
            ++depth;
        } else if (IsWord(line, "}")) {
            depth = std::max(depth - 1, 0);
            if (depth == 0 && start != NoLine && opened) {
                try {
                    seasons.push_back(ParseSeasonLines({lines.begin() + std::ptrdiff_t(start),
                                                        lines.begin() + std::ptrdiff_t(i) + 1},
                                                       fileName, false));
                } catch (const SeasonFileError&) {
                    // A block that is no whole season is none of the mod's seasons.
                }
                start = NoLine;
                opened = false;
            }
        } else if (depth == 0 && ValueOf(line, "Season")) {
            start = i;
            opened = false;
        }
    }
    return seasons;
}

std::vector<Season> ReadModSeasons(const std::string& path) {
    return ParseModSeasons(ReadTextWithin(path, MaxDefinitionFileBytes), path);
}
