// The track page: the catalogue, the click rule, the tabs, the filter box and the popup menu.

#include "keypress.h"
#include "mainwindow_fixture.h"
#include "mouseclick.h"

#include "rfactor/column.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>

namespace {

// Checks the track page by clicks, keys and menu actions, reading back three things: the lines
// shown, the chosen tracks in the window's state and which menu items are enabled. One list widget
// serves both tabs, the catalogue on tab 0 and the chosen tracks on tab 1. The click rule sets the
// menu items for the selected line, but not every command runs it, so several tests pin down item
// states that stay as they were until the next click. Most tests begin with StartOnTrackPage and
// set tracks with Choose.
const QString K = "Kestrel Ring, Kestrel Park";
const QString L = "Lakeview Oval, Lakeview";
const QString M = "Mills Long, Mills Raceway";

// There is no common SetUp, because some tests need the window before a catalogue is loaded. Each
// test calls WriteTracks or StartOnTrackPage itself if it needs tracks.
class TracksTest : public MainWindowTest {
  protected:
    // Three tracks in mixed-case folders; the catalogue lists them as K, L, M.
    void WriteTracks() {
        // Written as M, K, L, so the order K, L, M in the list is the catalogue's own work and not
        // the order of creation.
        install.AddTrack("Mills/Mills_Long/MILLS_LONG.gdb", "Mills_Long", "Mills Long",
                         "Mills Raceway");
        // The scene name KestrelRing differs from the folder Kestrel_Ring, so a scene name taken
        // from the path would be found out.
        install.AddTrack("kestrel/Kestrel_Ring/kestrel_ring.gdb", "KestrelRing", "Kestrel Ring",
                         "Kestrel Park", "\n");
        // The extension is in capitals here and the folder too; the search must find the track all
        // the same.
        install.AddTrack("LAKEVIEW/Lakeview_Oval/Lakeview_Oval.GDB", "LV_Oval", "Lakeview Oval",
                         "Lakeview");
    }

    // The page as start-up leaves it: catalogue loaded, line 0 selected, click rule run; the
    // window shown on step 3.
    void StartOnTrackPage() {
        WriteTracks();
        LoadCatalogues();
        Find<QListWidget>(*main, "TrackList")->setCurrentRow(0);
        main->FollowTrackSelection();
        main->show();
        main->GoForward();
        main->GoForward();
    }

    // The centre of a line in viewport coordinates. The line must be in the list as shown at the
    // moment, which a filter or the other tab may have made shorter.
    QPoint LinePoint(int line) const {
        return Find<QListWidget>(*main, "TrackList")
            ->visualItemRect(Find<QListWidget>(*main, "TrackList")->item(line))
            .center();
    }

    // The viewport and not the list receives the mouse in a Qt item view, and LinePoint is
    // measured in it.
    void MouseOnList(Qt::MouseButton button, int line) {
        Click(*Find<QListWidget>(*main, "TrackList")->viewport(), LinePoint(line), button);
    }

    // A click by the user on a line.
    void ClickLine(int line) { MouseOnList(Qt::LeftButton, line); }

    void PressOnList(Qt::Key key) { PressKey(Find<QListWidget>(*main, "TrackList"), key); }

    // Whether the four commands are enabled. Values are given by position, so {true, false, false,
    // false} means that only choosing is possible.
    struct MenuState {
        bool Add, Remove, Up, Down;
        bool operator==(const MenuState&) const = default;
    };
    MenuState Menu() const {
        return {Find<QAction>(*main, "ChooseTrackAction")->isEnabled(),
                Find<QAction>(*main, "RemoveTrackAction")->isEnabled(),
                Find<QAction>(*main, "MoveTrackUpAction")->isEnabled(),
                Find<QAction>(*main, "MoveTrackDownAction")->isEnabled()};
    }

