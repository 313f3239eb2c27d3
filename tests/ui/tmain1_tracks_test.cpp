// The track page: the catalogue, the click rule, the tabs, the filter box and the popup menu.

#include "mouseclick.h"
#include "tmain1_fixture.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTabBar>

namespace {

// Drives the track page with clicks, keys, menu commands, tab switches and filter text, then
// checks the lines, the selection, the chosen tracks and the menu states. ListBox1 serves both
// tabs: the catalogue on tab 0 and State.ChosenTracks on tab 1. The click rule sets the menu
// states from the tab, the selected line and the chosen tracks; a command that does not run it
// leaves the old states until the next click. Choose changes only the state, so a test that needs
// it on view switches tabs afterwards.
const QString K = "Kestrel Ring, Kestrel Park";
const QString L = "Lakeview Oval, Lakeview";
const QString M = "Mills Long, Mills Raceway";

class TracksTest : public MainWindowTest {
  protected:
    // Three tracks in mixed-case folders; the catalogue lists them as K, L, M.
    void WriteTracks() {
        // Written out of order, so a list of K, L, M shows that the catalogue does not follow the
        // order of creation. Scene names such as KestrelRing differ from the file names, which
        // shows where they are taken from.
        install.AddTrack("Mills/Mills_Long/MILLS_LONG.gdb", "Mills_Long", "Mills Long",
                         "Mills Raceway");
        install.AddTrack("kestrel/Kestrel_Ring/kestrel_ring.gdb", "KestrelRing", "Kestrel Ring",
                         "Kestrel Park", "\n");
        install.AddTrack("LAKEVIEW/Lakeview_Oval/Lakeview_Oval.GDB", "LV_Oval", "Lakeview Oval",
                         "Lakeview");
    }

    // The page as start-up leaves it: catalogue loaded, line 0 selected, click rule run; the
    // window shown on step 3.
    void StartOnTrackPage() {
        WriteTracks();
        LoadCatalogues();
        // Selecting the line and running the click rule are separate steps here, and the menu
        // states are only right after the second.
        main->ListBox1->setCurrentRow(0);
        main->CheckListBox1Click();
        main->show();
        // Each call goes one step forward, from step 1 to step 3.
        main->BitBtn3Click();
        main->BitBtn3Click();
    }

    // The point is in viewport coordinates, so events that use it go to the viewport and not to
    // the list itself. The line must exist, because item(line) is null otherwise.
    QPoint LinePoint(int line) const {
        return main->ListBox1->visualItemRect(main->ListBox1->item(line)).center();
    }

    void MouseOnList(Qt::MouseButton button, int line) {
        Click(*main->ListBox1->viewport(), LinePoint(line), button);
    }

    // A click by the user on a line.
    void ClickLine(int line) { MouseOnList(Qt::LeftButton, line); }

    // The event is handled before sendEvent returns, so the caller can check the new selection at
    // once.
    void PressKey(Qt::Key key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(main->ListBox1, &press);
    }

    // The order of the fields is the order of the values in every expected state: {true, false,
    // false, false} means that only choosing is possible.
    struct MenuState {
        bool Add, Remove, Up, Down;
        bool operator==(const MenuState&) const = default;
    };
    MenuState Menu() const {
        return {main->Streckeauswhlen1->isEnabled(), main->Streckeabwhlen1->isEnabled(),
                main->Streckenachobenschieben1->isEnabled(),
                main->Streckenachuntenschieben1->isEnabled()};
    }

    QStringList Chosen() const { return ToQt(main->State.ChosenTracks); }

    // Sets the chosen tracks behind the page's back: neither the list nor the menu states follow
    // until a tab switch or a click.
    void Choose(const QStringList& tracks) {
        main->State.ChosenTracks.clear();
        for (const QString& t : tracks) {
            main->State.ChosenTracks.push_back(AnsiFromQString(t));
        }
    }
};

} // namespace

