#pragma once

#include "rfactor/tracks.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <mutex>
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

// Reads the tracks of track file texts on a thread of its own, beside the walk that finds and
// reads the files: the texts are handed on in batches through a small bounded queue, and the
// tracks come back in the order the texts were handed on. Only ReadTrack runs on the thread; it
// calls nothing of the caller's.
class TrackReader {
  public:
    TrackReader();
    // Stops the thread, dropping what it has not read (a scan left by an exception).
    ~TrackReader();
    TrackReader(const TrackReader&) = delete;
    TrackReader& operator=(const TrackReader&) = delete;

    // The room to read the next track file's text into; the same until Add hands it on.
    std::string& Text();
    // Hands on the text read into Text() with the file's path and its folder (copied): the track
    // is ReadTrack(text, trackFile, folder). Waits while the queue is full. Rethrows what
    // ReadTrack threw on the thread for a text handed on before.
    void Add(std::string_view trackFile, std::string_view folder);
    // Waits until every text handed on is read and ends the thread: the tracks in the order
    // handed on. Rethrows what ReadTrack threw. Called once.
    std::vector<Track> Finish();

  private:
    // Texts handed on together, in strings kept from batch to batch; the thread adds their
    // tracks, into room the caller made, so that it allocates nothing but the tracks' texts.
    struct Source {
        std::string Text;
        std::string TrackFile;
        std::string Folder;
    };
    struct Batch {
        std::vector<Source> Sources; // the first Count are handed on
        std::size_t Count = 0;
        std::vector<Track> Tracks;
    };
    static constexpr std::size_t kBatchTexts = 32;
    static constexpr std::size_t kQueued = 4; // batches handed on and not yet taken by the thread

    void Send();                          // the batch being filled into the queue
    void Gather(std::deque<Batch>& read); // their tracks into tracks_, their storage kept
    void ReadAll(); // the thread: reads the batches as they come, until the queue is closed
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

    std::thread thread_; // last: started once the members above exist
};
