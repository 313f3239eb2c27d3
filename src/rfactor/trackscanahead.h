#pragma once

#include "rfactor/tracks.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// LoadTracks run ahead on a thread of its own, started before its tracks are needed: start-up
// reads the tracks while it makes the windows and reads the mods. The scan's calls are kept in
// their order until Take makes them on the taker's thread, so the messages, their order and the
// progress are those of LoadTracks called there. The scan never waits for them: none of them
// changes what it reads.
class TrackScanAhead {
  public:
    explicit TrackScanAhead(std::string rfactorPath);
    // A scan not taken is waited for to its end; its calls are dropped.
    ~TrackScanAhead();
    TrackScanAhead(const TrackScanAhead&) = delete;
    TrackScanAhead& operator=(const TrackScanAhead&) = delete;

    // The folder it reads, as given.
    const std::string& RFactorPath() const { return rfactorPath_; }

    // What LoadTracks(RFactorPath(), onLocationsProblem, onReadProblem, onProgress) gives: makes
    // the calls the scan made and makes, on this thread in their order, until the scan has
    // ended. Rethrows what the scan threw, or the first thing a call threw (the calls after it
    // are dropped, as LoadTracks would have ended there). Called once.
    std::vector<Track> Take(const LocationsProblemFn& onLocationsProblem,
                            const ReadProblemFn& onReadProblem, const ScanProgressFn& onProgress);

  private:
    struct Call {
        enum class Kind { LocationsProblem, ReadProblem, Progress } What;
        std::string Item;      // ReadProblem
        ScanProgress Progress; // Progress
    };

    void Scan(); // the thread
    void Relay(Call call);

    const std::string rfactorPath_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Call> calls_; // made by the scan, not yet by the taker
    bool ended_ = false;     // the scan has returned or thrown
    std::vector<Track> tracks_;
    std::exception_ptr failure_;
    std::thread thread_; // last: started once the rest is in place
};
