// The random-count dialog of the track page, opened from the popup menu of the main window.

#include "keypress.h"
#include "mainwindow_fixture.h"

#include "platform/random.h"
#include "season/trackselection.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>

namespace {

// Exercises the small dialog that asks how many tracks to pick at random. A test fills the
// catalogue, triggers the menu action, changes the count field, then closes the dialog by OK or by
// a way of cancelling. It then reads the chosen tracks, the visible list and the enabled state of
// the main window, which is disabled while the dialog is open. StartOnTrackPage must run before
// OpenCountDialog in tests that need tracks, as it also sets the field's largest value.
class RandomCountDialogTest : public MainWindowTest {
  protected:
    // Four tracks on step 3, line 0 selected as start-up leaves it; the count field's largest
    // value set to the catalogue size as start-up does.
    void StartOnTrackPage() {
        install.AddTrack("A/A1/a1.gdb", "SceneA", "Alpha", "One");
        install.AddTrack("B/B1/b1.gdb", "SceneB", "Bravo", "Two");
        install.AddTrack("C/C1/c1.gdb", "SceneC", "Charlie", "Three");
        install.AddTrack("D/D1/d1.gdb", "SceneD", "Delta", "Four");
        LoadCatalogues();
        // An ASSERT in a helper returns from the helper only, so after a failure here the calling
        // test still runs on with the page half set up.
        ASSERT_EQ(main->View().State.AllTracks.size(), 4u);
        Find<QListWidget>(*main, "TrackList")->setCurrentRow(0);
        main->FollowTrackSelection();
        // The largest value comes from the loaded catalogue, so it can be set only after
        // LoadCatalogues: four tracks make the range 1 to 4.
        Find<QSpinBox>(*randomCount, "CountField")
            ->setMaximum(int(main->View().State.AllTracks.size()));
        main->show();
        main->GoForward();
        main->GoForward();
        // A fixed seed makes each run draw the same numbers, so a failure can be repeated.
        SeedRandom(12345);
    }

    void OpenCountDialog() {
        Find<QAction>(*main, "ChooseRandomTracksAction")->trigger();
        ASSERT_TRUE(randomCount->isVisible());
        ASSERT_FALSE(main->isEnabled());
    }
};

} // namespace

// StartOnTrackPage is left out on purpose: it would replace the designed largest value of 125 with
// the catalogue size.
TEST_F(RandomCountDialogTest, DialogHasItsDesignLayoutAndTexts) {
    // The caption is never shown (no title bar); it is kept as the window's title.
    ExpectDesignWindow(*randomCount, "RandomCountDialog",
                       QString::fromUtf8("Strecken zufällig auswählen"), QSize(449, 75));
    EXPECT_TRUE(randomCount->windowFlags() & Qt::FramelessWindowHint);
    // The field and the OK button share a right edge: 387 + 52 and 304 + 135 both give 439, ten
    // short of the window's width of 449.
    ExpectDesignControls(*randomCount, {
                                           {"CountPanel", {0, 0, 449, 75}},
                                           {"CountLabel", {8, 13, 373, 19}, "CountPanel"},
                                           {"CountField", {387, 10, 52, 29}, "CountPanel"},
                                           {"BackButton", {16, 40, 129, 25}, "CountPanel"},
                                           {"ApplyButton", {304, 40, 135, 25}, "CountPanel"},
                                       });
    // A white panel with a flat frame: one plain line.
    EXPECT_EQ(Find<QFrame>(*randomCount, "CountPanel")->frameShape(), QFrame::Box);
    EXPECT_EQ(Find<QFrame>(*randomCount, "CountPanel")->frameShadow(), QFrame::Plain);
    EXPECT_EQ(Find<QFrame>(*randomCount, "CountPanel")->lineWidth(), 1);
    EXPECT_EQ(Find<QLabel>(*randomCount, "CountLabel")->alignment(), Qt::AlignCenter);
    EXPECT_EQ(Find<QSpinBox>(*randomCount, "CountField")->minimum(), 1);
    EXPECT_EQ(Find<QSpinBox>(*randomCount, "CountField")->maximum(), 125);
    EXPECT_EQ(Find<QSpinBox>(*randomCount, "CountField")->value(), 1);
    EXPECT_EQ(Find<QLabel>(*randomCount, "CountLabel")->text(),
              QString::fromUtf8("Wieviele Strecken sollen zufällig ausgewählt werden?"));
    // Measures the text in the label's own font, so that a longer wording or a larger font that
    // would be cut off fails here.
    EXPECT_LE(QFontMetrics(Find<QLabel>(*randomCount, "CountLabel")->font())
                  .horizontalAdvance(Find<QLabel>(*randomCount, "CountLabel")->text()),
              Find<QLabel>(*randomCount, "CountLabel")->width());
    EXPECT_EQ(Find<QPushButton>(*randomCount, "BackButton")->text(), "Abbrechen");
    EXPECT_EQ(Find<QPushButton>(*randomCount, "ApplyButton")->text(), "OK");
    for (const char* name :
         {"CountPanel", "CountLabel", "CountField", "ApplyButton", "BackButton"}) {
        EXPECT_NE(randomCount->findChild<QWidget*>(name), nullptr) << name;
    }
    EXPECT_EQ(randomCount->parentWidget(), main);
}

