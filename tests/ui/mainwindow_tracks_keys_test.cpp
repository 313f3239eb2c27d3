// The track list from the keyboard as a user meets it: filter, Tab and Enter choose the line
// found; Delete twice removes two neighbours; and undo and redo of every kind of change.

#include "keypress.h"
#include "mainwindow_fixture.h"
#include "mouseclick.h"

#include "platform/random.h"
#include "ui/randomcountdialog.h"

#include <QAction>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>

#include <cstring>
#include <functional>
#include <memory>

namespace {

// Drives the track list with key presses, menu actions and a simulated drag, then compares the
// chosen tracks in the window's state with the lines the list shows. The fixture loads a catalogue
// of five tracks and leaves the active window on the track page, so focus and keys work from the
// start. Known tracks are set directly, which leaves no undo step; the changes under test go
// through the widgets, which does.
const char* const A = "Alpha, One";
const char* const B = "Bravo, Two";
const char* const C = "Charlie, Three";
const char* const D = "Delta, Four";
const char* const E = "Echo, Five";

class TrackListKeys : public MainWindowTest {
  protected:
    // Five tracks and a mod; the window shown and active on the track page, as on a desktop.
    void SetUp() override {
        for (const char* name : {A, B, C, D, E}) {
            // "Alpha, One": event Alpha at venue One, in folder Alpha, scene Alpha_One.
            const std::string event(name, std::strchr(name, ',') - name);
            // Skips the comma and the blank after it. strchr gives null without a comma, so each
            // name needs the form "event, venue".
            const std::string venue = std::strchr(name, ',') + 2;
            install.AddTrack(event + "/" + event + ".gdb", event + "_" + venue, event, venue);
        }
        install.AddMod("Only.rfm", {.ModName = "Only Mod", .SafetyCar = ""});
        LoadCatalogues();
        ChooseMod(0);
        randomCount->SetCatalogueSize(5);
        // Activation comes before any focus is set: Qt reports a focus widget only inside the
        // active window.
        ASSERT_TRUE(Activate(main));
        main->GoForward();
        main->GoForward();
    }

    QListWidget* List() const { return Find<QListWidget>(*main, "TrackList"); }

    // The Qt key of a Latin letter is the code of its capital, so "c" goes out as key 0x43 with
    // the text "c". No Shift is sent, even for a capital.
    void Type(QWidget* target, const QString& text) {
        for (const QChar c : text) {
            PressKey(target, c.toUpper().unicode(), Qt::NoModifier, QString(c));
        }
    }

    // The chosen tracks' tab with the list focused, holding tracks, line `line` selected.
    void ShowChosen(const std::vector<std::string>& tracks, int line) {
        // The tracks are set before the tab goes away and back. setCurrentIndex signals only a
        // change, so asking for tab 1 while it is open would not rebuild the list.
        main->SetChosenTracks(tracks);
        Find<QTabBar>(*main, "TrackTabs")->setCurrentIndex(0);
        Find<QTabBar>(*main, "TrackTabs")->setCurrentIndex(1);
        List()->setFocus();
        List()->setCurrentRow(line);
        ASSERT_EQ(SelectedLine(), line);
    }

    // Drags the selected line of the chosen tracks onto line `to`, as the mouse would: the drag
    // enters the list, moves over the line and is dropped there.
    void DragSelectedLineTo(int to) {
        const QModelIndexList from = List()->selectionModel()->selectedIndexes();
        ASSERT_EQ(from.size(), 1);
        std::unique_ptr<QMimeData> data(List()->model()->mimeData(from));
        // visualRect is in viewport coordinates, which is why the drop goes to the viewport and
        // not to the list.
        const QPointF at = List()->visualRect(List()->model()->index(to, 0)).center();
        DragAndDrop(*List()->viewport(), at.toPoint(), *data, Qt::MoveAction);
    }

    std::vector<std::string> Chosen() const { return main->View().State.ChosenTracks; }
};

TEST_F(TrackListKeys, FilterTabAndEnterChooseTheOneLineFound) {
    for (const int key : {int(Qt::Key_Return), int(Qt::Key_Insert)}) {
        SCOPED_TRACE(key);
        main->SetChosenTracks({});
        Find<QLineEdit>(*main, "TrackFilterEdit")->setFocus();
        // Typing then replaces the old text. In the second round the box still holds "charl";
        // without this it would become "charlcharl" and match nothing.
        Find<QLineEdit>(*main, "TrackFilterEdit")->selectAll(); // as a click into the box does
        Type(Find<QLineEdit>(*main, "TrackFilterEdit"), QStringLiteral(u"charl"));
        ASSERT_EQ(ListLines(), QStringList{C});
        ASSERT_EQ(SelectedLine(), -1) << "a changed filter selects nothing";
        PressKey(Find<QLineEdit>(*main, "TrackFilterEdit"), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), List());
        EXPECT_EQ(SelectedLine(), 0) << "the line with the focus frame is selected";
        PressKey(List(), key);
        EXPECT_EQ(Chosen(), std::vector<std::string>{C});
    }
}

