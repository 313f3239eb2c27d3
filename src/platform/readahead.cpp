#include "platform/readahead.h"

#include "platform/filesystem_native.h"

#include <chrono>
#include <utility>

ReadAhead::~ReadAhead() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        ending_ = true;
        files_.clear();
    }
    wake_.notify_one();
    if (thread_.joinable()) {
        thread_.join();
    }
}

void ReadAhead::Add(std::string nativePath) {
    if (!fs_detail::kStartsReading) {
        return;
    }
    // No wake-up per file (a system call each): the thread looks for new files as it goes.
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        files_.push_back(std::move(nativePath));
    }
    if (!thread_.joinable()) {
        thread_ = std::thread([this] { Run(); });
    }
}

void ReadAhead::Run() {
    std::deque<std::string> taken;
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        // Woken only to end; else it looks again after a short while.
        wake_.wait_for(lock, std::chrono::microseconds(500),
                       [this] { return ending_ || !files_.empty(); });
        if (ending_) {
            return;
        }
        taken.swap(files_);
        lock.unlock();
        for (const std::string& path : taken) {
            fs_detail::StartReading(path);
        }
        taken.clear();
        lock.lock();
    }
}
