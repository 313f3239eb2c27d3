#pragma once

#include "platform/filesystem.h"
#include "rfactor/tracks.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

// The tracks as a scan reads them, in blocks of a fixed size, so that their number need not be
// known: a growing vector holds its old and its new storage at once each time it grows (twice
// the tracks read so far). Take hands them on in one vector of their size.
class TrackBlocks {
  public:
    void Add(Track&& track);
    std::vector<Track> Take();

  private:
    static constexpr std::size_t kBlockSize = 1024;
    std::vector<std::vector<Track>> blocks_;
    std::size_t size_ = 0;
};

// Reads track files and their tracks on a thread of its own, beside the walk that finds and
// opens the files: the files are handed on in batches through a small bounded queue, and the
// tracks come back in the order the files were handed on. Only the reads and ReadTrack run on
// the thread; it calls nothing of the caller's.
class TrackReader {
  public:
    TrackReader();
    // Stops the thread, dropping what it has not read (a scan left by an exception).
    ~TrackReader();
    TrackReader(const TrackReader&) = delete;
    TrackReader& operator=(const TrackReader&) = delete;

    // Hands on a track file that a walk found, with its folder (copied): the thread reads it
    // whole (ReadWholeFileIfPresent, at most MaxDefinitionFileBytes) and its track is
    // ReadTrack(text, file.Path(), folder). Once a read has failed, the files handed on after it
    // are closed unread. Waits while the queue is full. Rethrows what ReadTrack threw on the
    // thread for a file handed on before.
    void Add(FoundFile file, std::string_view folder);
    // Whether a read has failed, so that the files found from now on need not be handed on.
    bool ReadFailed() const { return readFailed_.load(std::memory_order_relaxed); }

    struct Result {
        std::vector<Track> Tracks;              // of the files read, in the order handed on
        std::optional<std::string> ReadProblem; // the file whose read failed
    };
    // Waits until every file handed on is read and ends the thread. Rethrows what ReadTrack
    // threw. Called once.
    Result Finish();

  private:
    // Files handed on together, in strings kept from batch to batch; the thread adds their
    // tracks, into room the caller made, so that it allocates nothing but the tracks' texts.
    struct Source {
        std::optional<FoundFile> File; // until it is read
        std::string Folder;
        std::string Text; // the room the file is read into
    };
    struct Batch {
        std::vector<Source> Sources; // the first Count are handed on
        std::size_t Count = 0;
        std::vector<Track> Tracks;
    };
    static constexpr std::size_t kBatchFiles = 32;
    static constexpr std::size_t kQueued = 4; // batches handed on and not yet taken by the thread

    void Send();                          // the batch being filled into the queue
    void Gather(std::deque<Batch>& read); // their tracks into tracks_, their storage kept
    void ReadAll(); // the thread: reads the batches as they come, until the queue is closed
    void ReadBatch(Batch& batch, TrackScratch& scratch);
    void Stop();

    // The caller's.
    Batch filling_;
    std::vector<Batch> spare_;
    TrackBlocks tracks_;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Batch> queued_; // for the thread, in the order handed on
    std::deque<Batch> read_;   // read by the thread, in the same order
    bool closed_ = false;      // no more batches come
    bool stopped_ = false;     // what is not read is dropped
    std::exception_ptr failure_;
    std::atomic<bool> readFailed_ = false;
    std::optional<std::string> readProblem_; // the thread's until it ends

    std::thread thread_; // last: started once the members above exist
};