TEST_F(TrackListKeys, DownFromTheFocusedListGoesToTheSecondLineNotPastTheFirst) {
    Find<QLineEdit>(*main, "TrackFilterEdit")->setFocus();
    Find<QLineEdit>(*main, "TrackFilterEdit")->selectAll();
    Type(Find<QLineEdit>(*main, "TrackFilterEdit"),
         QStringLiteral(u"o")); // Bravo, Two; Echo, Five; ... all but none
    // Read from the list and not spelled out: the test needs only a first line to choose and a
    // second for Down to reach.
    const QStringList found = ListLines();
    ASSERT_GE(found.size(), 2);
    PressKey(Find<QLineEdit>(*main, "TrackFilterEdit"), Qt::Key_Tab);
    ASSERT_EQ(SelectedLine(), 0);
    PressKey(List(), Qt::Key_Return);
    EXPECT_EQ(ToQt(Chosen()), QStringList{found[0]});
    PressKey(List(), Qt::Key_Down);
    EXPECT_EQ(SelectedLine(), 1);
}

TEST_F(TrackListKeys, DeleteTwiceRemovesTwoNeighbours) {
    ShowChosen({A, B, C, D}, 1);
    PressKey(List(), Qt::Key_Delete);
    EXPECT_EQ(Chosen(), (std::vector<std::string>{A, C, D}));
    EXPECT_EQ(SelectedLine(), 1);
    PressKey(List(), Qt::Key_Delete);
    EXPECT_EQ(Chosen(), (std::vector<std::string>{A, D}));
    EXPECT_EQ(ListLines(), ToQt(Chosen()));
    // On the last line the selection goes to the new last line.
    PressKey(List(), Qt::Key_Down);
    PressKey(List(), Qt::Key_Delete);
    EXPECT_EQ(Chosen(), std::vector<std::string>{A});
    EXPECT_EQ(SelectedLine(), 0);
}

