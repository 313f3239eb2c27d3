#pragma once

#include "rfactor/mods.h"
#include "ui/millisecondclock.h"
#include "ui/windows.h"

#include <memory>
#include <string>

class SplashWindow;
struct StoredSettings;
class TrackScanAhead;

// The start-up sequence: shows the splash window, creates every window in its order, finds the
// language files, learns the rFactor folder (asking for it on the first run), loads the
// catalogues, fills the options dialog, applies the chosen language and seeds the random
// generator. Owns the windows for the whole run. A stored folder's tracks are read on a thread
// from the start, beside the rest.
class Program {
  public:
    // appDir: the program's own folder, ending with a folder separator. splashClock: the time
    // by which the splash window paces the progress it shows.
    explicit Program(std::string appDir, MillisecondClock splashClock = SteadyMilliseconds);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Runs the sequence. False when the first-run options dialog was not confirmed, or when on a
    // first run the program folder cannot be written (which is then said): the program ends
    // then, and the main window was never shown.
    bool Start();

    Windows& windows() { return windows_; }
    // The splash window while start-up runs; null before and after.
    SplashWindow* splash() { return splash_.get(); }

  private:
    ScanProgressFn SplashProgress(); // shows the scan on the splash window while it exists
    void LoadCatalogues();
    void FinishStart(const StoredSettings& stored);

    std::string appDir_;
    MillisecondClock splashClock_;
    std::unique_ptr<TrackScanAhead> tracksAhead_; // from the start until the tracks are taken
    std::unique_ptr<SplashWindow> splash_;
    std::unique_ptr<MainWindow> main_; // the dialogs are its children
    Windows windows_;
};
