#pragma once

#include "rfactor/mods.h"
#include "ui/millisecondclock.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <optional>

class QLabel;

// The splash window shown while the program starts: no frame, partly see-through, three
// pictures and a line that says how far the catalogue scan has come, no input. Created, shown
// and painted before any other window exists.
class SplashWindow : public QWidget {
    Q_OBJECT
  public:
    // clock: the time by which the progress counts are paced.
    explicit SplashWindow(MillisecondClock clock = SteadyMilliseconds);

    // Shows the window centred on the screen and paints it at once, before the event loop runs:
    // waits (at most a second) until the window system has put the window on the screen, since
    // a window manager maps it only after being asked, and paints it then.
    void ShowNow();

    // Shows the progress of the catalogue scan and paints it at once; the start and the end of a
    // stage are shown at once, counts between them at most every 100 ms, so that a fast scan is
    // not slowed down by painting.
    void ShowProgress(const ScanProgress& progress);

    // "Reading mods: 12 of 300", "Tracks found: 340 in 2000 folders", "Reading
    // tracks: 120 of 340".
    static QString ProgressText(const ScanProgress& progress);

    // The splash window stays above other windows on some window systems and would cover what
    // start-up asks or tells the user: it is hidden while any SplashAside lives, and shown and
    // painted again when the last one ends.
    void StandAside();
    void ComeBack();

  private:
    // The controls, by their object names.
    QLabel* LeftPicture = nullptr;   // left picture
    QLabel* RightPicture = nullptr;  // right picture
    QLabel* Logo = nullptr;          // the logo in front, its white background transparent
    QLabel* ProgressLabel = nullptr; // what the scan reads and how far it has come

    void PaintNow();
    MillisecondClock clock_;
    std::optional<std::chrono::milliseconds> shownAt_; // of the last painting
    ScanStage shownStage_ = ScanStage::Mods;
    bool progressShown_ = false;
    int asides_ = 0; // SplashAside objects alive
};

// Keeps the splash window hidden for its lifetime (see SplashWindow::StandAside); a splash that is
// gone, or none, is left alone.
class SplashAside {
  public:
    explicit SplashAside(SplashWindow* splash);
    ~SplashAside();
    SplashAside(const SplashAside&) = delete;
    SplashAside& operator=(const SplashAside&) = delete;

  private:
    QPointer<SplashWindow> splash_;
};
