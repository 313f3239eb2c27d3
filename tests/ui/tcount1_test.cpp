// The random-count dialog of the track page, opened from the popup menu of the main window.

#include "mainwindow_fixture.h"

#include "platform/random.h"
#include "season/trackselection.h"

#include <QAction>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>

namespace {

// Drives the dialog that asks how many random tracks to add, together with the main window behind
// it. The dialog is not modal: the random command shows it and disables the main window, and
// closing it enables that window again. The result goes into main->State.ChosenTracks, where OK
// appends tracks and the other ways of closing tried here change nothing. Tests that need tracks
// call StartOnTrackPage first, then OpenCountDialog, set the count and press a button. Both
// helpers use ASSERT macros, which leave only the helper, so the test itself runs on after such a
// failure.
class Tcount1Test : public MainWindowTest {
  protected:
    // Four tracks on step 3, line 0 selected as start-up leaves it; the count field's largest
    // value set to the catalogue size as start-up does.
    void StartOnTrackPage() {
        // The tracks must be in the installation before LoadCatalogues reads it. The last two
        // arguments form the track's text in the lists, as in "Alpha, One".
        install.AddTrack("A/A1/a1.gdb", "SceneA", "Alpha", "One");
        install.AddTrack("B/B1/b1.gdb", "SceneB", "Bravo", "Two");
        install.AddTrack("C/C1/c1.gdb", "SceneC", "Charlie", "Three");
        install.AddTrack("D/D1/d1.gdb", "SceneD", "Delta", "Four");
        LoadCatalogues();
        ASSERT_EQ(main->State.AllTracks.size(), 4u);
        main->TrackList->setCurrentRow(0);
        main->FollowTrackSelection();
        // Lowers the limit from the dialog's initial 125 to 4, so a larger count cannot be
        // entered.
        count1->SpinEdit1->setMaximum(int(main->State.AllTracks.size()));
        main->show();
        main->GoForward();
        main->GoForward();
        // A fixed seed makes the random choice the same on each run.
        SeedRandom(12345);
    }

    void OpenCountDialog() {
        // A disabled action ignores trigger(), and the visibility check below would then fail.
        main->ChooseRandomTracksAction->trigger();
        ASSERT_TRUE(count1->isVisible());
        ASSERT_FALSE(main->isEnabled());
    }
};

} // namespace

