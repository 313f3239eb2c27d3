#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The track selection model: AllTracks (the catalogue's display names, read-only here) and
// ChosenTracks (the season's order, duplicates allowed). Positions are 0-based; an argument that
// does not fit leaves the lists unchanged.
using TrackList = std::vector<std::string>;

// The first entry equal to the name ignoring letter case as the locale sees it, or -1.
int FindTrack(const TrackList& list, std::string_view name);

// FindTrack for many names against one list: built once over the list (which must not change
// while the index is used), each lookup then takes constant time instead of a walk through the
// list. Find gives exactly what FindTrack gives.
class TrackNameIndex {
  public:
    explicit TrackNameIndex(const TrackList& list);
    int Find(std::string_view name) const;

  private:
    std::unordered_map<std::string, int> first_; // upper-case form -> first position
};

void ChooseTrack(const TrackList& allTracks, TrackList& chosenTracks, std::string_view name);
void UnchooseTrack(TrackList& chosenTracks, std::string_view name);
void RemoveChosenAt(TrackList& chosenTracks, int position);
void MoveChosenUp(TrackList& chosenTracks, int position);
void MoveChosenDown(TrackList& chosenTracks, int position);
// Moves the entry at from to position to by repeated moves up or down; positions outside the
// list change nothing.
void MoveChosenTo(TrackList& chosenTracks, int from, int to);
void ChooseAllTracks(const TrackList& allTracks, TrackList& chosenTracks);
void ClearChosenTracks(TrackList& chosenTracks);
// Draws from the application's generator (platform/random.h).
void ChooseRandomTracks(const TrackList& allTracks, TrackList& chosenTracks, int n);
TrackList FilterTracks(const TrackList& source, std::string_view filterText);
bool IsTrackChosen(const TrackList& chosenTracks, std::string_view name);
// The chosen tracks that the catalogue still holds, in their order, duplicates kept.
TrackList KeepTracksInCatalogue(const TrackList& chosenTracks, const TrackList& allTracks);
// The chosen tracks that the catalogue no longer holds, in their order, duplicates kept.
TrackList TracksNotInCatalogue(const TrackList& chosenTracks, const TrackList& allTracks);