    // Converted to Qt strings so that the result compares directly with K, L, M and with
    // ListLines.
    QStringList Chosen() const { return ToQt(main->View().State.ChosenTracks); }

    // Sets the tracks past the menu, as ANSI strings like those the state holds. Tests follow it
    // with a tab switch, a click or a key, so that list and menu items match the new tracks.
    void Choose(const QStringList& tracks) {
        std::vector<std::string> chosen;
        for (const QString& t : tracks) {
            chosen.push_back(AnsiFromQString(t));
        }
        main->SetChosenTracks(chosen);
    }
};

} // namespace

// Looks at the menu of a fresh window, before any catalogue or click rule. That is why removing is
// enabled here although nothing is chosen.
TEST_F(TracksTest, PopupMenuHoldsItsSeventeenItemsInOrderWithTheirStartStates) {
    struct Item {
        const char* Name;
        const char* Caption;
        bool Separator;
        bool Enabled;
    };
    const Item items[] = {
        {"ChooseTrackAction", "Strecke auswählen", false, true},
        {"RemoveTrackAction", "Strecke abwählen", false, true},
        {"MoveSeparator", "", true, true},
        {"MoveTrackUpAction", "Strecke nach oben schieben", false, false},
        {"MoveTrackDownAction", "Strecke nach unten schieben", false, false},
        {"AllSeparator", "", true, true},
        {"ChooseAllAction", "Alle auswählen", false, true},
        {"RemoveAllAction", "Alle abwählen", false, true},
        {"RandomSeparator", "", true, true},
        {"ChooseRandomTracksAction", "Strecken zufällig auswählen", false, true},
        {"ExportSeparator", "", true, true},
        {"ExportCalendarAction", "Kalender exportieren...", false, true},
        {"UndoSeparator", "", true, true},
        {"UndoTrackChangeAction", "Rückgängig", false, false},
        {"RedoTrackChangeAction", "Wiederholen", false, false},
        {"DetailsSeparator", "", true, true},
        {"TrackDetailsAction", "Streckendetails", false, true},
    };
    const QList<QAction*> actions = Find<QMenu>(*main, "TrackListMenu")->actions();
    // Must stop the test on a mismatch: the loop below reads 17 entries from both lists by index.
    ASSERT_EQ(actions.size(), 17);
    for (int i = 0; i < 17; ++i) {
        SCOPED_TRACE(items[i].Name);
        EXPECT_EQ(actions[i]->objectName(), items[i].Name);
        // The item in the menu has to be the very object that the other tests find by name and
        // trigger.
        EXPECT_EQ(actions[i], main->findChild<QAction*>(items[i].Name));
        EXPECT_EQ(actions[i]->isSeparator(), items[i].Separator);
        // The text before a tab; after it a menu text may carry its keys.
        EXPECT_EQ(actions[i]->text().section(QLatin1Char('\t'), 0, 0),
                  QString::fromUtf8(items[i].Caption));
        // A Qt separator is an action too and is enabled unless told otherwise, hence the true in
        // its rows.
        EXPECT_EQ(actions[i]->isEnabled(), items[i].Enabled);
    }
    EXPECT_EQ(Find<QMenu>(*main, "TrackListMenu")->objectName(), "TrackListMenu");
}

