#pragma once

#include "season/trackselection.h"

#include <cstddef>
#include <vector>

// The undo and redo history of the chosen tracks. Each change is kept as the one stretch of the
// list it replaced (what stood there before and what stands there after), found from the common
// start and end of the list before and after; so choosing, removing or moving one track keeps a
// few names, not a copy of the season.
class TrackHistory {
  public:
    // Records the change from before to after (nothing when they are equal) and forgets what
    // could be redone.
    void Record(const TrackList& before, const TrackList& after);

    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }

    // Puts the last change back (Undo) or makes the last undone one again (Redo) in tracks,
    // which must be the list as the history left it. Returns the position where the list
    // changed, or -1 when there was nothing to do (or the list is not what the history left,
    // which then forgets everything rather than change the wrong entries).
    int Undo(TrackList& tracks);
    int Redo(TrackList& tracks);

    void Clear(); // the season was saved, or another one opened

  private:
    struct Change {
        int At = 0;
        TrackList Before;            // the stretch at At before the change
        TrackList After;             // and after it
        std::size_t WholeBefore = 0; // Fingerprint of the whole list before the change
        std::size_t WholeAfter = 0;  // and after it
    };
    static std::size_t Fingerprint(const TrackList& tracks);
    // Replaces the stretch `from` at change.At with `to`; false when tracks has not `from` there.
    static bool Apply(TrackList& tracks, int at, const TrackList& from, const TrackList& to);
    int Step(TrackList& tracks, std::vector<Change>& from, std::vector<Change>& to, bool undo);

    std::vector<Change> undo_;
    std::vector<Change> redo_;
};