TEST_F(Tcount1Test, DialogHasItsDesignLayoutAndTexts) {
    EXPECT_EQ(count1->objectName(), "Tcount1");
    EXPECT_EQ(count1->size(), QSize(449, 75));
    // Equal minimum and maximum sizes keep the dialog from being resized.
    EXPECT_EQ(count1->minimumSize(), count1->maximumSize());
    EXPECT_TRUE(count1->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(count1->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(count1->Panel1->geometry(), QRect(0, 0, 449, 75));
    // A white panel with a flat frame: one plain line.
    EXPECT_EQ(count1->Panel1->frameShape(), QFrame::Box);
    EXPECT_EQ(count1->Panel1->frameShadow(), QFrame::Plain);
    EXPECT_EQ(count1->Panel1->lineWidth(), 1);
    EXPECT_EQ(count1->Label1->geometry(), QRect(8, 13, 373, 19));
    EXPECT_EQ(count1->Label1->alignment(), Qt::AlignCenter);
    // The field and the OK button share a right edge: 387 + 52 = 439 and 304 + 135 = 439.
    EXPECT_EQ(count1->SpinEdit1->geometry(), QRect(387, 10, 52, 29));
    EXPECT_EQ(count1->Button2->geometry(), QRect(16, 40, 129, 25));
    EXPECT_EQ(count1->Button1->geometry(), QRect(304, 40, 135, 25));
    EXPECT_EQ(count1->SpinEdit1->minimum(), 1);
    // This test does not call StartOnTrackPage, so it sees the limit from before the catalogue
    // size is set.
    EXPECT_EQ(count1->SpinEdit1->maximum(), 125);
    EXPECT_EQ(count1->SpinEdit1->value(), 1);
    EXPECT_EQ(count1->Label1->text(),
              QString::fromUtf8("Wieviele Strecken sollen zufällig ausgewählt werden?"));
    EXPECT_LE(QFontMetrics(count1->Label1->font()).horizontalAdvance(count1->Label1->text()),
              count1->Label1->width());
    EXPECT_EQ(count1->Button2->text(), "Abbrechen");
    EXPECT_EQ(count1->Button1->text(), "OK");
    // Looks the controls up by object name, which the checks through the members above do not
    // cover.
    for (const char* name : {"Panel1", "Label1", "SpinEdit1", "Button1", "Button2"}) {
        EXPECT_NE(count1->findChild<QWidget*>(name), nullptr) << name;
    }
    EXPECT_EQ(count1->parentWidget(), main);
}

TEST_F(Tcount1Test, RandomCommandShowsTheDialogWithoutWaitingAndDisablesTheMainWindow) {
    StartOnTrackPage();
    OpenCountDialog();
    // The command has already returned while the dialog is open; a disabled main window takes the
    // place of modality.
    EXPECT_FALSE(count1->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The dialog itself takes input.
    EXPECT_TRUE(count1->isEnabled());
    // The dialog is a child of the disabled main window, and Qt passes the disabled state down to
    // children. A child that is a window can still be enabled on its own, which these checks rely
    // on.
    EXPECT_TRUE(count1->Button1->isEnabled());
    EXPECT_TRUE(count1->SpinEdit1->isEnabled());
    EXPECT_TRUE(main->State.ChosenTracks.empty());
    count1->Button2->click();
}

TEST_F(Tcount1Test, OkWithTheCatalogueSizeAppendsEveryTrackInOrder) {
    StartOnTrackPage();
    // An entry already chosen stays in front and may appear again: 1 + 4 gives five entries, with
    // "Delta, Four" first and last.
    main->State.ChosenTracks = {"Delta, Four"};
    OpenCountDialog();
    count1->SpinEdit1->setValue(4);
    count1->Button1->click();
    EXPECT_EQ(main->State.ChosenTracks,
              (std::vector<std::string>{"Delta, Four", "Alpha, One", "Bravo, Two", "Charlie, Three",
                                        "Delta, Four"}));
    EXPECT_TRUE(main->isEnabled());
    EXPECT_FALSE(count1->isVisible());
    // On the catalogue tab the list stays; the click rule ran for line 0 (now chosen).
    EXPECT_EQ(ListLines().size(), 4);
    EXPECT_EQ(SelectedLine(), 0);
    EXPECT_TRUE(main->RemoveTrackAction->isEnabled());
}

TEST_F(Tcount1Test, OkWithASmallerCountAppendsThatManyOnTheChosenTab) {
    StartOnTrackPage();
    main->State.ChosenTracks = {"Bravo, Two"};
    main->TrackTabs->setCurrentIndex(1);
    OpenCountDialog();
    count1->SpinEdit1->setValue(2);
    count1->Button1->click();
    ASSERT_EQ(main->State.ChosenTracks.size(), 3u);
    EXPECT_EQ(main->State.ChosenTracks[0], "Bravo, Two");
    // Which two tracks were picked is left open; they only have to exist in the catalogue, where
    // FindTrack gives -1 for an unknown text.
    for (const std::string& t : main->State.ChosenTracks) {
        EXPECT_NE(FindTrack(main->State.AllTracks, t), -1) << t;
    }
    EXPECT_EQ(ListLines(), ToQt(main->State.ChosenTracks));
    EXPECT_EQ(SelectedLine(), 0);
    EXPECT_FALSE(main->MoveTrackUpAction->isEnabled());
    EXPECT_TRUE(main->MoveTrackDownAction->isEnabled());
    EXPECT_TRUE(main->isEnabled());
    // The field keeps its value for the next use.
    EXPECT_EQ(count1->SpinEdit1->value(), 2);
}

TEST_F(Tcount1Test, TextThatIsNotANumberCountsAsOne) {
    StartOnTrackPage();
    OpenCountDialog();
    // QSpinBox keeps its line edit protected, so it is found as a child. Setting its text leaves
    // the field without a number when OK is clicked.
    auto* edit = count1->SpinEdit1->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    edit->setText("");
    count1->Button1->click();
    EXPECT_EQ(main->State.ChosenTracks.size(), 1u);
    EXPECT_TRUE(main->isEnabled());
}

TEST_F(Tcount1Test, EveryWayOfClosingOtherThanOkCancels) {
    StartOnTrackPage();
    main->State.ChosenTracks = {"Alpha, One"};
    const std::vector<std::function<void()>> closers = {
        [this] { count1->Button2->click(); },
        [this] {
            // The key press goes to the count field, not the dialog, so Escape must work while the
            // user is typing there. sendEvent delivers it at once and does not take ownership, so
            // the event can live on the stack.
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(count1->SpinEdit1, &escape);
        },
        [this] { count1->close(); },
    };
    // The rounds share one main window, so each also depends on the round before having closed the
    // dialog properly.
    for (std::size_t i = 0; i < closers.size(); ++i) {
        SCOPED_TRACE(i);
        OpenCountDialog();
        // Had the count been accepted, there would be 1 + 3 = 4 chosen tracks.
        count1->SpinEdit1->setValue(3);
        closers[i]();
        EXPECT_TRUE(main->isEnabled());
        EXPECT_FALSE(count1->isVisible());
        EXPECT_EQ(main->State.ChosenTracks, std::vector<std::string>{"Alpha, One"});
        EXPECT_EQ(ListLines().size(), 4);
        EXPECT_EQ(SelectedLine(), 0);
    }
}

TEST_F(Tcount1Test, AnEmptyCatalogueAddsNothingButOkStillEnablesTheMainWindow) {
    main->show();
    // The minimum is 1, and Qt lowers it along with the maximum to keep the range valid, so the
    // value drops from 1 to 0.
    count1->SpinEdit1->setMaximum(0);
    OpenCountDialog();
    count1->Button1->click();
    EXPECT_TRUE(main->State.ChosenTracks.empty());
    EXPECT_TRUE(main->isEnabled());
    EXPECT_FALSE(count1->isVisible());
}