TEST_F(TracksTest, FilterBoxAndListLookAsDesigned) {
    EXPECT_EQ(Find<QLineEdit>(*main, "TrackFilterEdit")->palette().color(QPalette::Text),
              QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(Find<QLineEdit>(*main, "TrackFilterEdit")->font().family(), "Tahoma");
    EXPECT_EQ(Find<QListWidget>(*main, "TrackList")->selectionMode(),
              QAbstractItemView::SingleSelection);
    // Sorting by the widget would break the chosen tab, where K, L, K has to stay in that order.
    EXPECT_FALSE(Find<QListWidget>(*main, "TrackList")->isSortingEnabled());
}

TEST_F(TracksTest, CatalogueFillsTheListAndTheSceneNamesWithoutSelection) {
    WriteTracks();
    main->LoadTrackCatalogue();
    EXPECT_EQ(ListLines(), (QStringList{K, L, M}));
    EXPECT_EQ(Column(main->View().State.AllTracks, &Track::Scene),
              (std::vector<std::string>{"KestrelRing", "LV_Oval", "Mills_Long"}));
    EXPECT_EQ(SelectedLine(), -1);
    EXPECT_TRUE(prompts.Messages.empty());
    // Loading again replaces the lines.
    main->LoadTrackCatalogue();
    EXPECT_EQ(ListLines(), (QStringList{K, L, M}));
}

TEST_F(TracksTest, AMissingLocationsFolderShowsTheFehlerMessageAndUsesTheDefault) {
    WriteTracks();
    // With just this key in the ini the load reports the missing path, then goes on with the
    // default folder and still finds the three tracks.
    install.WriteConfigIni("TracksDir=Tracks\\");
    main->LoadTrackCatalogue();
    // Ends the test if there is no message, since the checks below read the first one.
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
    EXPECT_EQ(Menu(), (MenuState{true, false, false, false}));
    EXPECT_FALSE(Find<QLineEdit>(*main, "TrackFilterEdit")->isHidden());
}

// On the catalogue tab choosing and removing change the tracks but do not run the click rule. The
// remove item therefore lags behind: off after K is chosen, on after K is removed, and right again
// only after a click.
TEST_F(TracksTest, ChooseKeepsTheRemoveStateUntilTheListIsClickedAgain) {
    StartOnTrackPage();
    Find<QAction>(*main, "ChooseTrackAction")->trigger();
    EXPECT_EQ(Chosen(), QStringList{K});
    EXPECT_EQ(ListLines(), (QStringList{K, L, M}));
    EXPECT_EQ(SelectedLine(), 0);
    EXPECT_FALSE(Find<QAction>(*main, "RemoveTrackAction")->isEnabled());

    // The selection does not change here, so the rule has to run on the click itself and not just
    // on a new line.
    ClickLine(0); // the same line again
    EXPECT_TRUE(Find<QAction>(*main, "RemoveTrackAction")->isEnabled());

    Find<QAction>(*main, "RemoveTrackAction")->trigger();
    EXPECT_TRUE(Chosen().isEmpty());
    EXPECT_TRUE(Find<QAction>(*main, "RemoveTrackAction")->isEnabled()); // until the next click
    Find<QAction>(*main, "RemoveTrackAction")->trigger();                // nothing left to remove
    EXPECT_TRUE(Chosen().isEmpty());
    ClickLine(0);
    EXPECT_FALSE(Find<QAction>(*main, "RemoveTrackAction")->isEnabled());
}

// Choosing appends without looking for the track first, so the chosen list may hold duplicates and
// its entries are told apart by place.
TEST_F(TracksTest, ChoosingTheSameTrackTwiceGivesTwoEntries) {
    StartOnTrackPage();
    ClickLine(2);
    Find<QAction>(*main, "ChooseTrackAction")->trigger();
    Find<QAction>(*main, "ChooseTrackAction")->trigger();
    EXPECT_EQ(Chosen(), (QStringList{M, M}));
}

TEST_F(TracksTest, KeyboardSelectionRunsTheClickRule) {
    StartOnTrackPage();
    Choose({L});
    Find<QListWidget>(*main, "TrackList")->setFocus();
    PressOnList(Qt::Key_Down);
    EXPECT_EQ(SelectedLine(), 1);
    EXPECT_TRUE(Find<QAction>(*main, "RemoveTrackAction")->isEnabled());
    PressOnList(Qt::Key_Down);
    EXPECT_EQ(SelectedLine(), 2);
    EXPECT_FALSE(Find<QAction>(*main, "RemoveTrackAction")->isEnabled());
}

TEST_F(TracksTest, RightClickOpensTheMenuWithoutChangingTheSelection) {
    StartOnTrackPage();
    ClickLine(1);
    ASSERT_EQ(SelectedLine(), 1);
    MouseOnList(Qt::RightButton, 2);
    EXPECT_EQ(SelectedLine(), 1);

    AskForMenu(*Find<QListWidget>(*main, "TrackList")->viewport(), LinePoint(2));
    EXPECT_TRUE(Find<QMenu>(*main, "TrackListMenu")->isVisible());
    EXPECT_EQ(SelectedLine(), 1);
    // Hidden again so that the next check for visibility proves a second opening, this time from
    // the hint label.
    Find<QMenu>(*main, "TrackListMenu")->hide();

    AskForMenu(*Find<QLabel>(*main, "TrackMenuHint"), QPoint(5, 5));
    EXPECT_TRUE(Find<QMenu>(*main, "TrackListMenu")->isVisible());
    Find<QMenu>(*main, "TrackListMenu")->hide();
    EXPECT_EQ(SelectedLine(), 1);
}

TEST_F(TracksTest, TabSwitchShowsTheChosenTracksAndBack) {
    StartOnTrackPage();
    Choose({K, L, K});
    Find<QTabBar>(*main, "TrackTabs")->setCurrentIndex(1);
    EXPECT_EQ(ListLines(), (QStringList{K, L, K}));
    EXPECT_EQ(SelectedLine(), 0);
    EXPECT_EQ(Menu(), (MenuState{false, true, false, true}));
    EXPECT_TRUE(Find<QLineEdit>(*main, "TrackFilterEdit")->isHidden());

    ClickLine(2);
    EXPECT_EQ(Menu(), (MenuState{false, true, true, false}));
    ClickLine(1);
    EXPECT_EQ(Menu(), (MenuState{false, true, true, true}));

    Find<QTabBar>(*main, "TrackTabs")->setCurrentIndex(0);
    EXPECT_EQ(ListLines(), (QStringList{K, L, M}));
    EXPECT_EQ(SelectedLine(), 0);
    EXPECT_EQ(Menu(), (MenuState{true, true, false, false})); // K is chosen
    EXPECT_FALSE(Find<QLineEdit>(*main, "TrackFilterEdit")->isHidden());
}

TEST_F(TracksTest, EmptyChosenTabDisablesTheMoves) {
    StartOnTrackPage();
    Find<QTabBar>(*main, "TrackTabs")->setCurrentIndex(1);
    EXPECT_TRUE(ListLines().isEmpty());
    EXPECT_EQ(SelectedLine(), -1);
    EXPECT_EQ(Menu(), (MenuState{false, false, false, false}));
}

TEST_F(TracksTest, OneChosenLineCanMoveNeitherUpNorDown) {
    StartOnTrackPage();
    Choose({M});
    Find<QTabBar>(*main, "TrackTabs")->setCurrentIndex(1);
    EXPECT_EQ(Menu(), (MenuState{false, true, false, false}));
    // Called directly, past the disabled menu items: the commands themselves have to leave a
    // single track where it is.
    main->MoveTrackUp();
    main->MoveTrackDown();
    EXPECT_EQ(Chosen(), QStringList{M});
    EXPECT_EQ(ListLines(), QStringList{M});
}

TEST_F(TracksTest, CommandsOnTheChosenTabKeepListAndChoiceInStep) {
    struct Step {
        const char* Name;
        int Line;            // the line the user selects first
        const char* Command; // the menu command's object name
        QStringList Expected;
        int SelectedAfter;
    };
    const Step steps[] = {
        // The selection stays where the removed line was, on the new last line after the last.
        {"remove third", 2, "RemoveTrackAction", {K, L}, 1},
        {"remove second", 1, "RemoveTrackAction", {K, K}, 1},
        {"remove first", 0, "RemoveTrackAction", {L, K}, 0},
        {"third up", 2, "MoveTrackUpAction", {K, K, L}, 1},
        {"second up", 1, "MoveTrackUpAction", {L, K, K}, 0},
        {"first down", 0, "MoveTrackDownAction", {L, K, K}, 1},
        {"second down", 1, "MoveTrackDownAction", {K, K, L}, 2},
    };
    StartOnTrackPage();
    for (const Step& s : steps) {
        SCOPED_TRACE(s.Name);
        Choose({K, L, K});
        // Tab 1 is still open from the previous step, so the switch to 0 and back is what makes
        // the list show the fresh tracks.
        Find<QTabBar>(*main, "TrackTabs")->setCurrentIndex(0);
        Find<QTabBar>(*main, "TrackTabs")->setCurrentIndex(1);
        ClickLine(s.Line);
        Find<QAction>(*main, s.Command)->trigger();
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
    Find<QTabBar>(*main, "TrackTabs")->setCurrentIndex(1);
    Find<QAction>(*main, "RemoveTrackAction")->trigger();
    EXPECT_TRUE(Chosen().isEmpty());
    EXPECT_TRUE(ListLines().isEmpty());
    EXPECT_EQ(SelectedLine(), -1);
}

TEST_F(TracksTest, SelectAllOnTheChosenTabListsTheCatalogue) {
    StartOnTrackPage();
    Choose({M, M});
    Find<QTabBar>(*main, "TrackTabs")->setCurrentIndex(1);
    ClickLine(1);
    Find<QAction>(*main, "ChooseAllAction")->trigger();
    EXPECT_EQ(Chosen(), (QStringList{K, L, M}));
    EXPECT_EQ(ListLines(), (QStringList{K, L, M}));
    EXPECT_EQ(SelectedLine(), 0);
    EXPECT_EQ(Menu(), (MenuState{false, true, false, true}));
}

TEST_F(TracksTest, SelectAllOnTheCatalogueTabRunsTheClickRule) {
    StartOnTrackPage();
    ClickLine(1);
    ASSERT_FALSE(Find<QAction>(*main, "RemoveTrackAction")->isEnabled());
    Find<QAction>(*main, "ChooseAllAction")->trigger();
    EXPECT_EQ(Chosen(), (QStringList{K, L, M}));
    EXPECT_EQ(ListLines(), (QStringList{K, L, M}));
    EXPECT_EQ(SelectedLine(), 1);
    EXPECT_TRUE(Find<QAction>(*main, "RemoveTrackAction")->isEnabled());
}

// The counterpart to choosing all does not run the click rule: the remove item stays on although
// nothing is chosen any more.
TEST_F(TracksTest, DeselectAllOnTheCatalogueTabChangesNothingOnThePage) {
    StartOnTrackPage();
    Choose({K, L});
    ClickLine(1);
    ASSERT_TRUE(Find<QAction>(*main, "RemoveTrackAction")->isEnabled());
    Find<QAction>(*main, "RemoveAllAction")->trigger();
    EXPECT_TRUE(Chosen().isEmpty());
    EXPECT_EQ(ListLines(), (QStringList{K, L, M}));
    EXPECT_EQ(SelectedLine(), 1);
    EXPECT_TRUE(Find<QAction>(*main, "RemoveTrackAction")->isEnabled());
}

TEST_F(TracksTest, DeselectAllOnTheChosenTabEmptiesTheList) {
    StartOnTrackPage();
    Choose({K, L});
    Find<QTabBar>(*main, "TrackTabs")->setCurrentIndex(1);
    const MenuState before = Menu();
    Find<QAction>(*main, "RemoveAllAction")->trigger();
    EXPECT_TRUE(Chosen().isEmpty());
    EXPECT_TRUE(ListLines().isEmpty());
    EXPECT_EQ(Menu(), before);
    // Without a selected line the commands do nothing.
    Find<QAction>(*main, "RemoveTrackAction")->trigger();
    main->MoveTrackDown();
    EXPECT_TRUE(Chosen().isEmpty());
}

// Matching ignores case and looks at the whole line, so "ring, " finds K across its comma. A lone
// "*", an empty text and the word "Filter" in either spelling show everything. The star is no
// wildcard: "*a" finds nothing, though "a" is in all three lines.
TEST_F(TracksTest, FilterRebuildsTheListWithoutSelection) {
    struct Case {
        QString Text;
        QStringList Expected;
    };
    const Case cases[] = {
        {"lake", {L}},   {"*", {K, L, M}},      {"", {K, L, M}}, {"FILTER", {K, L, M}},
        {"ring, ", {K}}, {"zzz", {}},           {"Mills", {M}},  {"a", {K, L, M}},
        {"*a", {}},      {"Filter", {K, L, M}},
    };
    StartOnTrackPage();
    const MenuState before = Menu();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text.toStdString());
        // A line edit signals only a text that differs from the old one; no two neighbouring cases
        // are equal, so each one filters anew.
        Find<QLineEdit>(*main, "TrackFilterEdit")->setText(c.Text);
        EXPECT_EQ(ListLines(), c.Expected);
        EXPECT_EQ(SelectedLine(), -1);
        // Filtering drops the selection without running the click rule, so choosing stays enabled
        // with no line selected; the trigger after the loop must then do nothing.
        EXPECT_EQ(Menu(), before);
    }
    // A command needs a selected line.
    Find<QLineEdit>(*main, "TrackFilterEdit")->setText("lake");
    Find<QAction>(*main, "ChooseTrackAction")->trigger();
    EXPECT_TRUE(Chosen().isEmpty());
    ClickLine(0);
    Find<QAction>(*main, "ChooseTrackAction")->trigger();
    EXPECT_EQ(Chosen(), QStringList{L});
}

