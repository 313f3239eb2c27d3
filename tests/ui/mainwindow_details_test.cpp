// The track details beside the track list: shown and hidden by Ctrl+I, the menu and Escape,
// following the selection on both tabs, and what the chosen tracks add up to.
#include "mainwindow_fixture.h"

#include "keypress.h"
#include "platform/ini.h"
#include "support/tgafiles.h"
#include "ui/trackdetailspane.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QTabBar>

namespace {

// A stock-like track with both pictures, a second version of it (its own scene and folder, only
// a mini picture, another length) and a track without pictures or length.
class TrackDetailsTest : public MainWindowTest {
  protected:
    // MainWindowTest's constructor has already named the installation and program folders, so the
    // track files are written first and the catalogues read afterwards. Each test then starts on
    // step 3 with the first catalogue line selected and the pane not yet shown.
    TrackDetailsTest() {
        const TgaForm bottomUp{"TrueColour32", 2, 32};
        // The two pictures differ in shape, 4 by 2 against 2 by 3 pixels, so a test can tell from
        // the proportions which one the pane took.
        const TestPicture wide{4, 2, std::vector<std::uint32_t>(8, 0xFF3366CC)};
        const TestPicture tall{2, 3, std::vector<std::uint32_t>(6, 0xFFCC6633)};
        install.Dir().WriteFile("GameData/Locations/Mills/Mills_Long/MILLS_LONG.gdb",
                                MillsText("MILLS_LONG", "4.627 km / 2.875 mi"));
        install.Dir().WriteFile("GameData/Locations/Mills/Mills_Long/MILLS_LONGthmb.tga",
                                EncodeTga(bottomUp, wide));
        install.Dir().WriteFile("GameData/Locations/Mills/Mills_Long/MILLS_LONGmini.tga",
                                EncodeTga(bottomUp, tall));
        // The length has neither a space nor miles here, unlike MILLS_LONG's, so the pane has to
        // work out the second unit itself.
        install.Dir().WriteFile("GameData/Locations/Mills/Mills_2007/MILLS_2007.gdb",
                                MillsText("MILLS_2007", "5.451km"));
        install.Dir().WriteFile("GameData/Locations/Mills/Mills_2007/MILLS_2007mini.tga",
                                EncodeTga(bottomUp, tall));
        // Without a Length entry and a picture file, this track covers the pane's fallbacks. Its
        // .gdb lies directly in a folder under Locations, so the folder shown has one part.
        install.Dir().WriteFile("GameData/Locations/Orchard/Orchard.gdb",
                                "Orchard\r\n{\r\n  EventName = Orchard Sprint\r\n"
                                "  VenueName = Orchard Lake\r\n}\r\n");
        LoadCatalogues();
        // isVisible() is true only for widgets whose window is shown too, so the checks on the
        // pane need the main window shown.
        main->show();
        main->GoForward();
        main->GoForward();
        Find<QListWidget>(*main, "TrackList")->setCurrentRow(0);
        main->FollowTrackSelection();
    }

    // Event and venue are the same for both scenes, which makes their list lines twins. The quotes
    // around the location and the comment after the date are there to be left out of the values
    // shown.
    static std::string MillsText(const std::string& scene, const std::string& length) {
        return scene +
               "\r\n{\r\n  TrackName = Mills Metropark Long\r\n"
               "  EventName = Mills Long\r\n  VenueName = Mills Metropark\r\n"
               "  Location = \"Mills, USA\"\r\n  Length = " +
               length +
               "\r\n  TrackType = Permanent Road Course\r\n"
               "  RaceDate = May 14    // default date for the race\r\n  RaceLaps = 40\r\n}\r\n";
    }

    // The text of a fact's value, by the value's object name ("SceneValue").
    QString Value(const char* value) const { return Find<QLabel>(*Pane(), value)->text(); }

    TrackDetailsPane* Pane() const { return Find<TrackDetailsPane>(*main, "TrackDetails"); }

    // Changes the row and then runs the follow-up by hand, as ChooseMod does for the mod list. A
    // key press in the list needs no such call.
    void SelectLine(int line) {
        Find<QListWidget>(*main, "TrackList")->setCurrentRow(line);
        main->FollowTrackSelection();
    }

