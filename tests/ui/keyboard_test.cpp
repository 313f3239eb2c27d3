// The main window and its dialogs from the keyboard alone: focus and tab order, Enter on the
// focused button, the track list's menu and shortcuts; the count dialog blocking the main window;
// the wheel over unfocused combo boxes; where dialogs open.

#include "findcontrol.h"
#include "keypress.h"
#include "mainwindow_fixture.h"
#include "mouseclick.h"

#include "season/trackselection.h"
#include "ui/optionsdialog.h"
#include "ui/pointseditor.h"
#include "ui/pointsnamedialog.h"
#include "ui/qtprompter.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTreeWidget>

namespace {

// Tests start on step 0 with the first mod chosen and the first track selected. They send keys
// straight to a widget with PressKey, then read the outcome from main->View() and from the focus.
// QApplication::focusWidget() is null while no window of the program is active, so SetUp has to
// end with an active window or the focus checks mean nothing.
class KeyboardTest : public MainWindowTest {
  protected:
    // Four tracks and two mods, the window shown and active as on a desktop.
    void SetUp() override {
        // The tests address tracks by row: row 1 is "Bravo, Two" and row 3 is "Delta, Four".
        // Adding or renaming a track here can shift the rows and break their expectations.
        install.AddTrack("A/A1/a1.gdb", "SceneA", "Alpha", "One");
        install.AddTrack("B/B1/b1.gdb", "SceneB", "Bravo", "Two");
        install.AddTrack("C/C1/c1.gdb", "SceneC", "Charlie", "Three");
        install.AddTrack("D/D1/d1.gdb", "SceneD", "Delta", "Four");
        install.AddMod("A.rfm",
                       {.ModName = "Alpha Mod", .VehicleFilter = "OR: A", .SafetyCar = ""});
        install.AddMod("B.rfm",
                       {.ModName = "Bravo Mod", .VehicleFilter = "OR: B", .SafetyCar = ""});
        // The catalogues are loaded after the files are in place; the two checks below stop the
        // test early if a track or mod was not picked up.
        LoadCatalogues();
        ASSERT_EQ(main->View().State.AllTracks.size(), 4u);
        ASSERT_EQ(Find<QComboBox>(*main, "ModList")->count(), 2);
        ChooseMod(0);
        Find<QListWidget>(*main, "TrackList")->setCurrentRow(0);
        main->FollowTrackSelection();
        // A spin box clamps setValue to its maximum, so the limit is set to the number of tracks.
        // The test with four-digit counts has to raise it again.
        Find<QSpinBox>(*randomCount, "CountField")->setMaximum(4);
        ASSERT_TRUE(Activate(main));
    }

    // Goes from step 0 over the points page to step 2, so it must be called while the window is
    // still on step 0.
    void GoToTrackPage() {
        main->GoForward();
        main->GoForward();
    }