TEST_F(TracksTest, PopupMenuHoldsItsTenItemsInOrderWithTheirStartStates) {
    struct Item {
        const char* Name;
        const char* Caption;
        bool Separator;
        bool Enabled;
    };
    const Item items[] = {
        {"Streckeauswhlen1", "Strecke auswählen", false, true},
        {"Streckeabwhlen1", "Strecke abwählen", false, true},
        {"N2", "", true, true},
        {"Streckenachobenschieben1", "Strecke nach oben schieben", false, false},
        {"Streckenachuntenschieben1", "Strecke nach unten schieben", false, false},
        {"N4", "", true, true},
        {"Alleauswhlen1", "Alle auswählen", false, true},
        {"Alleabwhlen1", "Alle abwählen", false, true},
        {"N1", "", true, true},
        {"Streckenzuflligauswhlen1", "Strecken zufällig auswählen", false, true},
    };
    // The three separators count as actions too, so the menu has ten entries with seven commands.
    // At this point the click rule has not run, which is why removing is still enabled.
    const QList<QAction*> actions = main->PopupMenu1->actions();
    ASSERT_EQ(actions.size(), 10);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(items[i].Name);
        EXPECT_EQ(actions[i]->objectName(), items[i].Name);
        // Finding the same action by name from the window shows that the name leads to this entry
        // and to no other.
        EXPECT_EQ(actions[i], main->findChild<QAction*>(items[i].Name));
        EXPECT_EQ(actions[i]->isSeparator(), items[i].Separator);
        EXPECT_EQ(actions[i]->text(), QString::fromUtf8(items[i].Caption));
        EXPECT_EQ(actions[i]->isEnabled(), items[i].Enabled);
    }
    EXPECT_EQ(main->PopupMenu1->objectName(), "PopupMenu1");
}