// D, A, C is not the catalogue's order, so sorting the tracks or choosing all five would show up
// here.
TEST_F(TrackListKeys, CtrlASelectsAndKeepsAHandMadeOrder) {
    ShowChosen({D, A, C}, 2);
    PressKey(List(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Chosen(), (std::vector<std::string>{D, A, C}));
    EXPECT_EQ(ListLines(), ToQt(Chosen()));
    EXPECT_EQ(SelectedLine(), 2);
}

// One change of each kind, then Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z: the chosen tracks (and the
// list on their tab) are exactly as before and after it.
TEST_F(TrackListKeys, UndoAndRedoAfterEachKindOfChangeRestoreTheListExactly) {
    SeedRandom(3);
    // B is in the list twice, so an undo that restores the right names in the wrong places is
    // noticed.
    const std::vector<std::string> start = {B, D, B, E};
    const struct {
        const char* Name;
        int Tab;
        int Line; // selected before the change
        std::function<void()> Change;
    } cases[] = {
        {"choose", 0, 2, [this] { PressKey(List(), Qt::Key_Return); }},
        {"remove on the catalogue", 0, 1, [this] { PressKey(List(), Qt::Key_Delete); }},
        {"remove", 1, 2, [this] { PressKey(List(), Qt::Key_Delete); }},
        {"move up", 1, 3, [this] { PressKey(List(), Qt::Key_Up, Qt::ControlModifier); }},
        {"move down", 1, 0, [this] { PressKey(List(), Qt::Key_Down, Qt::ControlModifier); }},
        {"all", 1, 0, [this] { Find<QAction>(*main, "ChooseAllAction")->trigger(); }},
        {"none", 1, 0, [this] { Find<QAction>(*main, "RemoveAllAction")->trigger(); }},
        {"random", 1, 0,
         [this] {
             // The count and the Apply click follow the trigger, so the action has to return while
             // the dialog is still open.
             Find<QAction>(*main, "ChooseRandomTracksAction")->trigger();
             Find<QSpinBox>(*randomCount, "CountField")->setValue(3);
             Find<QPushButton>(*randomCount, "ApplyButton")->click();
         }},
        {"drag", 1, 0, [this] { DragSelectedLineTo(3); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Drops the steps of the previous case. One undo must then lead back to the start tracks
        // and leave nothing more to undo.
        main->ForgetTrackChanges();
        if (c.Tab == 1) {
            ShowChosen(start, c.Line);
        } else {
            main->SetChosenTracks(start);
            Find<QTabBar>(*main, "TrackTabs")->setCurrentIndex(1);
            Find<QTabBar>(*main, "TrackTabs")->setCurrentIndex(0);
            List()->setFocus();
            List()->setCurrentRow(c.Line);
        }
        ASSERT_FALSE(Find<QAction>(*main, "UndoTrackChangeAction")->isEnabled());
        c.Change();
        // The random case worked in its dialog; the main window and the list need the focus back
        // for the shortcuts below.
        ASSERT_TRUE(Activate(main));
        List()->setFocus();
        const std::vector<std::string> changed = Chosen();
        // A change without effect would let all the undo checks below pass for nothing.
        ASSERT_NE(changed, start);
        EXPECT_TRUE(Find<QAction>(*main, "UndoTrackChangeAction")->isEnabled());

        PressKey(List(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Chosen(), start);
        // Disabled after a single undo: the whole change was one step, also for the drag and the
        // random choice.
        EXPECT_FALSE(Find<QAction>(*main, "UndoTrackChangeAction")->isEnabled());
        EXPECT_TRUE(Find<QAction>(*main, "RedoTrackChangeAction")->isEnabled());
        PressKey(List(), Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(Chosen(), changed);
        PressKey(List(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Chosen(), start);
        PressKey(List(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(Chosen(), changed);
        if (c.Tab == 1) {
            EXPECT_EQ(ListLines(), ToQt(Chosen()));
            // After "none" is redone the list is empty and -1 is right; otherwise some line must
            // be selected.
            EXPECT_GE(SelectedLine(), Chosen().empty() ? -1 : 0);
        }
    }
}

TEST_F(TrackListKeys, UndoGoesBackStepByStepThroughTheMenuToo) {
    ShowChosen({A, B, C}, 0);
    PressKey(List(), Qt::Key_Down, Qt::ControlModifier); // B A C
    PressKey(List(), Qt::Key_Delete);                    // B C
    // Switching tabs adds no step: three undos are enough to get back to A, B, C.
    Find<QTabBar>(*main, "TrackTabs")->setCurrentIndex(0);
    List()->setFocus();
    List()->setCurrentRow(4);
    PressKey(List(), Qt::Key_Insert); // B C E
    ASSERT_EQ(Chosen(), (std::vector<std::string>{B, C, E}));
    Find<QTabBar>(*main, "TrackTabs")->setCurrentIndex(1);
    Find<QAction>(*main, "UndoTrackChangeAction")->trigger();
    EXPECT_EQ(Chosen(), (std::vector<std::string>{B, C}));
    EXPECT_EQ(ListLines(), ToQt(Chosen()));
    Find<QAction>(*main, "UndoTrackChangeAction")->trigger();
    EXPECT_EQ(Chosen(), (std::vector<std::string>{B, A, C}));
    EXPECT_EQ(SelectedLine(), 1) << "the line that came back";
    Find<QAction>(*main, "UndoTrackChangeAction")->trigger();
    EXPECT_EQ(Chosen(), (std::vector<std::string>{A, B, C}));
    EXPECT_FALSE(Find<QAction>(*main, "UndoTrackChangeAction")->isEnabled());
    Find<QAction>(*main, "RedoTrackChangeAction")->trigger();
    Find<QAction>(*main, "RedoTrackChangeAction")->trigger();
    Find<QAction>(*main, "RedoTrackChangeAction")->trigger();
    EXPECT_EQ(Chosen(), (std::vector<std::string>{B, C, E}));
    EXPECT_FALSE(Find<QAction>(*main, "RedoTrackChangeAction")->isEnabled());
}

// A track choice is there to be undone, so a Ctrl+Z that reached the window's undo would empty the
// chosen tracks. With the focus in the box the key has to stay with the box's own text.
TEST_F(TrackListKeys, CtrlZInTheFilterBoxUndoesItsTextNotTheTracks) {
    main->SetChosenTracks({});
    List()->setFocus();
    List()->setCurrentRow(0);
    PressKey(List(), Qt::Key_Return);
    ASSERT_EQ(Chosen(), std::vector<std::string>{A});
    Find<QLineEdit>(*main, "TrackFilterEdit")->setFocus();
    Find<QLineEdit>(*main, "TrackFilterEdit")->selectAll();
    Type(Find<QLineEdit>(*main, "TrackFilterEdit"), QStringLiteral(u"d"));
    PressKey(Find<QLineEdit>(*main, "TrackFilterEdit"), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Chosen(), std::vector<std::string>{A});
    EXPECT_NE(Find<QLineEdit>(*main, "TrackFilterEdit")->text(), QStringLiteral(u"d"));
}

} // namespace