TEST_F(RandomCountDialogTest, RandomCommandShowsTheDialogWithoutWaitingAndDisablesTheMainWindow) {
    StartOnTrackPage();
    OpenCountDialog();
    // The main window is held back by being disabled, not by modality. The trigger therefore
    // returns at once and the test can work the dialog from its next line.
    EXPECT_FALSE(randomCount->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The dialog itself takes input.
    EXPECT_TRUE(randomCount->isEnabled());
    // The dialog is a child of the main window, and Qt hands a parent's disabling down to its
    // children, so its controls are checked one by one.
    EXPECT_TRUE(Find<QPushButton>(*randomCount, "ApplyButton")->isEnabled());
    EXPECT_TRUE(Find<QSpinBox>(*randomCount, "CountField")->isEnabled());
    EXPECT_TRUE(main->View().State.ChosenTracks.empty());
    Find<QPushButton>(*randomCount, "BackButton")->click();
}

// A count equal to the catalogue size leaves nothing to chance: each track is added once, in
// catalogue order. What was chosen before stays in front and is not skipped as a duplicate, so
// Delta appears twice and 1 + 4 gives five entries.
TEST_F(RandomCountDialogTest, OkWithTheCatalogueSizeAppendsEveryTrackInOrder) {
    StartOnTrackPage();
    main->SetChosenTracks({"Delta, Four"});
    OpenCountDialog();
    Find<QSpinBox>(*randomCount, "CountField")->setValue(4);
    Find<QPushButton>(*randomCount, "ApplyButton")->click();
    EXPECT_EQ(main->View().State.ChosenTracks,
              (std::vector<std::string>{"Delta, Four", "Alpha, One", "Bravo, Two", "Charlie, Three",
                                        "Delta, Four"}));
    EXPECT_TRUE(main->isEnabled());
    EXPECT_FALSE(randomCount->isVisible());
    // On the catalogue tab the list stays; the click rule ran for line 0 (now chosen).
    EXPECT_EQ(ListLines().size(), 4);
    EXPECT_EQ(SelectedLine(), 0);
    EXPECT_TRUE(Find<QAction>(*main, "RemoveTrackAction")->isEnabled());
}

TEST_F(RandomCountDialogTest, OkWithASmallerCountAppendsThatManyOnTheChosenTab) {
    StartOnTrackPage();
    main->SetChosenTracks({"Bravo, Two"});
    Find<QTabBar>(*main, "TrackTabs")->setCurrentIndex(1);
    OpenCountDialog();
    Find<QSpinBox>(*randomCount, "CountField")->setValue(2);
    Find<QPushButton>(*randomCount, "ApplyButton")->click();
    ASSERT_EQ(main->View().State.ChosenTracks.size(), 3u);
    EXPECT_EQ(main->View().State.ChosenTracks[0], "Bravo, Two");
    // One track kept plus two drawn gives three. Which two were drawn is not pinned down, only
    // that each is a known track; FindTrack gives -1 for one that is not.
    for (const std::string& t : main->View().State.ChosenTracks) {
        EXPECT_NE(FindTrack(main->View().State.TrackLines, t), -1) << t;
    }
    // This tab lists the chosen tracks, so the list has to grow with the draw, unlike on the
    // catalogue tab.
    EXPECT_EQ(ListLines(), ToQt(main->View().State.ChosenTracks));
    EXPECT_EQ(SelectedLine(), 0);
    // The first of three lines has nothing above it but two below.
    EXPECT_FALSE(Find<QAction>(*main, "MoveTrackUpAction")->isEnabled());
    EXPECT_TRUE(Find<QAction>(*main, "MoveTrackDownAction")->isEnabled());
    EXPECT_TRUE(main->isEnabled());
    // The field keeps its value for the next use.
    EXPECT_EQ(Find<QSpinBox>(*randomCount, "CountField")->value(), 2);
}

// Typed above the largest count, the field shows the largest, and OK takes it (the spin box
// alone refused the key and OK took the count before).
TEST_F(RandomCountDialogTest, ACountTypedAboveTheLargestBecomesTheLargest) {
    StartOnTrackPage();
    ASSERT_TRUE(Activate(main));
    OpenCountDialog();
    auto* field = Find<QSpinBox>(*randomCount, "CountField");
    field->setValue(2);
    auto* edit = field->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    // With the old 2 selected, the first 9 replaces it instead of joining it; 9 is above 4, so the
    // text becomes 4, and the second 9 must not get past that either.
    edit->selectAll();
    PressKey(edit, Qt::Key_9, Qt::NoModifier, QStringLiteral(u"9"));
    PressKey(edit, Qt::Key_9, Qt::NoModifier, QStringLiteral(u"9"));
    EXPECT_EQ(edit->text(), QStringLiteral(u"4"));
    EXPECT_EQ(field->toolTip(), QStringLiteral(u"1 - 4"));
    // Return in the field acts as OK: all four tracks are added and the dialog closes.
    PressKey(edit, Qt::Key_Return);
    EXPECT_EQ(main->View().State.ChosenTracks.size(), 4u);
    EXPECT_FALSE(randomCount->isVisible());
}

TEST_F(RandomCountDialogTest, TextThatIsNotANumberCountsAsOne) {
    StartOnTrackPage();
    OpenCountDialog();
    auto* edit = Find<QSpinBox>(*randomCount, "CountField")->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    // Written straight into the spin box's inner line edit, because setValue takes only numbers
    // and could not leave the text empty.
    edit->setText("");
    Find<QPushButton>(*randomCount, "ApplyButton")->click();
    EXPECT_EQ(main->View().State.ChosenTracks.size(), 1u);
    EXPECT_TRUE(main->isEnabled());
}

// One track is chosen beforehand, so a cancel that cleared the choice would show up as well as one
// that added to it.
TEST_F(RandomCountDialogTest, EveryWayOfClosingOtherThanOkCancels) {
    StartOnTrackPage();
    main->SetChosenTracks({"Alpha, One"});
    const std::vector<std::function<void()>> closers = {
        [this] { Find<QPushButton>(*randomCount, "BackButton")->click(); },
        [this] { PressKey(Find<QSpinBox>(*randomCount, "CountField"), Qt::Key_Escape); },
        [this] { randomCount->close(); },
    };
    for (std::size_t i = 0; i < closers.size(); ++i) {
        SCOPED_TRACE(i);
        // Opened afresh for each way of closing, which also shows that the previous cancel left
        // the command usable.
        OpenCountDialog();
        // Differs from the smallest count, so a cancel that applied it would leave 1 + 3 = 4
        // tracks.
        Find<QSpinBox>(*randomCount, "CountField")->setValue(3);
        closers[i]();
        EXPECT_TRUE(main->isEnabled());
        EXPECT_FALSE(randomCount->isVisible());
        EXPECT_EQ(main->View().State.ChosenTracks, std::vector<std::string>{"Alpha, One"});
        EXPECT_EQ(ListLines().size(), 4);
        EXPECT_EQ(SelectedLine(), 0);
    }
}

TEST_F(RandomCountDialogTest, AnEmptyCatalogueAddsNothingButOkStillEnablesTheMainWindow) {
    main->show();
    // QSpinBox lowers its minimum along with a maximum set below it, so the range becomes 0 to 0
    // and OK is pressed with a count of 0.
    Find<QSpinBox>(*randomCount, "CountField")->setMaximum(0);
    OpenCountDialog();
    Find<QPushButton>(*randomCount, "ApplyButton")->click();
    EXPECT_TRUE(main->View().State.ChosenTracks.empty());
    EXPECT_TRUE(main->isEnabled());
    EXPECT_FALSE(randomCount->isVisible());
}