// The text stays in the box but no longer applies after a tab switch, so box and list may differ
// until the text is edited.
TEST_F(TracksTest, SwitchingTabsShowsTheWholeCatalogueDespiteTheFilterText) {
    StartOnTrackPage();
    Find<QLineEdit>(*main, "TrackFilterEdit")->setText("lake");
    ASSERT_EQ(ListLines(), QStringList{L});
    Find<QTabBar>(*main, "TrackTabs")->setCurrentIndex(1);
    Find<QTabBar>(*main, "TrackTabs")->setCurrentIndex(0);
    EXPECT_EQ(Find<QLineEdit>(*main, "TrackFilterEdit")->text(), "lake");
    EXPECT_EQ(ListLines(), (QStringList{K, L, M}));
}

TEST_F(TracksTest, ClickIntoTheFilterBoxSelectsItsWholeText) {
    StartOnTrackPage();
    // The second click meets a text that is already selected; it must select all of it again and
    // not just place the cursor. "Filter" is the box's starting text.
    for (int click = 0; click < 2; ++click) {
        SCOPED_TRACE(click);
        Click(*Find<QLineEdit>(*main, "TrackFilterEdit"), QPointF(30, 10));
        EXPECT_EQ(Find<QLineEdit>(*main, "TrackFilterEdit")->selectedText(), "Filter");
    }
}

TEST_F(TracksTest, LeavingTheStepAndComingBackKeepsThePage) {
    StartOnTrackPage();
    Choose({M, K});
    Find<QTabBar>(*main, "TrackTabs")->setCurrentIndex(1);
    ClickLine(1);
    const MenuState before = Menu();
    main->GoBack();
    main->GoForward();
    EXPECT_EQ(Find<QTabBar>(*main, "TrackTabs")->currentIndex(), 1);
    EXPECT_EQ(ListLines(), (QStringList{M, K}));
    EXPECT_EQ(SelectedLine(), 1);
    EXPECT_EQ(Menu(), before);
}
