// The main window and its dialogs from the keyboard alone: focus and tab order, Enter on the
// focused button, the track list's menu and shortcuts; the count dialog blocking the main window;
// the wheel over unfocused combo boxes; where dialogs open.

#include "keypress.h"
#include "mouseclick.h"
#include "tmain1_fixture.h"

#include "season/trackselection.h"
#include "ui/qtprompter.h"
#include "ui/tp1.h"
#include "ui/tsave2.h"
#include "ui/tsetup1.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTreeWidget>
#include <QWheelEvent>

namespace {

// Fixture for tests that send keys to real focus widgets. They depend on the window being active,
// since QApplication::focusWidget() is null while no window of the program has the focus.
class KeyboardTest : public MainWindowTest {
  protected:
    // Four tracks and two mods, the window shown and active as on a desktop.
    void SetUp() override {
        install.AddTrack("A/A1/a1.gdb", "SceneA", "Alpha", "One");
        install.AddTrack("B/B1/b1.gdb", "SceneB", "Bravo", "Two");
        install.AddTrack("C/C1/c1.gdb", "SceneC", "Charlie", "Three");
        install.AddTrack("D/D1/d1.gdb", "SceneD", "Delta", "Four");
        install.AddMod("A.rfm",
                       {.ModName = "Alpha Mod", .VehicleFilter = "OR: A", .SafetyCar = ""});
        install.AddMod("B.rfm",
                       {.ModName = "Bravo Mod", .VehicleFilter = "OR: B", .SafetyCar = ""});
        // The files must be in the installation before this call, as the catalogues are read from
        // it. The two assertions after it stop a test early if the four tracks or two mods did not
        // arrive.
        LoadCatalogues();
        ASSERT_EQ(main->State.AllTracks.size(), 4u);
        ASSERT_EQ(main->ComboBox1->count(), 2);
        ChooseMod(0);
        main->ListBox1->setCurrentRow(0);
        main->CheckListBox1Click();
        // Allows as many tracks as the catalogue holds. A spin box clamps setValue() to its
        // maximum, so a test that needs a larger count has to raise this first.
        count1->SpinEdit1->setMaximum(4);
        ASSERT_TRUE(Activate(main));
    }

    // Two steps forward from step 0. It calls the handlers directly and presses no key, so it must
    // be used from the first page; tests set the focus themselves afterwards.
    void GoToTrackPage() {
        main->BitBtn3Click();
        main->BitBtn3Click();
    }

