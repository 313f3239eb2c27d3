/*
 * Runs the track scan on one thread and replays its callbacks on another. Scan turns each callback
 * into a Call, which Relay appends to a queue under the mutex, and Take works that queue off until
 * it is empty and the scan has ended. The scan's result or exception waits in members until Take
 * has joined the thread.
 */
#include "rfactor/trackscanahead.h"

#include "platform/memory.h"

#include <utility>

TrackScanAhead::TrackScanAhead(std::string rfactorPath)
    : rfactorPath_(std::move(rfactorPath)), thread_([this] { Scan(); }) {}

TrackScanAhead::~TrackScanAhead() {
    // Take has already joined the thread if it ran; destroying a std::thread that is still
    // joinable would end the program.
    if (thread_.joinable()) {
        thread_.join();
    }
}

void TrackScanAhead::Scan() {
    std::vector<Track> tracks;
    std::exception_ptr failure;
    try {
        tracks = LoadTracks(
            rfactorPath_,
            [this] {
                Relay({Call::Kind::LocationsProblem, {}, {}});
            },
            [this](const std::string& item) {
                Relay({Call::Kind::ReadProblem, item, {}});
            },
            [this](const ScanProgress& progress) {
                Relay({Call::Kind::Progress, {}, progress});
            });
    } catch (...) {
        failure = std::current_exception();
    }
    GiveBackFreeMemory(); // what the scan worked in, before the window thread takes on more
    // The outcome and ended_ are set under one lock, after the last Relay, so a taker that sees
    // ended_ finds every call already queued.
    const std::lock_guard lock(mutex_);
    tracks_ = std::move(tracks);
    failure_ = failure;
    ended_ = true;
    changed_.notify_all();
}

void TrackScanAhead::Relay(Call call) {
    const std::lock_guard lock(mutex_);
    calls_.push_back(std::move(call));
    changed_.notify_all();
}

std::vector<Track> TrackScanAhead::Take(const LocationsProblemFn& onLocationsProblem,
                                        const ReadProblemFn& onReadProblem,
                                        const ScanProgressFn& onProgress) {
    std::exception_ptr thrown; // by a call: the calls after it are dropped
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return !calls_.empty() || ended_; });
        if (calls_.empty()) {
            break; // the scan has ended and every call is made
        }
        const Call call = std::move(calls_.front());
        calls_.pop_front();
        // After a throw the queue is still emptied until the scan ends, because the thread must be
        // joined before the exception can leave.
        if (thrown) {
            continue;
        }
        // The call runs unlocked, so the scan can go on queuing while a callback takes its time.
        lock.unlock();
        try {
            switch (call.What) {
            case Call::Kind::LocationsProblem:
                if (onLocationsProblem) {
                    onLocationsProblem();
                }
                break;
            case Call::Kind::ReadProblem:
                if (onReadProblem) {
                    onReadProblem(call.Item);
                }
                break;
            case Call::Kind::Progress:
                if (onProgress) {
                    onProgress(call.Progress);
                }
                break;
            }
        } catch (...) {
            thrown = std::current_exception();
        }
        lock.lock();
    }
    lock.unlock();
    thread_.join();
    if (thrown) {
        std::rethrow_exception(thrown);
    }
    if (failure_) {
        std::rethrow_exception(failure_);
    }
    return std::move(tracks_);
}
