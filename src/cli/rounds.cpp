#include "cli/rounds.h"

#include "platform/trim.h"
#include "season/seasonmatch.h"

std::string SeasonFileWord(const CommandLine& line) {
    if (line.Words.size() != 1) {
        throw UsageError("Give one season file (SEASON.aos)");
    }
    return AnsiWord(line.Words[0], "The season file");
}

std::vector<std::string> CatalogueScenes(const std::vector<Track>& catalogue) {
    std::vector<std::string> scenes;
    for (const Track& track : catalogue) {
        scenes.emplace_back(track.Scene());
    }
    return scenes;
}

std::vector<SeasonRound> SeasonRounds(const Season& season, const std::vector<Track>& catalogue) {
    const std::vector<std::string> scenes = CatalogueScenes(catalogue);
    std::vector<SeasonRound> rounds;
    for (const std::string& line : season.Source.Scenes) {
        // One line at a time, so that each round is told apart.
        const SceneMatch match = MatchScenes({line}, scenes);
        SeasonRound round;
        round.Number = int(rounds.size()) + 1;
        round.Scene = std::string(TrimBlanks(CutComment(line)));
        if (!match.Tracks.empty()) {
            round.Track = match.Tracks.front();
        }
        rounds.push_back(std::move(round));
    }
    return rounds;
}
