/*
 * Finds the names an opened season carries again in the lists at hand. MatchSceneOrder builds two
 * hash maps over the scene names, one keyed by the text as written and one by the trimmed text,
 * and uses the position of a hit to read the display name from the parallel catalogue. The two
 * Find functions walk their list instead and return a position or -1.
 */
#include "season/seasonmatch.h"

#include "platform/compare.h"
#include "platform/filesystem.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t";
    const auto start = text.find_first_not_of(blanks);
    if (start == std::string_view::npos) {
        return {};
    }
    // One non-blank is known to exist here, so the search from the end succeeds too: " a b " has
    // start 1 and last 3, giving 3 characters.
    return text.substr(start, text.find_last_not_of(blanks) - start + 1);
}

// The first position of each key; later equal keys keep the first.
template <typename KeyFn>
std::unordered_map<std::string, std::size_t> FirstPositions(const std::vector<std::string>& list,
                                                            std::size_t count, KeyFn key) {
    std::unordered_map<std::string, std::size_t> first;
    first.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        first.emplace(key(list[i]), i);
    }
    return first;
}

} // namespace

SceneOrderMatch MatchSceneOrder(const std::vector<std::string>& sceneOrder,
                                const TrackList& allTracks,
                                const std::vector<std::string>& sceneNames) {
    // Positions past the shorter list have no partner, so they stay out of both maps and
    // allTracks[found->second] stays in range.
    const std::size_t count = std::min(allTracks.size(), sceneNames.size());
    const auto exact = FirstPositions(sceneNames, count, [](const std::string& s) { return s; });
    const auto trimmed = FirstPositions(sceneNames, count,
                                        [](const std::string& s) { return std::string(Trim(s)); });

    SceneOrderMatch match;
    std::unordered_set<std::string> missing;
    for (const std::string& scene : sceneOrder) {
        // The exact map goes first: with scene names " a" and "a", the line "a" gives position 1,
        // though the trimmed map holds 0 for it.
        auto found = exact.find(scene);
        const bool matched = found != exact.end() ||
                             (found = trimmed.find(std::string(Trim(scene)))) != trimmed.end();
        if (matched) {
            match.Chosen.push_back(allTracks[found->second]);
        } else if (std::string shown(Trim(scene)); missing.insert(shown).second) {
            // Hand-written files often indent the block: the message names the scene itself.
            match.Missing.push_back(std::move(shown));
        }
    }
    return match;
}

int FindNameIgnoringCase(const std::vector<std::string>& names, const std::string& name) {
    if (const int exact = FindIgnoreCaseLocale(names, name); exact >= 0) {
        return exact;
    }
    // Runs only after the whole list had no untrimmed match, so a later plain match beats an
    // earlier one that differs in blanks.
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (EqualsIgnoreCaseLocale(Trim(names[i]), Trim(name))) {
            return int(i);
        }
    }
    return -1;
}

int FindByFileName(const std::vector<std::string>& paths, const std::string& fileName) {
    if (fileName.empty()) {
        return -1;
    }
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (EqualsIgnoreCaseLocale(FileNamePart(paths[i]), fileName)) {
            return int(i);
        }
    }
    return -1;
}