    // The widgets that Tab visits from the focus widget until it comes back to it.
    std::vector<QWidget*> TabCycle() {
        // The focus widget is recorded before Tab is pressed, so the starting widget comes first
        // and is not repeated at the end. On the first page the eighth Tab leads from QuitButton
        // back to ModList and ends the loop with eight entries.
        std::vector<QWidget*> cycle;
        QWidget* start = QApplication::focusWidget();
        // The limit ends the loop when Tab never returns to the start, for instance when it is
        // caught between two other widgets. The list then has 30 entries and the comparison fails
        // instead of hanging.
        for (int i = 0; i < 30; ++i) {
            cycle.push_back(QApplication::focusWidget());
            PressKey(QApplication::focusWidget(), Qt::Key_Tab);
            if (QApplication::focusWidget() == start) {
                break;
            }
        }
        return cycle;
    }
};

// The main window's controls of these object names, in this order.
std::vector<QWidget*> Controls(const MainWindow& main, std::initializer_list<const char*> names) {
    // The controls are looked up as plain QWidget so that the list can be compared pointer by
    // pointer with TabCycle's. A misspelt name throws from Find rather than showing up as a
    // difference.
    std::vector<QWidget*> controls;
    for (const char* name : names) {
        controls.push_back(Find<QWidget>(main, name));
    }
    return controls;
}

// The expected lists differ in the step buttons too. Tab passes over hidden and disabled widgets,
// so BackButton is absent on the first page, and on the last one SaveSeasonButton appears where
// ForwardButton was.
TEST_F(KeyboardTest, FocusStartsInTheModListAndTabFollowsEachPageThenTheButtons) {
    EXPECT_EQ(QApplication::focusWidget(), Find<QComboBox>(*main, "ModList"));
    EXPECT_EQ(TabCycle(),
              Controls(*main, {"ModList", "ClassesEdit", "AddModClassesButton", "PaceCarList",
                               "ForwardButton", "OptionsButton", "ReadmeButton", "QuitButton"}));
    main->GoForward();
    // Setting the focus by hand fixes where the cycle starts, so the expected list does not depend
    // on where GoForward left the keyboard.
    Find<QTreeWidget>(*main, "PointsGrid")->setFocus();
    EXPECT_EQ(TabCycle(), Controls(*main, {"PointsGrid", "LoadPointsButton", "EditPointsButton",
                                           "SavePointsButton", "BackButton", "ForwardButton",
                                           "OptionsButton", "ReadmeButton", "QuitButton"}));
    main->GoForward();
    Find<QTabBar>(*main, "TrackTabs")->setFocus();
    EXPECT_EQ(TabCycle(),
              Controls(*main, {"TrackTabs", "TrackFilterEdit", "TrackList", "BackButton",
                               "SaveSeasonButton", "OptionsButton", "ReadmeButton", "QuitButton"}));
}

TEST_F(KeyboardTest, EnterPressesTheFocusedButtonOfTheMainWindow) {
    // The rows are not independent: they run in order on one window, taking it through steps 1, 2
    // and 1 again, and the readme button then leaves the step alone. ShellOpens is the running
    // total, not the number for that row.
    const struct {
        QPushButton* Button;
        int Step; // WizardStep afterwards
        std::size_t ShellOpens;
    } cases[] = {
        {Find<QPushButton>(*main, "ForwardButton"), 1, 0},
        {Find<QPushButton>(*main, "ForwardButton"), 2, 0},
        {Find<QPushButton>(*main, "BackButton"), 1, 0},
        {Find<QPushButton>(*main, "ReadmeButton"), 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Button->objectName().toStdString());
        c.Button->setFocus();
        // A hidden or disabled button would not get the focus, and the key press after it would
        // prove nothing.
        ASSERT_EQ(QApplication::focusWidget(), c.Button);
        PressKey(c.Button, Qt::Key_Return);
        EXPECT_EQ(main->View().WizardStep, c.Step);
        EXPECT_EQ(prompts.ShellOpens.size(), c.ShellOpens);
    }
    // The keypad's Enter too; Enter outside a button presses nothing.
    Find<QPushButton>(*main, "BackButton")->setFocus();
    PressKey(Find<QPushButton>(*main, "BackButton"), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(main->View().WizardStep, 0);
    // The window is on step 0 here, so a press of ForwardButton by Enter in the text field would
    // show as step 1.
    Find<QLineEdit>(*main, "ClassesEdit")->setFocus();
    PressKey(Find<QLineEdit>(*main, "ClassesEdit"), Qt::Key_Return);
    EXPECT_EQ(main->View().WizardStep, 0);
    EXPECT_EQ(prompts.ShellOpens.size(), 1u);
}

// A mnemonic presses its button at once, as a click does (the key is handled before any event
// is processed), and the button shows it was pressed until the toolkit's own animation would
// have ended; it acts once.
TEST_F(KeyboardTest, AMnemonicActsAtOnceWhileTheButtonShowsItWasPressed) {
    // The push button takes its Alt shortcut from the "&" in its text, so setting the text here
    // makes Alt+F known to the test whatever the label was before.
    Find<QPushButton>(*main, "ForwardButton")->setText(QStringLiteral(u"&Forward >>"));
    PressKey(main, Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(main->View().WizardStep, 1);
    EXPECT_TRUE(Find<QPushButton>(*main, "ForwardButton")->isDown());
    QElapsedTimer waited;
    waited.start();
    // The button comes up again only through events, so they are processed in slices of up to 20
    // ms. After five seconds the loop gives up, and the check below reports a button that stayed
    // down.
    while (Find<QPushButton>(*main, "ForwardButton")->isDown() && waited.elapsed() < 5000) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    EXPECT_FALSE(Find<QPushButton>(*main, "ForwardButton")->isDown());
    // Still step 1: the release of the button must not count as a second press, which would have
    // led to step 2.
    EXPECT_EQ(main->View().WizardStep, 1);
}

TEST_F(KeyboardTest, EnterPressesTheFocusedButtonInEveryDialog) {
    // A modal dialog shown a second time does not become active on the offscreen platform: one
    // options dialog per button.
    auto* setupAgain = new OptionsDialog(main);
    const std::vector<std::pair<QDialog*, std::vector<QPushButton*>>> dialogs = {
        {allowedMods,
         {Find<QPushButton>(*allowedMods, "ApplyButton"),
          Find<QPushButton>(*allowedMods, "BackButton")}},
        {seasonName,
         {Find<QPushButton>(*seasonName, "AbortButton"),
          Find<QPushButton>(*seasonName, "SaveButton")}},
        {pointsName,
         {Find<QPushButton>(*pointsName, "AbortButton"),
          Find<QPushButton>(*pointsName, "SaveButton")}},
        {pointsEdit,
         {Find<QPushButton>(*pointsEdit, "BackButton"),
          Find<QPushButton>(*pointsEdit, "ApplyButton")}},
        {randomCount,
         {Find<QPushButton>(*randomCount, "BackButton"),
          Find<QPushButton>(*randomCount, "ApplyButton")}},
        // OK reloads the catalogues; Enter on it is the dialog's default anyway.
        {options, {Find<QPushButton>(*options, "BrowseButton")}},
        {setupAgain, {Find<QPushButton>(*setupAgain, "CancelButton")}},
    };
    for (const auto& [dialog, buttons] : dialogs) {
        for (QPushButton* button : buttons) {
            SCOPED_TRACE(dialog->objectName().toStdString() + " " +
                         button->objectName().toStdString());
            // The counter is local to this round while the button lives on, and the connected
            // lambda holds a reference to it. That is why the connection is cut before the round
            // ends.
            int clicks = 0;
            const auto counter = QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
            ASSERT_TRUE(Activate(dialog));
            button->setFocus();
            PressKey(button, Qt::Key_Return);
            EXPECT_EQ(clicks, 1);
            QObject::disconnect(counter);
            // The dialog is hidden and the main window enabled by hand, so the next round starts
            // from the same state whatever the button did.
            dialog->hide();
            main->setEnabled(true);
        }
    }
}

// The window goes through steps 0, 1, 2, 1 and 0. The keyboard stays on ForwardButton as long as
// it is there, and moves to the button beside or in place of the one that can no longer hold it.
TEST_F(KeyboardTest, TheKeyboardStaysOnTheStepButtonThatTakesTheHiddenOnesPlace) {
    Find<QPushButton>(*main, "ForwardButton")->setFocus();
    PressKey(Find<QPushButton>(*main, "ForwardButton"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), Find<QPushButton>(*main, "ForwardButton"));
    PressKey(Find<QPushButton>(*main, "ForwardButton"), Qt::Key_Return);
    ASSERT_EQ(main->View().WizardStep, 2);
    EXPECT_EQ(QApplication::focusWidget(), Find<QPushButton>(*main, "SaveSeasonButton"))
        << "save stands where forward stood";
    // Going back from step 2 is the reverse case: SaveSeasonButton goes away while it has the
    // keyboard, and ForwardButton must take it over.
    main->GoBack();
    EXPECT_EQ(QApplication::focusWidget(), Find<QPushButton>(*main, "ForwardButton"));
    Find<QPushButton>(*main, "BackButton")->setFocus();
    PressKey(Find<QPushButton>(*main, "BackButton"), Qt::Key_Return);
    ASSERT_EQ(main->View().WizardStep, 0);
    EXPECT_EQ(QApplication::focusWidget(), Find<QPushButton>(*main, "ForwardButton"))
        << "back is disabled on step 1";
}

TEST_F(KeyboardTest, TheKeyboardOnAPageThatGoesMovesToTheFirstControlOfTheNextPage) {
    ASSERT_EQ(QApplication::focusWidget(), Find<QComboBox>(*main, "ModList"));
    main->GoForward(); // as its mnemonic does: the keyboard stays where it was
    EXPECT_EQ(QApplication::focusWidget(), Find<QTreeWidget>(*main, "PointsGrid"));
    main->GoForward();
    EXPECT_EQ(QApplication::focusWidget(), Find<QTabBar>(*main, "TrackTabs"));
    // This time the keyboard is on a control that is not the first of its page, and it still has
    // to end up on the first control of the page shown next.
    Find<QListWidget>(*main, "TrackList")->setFocus();
    main->GoBack();
    EXPECT_EQ(QApplication::focusWidget(), Find<QTreeWidget>(*main, "PointsGrid"));
    // The keyboard elsewhere stays where it is.
    Find<QPushButton>(*main, "OptionsButton")->setFocus();
    // The options button lies outside the pages, so changing from step 1 to step 0 gives no reason
    // to move the keyboard.
    main->GoBack();
    EXPECT_EQ(QApplication::focusWidget(), Find<QPushButton>(*main, "OptionsButton"));
}

TEST_F(KeyboardTest, EnterInTheCountFieldConfirmsAndTheTrackListGetsTheKeyboardBack) {
    GoToTrackPage();
    Find<QListWidget>(*main, "TrackList")->setFocus();
    Find<QAction>(*main, "ChooseRandomTracksAction")->trigger();
    ASSERT_TRUE(randomCount->isVisible());
    // A window's own focusWidget() names the child that holds or would get its keyboard input, so
    // unlike QApplication::focusWidget() it does not depend on the window being active. The checks
    // on the main window below use it for the same reason.
    EXPECT_EQ(randomCount->focusWidget(), Find<QSpinBox>(*randomCount, "CountField"))
        << "the keyboard starts in the field";
    Find<QSpinBox>(*randomCount, "CountField")->setValue(3);
    PressKey(Find<QSpinBox>(*randomCount, "CountField"), Qt::Key_Return);
    EXPECT_FALSE(randomCount->isVisible());
    EXPECT_TRUE(main->isEnabled());
    // The draw is random, so only the number of tracks can be checked: three of the four.
    EXPECT_EQ(main->View().State.ChosenTracks.size(), 3u);
    EXPECT_EQ(main->focusWidget(), Find<QListWidget>(*main, "TrackList"));

    // Cancel gives it back too.
    Find<QAction>(*main, "ChooseRandomTracksAction")->trigger();
    PressKey(Find<QSpinBox>(*randomCount, "CountField"), Qt::Key_Escape);
    EXPECT_FALSE(randomCount->isVisible());
    // These are the three tracks of the first draw; cancelling must neither add to them nor clear
    // them.
    EXPECT_EQ(main->View().State.ChosenTracks.size(), 3u);
    EXPECT_EQ(main->focusWidget(), Find<QListWidget>(*main, "TrackList"));
}

TEST_F(KeyboardTest, MenuKeyAndShiftF10OpenTheTrackMenuAtTheSelectedLine) {
    GoToTrackPage();
    // Three ways to ask for the menu by keyboard, which must all give the same result. The last
    // one passes a point at the top left corner, away from row 2, so a menu opened at the point of
    // the event would fail the position check below.
    const std::vector<std::function<void()>> openers = {
        [this] { PressKey(Find<QListWidget>(*main, "TrackList"), Qt::Key_Menu); },
        [this] { PressKey(Find<QListWidget>(*main, "TrackList"), Qt::Key_F10, Qt::ShiftModifier); },
        [this] {
            // What the window system sends for the Menu key on some desktops.
            AskForMenu(*Find<QListWidget>(*main, "TrackList"), QPoint(1, 1),
                       QContextMenuEvent::Keyboard);
        },
    };
    for (std::size_t i = 0; i < openers.size(); ++i) {
        SCOPED_TRACE(i);
        // The row and the focus are set anew in each round, so no opener depends on what the one
        // before it left behind.
        Find<QListWidget>(*main, "TrackList")->setCurrentRow(2);
        Find<QListWidget>(*main, "TrackList")->setFocus();
        openers[i]();
        EXPECT_TRUE(Find<QMenu>(*main, "TrackListMenu")->isVisible());
        EXPECT_EQ(SelectedLine(), 2) << "the selection stays";
        const QRect line = Find<QListWidget>(*main, "TrackList")
                               ->visualItemRect(Find<QListWidget>(*main, "TrackList")->item(2));
        const QPoint expected =
            Find<QListWidget>(*main, "TrackList")->viewport()->mapToGlobal(line.bottomLeft());
        // The horizontal and vertical distances together may come to two pixels: one to the right
        // and one down still passes, while a menu one line off does not.
        EXPECT_LE((Find<QMenu>(*main, "TrackListMenu")->pos() - expected).manhattanLength(), 2);
        // Without hiding it, the menu of this round would satisfy the visibility check of the next
        // one.
        Find<QMenu>(*main, "TrackListMenu")->hide();
    }
    // F10 alone is not the menu key.
    PressKey(Find<QListWidget>(*main, "TrackList"), Qt::Key_F10);
    EXPECT_FALSE(Find<QMenu>(*main, "TrackListMenu")->isVisible());
}

TEST_F(KeyboardTest, TheMenuFromTheKeyboardStartsOnItsFirstCommandThatCanRun) {
    GoToTrackPage();
    // Row 1 is "Bravo, Two", the track that the Enter in the menu must add to the chosen ones.
    Find<QListWidget>(*main, "TrackList")->setCurrentRow(1);
    Find<QListWidget>(*main, "TrackList")->setFocus();
    PressKey(Find<QListWidget>(*main, "TrackList"), Qt::Key_Menu);
    ASSERT_TRUE(Find<QMenu>(*main, "TrackListMenu")->isVisible());
    EXPECT_EQ(Find<QMenu>(*main, "TrackListMenu")->activeAction(),
              Find<QAction>(*main, "ChooseTrackAction"));
    PressKey(Find<QMenu>(*main, "TrackListMenu"),
             Qt::Key_Return); // one Enter chooses the selected track
    EXPECT_FALSE(Find<QMenu>(*main, "TrackListMenu")->isVisible());
    EXPECT_EQ(main->View().State.ChosenTracks, std::vector<std::string>{"Bravo, Two"});

    // On the chosen tracks choosing cannot run: the menu starts on removing.
    Find<QTabBar>(*main, "TrackTabs")->setCurrentIndex(1);
    Find<QListWidget>(*main, "TrackList")->setFocus();
    PressKey(Find<QListWidget>(*main, "TrackList"), Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_TRUE(Find<QMenu>(*main, "TrackListMenu")->isVisible());
    EXPECT_EQ(Find<QMenu>(*main, "TrackListMenu")->activeAction(),
              Find<QAction>(*main, "RemoveTrackAction"));
    Find<QMenu>(*main, "TrackListMenu")->hide();
}

TEST_F(KeyboardTest, TrackListShortcutsRunTheCommandsAndShowInTheMenu) {
    const struct {
        QAction* Item;
        QList<QKeySequence> Keys;
    } items[] = {
        {Find<QAction>(*main, "ChooseTrackAction"),
         {QKeySequence(Qt::Key_Enter), QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Insert)}},
        {Find<QAction>(*main, "RemoveTrackAction"), {QKeySequence(Qt::Key_Delete)}},
        {Find<QAction>(*main, "MoveTrackUpAction"), {QKeySequence(Qt::CTRL | Qt::Key_Up)}},
        {Find<QAction>(*main, "MoveTrackDownAction"), {QKeySequence(Qt::CTRL | Qt::Key_Down)}},
    };
    for (const auto& item : items) {
        SCOPED_TRACE(item.Item->objectName().toStdString());
        // The lists are compared in order, so the sequence of the keys matters as well as which
        // keys there are.
        EXPECT_EQ(item.Item->shortcuts(), item.Keys);
        // With this context a shortcut works only while the widget that holds the action has the
        // focus. The action must therefore be among the list's own actions, and the same keys stay
        // free for other controls such as the text fields.
        EXPECT_EQ(item.Item->shortcutContext(), Qt::WidgetShortcut);
        EXPECT_TRUE(Find<QListWidget>(*main, "TrackList")->actions().contains(item.Item));
    }

    GoToTrackPage();
    QListWidget* list = Find<QListWidget>(*main, "TrackList");
    list->setFocus();
    list->setCurrentRow(1);
    PressKey(list, Qt::Key_Return);
    // Row 3 is chosen twice, by Insert and by the keypad's Enter, and "Delta, Four" is expected
    // twice: choosing a track again adds it again.
    list->setCurrentRow(3);
    PressKey(list, Qt::Key_Insert);
    PressKey(list, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(main->View().State.ChosenTracks,
              (std::vector<std::string>{"Bravo, Two", "Delta, Four", "Delta, Four"}));
    // Remove is enabled for a chosen track once the line is selected again.
    PressKey(list, Qt::Key_Up);
    PressKey(list, Qt::Key_Down);
    ASSERT_TRUE(Find<QAction>(*main, "RemoveTrackAction")->isEnabled());
    // Delete works from the catalogue tab as well. It takes away one of the two "Delta, Four"
    // entries, not both, and the selected line of the catalogue stays at 3.
    PressKey(list, Qt::Key_Delete);
    EXPECT_EQ(main->View().State.ChosenTracks,
              (std::vector<std::string>{"Bravo, Two", "Delta, Four"}));
    EXPECT_EQ(SelectedLine(), 3);

    // On the chosen tracks' tab: move down and up, remove.
    Find<QTabBar>(*main, "TrackTabs")->setCurrentIndex(1);
    list->setFocus();
    ASSERT_EQ(SelectedLine(), 0);
    PressKey(list, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(main->View().State.ChosenTracks,
              (std::vector<std::string>{"Delta, Four", "Bravo, Two"}));
    EXPECT_EQ(SelectedLine(), 1);
    PressKey(list, Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(main->View().State.ChosenTracks,
              (std::vector<std::string>{"Bravo, Two", "Delta, Four"}));
    // The lines shown are compared with the state, since the moves have to reach the list on the
    // screen too.
    EXPECT_EQ(ListLines(), ToQt(main->View().State.ChosenTracks));
    PressKey(list, Qt::Key_Return); // choose is off on this tab
    EXPECT_EQ(main->View().State.ChosenTracks.size(), 2u);
    // Ctrl+A is the list's "select": the hand-made order stays.
    EXPECT_TRUE(Find<QAction>(*main, "ChooseAllAction")->shortcuts().isEmpty());
    PressKey(list, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(main->View().State.ChosenTracks,
              (std::vector<std::string>{"Bravo, Two", "Delta, Four"}));
    EXPECT_EQ(ListLines(), ToQt(main->View().State.ChosenTracks));
    EXPECT_GE(SelectedLine(), 0);
    // The menu shows both keys of choosing.
    EXPECT_TRUE(Find<QAction>(*main, "ChooseTrackAction")
                    ->text()
                    .endsWith(QLatin1Char('\t') +
                              QKeySequence(Qt::Key_Enter).toString(QKeySequence::NativeText) +
                              QStringLiteral(u", ") +
                              QKeySequence(Qt::Key_Insert).toString(QKeySequence::NativeText)))
        << Find<QAction>(*main, "ChooseTrackAction")->text().toStdString();
}

TEST_F(KeyboardTest, WhileTheCountDialogIsUpTheMainWindowTakesNoInput) {
    GoToTrackPage();
    Find<QListWidget>(*main, "TrackList")->setFocus();
    Find<QAction>(*main, "ChooseRandomTracksAction")->trigger();
    ASSERT_TRUE(randomCount->isVisible());

    // The close box: refused, the dialog stays.
    EXPECT_FALSE(main->close());
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(randomCount->isVisible());
    // The refused close must also leave the loaded catalogue as it was.
    EXPECT_EQ(main->View().State.AllTracks.size(), 4u);

    // The banner.
    Click(*Find<QLabel>(*main, "Banner"), QPointF(5, 5));
    // The banner opens something through the shell when it reacts, so an empty record shows that
    // the click was ignored.
    EXPECT_TRUE(prompts.ShellOpens.empty());

    // The track list's menu.
    AskForMenu(*Find<QListWidget>(*main, "TrackList")->viewport(), QPoint(3, 3));
    EXPECT_FALSE(Find<QMenu>(*main, "TrackListMenu")->isVisible());

    // Activating the main window hands the keyboard back to the dialog, where Escape cancels.
    main->activateWindow();
    // Activation arrives through events, so up to 50 rounds are processed, stopping as soon as the
    // dialog is active. If it never becomes active, the check below fails instead of the loop
    // running on.
    for (int i = 0; i < 50 && QApplication::activeWindow() != randomCount; ++i) {
        QApplication::processEvents();
    }
    EXPECT_EQ(QApplication::activeWindow(), randomCount);
    // The focus widget is handed to PressKey next, so the test has to stop here if there is none.
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    PressKey(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(randomCount->isVisible());
    EXPECT_TRUE(main->isEnabled());

    // Afterwards the close box works as before.
    EXPECT_TRUE(main->close());
}

TEST_F(KeyboardTest, TheCountFieldShowsFourDigitCountsWhole) {
    // SetUp limited the field to 4, and a value such as 1150 would be clamped to that without this
    // line.
    Find<QSpinBox>(*randomCount, "CountField")->setMaximum(9999);
    for (const int count : {1150, 9999, 8888}) {
        SCOPED_TRACE(count);
        Find<QSpinBox>(*randomCount, "CountField")->setValue(count);
        randomCount->show();
        // The text is drawn by the line edit inside the spin box, which is found by its type
        // because it is not one of the program's named controls.
        auto* edit = Find<QSpinBox>(*randomCount, "CountField")->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        edit->home(false);
        // The cursor is put before the first digit and then after the last, and its position is
        // read each time. The distance between the two is the width of the text as it is laid out.
        const int start = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
        edit->end(false);
        const int end = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
        // The whole text lies inside the box: nothing of it is scrolled away at either end.
        EXPECT_GE(end - start, QFontMetrics(edit->font()).horizontalAdvance(edit->text()) - 1);
        // If the box were too narrow, the line edit would scroll and the two positions could not
        // be a full text width apart inside it. The pixel subtracted above allows for rounding.
        EXPECT_GE(start, 0);
        EXPECT_LE(end, edit->width());
        randomCount->hide();
    }
}

TEST_F(KeyboardTest, PanelsDrawAFlatFrame) {
    for (QFrame* panel :
         {Find<QFrame>(*main, "ModLogoFrame"), Find<QFrame>(*randomCount, "CountPanel")}) {
        // Box with the Plain shadow and a width of 1 draws a single line in one colour; the Raised
        // and Sunken shadows would give the frame a 3D look.
        EXPECT_EQ(panel->frameShape(), QFrame::Box);
        EXPECT_EQ(panel->frameShadow(), QFrame::Plain);
        EXPECT_EQ(panel->lineWidth(), 1);
    }
}

TEST_F(KeyboardTest, TheWheelChangesAComboBoxOnlyWhenItHasTheFocus) {
    // The typed text differs from the filters of both mods, "OR: A" and "OR: B", so it shows
    // whether the wheel led to a mod being chosen and its classes filled in.
    Find<QLineEdit>(*main, "ClassesEdit")->setText(" typed by hand");
    Find<QLineEdit>(*main, "ClassesEdit")->setFocus();
    TurnWheelDown(*Find<QComboBox>(*main, "ModList"), QPointF(5, 5));
    EXPECT_EQ(Find<QComboBox>(*main, "ModList")->currentIndex(), 0);
    EXPECT_EQ(Find<QLineEdit>(*main, "ClassesEdit")->text(), " typed by hand");
    EXPECT_EQ(QApplication::focusWidget(), Find<QLineEdit>(*main, "ClassesEdit"))
        << "the wheel gives no focus";

    Find<QComboBox>(*main, "ModList")->setFocus();
    // The same turn of the wheel as before, now with the focus on the box, moves it from the first
    // mod to the second.
    TurnWheelDown(*Find<QComboBox>(*main, "ModList"), QPointF(5, 5));
    EXPECT_EQ(Find<QComboBox>(*main, "ModList")->currentIndex(), 1);
    for (QComboBox* box :
         {Find<QComboBox>(*main, "ModList"), Find<QComboBox>(*main, "PaceCarList")}) {
        // StrongFocus takes the focus by Tab and by click but not by the wheel. WheelFocus would
        // let the wheel give a box the focus and so get round the rule tested here.
        EXPECT_EQ(box->focusPolicy(), Qt::StrongFocus);
    }
}

TEST_F(KeyboardTest, DialogsOpenCentredOnTheMainWindowEveryTime) {
    // Two positions are needed: a dialog centred only when it is first shown would pass at the
    // first and be off at the second.
    for (const QPoint at : {QPoint(40, 30), QPoint(120, 90)}) {
        main->move(at);
        for (QDialog* dialog : std::initializer_list<QDialog*>{allowedMods, seasonName, pointsName,
                                                               pointsEdit, randomCount}) {
            SCOPED_TRACE(dialog->objectName().toStdString());
            dialog->show();
            // Centres are whole pixels, so odd and even sizes can differ by one in each direction,
            // which adds up to the two allowed here.
            EXPECT_LE((dialog->frameGeometry().center() - main->frameGeometry().center())
                          .manhattanLength(),
                      2);
            dialog->hide();
            main->setEnabled(true);
        }
    }
}

TEST(FileDialog, ShowsTheLabelAloneAndMatchesAnyCase) {
    const struct {
        const char* Label;
        const char* Pattern;
        const char* Matching;
        const char* Other;
    } cases[] = {
        {"rfactor.exe", "rFactor.exe", "RFACTOR.EXE", "rFactor.exe.bak"},
        {"Points", "*.points", "Season.POINTS", "Season.points.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Label);
        QFileDialog dialog;
        // The test looks into the dialog's child widgets, and only Qt's own dialog has them; a
        // native one would have no fileTypeCombo to find.
        dialog.setOption(QFileDialog::DontUseNativeDialog, true);
        PrepareOpenDialog(dialog, {QString(), c.Label, c.Pattern, true});
        EXPECT_TRUE(dialog.testOption(QFileDialog::HideNameFilterDetails));
        auto* types = dialog.findChild<QComboBox*>(QStringLiteral(u"fileTypeCombo"));
        ASSERT_NE(types, nullptr);
        // The label must be the only file type on offer, with no second entry such as one for all
        // files.
        ASSERT_EQ(types->count(), 1);
        EXPECT_EQ(types->itemText(0), QString::fromLatin1(c.Label));

        // The pattern behind the label, matched as the dialog's file list matches it: on Windows
        // the list itself ignores case, elsewhere the pattern does.
        ASSERT_EQ(dialog.nameFilters().size(), 1);
        const QString filter = dialog.nameFilters().front();
        // For a filter "Points (*.points)" the bracket is at index 7, so mid(8) gives "*.points)"
        // and chopped(1) leaves "*.points". This relies on the label having no bracket of its own.
        const QString pattern = filter.mid(filter.indexOf('(') + 1).chopped(1); // "label (pattern)"
#ifdef _WIN32
        const auto caseRule = QRegularExpression::CaseInsensitiveOption;
#else
        const auto caseRule = QRegularExpression::NoPatternOption;
#endif
        // The conversion leaves out its own anchors and anchoredPattern adds them, so the whole
        // name has to match. Without them "Season.points.txt" would be accepted, because ".points"
        // occurs inside it.
        const QRegularExpression match(
            QRegularExpression::anchoredPattern(QRegularExpression::wildcardToRegularExpression(
                pattern, QRegularExpression::UnanchoredWildcardConversion)),
            caseRule);
        EXPECT_TRUE(match.match(QString::fromLatin1(c.Matching)).hasMatch())
            << pattern.toStdString();
        EXPECT_FALSE(match.match(QString::fromLatin1(c.Other)).hasMatch());
    }
}

} // namespace