    // The widgets that Tab visits from the focus widget until it comes back to it.
    std::vector<QWidget*> TabCycle() {
        // Each widget is noted before Tab is sent from it, so the list begins with the starting
        // widget and does not repeat it at the end. The limit of 30 ends the walk if Tab never
        // returns to the start; the list then has 30 entries and fails the comparison instead of
        // hanging the test.
        std::vector<QWidget*> cycle;
        QWidget* start = QApplication::focusWidget();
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

TEST_F(KeyboardTest, FocusStartsInTheModListAndTabFollowsEachPageThenTheButtons) {
    EXPECT_EQ(QApplication::focusWidget(), main->ComboBox1);
    Tmain1& m = *main;
    // The step decides which buttons take part: BitBtn4 is absent here, as it is disabled on the
    // first page, and joins on the next one. On the last page BitBtn1 stands in the cycle where
    // BitBtn3 stood.
    EXPECT_EQ(TabCycle(), (std::vector<QWidget*>{m.ComboBox1, m.Edit1, m.Button1, m.ComboBox2,
                                                 m.BitBtn3, m.BitBtn2, m.BitBtn6, m.BitBtn5}));
    main->BitBtn3Click();
    // The walk starts at the focus widget, so the page's first control is focused to make the
    // expected list begin with it.
    m.ListView1->setFocus();
    EXPECT_EQ(TabCycle(),
              (std::vector<QWidget*>{m.ListView1, m.Button2, m.Button3, m.Button4, m.BitBtn4,
                                     m.BitBtn3, m.BitBtn2, m.BitBtn6, m.BitBtn5}));
    main->BitBtn3Click();
    m.AdvOfficeTabSet1->setFocus();
    EXPECT_EQ(TabCycle(), (std::vector<QWidget*>{m.AdvOfficeTabSet1, m.Edit2, m.ListBox1, m.BitBtn4,
                                                 m.BitBtn1, m.BitBtn2, m.BitBtn6, m.BitBtn5}));
}

TEST_F(KeyboardTest, EnterPressesTheFocusedButtonOfTheMainWindow) {
    // The rows build on each other and must keep their order: the step goes 0, 1, 2, then back to
    // 1, and BitBtn6 leaves it at 1. ShellOpens is the running total, not the number for that row.
    const struct {
        QPushButton* Button;
        int Step; // WizardStep afterwards
        std::size_t ShellOpens;
    } cases[] = {
        {main->BitBtn3, 1, 0},
        {main->BitBtn3, 2, 0},
        {main->BitBtn4, 1, 0},
        {main->BitBtn6, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Button->objectName().toStdString());
        c.Button->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), c.Button);
        PressKey(c.Button, Qt::Key_Return);
        EXPECT_EQ(main->WizardStep, c.Step);
        EXPECT_EQ(prompts.ShellOpens.size(), c.ShellOpens);
    }
    // The keypad's Enter too; Enter outside a button presses nothing.
    main->BitBtn4->setFocus();
    // The table leaves the window on step 1, so one press of the back button must give step 0.
    PressKey(main->BitBtn4, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(main->WizardStep, 0);
    main->Edit1->setFocus();
    PressKey(main->Edit1, Qt::Key_Return);
    EXPECT_EQ(main->WizardStep, 0);
    EXPECT_EQ(prompts.ShellOpens.size(), 1u);
}

TEST_F(KeyboardTest, EnterPressesTheFocusedButtonInEveryDialog) {
    // A modal dialog shown a second time does not become active on the offscreen platform: one
    // options dialog per button.
    auto* setupAgain = new Tsetup1(main);
    const std::vector<std::pair<QDialog*, std::vector<QPushButton*>>> dialogs = {
        {select1, {select1->Button1, select1->Button2}},
        {save1, {save1->Button1, save1->Button2}},
        {save2, {save2->Button1, save2->Button2}},
        {p1, {p1->Button1, p1->Button2}},
        {count1, {count1->Button2, count1->Button1}},
        // OK reloads the catalogues; Enter on it is the dialog's default anyway.
        {setup1, {setup1->Button1}},
        {setupAgain, {setupAgain->BitBtn2}},
    };
    for (const auto& [dialog, buttons] : dialogs) {
        for (QPushButton* button : buttons) {
            SCOPED_TRACE(dialog->objectName().toStdString() + " " +
                         button->objectName().toStdString());
            int clicks = 0;
            // The lambda holds a reference to the local clicks, which ends with this round. The
            // connection is therefore cut below; left in place, a later click on the same button
            // would write to a dead variable.
            const auto counter = QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
            ASSERT_TRUE(Activate(dialog));
            button->setFocus();
            PressKey(button, Qt::Key_Return);
            EXPECT_EQ(clicks, 1);
            QObject::disconnect(counter);
            dialog->hide();
            // The dialog is hidden from outside and not closed by its own buttons in every case,
            // so the main window is enabled by hand. The next dialog then starts from the same
            // state whatever the last one left behind.
            main->setEnabled(true);
        }
    }
}

TEST_F(KeyboardTest, TheKeyboardStaysOnTheStepButtonThatTakesTheHiddenOnesPlace) {
    main->BitBtn3->setFocus();
    PressKey(main->BitBtn3, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), main->BitBtn3);
    PressKey(main->BitBtn3, Qt::Key_Return);
    ASSERT_EQ(main->WizardStep, 2);
    EXPECT_EQ(QApplication::focusWidget(), main->BitBtn1) << "save stands where forward stood";
    // Called directly, so the focus is still on BitBtn1 when the step goes from 2 to 1 and that
    // button gives way to BitBtn3. This is the reverse of the replacement checked above.
    main->BitBtn4Click();
    EXPECT_EQ(QApplication::focusWidget(), main->BitBtn3);
    main->BitBtn4->setFocus();
    PressKey(main->BitBtn4, Qt::Key_Return);
    ASSERT_EQ(main->WizardStep, 0);
    EXPECT_EQ(QApplication::focusWidget(), main->BitBtn3) << "back is disabled on step 1";
}

TEST_F(KeyboardTest, TheKeyboardOnAPageThatGoesMovesToTheFirstControlOfTheNextPage) {
    ASSERT_EQ(QApplication::focusWidget(), main->ComboBox1);
    main->BitBtn3Click(); // as its mnemonic does: the keyboard stays where it was
    EXPECT_EQ(QApplication::focusWidget(), main->ListView1);
    main->BitBtn3Click();
    EXPECT_EQ(QApplication::focusWidget(), main->AdvOfficeTabSet1);
    // Moves off the page's first control, so the next check covers a focus that sat deeper in the
    // page when it went away.
    main->ListBox1->setFocus();
    main->BitBtn4Click();
    EXPECT_EQ(QApplication::focusWidget(), main->ListView1);
    // The keyboard elsewhere stays where it is.
    main->BitBtn2->setFocus();
    main->BitBtn4Click();
    EXPECT_EQ(QApplication::focusWidget(), main->BitBtn2);
}

TEST_F(KeyboardTest, EnterInTheCountFieldConfirmsAndTheTrackListGetsTheKeyboardBack) {
    GoToTrackPage();
    main->ListBox1->setFocus();
    main->Streckenzuflligauswhlen1->trigger();
    ASSERT_TRUE(count1->isVisible());
    EXPECT_EQ(count1->focusWidget(), count1->SpinEdit1) << "the keyboard starts in the field";
    // Must lie within the maximum of 4 set up by the fixture. The check below compares only how
    // many tracks were chosen, not which.
    count1->SpinEdit1->setValue(3);
    PressKey(count1->SpinEdit1, Qt::Key_Return);
    EXPECT_FALSE(count1->isVisible());
    EXPECT_TRUE(main->isEnabled());
    EXPECT_EQ(main->State.ChosenTracks.size(), 3u);
    // Asks the window for its own focus widget, which Qt remembers even while the window is not
    // the active one. QApplication::focusWidget() would also depend on the activation having
    // arrived.
    EXPECT_EQ(main->focusWidget(), main->ListBox1);

    // Cancel gives it back too.
    main->Streckenzuflligauswhlen1->trigger();
    PressKey(count1->SpinEdit1, Qt::Key_Escape);
    EXPECT_FALSE(count1->isVisible());
    EXPECT_EQ(main->State.ChosenTracks.size(), 3u);
    EXPECT_EQ(main->focusWidget(), main->ListBox1);
}

TEST_F(KeyboardTest, MenuKeyAndShiftF10OpenTheTrackMenuAtTheSelectedLine) {
    GoToTrackPage();
    const std::vector<std::function<void()>> openers = {
        [this] { PressKey(main->ListBox1, Qt::Key_Menu); },
        [this] { PressKey(main->ListBox1, Qt::Key_F10, Qt::ShiftModifier); },
        [this] {
            // What the window system sends for the Menu key on some desktops.
            QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(1, 1),
                                   main->ListBox1->mapToGlobal(QPoint(1, 1)));
            QApplication::sendEvent(main->ListBox1, &menu);
        },
    };
    for (std::size_t i = 0; i < openers.size(); ++i) {
        SCOPED_TRACE(i);
        main->ListBox1->setCurrentRow(2);
        main->ListBox1->setFocus();
        openers[i]();
        EXPECT_TRUE(main->PopupMenu1->isVisible());
        EXPECT_EQ(SelectedLine(), 2) << "the selection stays";
        const QRect line = main->ListBox1->visualItemRect(main->ListBox1->item(2));
        const QPoint expected = main->ListBox1->viewport()->mapToGlobal(line.bottomLeft());
        // The expected point is the lower left corner of the selected line in screen coordinates.
        // Up to 2 pixels of horizontal and vertical offset together are accepted.
        EXPECT_LE((main->PopupMenu1->pos() - expected).manhattanLength(), 2);
        // Closed before the next round; otherwise the visibility check would pass on the menu left
        // open by the opener before.
        main->PopupMenu1->hide();
    }
    // F10 alone is not the menu key.
    PressKey(main->ListBox1, Qt::Key_F10);
    EXPECT_FALSE(main->PopupMenu1->isVisible());
}

