#pragma once

#include "rfactor/mods.h"

// Reports one stage of a catalogue scan: when it starts, after every ScanProgressStep items and,
// when the object goes (the stage ended, or a read problem ended it), once more with the count
// reached, unless that was just reported.
class ProgressReport {
  public:
    ProgressReport(const ScanProgressFn& report, ScanStage stage, std::size_t total)
        : report_(report), progress_{stage, 0, total} {
        Send();
    }
    ~ProgressReport() { Finish(); }
    ProgressReport(const ProgressReport&) = delete;
    ProgressReport& operator=(const ProgressReport&) = delete;

    void Count() {
        if (++progress_.Done % ScanProgressStep == 0) {
            Send();
        }
    }
    // What the stage has found so far, sent with the next report.
    void SetFound(std::size_t found) { progress_.Found = found; }
    void Finish() {
        if (progress_.Done != sent_) {
            Send();
        }
    }

  private:
    void Send() {
        sent_ = progress_.Done;
        if (report_) {
            report_(progress_);
        }
    }
    const ScanProgressFn& report_;
    ScanProgress progress_;
    std::size_t sent_ = 0;
};
