/*
 * Works on two plain lists, the catalogue and the chosen tracks, which the caller owns and passes
 * in. Choosing copies names from the catalogue to the end of the chosen list; removing and moving
 * go by position or by first match. Name lookups ignore case by the locale, either by a walk
 * through the list or through an index built for many lookups, whereas the text filter folds only
 * A-Z.
 */
#include "season/trackselection.h"

#include "platform/compare.h"
#include "platform/random.h"

#include <utility>

namespace {

// The word "filter" in any letter case counts as no filter, so it cannot be used to search for
// names containing it.
bool ShowsEverything(std::string_view filterText) {
    return filterText.empty() || filterText == "*" || EqualsIgnoreCaseAZ(filterText, "filter");
}

} // namespace

int FindTrack(const TrackList& list, std::string_view name) {
    return FindIgnoreCaseLocale(list, name);
}

TrackNameIndex::TrackNameIndex(const TrackList& list) {
    first_.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        // emplace leaves an existing key alone, which gives the same position as FindTrack when
        // names differ only in case.
        first_.emplace(UpperLocale(list[i]), int(i)); // keeps the first of equal names
    }
}

int TrackNameIndex::Find(std::string_view name) const {
    const auto found = first_.find(UpperLocale(name));
    return found == first_.end() ? -1 : found->second;
}

void ChooseTrack(const TrackList& allTracks, TrackList& chosenTracks, std::string_view name) {
    const int index = FindTrack(allTracks, name);
    if (index >= 0) {
        // The catalogue's spelling is added, not the caller's, and a track already chosen is added
        // again.
        chosenTracks.push_back(allTracks[std::size_t(index)]);
    }
}

void UnchooseTrack(TrackList& chosenTracks, std::string_view name) {
    const int index = FindTrack(chosenTracks, name);
    if (index >= 0) {
        // Only the first match goes; later duplicates of the track stay chosen.
        chosenTracks.erase(chosenTracks.begin() + index);
    }
}

void RemoveChosenAt(TrackList& chosenTracks, int position) {
    if (position >= 0 && std::size_t(position) < chosenTracks.size()) {
        chosenTracks.erase(chosenTracks.begin() + position);
    }
}

void MoveChosenUp(TrackList& chosenTracks, int position) {
    if (position >= 1 && std::size_t(position) < chosenTracks.size()) {
        std::swap(chosenTracks[std::size_t(position) - 1], chosenTracks[std::size_t(position)]);
    }
}

void MoveChosenDown(TrackList& chosenTracks, int position) {
    if (position >= 0 && std::size_t(position) + 1 < chosenTracks.size()) {
        std::swap(chosenTracks[std::size_t(position)], chosenTracks[std::size_t(position) + 1]);
    }
}

void MoveChosenTo(TrackList& chosenTracks, int from, int to) {
    const int count = int(chosenTracks.size());
    if (from < 0 || from >= count || to < 0 || to >= count) {
        return;
    }
    // At most one of the two loops runs. Neighbour swaps keep the order of the entries passed
    // over: moving 3 to 0 in [A, B, C, D] gives [D, A, B, C], where a single swap would give [D,
    // B, C, A].
    for (int p = from; p > to; --p) {
        MoveChosenUp(chosenTracks, p);
    }
    for (int p = from; p < to; ++p) {
        MoveChosenDown(chosenTracks, p);
    }
}

void ChooseAllTracks(const TrackList& allTracks, TrackList& chosenTracks) {
    chosenTracks = allTracks;
}

void ClearChosenTracks(TrackList& chosenTracks) {
    chosenTracks.clear();
}

void ChooseRandomTracks(const TrackList& allTracks, TrackList& chosenTracks, int n) {
    const std::size_t count = allTracks.size();
    if (count == 0 || n < 1) {
        return;
    }
    // Asking for exactly as many tracks as the catalogue holds appends each once, in catalogue
    // order. Any other number draws from the full catalogue each time, so a track can come up more
    // than once, and n may exceed the catalogue's size.
    if (std::size_t(n) == count) {
        chosenTracks.insert(chosenTracks.end(), allTracks.begin(), allTracks.end());
        return;
    }
    chosenTracks.reserve(chosenTracks.size() + std::size_t(n));
    for (int i = 0; i < n; ++i) {
        chosenTracks.push_back(allTracks[RandomBelow(std::uint32_t(count))]);
    }
}

TrackList FilterTracks(const TrackList& source, std::string_view filterText) {
    if (ShowsEverything(filterText)) {
        return source;
    }
    TrackList result;
    for (const std::string& entry : source) {
        if (ContainsIgnoreCaseAZ(entry, filterText)) {
            result.push_back(entry);
        }
    }
    return result;
}

bool IsTrackChosen(const TrackList& chosenTracks, std::string_view name) {
    return FindTrack(chosenTracks, name) >= 0;
}

namespace {

// The chosen tracks that the catalogue holds (inCatalogue true) or no longer holds, in order.
TrackList ChosenByCatalogue(const TrackList& chosenTracks, const TrackList& allTracks,
                            bool inCatalogue) {
    // One index serves the whole loop, which saves a walk through the catalogue for each chosen
    // track.
    const TrackNameIndex catalogue(allTracks);
    TrackList taken;
    for (const std::string& track : chosenTracks) {
        if ((catalogue.Find(track) >= 0) == inCatalogue) {
            taken.push_back(track);
        }
    }
    return taken;
}

} // namespace

TrackList KeepTracksInCatalogue(const TrackList& chosenTracks, const TrackList& allTracks) {
    return ChosenByCatalogue(chosenTracks, allTracks, true);
}

TrackList TracksNotInCatalogue(const TrackList& chosenTracks, const TrackList& allTracks) {
    return ChosenByCatalogue(chosenTracks, allTracks, false);
}