TEST_F(TracksTest, FilterBoxAndListLookAsDesigned) {
    EXPECT_EQ(main->Edit2->palette().color(QPalette::Text), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(main->Edit2->font().family(), "Tahoma");
    EXPECT_EQ(main->ListBox1->selectionMode(), QAbstractItemView::SingleSelection);
    // Sorting by the widget would break the chosen tab, where the order of the lines is the order
    // of the tracks and the user can change it.
    EXPECT_FALSE(main->ListBox1->isSortingEnabled());
}

TEST_F(TracksTest, CatalogueFillsTheListAndTheSceneNamesWithoutSelection) {
    WriteTracks();
    main->LoadTrackCatalogue();
    EXPECT_EQ(ListLines(), (QStringList{K, L, M}));
    EXPECT_EQ(main->State.TrackSceneNames,
              (std::vector<std::string>{"KestrelRing", "LV_Oval", "Mills_Long"}));
    EXPECT_EQ(SelectedLine(), -1);
    EXPECT_TRUE(prompts.Messages.empty());
    // Loading again replaces the lines.
    main->LoadTrackCatalogue();
    EXPECT_EQ(ListLines(), (QStringList{K, L, M}));
}

TEST_F(TracksTest, AMissingLocationsFolderShowsTheFehlerMessageAndUsesTheDefault) {
    WriteTracks();
    // Names a folder that WriteTracks did not create. The load reports this once and then finds
    // all three tracks in the default folder.
    install.WriteConfigIni("TracksDir=Tracks\\");
    main->LoadTrackCatalogue();
    ASSERT_EQ(prompts.Messages.size(), 1u);
    EXPECT_EQ(prompts.Messages[0].Text,
              "Failed to locate locations path from config.ini. Using default one.");
    EXPECT_EQ(prompts.Messages[0].Caption, "Fehler");
    EXPECT_EQ(prompts.Messages[0].IconShown, Prompter::Icon::Error);
    EXPECT_EQ(ListLines(), (QStringList{K, L, M}));
}

TEST_F(TracksTest, StartStateAfterTheFirstClickRule) {
    StartOnTrackPage();
    EXPECT_EQ(SelectedLine(), 0);
    // Nothing is chosen yet, so the selected track can be added but not removed, and the catalogue
    // tab offers no moves.
    EXPECT_EQ(Menu(), (MenuState{true, false, false, false}));
    EXPECT_FALSE(main->Edit2->isHidden());
}

TEST_F(TracksTest, ChooseKeepsTheRemoveStateUntilTheListIsClickedAgain) {
    StartOnTrackPage();
    main->Streckeauswhlen1->trigger();
    EXPECT_EQ(Chosen(), QStringList{K});
    EXPECT_EQ(ListLines(), (QStringList{K, L, M}));
    EXPECT_EQ(SelectedLine(), 0);
    // The command did not run the click rule, so removing stays disabled although K is now chosen.
    // A disabled QAction ignores trigger, so the test has to click the line before it can remove
    // the track.
    EXPECT_FALSE(main->Streckeabwhlen1->isEnabled());

    ClickLine(0); // the same line again
    EXPECT_TRUE(main->Streckeabwhlen1->isEnabled());

    main->Streckeabwhlen1->trigger();
    EXPECT_TRUE(Chosen().isEmpty());
    EXPECT_TRUE(main->Streckeabwhlen1->isEnabled()); // until the next click
    main->Streckeabwhlen1->trigger();                // nothing left to remove
    EXPECT_TRUE(Chosen().isEmpty());
    ClickLine(0);
    EXPECT_FALSE(main->Streckeabwhlen1->isEnabled());
}

// Choosing does not look for an existing entry, so a track can appear in the choice more than
// once.
TEST_F(TracksTest, ChoosingTheSameTrackTwiceGivesTwoEntries) {
    StartOnTrackPage();
    ClickLine(2);
    main->Streckeauswhlen1->trigger();
    main->Streckeauswhlen1->trigger();
    EXPECT_EQ(Chosen(), (QStringList{M, M}));
}

TEST_F(TracksTest, KeyboardSelectionRunsTheClickRule) {
    StartOnTrackPage();
    Choose({L});
    main->ListBox1->setFocus();
    PressKey(Qt::Key_Down);
    EXPECT_EQ(SelectedLine(), 1);
    EXPECT_TRUE(main->Streckeabwhlen1->isEnabled());
    PressKey(Qt::Key_Down);
    EXPECT_EQ(SelectedLine(), 2);
    EXPECT_FALSE(main->Streckeabwhlen1->isEnabled());
}

TEST_F(TracksTest, RightClickOpensTheMenuWithoutChangingTheSelection) {
    StartOnTrackPage();
    ClickLine(1);
    ASSERT_EQ(SelectedLine(), 1);
    MouseOnList(Qt::RightButton, 2);
    EXPECT_EQ(SelectedLine(), 1);

    QWidget* viewport = main->ListBox1->viewport();
    QContextMenuEvent onList(QContextMenuEvent::Mouse, LinePoint(2),
                             viewport->mapToGlobal(LinePoint(2)));
    // The menu is checked right after this call returns, so it has to open without blocking.
    QApplication::sendEvent(viewport, &onList);
    EXPECT_TRUE(main->PopupMenu1->isVisible());
    EXPECT_EQ(SelectedLine(), 1);
    // Hidden again so that the next check can only be met by the second event, the one on Label3.
    main->PopupMenu1->hide();

    QContextMenuEvent onHint(QContextMenuEvent::Mouse, QPoint(5, 5),
                             main->Label3->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(main->Label3, &onHint);
    EXPECT_TRUE(main->PopupMenu1->isVisible());
    main->PopupMenu1->hide();
    EXPECT_EQ(SelectedLine(), 1);
}

TEST_F(TracksTest, TabSwitchShowsTheChosenTracksAndBack) {
    StartOnTrackPage();
    Choose({K, L, K});
    main->AdvOfficeTabSet1->setCurrentIndex(1);
    EXPECT_EQ(ListLines(), (QStringList{K, L, K}));
    EXPECT_EQ(SelectedLine(), 0);
    // The first of three lines can only move down, the last only up and the middle one both ways.
    // Adding is disabled on this tab.
    EXPECT_EQ(Menu(), (MenuState{false, true, false, true}));
    EXPECT_TRUE(main->Edit2->isHidden());

    ClickLine(2);
    EXPECT_EQ(Menu(), (MenuState{false, true, true, false}));
    ClickLine(1);
    EXPECT_EQ(Menu(), (MenuState{false, true, true, true}));

    main->AdvOfficeTabSet1->setCurrentIndex(0);
    EXPECT_EQ(ListLines(), (QStringList{K, L, M}));
    EXPECT_EQ(SelectedLine(), 0);
    EXPECT_EQ(Menu(), (MenuState{true, true, false, false})); // K is chosen
    EXPECT_FALSE(main->Edit2->isHidden());
}

TEST_F(TracksTest, EmptyChosenTabDisablesTheMoves) {
    StartOnTrackPage();
    main->AdvOfficeTabSet1->setCurrentIndex(1);
    EXPECT_TRUE(ListLines().isEmpty());
    EXPECT_EQ(SelectedLine(), -1);
    EXPECT_EQ(Menu(), (MenuState{false, false, false, false}));
}

TEST_F(TracksTest, OneChosenLineCanMoveNeitherUpNorDown) {
    StartOnTrackPage();
    Choose({M});
    main->AdvOfficeTabSet1->setCurrentIndex(1);
    EXPECT_EQ(Menu(), (MenuState{false, true, false, false}));
    // Both moves are disabled here and trigger would do nothing, so the handlers are called
    // directly to show that they stop at the ends of the list themselves.
    main->Streckenachobenschieben1Click();
    main->Streckenachuntenschieben1Click();
    EXPECT_EQ(Chosen(), QStringList{M});
    EXPECT_EQ(ListLines(), QStringList{M});
}

TEST_F(TracksTest, CommandsOnTheChosenTabKeepListAndChoiceInStep) {
    struct Step {
        const char* Name;
        int Line; // the line the user selects first
        // A pointer to member lets a row of the table name its menu action before a window exists;
        // main->* picks the action in the loop.
        QAction* Tmain1::*Command;
        QStringList Expected;
        int SelectedAfter;
    };
    // K stands at both ends, so it matters that commands work on the line and not on the text.
    // Removing the third line of K, L, K gives K, L, while removing by name would take the first K
    // and give L, K.
    const Step steps[] = {
        {"remove third", 2, &Tmain1::Streckeabwhlen1, {K, L}, 0},
        {"remove first", 0, &Tmain1::Streckeabwhlen1, {L, K}, 0},
        {"third up", 2, &Tmain1::Streckenachobenschieben1, {K, K, L}, 1},
        {"second up", 1, &Tmain1::Streckenachobenschieben1, {L, K, K}, 0},
        {"first down", 0, &Tmain1::Streckenachuntenschieben1, {L, K, K}, 1},
        {"second down", 1, &Tmain1::Streckenachuntenschieben1, {K, K, L}, 2},
    };
    StartOnTrackPage();
    for (const Step& s : steps) {
        SCOPED_TRACE(s.Name);
        Choose({K, L, K});
        // From the second round on, the page is already on tab 1, and setting the current index
        // again signals no change. Going through tab 0 forces the list to be rebuilt from the new
        // choice.
        main->AdvOfficeTabSet1->setCurrentIndex(0);
        main->AdvOfficeTabSet1->setCurrentIndex(1);
        ClickLine(s.Line);
        (main->*s.Command)->trigger();
        EXPECT_EQ(Chosen(), s.Expected);
        EXPECT_EQ(ListLines(), s.Expected);
        EXPECT_EQ(SelectedLine(), s.SelectedAfter);
        // The click rule ran for the new selection.
        const int lines = int(s.Expected.size());
        EXPECT_EQ(Menu(),
                  (MenuState{false, true, s.SelectedAfter > 0, s.SelectedAfter < lines - 1}));
    }
}

TEST_F(TracksTest, RemovingTheLastChosenLineLeavesAnEmptyList) {
    StartOnTrackPage();
    Choose({L});
    main->AdvOfficeTabSet1->setCurrentIndex(1);
    main->Streckeabwhlen1->trigger();
    EXPECT_TRUE(Chosen().isEmpty());
    EXPECT_TRUE(ListLines().isEmpty());
    EXPECT_EQ(SelectedLine(), -1);
}

TEST_F(TracksTest, SelectAllOnTheChosenTabListsTheCatalogue) {
    StartOnTrackPage();
    Choose({M, M});
    main->AdvOfficeTabSet1->setCurrentIndex(1);
    ClickLine(1);
    main->Alleauswhlen1->trigger();
    EXPECT_EQ(Chosen(), (QStringList{K, L, M}));
    EXPECT_EQ(ListLines(), (QStringList{K, L, M}));
    EXPECT_EQ(SelectedLine(), 0);
    EXPECT_EQ(Menu(), (MenuState{false, true, false, true}));
}

TEST_F(TracksTest, SelectAllOnTheCatalogueTabRunsTheClickRule) {
    StartOnTrackPage();
    ClickLine(1);
    ASSERT_FALSE(main->Streckeabwhlen1->isEnabled());
    main->Alleauswhlen1->trigger();
    EXPECT_EQ(Chosen(), (QStringList{K, L, M}));
    EXPECT_EQ(ListLines(), (QStringList{K, L, M}));
    EXPECT_EQ(SelectedLine(), 1);
    // No click was needed here: unlike choosing a single track, this command runs the click rule,
    // which finds L among the chosen tracks.
    EXPECT_TRUE(main->Streckeabwhlen1->isEnabled());
}

TEST_F(TracksTest, DeselectAllOnTheCatalogueTabChangesNothingOnThePage) {
    StartOnTrackPage();
    Choose({K, L});
    ClickLine(1);
    ASSERT_TRUE(main->Streckeabwhlen1->isEnabled());
    main->Alleabwhlen1->trigger();
    EXPECT_TRUE(Chosen().isEmpty());
    EXPECT_EQ(ListLines(), (QStringList{K, L, M}));
    EXPECT_EQ(SelectedLine(), 1);
    // Still enabled with nothing chosen, since this command does not run the click rule on the
    // catalogue tab.
    EXPECT_TRUE(main->Streckeabwhlen1->isEnabled());
}

TEST_F(TracksTest, DeselectAllOnTheChosenTabEmptiesTheList) {
    StartOnTrackPage();
    Choose({K, L});
    main->AdvOfficeTabSet1->setCurrentIndex(1);
    const MenuState before = Menu();
    main->Alleabwhlen1->trigger();
    EXPECT_TRUE(Chosen().isEmpty());
    EXPECT_TRUE(ListLines().isEmpty());
    EXPECT_EQ(Menu(), before);
    // Without a selected line the commands do nothing.
    main->Streckeabwhlen1->trigger();
    main->Streckenachuntenschieben1Click();
    EXPECT_TRUE(Chosen().isEmpty());
}

TEST_F(TracksTest, FilterRebuildsTheListWithoutSelection) {
    struct Case {
        QString Text;
        QStringList Expected;
    };
    // The text is looked for in the whole line without regard to case: "ring, " matches K across
    // the name and the place. A lone "*", an empty text and the word "filter" in either case show
    // everything. In "*a" the star is an ordinary character, so nothing matches.
    const Case cases[] = {
        {"lake", {L}},   {"*", {K, L, M}},      {"", {K, L, M}}, {"FILTER", {K, L, M}},
        {"ring, ", {K}}, {"zzz", {}},           {"Mills", {M}},  {"a", {K, L, M}},
        {"*a", {}},      {"Filter", {K, L, M}},
    };
    StartOnTrackPage();
    const MenuState before = Menu();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text.toStdString());
        main->Edit2->setText(c.Text);
        EXPECT_EQ(ListLines(), c.Expected);
        // Each rebuild drops the selection, and the menu states are left as they were.
        EXPECT_EQ(SelectedLine(), -1);
        EXPECT_EQ(Menu(), before);
    }
    // A command needs a selected line.
    main->Edit2->setText("lake");
    main->Streckeauswhlen1->trigger();
    EXPECT_TRUE(Chosen().isEmpty());
    ClickLine(0);
    main->Streckeauswhlen1->trigger();
    EXPECT_EQ(Chosen(), QStringList{L});
}