    // The fallback "missing" differs from both "0" and "1", so an entry that was never written
    // cannot pass for a stored state.
    std::string StoredShown() const {
        return IniReadString(appDir + "settings.ini", "vexo", "details", "missing");
    }
};

TEST_F(TrackDetailsTest, TwinsShowTheirScenesInTheList) {
    EXPECT_EQ(ListLines(), (QStringList{"Mills Long, Mills Metropark (MILLS_2007)",
                                        "Mills Long, Mills Metropark (MILLS_LONG)",
                                        "Orchard Sprint, Orchard Lake"}));
}

TEST_F(TrackDetailsTest, CtrlIShowsThePaneBesideTheListAndEscapeHidesIt) {
    ASSERT_FALSE(Pane()->isVisible());
    EXPECT_EQ(main->size(), QSize(537, 360));
    ASSERT_TRUE(Activate(main));
    Find<QListWidget>(*main, "TrackList")->setFocus();
    PressKey(Find<QListWidget>(*main, "TrackList"), Qt::Key_I, Qt::ControlModifier);
    ASSERT_TRUE(Pane()->isVisible());
    // The window grows by the pane's width instead of taking room from the list, so the pane
    // begins at x = 537, where the window ended before.
    EXPECT_EQ(main->size(), QSize(537 + TrackDetailsPane::Width, 360));
    EXPECT_EQ(Pane()->geometry(), QRect(537, 0, TrackDetailsPane::Width, 360));
    EXPECT_TRUE(Find<QAction>(*main, "TrackDetailsAction")->isChecked());
    EXPECT_EQ(StoredShown(), "1");
    // This line was selected while the pane was hidden; showing the pane has to fill it without a
    // new selection.
    EXPECT_EQ(Value("SceneValue"), "MILLS_2007");

    // Tab reaches the pane from the list; Escape there hides it and gives the list the keyboard.
    PressKey(Find<QListWidget>(*main, "TrackList"), Qt::Key_Tab);
    // Escape goes to whichever widget inside the pane took the focus, so the key has to work from
    // there and not just from the list.
    QWidget* focus = QApplication::focusWidget();
    ASSERT_TRUE(Pane()->isAncestorOf(focus));
    PressKey(focus, Qt::Key_Escape);
    EXPECT_FALSE(Pane()->isVisible());
    EXPECT_EQ(main->size(), QSize(537, 360));
    EXPECT_EQ(QApplication::focusWidget(), Find<QListWidget>(*main, "TrackList"));
    EXPECT_EQ(StoredShown(), "0");

    // The menu's command shows it again; on another step the window is as without it.
    Find<QAction>(*main, "TrackDetailsAction")->trigger();
    EXPECT_TRUE(Pane()->isVisible());
    // Leaving the step hides the pane but does not switch it off: coming forward again shows it
    // without another command.
    main->GoBack();
    EXPECT_FALSE(Pane()->isVisible());
    EXPECT_EQ(main->size(), QSize(537, 360));
    main->GoForward();
    EXPECT_TRUE(Pane()->isVisible());
}

TEST_F(TrackDetailsTest, ThePaneFollowsTheSelectionOnBothTabs) {
    main->SetTrackDetailsShown(true, false);
    struct Expected {
        int Line;
        const char* Scene;
        const char* Folder;
        const char* Length;
        bool Picture;
    };
    const Expected catalogue[] = {
        {1, "MILLS_LONG", "Mills\\Mills_Long", "4.627 km / 2.875 mi", true},
        {0, "MILLS_2007", "Mills\\Mills_2007", "5.451 km / 3.387 mi", true},
        {2, "Orchard", "Orchard", "unknown", false},
    };
    for (const Expected& e : catalogue) {
        SCOPED_TRACE(e.Scene);
        SelectLine(e.Line);
        EXPECT_EQ(Value("SceneValue"), e.Scene);
        EXPECT_EQ(Value("FolderValue"), e.Folder);
        EXPECT_EQ(Value("LengthValue"), e.Length);
        EXPECT_EQ(Find<QLabel>(*Pane(), "TrackPicture")->pixmap().isNull(), !e.Picture);
        EXPECT_EQ(Find<QLabel>(*Pane(), "NoPictureLabel")->isVisible(), !e.Picture);
    }
    SelectLine(1);
    EXPECT_EQ(Value("TrackNameValue"), "Mills Metropark Long");
    EXPECT_EQ(Value("LocationValue"), "Mills, USA");
    EXPECT_EQ(Value("RaceDateValue"), "May 14");
    EXPECT_EQ(Value("RaceLapsValue"), "40");
    // The wide thumbnail, not the mini picture, at the pane's width.
    const QPixmap picture = Find<QLabel>(*Pane(), "TrackPicture")->pixmap();
    // The 4 by 2 thumbnail stays wider than high when scaled in proportion; the 2 by 3 mini
    // picture would be higher than wide.
    EXPECT_GT(picture.width(), picture.height());

    // The keyboard moves the selection, and the pane with it.
    Find<QListWidget>(*main, "TrackList")->setFocus();
    PressKey(Find<QListWidget>(*main, "TrackList"), Qt::Key_Up);
    EXPECT_EQ(Value("SceneValue"), "MILLS_2007");

    // On the chosen tracks' tab the pane shows the chosen line's own track.
    main->SetChosenTracks(
        {"Orchard Sprint, Orchard Lake", "Mills Long, Mills Metropark (MILLS_LONG)"});
    Find<QTabBar>(*main, "TrackTabs")->setCurrentIndex(1);
    EXPECT_EQ(Value("SceneValue"), "Orchard");
    SelectLine(1);
    EXPECT_EQ(Value("SceneValue"), "MILLS_LONG");
}

TEST_F(TrackDetailsTest, AHiddenPaneShowsTheSelectionWhenItComesBeside) {
    main->SetTrackDetailsShown(true, false);
    ASSERT_EQ(Value("SceneValue"), "MILLS_2007");
    main->GoBack();
    ASSERT_FALSE(Pane()->isVisible());
    // A selection on another step (a reload, a start-up) leaves the hidden pane as it was.
    SelectLine(2);
    EXPECT_EQ(Value("SceneValue"), "MILLS_2007");
    // The labels and the track the pane holds must agree, both while it lags behind the selection
    // and after it catches up.
    EXPECT_EQ(Pane()->ShownTrack()->Scene(), "MILLS_2007");
    main->GoForward();
    ASSERT_TRUE(Pane()->isVisible());
    EXPECT_EQ(Value("SceneValue"), "Orchard");
    EXPECT_EQ(Pane()->ShownTrack()->Scene(), "Orchard");
}

TEST_F(TrackDetailsTest, TheChosenTracksTabShowsTheRoundsAndTheirLength) {
    EXPECT_FALSE(Find<QLabel>(*main, "SeasonSummary")->isVisible());
    main->SetChosenTracks({"Mills Long, Mills Metropark (MILLS_LONG)",
                           "Orchard Sprint, Orchard Lake",
                           "Mills Long, Mills Metropark (MILLS_LONG)"});
    Find<QTabBar>(*main, "TrackTabs")->setCurrentIndex(1);
    ASSERT_TRUE(Find<QLabel>(*main, "SeasonSummary")->isVisible());
    EXPECT_EQ(Find<QLabel>(*main, "SeasonSummary")->geometry(), QRect(320, 27, 214, 24));
    // A repeated track counts for each of its rounds: 2 x 4.627 = 9.254 km, shown as 9.3, and 5.75
    // mi, shown as 5.8. Orchard is a round too, but with no length it adds nothing to the sum and
    // is counted as unknown.
    EXPECT_EQ(Find<QLabel>(*main, "SeasonSummary")->text(),
              "3 rounds: 9.3 km / 5.8 mi (1 unknown)");
    main->RemoveAllTracks();
    // With no rounds left the summary stays visible with zeros, and the note on unknown lengths
    // goes.
    EXPECT_EQ(Find<QLabel>(*main, "SeasonSummary")->text(), "0 rounds: 0.0 km / 0.0 mi");
    Find<QTabBar>(*main, "TrackTabs")->setCurrentIndex(0);
    EXPECT_FALSE(Find<QLabel>(*main, "SeasonSummary")->isVisible());
}

TEST_F(TrackDetailsTest, TheShownStateComesBackAtTheNextStart) {
    main->SetTrackDetailsShown(true, true);
    EXPECT_EQ(StoredShown(), "1");
    // The second argument decides whether the state is stored. Hiding with false must leave the
    // "1" from the call before; a stored change would read "0".
    main->SetTrackDetailsShown(false, false);
    EXPECT_EQ(StoredShown(), "1") << "restoring stores nothing";
}

} // namespace
