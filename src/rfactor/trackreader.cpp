/*
 * Two threads pass batches round a loop: Add fills one, Send queues it and collects those already
 * read, and Gather moves their tracks out and keeps their strings for refilling. One mutex guards
 * both queues, the closing flags and the failure, and one condition variable carries the wake-ups
 * in both directions, so each wait tests its own condition. The collected tracks and the spare
 * batches are touched by the caller alone and need no lock. Finish, or the destructor when a scan
 * is left early, joins the thread.
 */
#include "rfactor/trackreader.h"

#include "platform/errors.h"
#include "platform/textfile.h"
#include "rfactor/keyreader.h"

#include <iterator>
#include <utility>

void TrackBlocks::Add(Track&& track) {
    // A block is never grown past its reserved room: track 1025 opens a second block while the
    // first 1024 stay where they are.
    if (blocks_.empty() || blocks_.back().size() == kBlockSize) {
        blocks_.emplace_back().reserve(kBlockSize);
    }
    blocks_.back().push_back(std::move(track));
    ++size_;
}

std::vector<Track> TrackBlocks::Take() {
    std::vector<Track> tracks;
    tracks.reserve(size_);
    for (std::vector<Track>& block : blocks_) {
        std::move(block.begin(), block.end(), std::back_inserter(tracks));
        std::vector<Track>().swap(block); // each block given back once moved
    }
    blocks_.clear();
    size_ = 0;
    return tracks;
}

TrackReader::TrackReader() : thread_([this] { ReadAll(); }) {}

TrackReader::~TrackReader() {
    Stop();
}

void TrackReader::Add(FoundFile file, std::string_view folder) {
    // Count, not the size of Sources, says how many are in use: a spare batch comes back with
    // Count 0 and its old sources, whose strings are then overwritten in place.
    if (filling_.Sources.size() == filling_.Count) {
        filling_.Sources.emplace_back();
    }
    Source& source = filling_.Sources[filling_.Count++];
    source.File.emplace(std::move(file));
    source.Folder.assign(folder);
    if (filling_.Count == kBatchFiles) {
        Send();
    }
}

TrackReader::Result TrackReader::Finish() {
    Send();
    {
        const std::lock_guard lock(mutex_);
        closed_ = true;
    }
    changed_.notify_all();
    thread_.join();
    // After the join no other thread touches failure_, read_ or readProblem_, so they are used
    // without the lock.
    if (failure_) {
        std::rethrow_exception(failure_);
    }
    Gather(read_);
    return {tracks_.Take(), std::move(readProblem_)};
}

void TrackReader::Send() {
    if (filling_.Count == 0) {
        return;
    }
    filling_.Tracks.reserve(filling_.Count);
    std::deque<Batch> read;
    {
        std::unique_lock lock(mutex_);
        // A thread that has failed takes no more batches, so without the test of failure_ a full
        // queue would block the caller for ever.
        changed_.wait(lock, [this] { return queued_.size() < kQueued || failure_; });
        if (failure_) {
            std::rethrow_exception(failure_);
        }
        queued_.push_back(std::move(filling_));
        read.swap(read_);
    }
    changed_.notify_all();
    Gather(read);
    // Moving a batch leaves its Count unchanged, so it is reset before the next Add.
    filling_ = Batch();
    if (!spare_.empty()) {
        filling_ = std::move(spare_.back());
        spare_.pop_back();
    }
}

void TrackReader::Gather(std::deque<Batch>& read) {
    for (Batch& batch : read) {
        for (Track& track : batch.Tracks) {
            tracks_.Add(std::move(track));
        }
        batch.Count = 0;
        batch.Tracks.clear();
        for (Source& source : batch.Sources) {
            GiveBackLargeRoom(source.Text);
        }
        spare_.push_back(std::move(batch));
    }
    read.clear();
}

void TrackReader::ReadAll() {
    TrackScratch scratch; // not thread_local: the MinGW runtime's end of a thread frees it twice
    for (;;) {
        Batch batch;
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return stopped_ || closed_ || !queued_.empty(); });
            // Closing lets the thread work off what is still queued, while stopping leaves at
            // once.
            if (stopped_ || queued_.empty()) {
                return;
            }
            batch = std::move(queued_.front());
            queued_.pop_front();
        }
        changed_.notify_all(); // room in the queue
        try {
            ReadBatch(batch, scratch);
        } catch (...) {
            {
                const std::lock_guard lock(mutex_);
                failure_ = std::current_exception();
            }
            changed_.notify_all();
            return;
        }
        {
            // No wake-up is needed here: the caller picks up read_ at its next Send or after the
            // join.
            const std::lock_guard lock(mutex_);
            read_.push_back(std::move(batch));
        }
    }
}

void TrackReader::ReadBatch(Batch& batch, TrackScratch& scratch) {
    for (std::size_t i = 0; i < batch.Count; ++i) {
        Source& source = batch.Sources[i];
        // Each file is closed once read or passed over, not when its room is reused: up to 160
        // files wait in the queue.
        const std::optional<FoundFile> file = std::move(source.File);
        source.File.reset();
        if (readProblem_) {
            continue;
        }
        try {
            ReadWholeFileIfPresent(*file, MaxDefinitionFileBytes, source.Text);
        } catch (const Error&) {
            readProblem_ = file->Path();
            // Relaxed order is enough, as the flag only saves handing on more files; the caller
            // reads readProblem_ itself after the join.
            readFailed_.store(true, std::memory_order_relaxed);
            continue;
        }
        batch.Tracks.push_back(ReadTrack(source.Text, file->Path(), source.Folder, scratch));
    }
}

void TrackReader::Stop() {
    if (!thread_.joinable()) {
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        stopped_ = true;
    }
    changed_.notify_all();
    thread_.join();
}
