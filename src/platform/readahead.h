#pragma once

// Inside the platform layer only: files that a scan will read soon, handed to a thread beside it
// that asks the system to start reading them (fs_detail::StartReading), so that their reads are
// in flight while the scan goes on listing folders. Nothing is read into the program here: the
// scan reads each file itself later, through the usual reader and its checks.

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

class ReadAhead {
  public:
    ReadAhead() = default;
    // Passes over the files not yet started and waits for the thread.
    ~ReadAhead();
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    // The file at the native path is read soon. The thread starts with the first file.
    void Add(std::string nativePath);

  private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::string> files_;
    bool ending_ = false;
    std::thread thread_;
};