TEST_F(KeyboardTest, TheMenuFromTheKeyboardStartsOnItsFirstCommandThatCanRun) {
    GoToTrackPage();
    main->ListBox1->setCurrentRow(1);
    main->ListBox1->setFocus();
    PressKey(main->ListBox1, Qt::Key_Menu);
    ASSERT_TRUE(main->PopupMenu1->isVisible());
    // An active action is what makes a single Enter enough: without one, Return in the menu would
    // have nothing to run.
    EXPECT_EQ(main->PopupMenu1->activeAction(), main->Streckeauswhlen1);
    PressKey(main->PopupMenu1, Qt::Key_Return); // one Enter chooses the selected track
    EXPECT_FALSE(main->PopupMenu1->isVisible());
    EXPECT_EQ(main->State.ChosenTracks, std::vector<std::string>{"Bravo, Two"});

    // On the chosen tracks choosing cannot run: the menu starts on removing.
    main->AdvOfficeTabSet1->setCurrentIndex(1);
    main->ListBox1->setFocus();
    PressKey(main->ListBox1, Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_TRUE(main->PopupMenu1->isVisible());
    EXPECT_EQ(main->PopupMenu1->activeAction(), main->Streckeabwhlen1);
    main->PopupMenu1->hide();
}

TEST_F(KeyboardTest, TrackListShortcutsRunTheCommandsAndShowInTheMenu) {
    const struct {
        QAction* Item;
        QList<QKeySequence> Keys;
    } items[] = {
        {main->Streckeauswhlen1,
         {QKeySequence(Qt::Key_Enter), QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Insert)}},
        {main->Streckeabwhlen1, {QKeySequence(Qt::Key_Delete)}},
        {main->Streckenachobenschieben1, {QKeySequence(Qt::CTRL | Qt::Key_Up)}},
        {main->Streckenachuntenschieben1, {QKeySequence(Qt::CTRL | Qt::Key_Down)}},
        {main->Alleauswhlen1, {QKeySequence(Qt::CTRL | Qt::Key_A)}},
    };
    for (const auto& item : items) {
        SCOPED_TRACE(item.Item->objectName().toStdString());
        EXPECT_EQ(item.Item->shortcuts(), item.Keys);
        // With this context Qt runs a shortcut only while the widget holding the action has the
        // focus. Return, Delete and Ctrl+A therefore keep their usual meaning in the edit fields,
        // and the action must also be added to the list itself, as the next check requires.
        EXPECT_EQ(item.Item->shortcutContext(), Qt::WidgetShortcut);
        EXPECT_TRUE(main->ListBox1->actions().contains(item.Item));
    }

    GoToTrackPage();
    QListWidget* list = main->ListBox1;
    list->setFocus();
    list->setCurrentRow(1);
    PressKey(list, Qt::Key_Return);
    list->setCurrentRow(3);
    PressKey(list, Qt::Key_Insert);
    PressKey(list, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(main->State.ChosenTracks,
              (std::vector<std::string>{"Bravo, Two", "Delta, Four", "Delta, Four"}));
    // Remove is enabled for a chosen track once the line is selected again.
    PressKey(list, Qt::Key_Up);
    PressKey(list, Qt::Key_Down);
    ASSERT_TRUE(main->Streckeabwhlen1->isEnabled());
    PressKey(list, Qt::Key_Delete);
    EXPECT_EQ(main->State.ChosenTracks, (std::vector<std::string>{"Bravo, Two", "Delta, Four"}));
    EXPECT_EQ(SelectedLine(), 3);

    // On the chosen tracks' tab: move down and up, remove.
    main->AdvOfficeTabSet1->setCurrentIndex(1);
    list->setFocus();
    ASSERT_EQ(SelectedLine(), 0);
    PressKey(list, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(main->State.ChosenTracks, (std::vector<std::string>{"Delta, Four", "Bravo, Two"}));
    EXPECT_EQ(SelectedLine(), 1);
    PressKey(list, Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(main->State.ChosenTracks, (std::vector<std::string>{"Bravo, Two", "Delta, Four"}));
    EXPECT_EQ(ListLines(), ToQt(main->State.ChosenTracks));
    PressKey(list, Qt::Key_Return); // choose is off on this tab
    EXPECT_EQ(main->State.ChosenTracks.size(), 2u);
    PressKey(list, Qt::Key_A, Qt::ControlModifier);
    // Two tracks were chosen before. The result is the catalogue in its own order, four entries
    // and not six, so the earlier choices are not doubled.
    EXPECT_EQ(main->State.ChosenTracks, main->State.AllTracks);
    EXPECT_EQ(ListLines(), ToQt(main->State.ChosenTracks));
}

TEST_F(KeyboardTest, WhileTheCountDialogIsUpTheMainWindowTakesNoInput) {
    GoToTrackPage();
    main->ListBox1->setFocus();
    main->Streckenzuflligauswhlen1->trigger();
    ASSERT_TRUE(count1->isVisible());

    // The close box: refused, the dialog stays.
    EXPECT_FALSE(main->close());
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(count1->isVisible());
    EXPECT_EQ(main->State.AllTracks.size(), 4u);

    // The banner.
    Click(*main->Image3, QPointF(5, 5));
    EXPECT_TRUE(prompts.ShellOpens.empty());

    // The track list's menu.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(3, 3),
                           main->ListBox1->viewport()->mapToGlobal(QPoint(3, 3)));
    QApplication::sendEvent(main->ListBox1->viewport(), &menu);
    EXPECT_FALSE(main->PopupMenu1->isVisible());

    // Activating the main window hands the keyboard back to the dialog, where Escape cancels.
    main->activateWindow();
    // Activation arrives through the event loop, so events are handled until the dialog is active.
    // The limit of 50 rounds turns a missing activation into a failed check below instead of an
    // endless loop.
    for (int i = 0; i < 50 && QApplication::activeWindow() != count1; ++i) {
        QApplication::processEvents();
    }
    EXPECT_EQ(QApplication::activeWindow(), count1);
    // Stops the test here if nothing has the focus, because the next line sends a key to that
    // widget.
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    PressKey(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(count1->isVisible());
    EXPECT_TRUE(main->isEnabled());

    // Afterwards the close box works as before.
    EXPECT_TRUE(main->close());
}

TEST_F(KeyboardTest, TheCountFieldShowsFourDigitCountsWhole) {
    count1->SpinEdit1->setMaximum(9999);
    for (const int count : {1150, 9999, 8888}) {
        SCOPED_TRACE(count);
        count1->SpinEdit1->setValue(count);
        count1->show();
        auto* edit = count1->SpinEdit1->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        // The cursor is put at each end of the text in turn and its rectangle read. A line edit
        // scrolls to keep the cursor visible, so if the text is too wide, the two positions lie
        // closer together than the text is long.
        edit->home(false);
        const int start = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
        edit->end(false);
        const int end = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
        // The whole text lies inside the box: nothing of it is scrolled away at either end.
        EXPECT_GE(end - start, QFontMetrics(edit->font()).horizontalAdvance(edit->text()) - 1);
        EXPECT_GE(start, 0);
        EXPECT_LE(end, edit->width());
        count1->hide();
    }
}

TEST_F(KeyboardTest, PanelsDrawAFlatFrame) {
    for (QFrame* panel : {main->Panel1, count1->Panel1}) {
        EXPECT_EQ(panel->frameShape(), QFrame::Box);
        EXPECT_EQ(panel->frameShadow(), QFrame::Plain);
        EXPECT_EQ(panel->lineWidth(), 1);
    }
}

TEST_F(KeyboardTest, TheWheelChangesAComboBoxOnlyWhenItHasTheFocus) {
    main->Edit1->setText(" typed by hand");
    main->Edit1->setFocus();
    const auto wheel = [](QWidget* target) {
        // A turn of -120 is one notch towards the user, which moves a combo box to its next entry,
        // here from 0 to 1. The start at entry 0 matters: on the last entry the same turn would
        // change nothing.
        QWheelEvent event(QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)), QPoint(),
                          QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &event);
    };
    wheel(main->ComboBox1);
    EXPECT_EQ(main->ComboBox1->currentIndex(), 0);
    EXPECT_EQ(main->Edit1->text(), " typed by hand");
    EXPECT_EQ(QApplication::focusWidget(), main->Edit1) << "the wheel gives no focus";

    main->ComboBox1->setFocus();
    wheel(main->ComboBox1);
    EXPECT_EQ(main->ComboBox1->currentIndex(), 1);
    for (QComboBox* box : {main->ComboBox1, main->ComboBox2}) {
        // Strong focus takes Tab and clicks but not the wheel. The default of QComboBox,
        // Qt::WheelFocus, would give the box the focus on the first notch.
        EXPECT_EQ(box->focusPolicy(), Qt::StrongFocus);
    }
}

TEST_F(KeyboardTest, DialogsOpenCentredOnTheMainWindowEveryTime) {
    // Two positions, so that a dialog placed only when first shown, or at a fixed point of the
    // screen, fails in the second round.
    for (const QPoint at : {QPoint(40, 30), QPoint(120, 90)}) {
        main->move(at);
        // The list's type is spelled out because the dialogs are pointers to different classes,
        // from which no common element type can be deduced.
        for (QDialog* dialog : std::initializer_list<QDialog*>{select1, save1, save2, p1, count1}) {
            SCOPED_TRACE(dialog->objectName().toStdString());
            dialog->show();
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
        // Only Qt's own dialog is built from child widgets; with the system's dialog the search
        // for the file type box below would find nothing to read.
        dialog.setOption(QFileDialog::DontUseNativeDialog, true);
        PrepareOpenDialog(dialog, {QString(), c.Label, c.Pattern, true});
        EXPECT_TRUE(dialog.testOption(QFileDialog::HideNameFilterDetails));
        auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(types, nullptr);
        ASSERT_EQ(types->count(), 1);
        EXPECT_EQ(types->itemText(0), QString::fromLatin1(c.Label));

        // The pattern behind the label, matched as the dialog's file list matches it: on Windows
        // the list itself ignores case, elsewhere the pattern does.
        ASSERT_EQ(dialog.nameFilters().size(), 1);
        const QString filter = dialog.nameFilters().front();
        // For "Points (*.points)" the part after the bracket is "*.points)", and dropping the last
        // character leaves "*.points". This relies on the label holding no bracket and the filter
        // ending in one.
        const QString pattern = filter.mid(filter.indexOf('(') + 1).chopped(1); // "label (pattern)"
#ifdef _WIN32
        const auto caseRule = QRegularExpression::CaseInsensitiveOption;
#else
        const auto caseRule = QRegularExpression::NoPatternOption;
#endif
        // The wildcard is converted without anchors and anchored as a whole afterwards. Without
        // anchoring, "Season.points.txt" would match on its first part and the check of the other
        // name would fail.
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
