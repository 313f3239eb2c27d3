/*
 * Reads the season file word and pairs a season's scene lines with the installed tracks.
 */
#include "cli/rounds.h"

#include "rfactor/column.h"
#include "season/seasonmatch.h"

std::string SeasonFileWord(const CommandLine& line) {
    if (line.Words.size() != 1) {
        throw UsageError("Give one season file (SEASON.aos)");
    }
    return AnsiWord(line.Words[0], "The season file");
}

std::vector<SeasonRound> SeasonRounds(const Season& season, const std::vector<Track>& catalogue) {
    const std::vector<std::string>& lines = season.Source.Scenes;
    const std::vector<std::optional<TrackIndex>> tracks =
        SceneLineTracks(lines, Column(catalogue, &Track::Scene));
    std::vector<SeasonRound> rounds;
    // Lines and matches run in step, so tracks[i] belongs to lines[i]; lines[0] becomes round 1.
    // Unmatched lines stay, with an empty Track.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        rounds.push_back({int(i) + 1, std::string(SceneOfLine(lines[i])), tracks[i]});
    }
    return rounds;
}
