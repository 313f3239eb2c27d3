// The splash window: on the screen and painted before the start-up scan begins, and showing how
// far the scan has come while it runs.

#include "windowtest.h"

#include "ui/program.h"
#include "ui/splashwindow.h"
#include "ui/windowstyle.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QObject>
#include <QStringList>
#include <QWindow>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

namespace {

// Every text that the splash window's progress line painted, in order.
class PaintedProgress : public QObject {
  public:
    PaintedProgress() { qApp->installEventFilter(this); }
    ~PaintedProgress() override { qApp->removeEventFilter(this); }
    QStringList Texts;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->objectName() == "ProgressLabel" &&
            qobject_cast<SplashWindow*>(watched->parent()) != nullptr) {
            const QString text = static_cast<QLabel*>(watched)->text();
            if (Texts.isEmpty() || Texts.back() != text) {
                Texts << text;
            }
        }
        return false;
    }
};

} // namespace

TEST(SplashWindow, ProgressTexts) {
    const struct {
        ScanProgress Progress;
        const char* Text;
    } cases[] = {
        {{ScanStage::Mods, 0, 300}, "Reading mods: 0 of 300"},
        {{ScanStage::Mods, 1234, 5000}, "Reading mods: 1234 of 5000"},
        {{ScanStage::TrackSearch, 2000, 0, 340}, "Tracks found: 340 in 2000 folders"},
        {{ScanStage::TracksRead, 120, 340}, "Reading tracks: 120 of 340"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SplashWindow::ProgressText(c.Progress), QString::fromLatin1(c.Text));
    }
}

TEST(SplashWindow, ShowNowPutsTheWindowOnTheScreenBeforeReturning) {
    SplashWindow splash;
    splash.ShowNow();
    ASSERT_NE(splash.windowHandle(), nullptr);
    EXPECT_TRUE(splash.windowHandle()->isExposed());
    EXPECT_TRUE(Find<QLabel>(splash, "ProgressLabel")->text().isEmpty());
    EXPECT_EQ(Find<QLabel>(splash, "ProgressLabel")->geometry(), QRect(128, 92, 267, 14));
}

// A frameless splash that takes neither keys nor clicks, its line in the design's small font.
TEST(SplashWindow, IsASplashWithTheDesignFont) {
    const SplashWindow splash;
    ExpectDesignWindow(splash, "SplashWindow", QString(), QSize(523, 106));
    ExpectDesignControls(splash, {
                                     {"LeftPicture", {0, 0, 128, 106}},
                                     {"RightPicture", {395, 0, 128, 106}},
                                     {"Logo", {55, 8, 380, 96}},
                                     {"ProgressLabel", {128, 92, 267, 14}},
                                 });
    for (const Qt::WindowType flag :
         {Qt::SplashScreen, Qt::FramelessWindowHint, Qt::WindowDoesNotAcceptFocus,
          Qt::WindowTransparentForInput}) {
        EXPECT_TRUE(splash.windowFlags().testFlag(flag)) << flag;
    }
    const QFont font = Find<QLabel>(splash, "ProgressLabel")->font();
    EXPECT_EQ(font.family(), "Tahoma");
    EXPECT_EQ(font.pixelSize(), DrawnPixelSize(11, TahomaInstalled()));
}

// A stage's start and end are shown at once; counts within it at most every 100 ms.
TEST(SplashWindow, StandsAsideUntilTheLastPromptHasClosed) {
    SplashWindow splash;
    splash.ShowNow();
    {
        const SplashAside dialog(&splash); // the first-run options dialog
        EXPECT_FALSE(splash.isVisible());
        {
            const SplashAside fileDialog(&splash); // its file dialog
            EXPECT_FALSE(splash.isVisible());
        }
        EXPECT_FALSE(splash.isVisible()) << "the options dialog is still up";
    }
    EXPECT_TRUE(splash.isVisible());
    auto gone = std::make_unique<SplashWindow>();
    gone->ShowNow();
    const SplashAside outlived(gone.get());
    gone.reset(); // the splash may go while a prompt is up
}

TEST(SplashWindow, ProgressIsShownAtEachNewStageAndCountsAtMostEveryTenthOfASecond) {
    std::chrono::milliseconds now(5000);
    SplashWindow splash([&] { return now; });
    splash.ShowNow();
    splash.ShowProgress({ScanStage::Mods, 0, 200});
    EXPECT_EQ(Find<QLabel>(splash, "ProgressLabel")->text(), "Reading mods: 0 of 200");
    splash.ShowProgress({ScanStage::Mods, 64, 200});
    EXPECT_EQ(Find<QLabel>(splash, "ProgressLabel")->text(), "Reading mods: 0 of 200");
    now += std::chrono::milliseconds(99);
    splash.ShowProgress({ScanStage::Mods, 128, 200});
    EXPECT_EQ(Find<QLabel>(splash, "ProgressLabel")->text(), "Reading mods: 0 of 200");
    splash.ShowProgress({ScanStage::Mods, 200, 200});
    EXPECT_EQ(Find<QLabel>(splash, "ProgressLabel")->text(), "Reading mods: 200 of 200");
    splash.ShowProgress({ScanStage::TrackSearch, 0, 0, 0});
    EXPECT_EQ(Find<QLabel>(splash, "ProgressLabel")->text(), "Tracks found: 0 in 0 folders");
    now += std::chrono::milliseconds(99);
    splash.ShowProgress({ScanStage::TrackSearch, 64, 0, 12});
    EXPECT_EQ(Find<QLabel>(splash, "ProgressLabel")->text(), "Tracks found: 0 in 0 folders");
    now += std::chrono::milliseconds(1);
    splash.ShowProgress({ScanStage::TrackSearch, 128, 0, 13});
    EXPECT_EQ(Find<QLabel>(splash, "ProgressLabel")->text(), "Tracks found: 13 in 128 folders");
}

// The window's own clock is the steady clock: counts come again once 100 ms have passed.
TEST(SplashWindow, TheProgramsClockPacesTheCountsByTheTimePassed) {
    SplashWindow splash;
    splash.ShowNow();
    splash.ShowProgress({ScanStage::TrackSearch, 0, 0, 0});
    std::this_thread::sleep_for(std::chrono::milliseconds(120));
    splash.ShowProgress({ScanStage::TrackSearch, 64, 0, 12});
    EXPECT_EQ(Find<QLabel>(splash, "ProgressLabel")->text(), "Tracks found: 12 in 64 folders");
}

// Start-up paints the stages of the scan on the splash window while it reads them.
TEST(SplashWindow, StartUpPaintsTheScanOnTheSplash) {
    ProgramFolders folders;
    folders.AddMod("A.rfm", "Alpha");
    folders.AddMod("B.rfm", "Beta");
    folders.install.AddTrack("Mills/Mills_Long/MILLS_LONG.gdb", "Mills_Long", "Grand Prix",
                             "Mills");
    folders.WriteSettings(folders.RFactorPath(), "English");
    PaintedProgress painted;
    // A clock that stands still: what is painted does not hang on how fast the scan runs.
    Program program(folders.AppDir(), [] { return std::chrono::milliseconds(0); });
    ASSERT_TRUE(program.Start());
    // The window was painted (without a text) before the scan began.
    EXPECT_EQ(painted.Texts, (QStringList{"", "Reading mods: 0 of 2", "Reading mods: 2 of 2",
                                          "Tracks found: 0 in 0 folders", "Reading tracks: 0 of 1",
                                          "Reading tracks: 1 of 1"}));
}