// The filter is applied when its text changes, not when the list is rebuilt by a tab switch. The
// box therefore still says "lake" above the full catalogue.
TEST_F(TracksTest, SwitchingTabsShowsTheWholeCatalogueDespiteTheFilterText) {
    StartOnTrackPage();
    main->Edit2->setText("lake");
    ASSERT_EQ(ListLines(), QStringList{L});
    main->AdvOfficeTabSet1->setCurrentIndex(1);
    main->AdvOfficeTabSet1->setCurrentIndex(0);
    EXPECT_EQ(main->Edit2->text(), "lake");
    EXPECT_EQ(ListLines(), (QStringList{K, L, M}));
}

TEST_F(TracksTest, ClickIntoTheFilterBoxSelectsItsWholeText) {
    StartOnTrackPage();
    // The second round matters because a click into selected text normally clears the selection in
    // a QLineEdit, so the box has to select everything again on each click.
    for (int click = 0; click < 2; ++click) {
        SCOPED_TRACE(click);
        Click(*main->Edit2, QPointF(30, 10));
        EXPECT_EQ(main->Edit2->selectedText(), "Filter");
    }
}

TEST_F(TracksTest, LeavingTheStepAndComingBackKeepsThePage) {
    StartOnTrackPage();
    Choose({M, K});
    main->AdvOfficeTabSet1->setCurrentIndex(1);
    ClickLine(1);
    const MenuState before = Menu();
    main->BitBtn4Click();
    main->BitBtn3Click();
    EXPECT_EQ(main->AdvOfficeTabSet1->currentIndex(), 1);
    EXPECT_EQ(ListLines(), (QStringList{M, K}));
    EXPECT_EQ(SelectedLine(), 1);
    EXPECT_EQ(Menu(), before);
}
