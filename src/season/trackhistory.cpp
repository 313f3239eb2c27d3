/*
 * Keeps two stacks of list changes, each reduced to the one stretch that differs. Record fills the
 * undo stack and empties the redo stack; Undo and Redo both run through Step, which moves a change
 * from one stack to the other once it has been applied. Fingerprints of the whole list guard each
 * step, so a list changed without Record makes the history drop itself.
 */
#include "season/trackhistory.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <string>
#include <utility>

void TrackHistory::Record(const TrackList& before, const TrackList& after) {
    const std::size_t shorter = std::min(before.size(), after.size());
    std::size_t start = 0;
    while (start < shorter && before[start] == after[start]) {
        ++start;
    }
    if (start == before.size() && start == after.size()) {
        return;
    }
    std::size_t end = 0; // entries equal at the end, not reaching into the common start
    // The bound keeps the common end from overlapping the common start. For [A, A] becoming [A],
    // start is 1 and the bound is 0, so Before is [A] and After is empty; without it the range for
    // After would run backwards.
    while (end < shorter - start &&
           before[before.size() - 1 - end] == after[after.size() - 1 - end]) {
        ++end;
    }
    Change change;
    change.At = int(start);
    change.Before.assign(before.begin() + std::ptrdiff_t(start),
                         before.end() - std::ptrdiff_t(end));
    change.After.assign(after.begin() + std::ptrdiff_t(start), after.end() - std::ptrdiff_t(end));
    change.WholeBefore = Fingerprint(before);
    change.WholeAfter = Fingerprint(after);
    undo_.push_back(std::move(change));
    redo_.clear();
}

std::size_t TrackHistory::Fingerprint(const TrackList& tracks) {
    std::size_t value = tracks.size();
    for (const std::string& name : tracks) {
        // Multiplying before mixing in the next name makes the result depend on order, so two
        // swapped tracks are noticed too.
        value = value * 1000003u ^ std::hash<std::string>{}(name);
    }
    return value;
}

bool TrackHistory::Apply(TrackList& tracks, int at, const TrackList& from, const TrackList& to) {
    const std::size_t first = std::size_t(at);
    // The size test must come first: the unsigned subtraction after it would wrap for a position
    // past the end.
    if (first > tracks.size() || tracks.size() - first < from.size() ||
        !std::equal(from.begin(), from.end(), tracks.begin() + std::ptrdiff_t(first))) {
        return false;
    }
    const auto place = tracks.erase(tracks.begin() + std::ptrdiff_t(first),
                                    tracks.begin() + std::ptrdiff_t(first + from.size()));
    tracks.insert(place, to.begin(), to.end());
    return true;
}

int TrackHistory::Step(TrackList& tracks, std::vector<Change>& from, std::vector<Change>& to,
                       bool undo) {
    if (from.empty()) {
        return -1;
    }
    Change change = std::move(from.back());
    from.pop_back();
    // The fingerprint covers entries outside the stretch, which Apply does not compare.
    const bool applied = Fingerprint(tracks) == (undo ? change.WholeAfter : change.WholeBefore) &&
                         (undo ? Apply(tracks, change.At, change.After, change.Before)
                               : Apply(tracks, change.At, change.Before, change.After));
    if (!applied) {
        Clear();
        return -1;
    }
    const int at = change.At;
    to.push_back(std::move(change));
    return at;
}

int TrackHistory::Undo(TrackList& tracks) {
    return Step(tracks, undo_, redo_, true);
}

int TrackHistory::Redo(TrackList& tracks) {
    return Step(tracks, redo_, undo_, false);
}

void TrackHistory::Clear() {
    undo_.clear();
    redo_.clear();
}
