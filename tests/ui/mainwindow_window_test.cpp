// The main window's frame: controls in place, the step navigation, the buttons below the
// separator and the close path.

#include "mainwindow_fixture.h"
#include "mouseclick.h"

#include "ui/makeraddress.h"
#include "ui/optionsdialog.h"
#include "ui/trackdetailspane.h"
#include "version.h"

#include <QAbstractButton>
#include <QAction>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QTabBar>
#include <QTreeWidget>

namespace {

// The design table's places, each in its parent.
const DesignControl kPlacements[] = {
    {"ModPage", {0, 0, 537, 201}},
    {"PointsPage", {0, 0, 537, 201}},
    {"TracksPage", {0, 0, 537, 201}},
    {"BackButton", {8, 215, 153, 26}},
    {"ForwardButton", {376, 215, 153, 26}},
    {"SaveSeasonButton", {167, 215, 362, 26}},
    {"ButtonSeparator", {0, 254, 537, 3}},
    {"OptionsButton", {8, 263, 153, 34}},
    {"ReadmeButton", {8, 303, 153, 25}},
    {"QuitButton", {8, 334, 153, 25}},
    {"Banner", {176, 271, 361, 84}},
    {"ModList", {8, 24, 346, 27}, "ModPage"},
    {"ClassesBox", {8, 64, 345, 65}, "ModPage"},
    {"ClassesEdit", {8, 24, 298, 24}, "ClassesBox"},
    {"AddModClassesButton", {312, 25, 25, 25}, "ClassesBox"},
    {"ModLogoFrame", {360, 22, 169, 169}, "ModPage"},
    {"ModLogo", {0, 0, 165, 165}, "ModLogoFrame", true},
    {"PaceCarBox", {8, 136, 345, 57}, "ModPage"},
    {"PaceCarList", {8, 24, 329, 24}, "PaceCarBox"},
    {"PointsGrid", {16, 24, 193, 163}, "PointsPage"},
    {"LoadPointsButton", {224, 103, 301, 23}, "PointsPage"},
    {"EditPointsButton", {224, 132, 301, 23}, "PointsPage"},
    {"SavePointsButton", {224, 161, 301, 23}, "PointsPage"},
    {"PolePointsField", {215, 29, 40, 29}, "PointsPage"},
    {"FastestLapPointsField", {215, 64, 40, 29}, "PointsPage"},
    {"TrackTabs", {3, 18, 311, 27}, "TracksPage"},
    {"TrackFilterEdit", {320, 27, 214, 24}, "TracksPage"},
    {"TrackListFrame", {8, 51, 526, 147}, "TracksPage"},
    {"TrackList", {16, 57, 509, 114}, "TracksPage"},
    {"TrackMenuHint", {8, 126, 509, 18}, "TrackListFrame"},
};

// One row ties a widget's object name to the text it must show. Both pointers refer to string
// literals, so the table owns nothing.
struct Caption {
    const char* Name;
    const char* Text; // UTF-8
};

// The names are looked up from the main window, so each must be some descendant's object name. A
// widget of a kind CaptionOf does not know would read as empty and fail against its text here.
const Caption kCaptions[] = {
    {"ModPage", "Schritt 1 von 3: Mod, Fahrzeuge und Pacecar auswählen"},
    {"PointsPage", "Schritt 2 von 3: Punktesystem anpassen"},
    {"TracksPage", "Schritt 3 von 3: Strecken auswählen"},
    {"BackButton", "<< Zurück"},
    {"ForwardButton", "Weiter >>"},
    {"SaveSeasonButton", "Saison speichern"},
    {"OptionsButton", "Optionen"},
    {"ReadmeButton", "ReadMe"},
    {"QuitButton", "Beenden"},
    {"ClassesBox", "Erlaubte Fahrzeugklassen"},
    {"AddModClassesButton", "+"},
    {"PaceCarBox", "Pacecar auswählen"},
    {"LoadPointsButton", "Punktesystem laden"},
    {"EditPointsButton", "Punktesystem editieren"},
    {"SavePointsButton", "Punktesystem speichern"},
    {"PolePointsLabel", "Punkt(e) für die Pole-Position"},
    {"FastestLapPointsLabel", "Punkt(e) für die schnellste Rennrunde"},
    {"TrackMenuHint", "(rechtsklick für mehr Optionen)"},
};

// Qt has no caption common to all widgets, so the kind is found by trying casts in turn. A
// checkable group box is still no QAbstractButton, which is why the title needs a branch of its
// own.
QString CaptionOf(QWidget* widget) {
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        return button->text();
    }
    if (auto* box = qobject_cast<QGroupBox*>(widget)) {
        return box->title();
    }
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        return label->text();
    }
    // A null string compares equal to an empty one, so an unknown kind of widget passes only where
    // an empty caption is expected.
    return {};
}

} // namespace

TEST_F(MainWindowTest, WindowHasItsTitleSizeAndFrame) {
    // The version is joined to the title by literal concatenation, so CALENDORA_VERSION must be a
    // macro that expands to a string literal.
    ExpectDesignWindow(*main, "MainWindow", "Vexo's Calendora - Version " CALENDORA_VERSION,
                       QSize(537, 360));
    const Qt::WindowFlags flags = main->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(main->autoFillBackground());
}

TEST_F(MainWindowTest, EveryControlStandsAtItsPlaceInItsParent) {
    ExpectDesignControls(*main, kPlacements);
    // The two hidden labels have only a place; their size follows the caption.
    EXPECT_EQ(Find<QLabel>(*main, "PolePointsLabel")->pos(), QPoint(261, 32));
    // By the numbers in kPlacements both labels start 6 px right of their field and 3 px below its
    // top: 215 + 40 + 6 = 261, and 64 + 3 = 67. Moving a field means moving its label too.
    EXPECT_EQ(Find<QLabel>(*main, "FastestLapPointsLabel")->pos(), QPoint(261, 67));
}

// The track details shown and hidden again leave the window as it was: its size, and every
// control at its place.
TEST_F(MainWindowTest, TheBareWindowKeepsItsControlsWhereTheyAreAfterTheDetails) {
    // isVisible() is true only when the ancestors are shown as well, so the window has to be up
    // before the pane is checked. The two steps forward lead to the tracks page.
    main->show();
    main->GoForward();
    main->GoForward();
    main->SetTrackDetailsShown(true, false);
    ASSERT_TRUE(Find<TrackDetailsPane>(*main, "TrackDetails")->isVisible());
    // The window must really have changed here, or the comparisons after hiding the details would
    // pass without proving a return to the old size.
    ASSERT_NE(main->size(), QSize(537, 360));
    main->SetTrackDetailsShown(false, false);
    EXPECT_FALSE(Find<TrackDetailsPane>(*main, "TrackDetails")->isVisible());
    EXPECT_EQ(main->size(), QSize(537, 360));
    // Equal limits mean the user cannot resize the window. Showing the details changes the size,
    // so hiding them must bring back the limits as well as the size.
    EXPECT_EQ(main->minimumSize(), main->maximumSize());
    ExpectDesignControls(*main, kPlacements);
}

TEST_F(MainWindowTest, DesignCaptionsAreInPlaceAndFitTheirControls) {
    for (const Caption& c : kCaptions) {
        SCOPED_TRACE(c.Name);
        auto* widget = main->findChild<QWidget*>(c.Name);
        // The search goes through nested children too, so controls inside the pages are found from
        // the window. A missing one ends the test here, because widget->font() below would
        // dereference null.
        ASSERT_NE(widget, nullptr);
        const QString caption = CaptionOf(widget);
        EXPECT_EQ(caption, QString::fromUtf8(c.Text));
        // The two points labels take their size from the caption, so a width check would say
        // nothing about them. For the rest the text is measured in the widget's own font against
        // its full width, with no allowance for borders or padding.
        if (widget != Find<QLabel>(*main, "PolePointsLabel") &&
            widget != Find<QLabel>(*main, "FastestLapPointsLabel")) {
            EXPECT_LE(QFontMetrics(widget->font()).horizontalAdvance(caption), widget->width());
        }
    }
    EXPECT_EQ(Find<QLineEdit>(*main, "ClassesEdit")->text(), "");
    // The word is the field's real text and not a placeholder, so code that reads this field gets
    // "Filter" before the user has typed anything.
    EXPECT_EQ(Find<QLineEdit>(*main, "TrackFilterEdit")->text(), "Filter");
    EXPECT_EQ(Find<QTabBar>(*main, "TrackTabs")->count(), 2);
    EXPECT_EQ(Find<QTabBar>(*main, "TrackTabs")->tabText(0), "Alle Strecken");
    EXPECT_EQ(Find<QTabBar>(*main, "TrackTabs")->tabText(1),
              QString::fromUtf8("Ausgewählte Strecken"));
    EXPECT_EQ(Find<QTabBar>(*main, "TrackTabs")->currentIndex(), 0);
    ASSERT_EQ(Find<QTreeWidget>(*main, "PointsGrid")->columnCount(), 2);
    EXPECT_EQ(Find<QTreeWidget>(*main, "PointsGrid")->headerItem()->text(0), "Platz");
    EXPECT_EQ(Find<QTreeWidget>(*main, "PointsGrid")->headerItem()->text(1), "Punkte");
    // Two columns of 85 px take 170 of the grid's 193 px, which leaves 23 px for the frame and a
    // vertical scroll bar.
    EXPECT_EQ(Find<QTreeWidget>(*main, "PointsGrid")->columnWidth(0), 85);
    EXPECT_EQ(Find<QTreeWidget>(*main, "PointsGrid")->columnWidth(1), 85);
    EXPECT_FALSE(Find<QTreeWidget>(*main, "PointsGrid")->rootIsDecorated());
}

TEST_F(MainWindowTest, PicturesAreLoaded) {
    ASSERT_FALSE(Find<QLabel>(*main, "Banner")->pixmap().isNull());
    // The picture is 19 px wider and 12 px higher than the 361 by 84 place in kPlacements. QLabel
    // does not scale unless told to, so centring spreads the part that is cut off over opposite
    // edges.
    EXPECT_EQ(Find<QLabel>(*main, "Banner")->pixmap().size(), QSize(380, 96));
    EXPECT_EQ(Find<QLabel>(*main, "Banner")->alignment(), Qt::AlignCenter);
    EXPECT_EQ(Find<QLabel>(*main, "Banner")->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_FALSE(Find<QPushButton>(*main, "OptionsButton")->icon().isNull());
    EXPECT_EQ(Find<QPushButton>(*main, "OptionsButton")->iconSize(), QSize(24, 24));
    EXPECT_TRUE(Find<QLabel>(*main, "ModLogo")->pixmap().isNull());
}

TEST_F(MainWindowTest, HiddenControlsAreHiddenAtStart) {
    // The casts give the braced list a single element type; with mixed pointer types the loop's
    // list could not be deduced.
    for (QWidget* w : {static_cast<QWidget*>(Find<QGroupBox>(*main, "PointsPage")),
                       static_cast<QWidget*>(Find<QGroupBox>(*main, "TracksPage")),
                       static_cast<QWidget*>(Find<QPushButton>(*main, "SaveSeasonButton")),
                       static_cast<QWidget*>(Find<QSpinBox>(*main, "PolePointsField")),
                       static_cast<QWidget*>(Find<QSpinBox>(*main, "FastestLapPointsField")),
                       static_cast<QWidget*>(Find<QLabel>(*main, "PolePointsLabel")),
                       static_cast<QWidget*>(Find<QLabel>(*main, "FastestLapPointsLabel"))}) {
        SCOPED_TRACE(w->objectName().toStdString());
        // isHidden() reads the widget's own state, so it also works while the window is not shown.
        // isVisible() would then be false for every child and prove nothing.
        EXPECT_TRUE(w->isHidden());
    }
    EXPECT_FALSE(Find<QGroupBox>(*main, "ModPage")->isHidden());
    EXPECT_FALSE(Find<QPushButton>(*main, "ForwardButton")->isHidden());
    EXPECT_FALSE(Find<QPushButton>(*main, "BackButton")->isEnabled());
    // WizardStep counts from 0 while the captions count from 1, so "Schritt 1 von 3" is step 0.
    EXPECT_EQ(main->View().WizardStep, 0);
}

TEST_F(MainWindowTest, NavigationFollowsTheStepTable) {
    struct Expected {
        const char* Press; // the button pressed before the check
        int Step;
        QGroupBox* Page;
        bool BackEnabled;
        bool ForwardVisible;
        bool SaveVisible;
    };
    // The rows build on each other, so their order matters: the steps run 0, 1, 2, 1, 0. Step 1 is
    // reached from both sides and must look the same each time.
    const Expected steps[] = {
        {"ForwardButton", 1, Find<QGroupBox>(*main, "PointsPage"), true, true, false},
        {"ForwardButton", 2, Find<QGroupBox>(*main, "TracksPage"), true, false, true},
        {"BackButton", 1, Find<QGroupBox>(*main, "PointsPage"), true, true, false},
        {"BackButton", 0, Find<QGroupBox>(*main, "ModPage"), false, true, false},
    };
    for (const Expected& e : steps) {
        SCOPED_TRACE(e.Step);
        // click() does nothing on a disabled button, so going back also depends on BackButton
        // having been enabled by the steps before.
        main->findChild<QPushButton*>(e.Press)->click();
        EXPECT_EQ(main->View().WizardStep, e.Step);
        for (QGroupBox* page :
             {Find<QGroupBox>(*main, "ModPage"), Find<QGroupBox>(*main, "PointsPage"),
              Find<QGroupBox>(*main, "TracksPage")}) {
            // The two sides agree only if the expected page is shown and the other two are hidden.
            EXPECT_EQ(page->isHidden(), page != e.Page) << page->objectName().toStdString();
        }
        EXPECT_EQ(Find<QPushButton>(*main, "BackButton")->isEnabled(), e.BackEnabled);
        EXPECT_EQ(!Find<QPushButton>(*main, "ForwardButton")->isHidden(), e.ForwardVisible);
        // The save button covers the forward button's place in the same row: 167 + 362 and 376 +
        // 153 both end at 529. The table therefore never has both visible.
        EXPECT_EQ(!Find<QPushButton>(*main, "SaveSeasonButton")->isHidden(), e.SaveVisible);
    }
}

TEST_F(MainWindowTest, ReadmeButtonOpensTheReadmePageInTheRFactorFolder) {
    Find<QPushButton>(*main, "ReadmeButton")->click();
    // Exactly one request is expected, and the assert also guards the index 0 used below.
    ASSERT_EQ(prompts.ShellOpens.size(), 1u);
    EXPECT_EQ(prompts.ShellOpens[0].Target,
              QStringFromAnsi(appDir + "Vexo Calendora - readme.htm"));
    // The page is named by a path from appDir, while the working folder is the rFactor folder; the
    // two are passed separately.
    EXPECT_EQ(prompts.ShellOpens[0].WorkingFolder, QStringFromAnsi(install.RFactorPath()));
    EXPECT_TRUE(prompts.Messages.empty());
}

// Eight points rows, as stock rFactor scores, all show on step 2 without a scroll bar, in every
// window style.
TEST_F(MainWindowTest, EightPointsRowsShowWithoutAScrollBar) {
    SetUpSeason({"FirstPlace = 10", "SecondPlace = 8", "ThirdPlace = 6", "FourthPlace = 5",
                 "FifthPlace = 4", "SixthPlace = 3", "SeventhPlace = 2", "EighthPlace = 1"},
                {});
    // One step back is enough only because SetUpSeason leaves the window on the last step. The
    // comment counts from 1, so this is WizardStep 1.
    main->GoBack(); // step 2
    main->show();
    // Showing the window posts events for layout and styling. They are handled first so that the
    // row rectangles and the scroll range are measured in their final state.
    QApplication::processEvents();
    QTreeWidget& grid = *Find<QTreeWidget>(*main, "PointsGrid");
    ASSERT_TRUE(grid.isVisible());
    ASSERT_EQ(grid.topLevelItemCount(), 8);
    const QRect last = grid.visualItemRect(grid.topLevelItem(7));
    // visualItemRect() is in viewport coordinates, so the header is not part of it, and
    // QRect::bottom() is the last row of pixels inside the rectangle. Eight rows of 17 px from 0
    // would end at 8 * 17 - 1 = 135 and need a viewport at least 136 px high.
    EXPECT_LE(last.bottom(), grid.viewport()->height() - 1)
        << "style " << QApplication::style()->name().toStdString() << ", rows of " << last.height()
        << " px below a header of " << grid.header()->height() << " px";
    // A maximum of 0 leaves nothing to scroll, which also catches a range left over although the
    // last row fits.
    EXPECT_EQ(grid.verticalScrollBar()->maximum(), 0);
}

TEST_F(MainWindowTest, ReadmeSaysSoWhenNothingCanOpenThePage) {
    prompts.ShellCanOpen = false;
    Find<QPushButton>(*main, "ReadmeButton")->click();
    // The opening is still tried once, and the message follows from its failure rather than
    // replacing the attempt.
    ASSERT_EQ(prompts.ShellOpens.size(), 1u);
    ASSERT_EQ(prompts.MessageTexts().size(), 1);
    EXPECT_EQ(prompts.MessageTexts()[0],
              QStringLiteral(u"The readme page \"%1\" cannot be opened: no program on this system "
                             "opens it. Open it in a web browser.")
                  .arg(QStringFromAnsi(appDir + "Vexo Calendora - readme.htm")));
}

TEST_F(MainWindowTest, BannerClickOpensTheMakersAddress) {
    const QPointF inside(20, 20);
    // The events go straight to the label in its own coordinates, so the window need not be shown
    // and the point only has to lie within the banner.
    SendMouseButton(*Find<QLabel>(*main, "Banner"), QEvent::MouseButtonPress, inside);
    EXPECT_TRUE(prompts.ShellOpens.empty()); // a click ends with the release
    SendMouseButton(*Find<QLabel>(*main, "Banner"), QEvent::MouseButtonRelease, inside);
    ASSERT_EQ(prompts.ShellOpens.size(), 1u);
    EXPECT_EQ(prompts.ShellOpens[0].Target, QStringFromAnsi(appDir + MakerWebAddress));
    EXPECT_EQ(prompts.ShellOpens[0].WorkingFolder, "");
}

TEST_F(MainWindowTest, QuitButtonClosesTheWindowAndReleasesTheTrackLists) {
    // The tracks are added to the install before the catalogue is loaded, since the loading is
    // what brings them into the window's lists.
    install.AddTrack("A/A/A.gdb", "A", "A", "X");
    install.AddTrack("B/B/B.gdb", "B", "B", "Y");
    main->LoadTrackCatalogue();
    main->SetChosenTracks({"A, X"});
    // TrackLines holds B as well although only A is chosen. Checking that it is filled gives the
    // empty lists after closing their meaning.
    ASSERT_EQ(main->View().State.TrackLines, (std::vector<std::string>{"A, X", "B, Y"}));
    main->show();
    ASSERT_TRUE(main->isVisible());
    Find<QPushButton>(*main, "QuitButton")->click();
    EXPECT_FALSE(main->isVisible());
    // The lists are read after the window has closed, so closing must hide the window without
    // destroying it.
    EXPECT_TRUE(main->View().State.AllTracks.empty());
    EXPECT_TRUE(main->View().State.TrackLines.empty());
    EXPECT_TRUE(main->View().State.ChosenTracks.empty());
}

TEST_F(MainWindowTest, CloseBoxTakesTheSameClosePath) {
    install.AddTrack("A/A/A.gdb", "A", "A", "X");
    main->LoadTrackCatalogue();
    // The same track is chosen twice, yet TrackLines below keeps one line for it, as there is one
    // such track in the catalogue.
    main->SetChosenTracks({"A, X", "A, X"});
    ASSERT_EQ(main->View().State.TrackLines, (std::vector<std::string>{"A, X"}));
    main->show();
    // close() returns true only if the close event was accepted, so a handler that refuses to
    // close fails here.
    EXPECT_TRUE(main->close());
    EXPECT_TRUE(main->View().State.AllTracks.empty());
    EXPECT_TRUE(main->View().State.TrackLines.empty());
    EXPECT_TRUE(main->View().State.ChosenTracks.empty());
}

TEST_F(MainWindowTest, OptionsButtonShowsTheOptionsDialogModally) {
    QString shown;
    bool modal = false;
    // The answer must be set up before the click, because the click does not return while the
    // modal dialog is open. Its timer then runs inside the dialog's own event loop. The results
    // are copied into locals that outlive it, for checking afterwards.
    ModalAnswer answer([&](QDialog& dialog) {
        shown = dialog.objectName();
        modal = dialog.isModal();
        dialog.close(); // the close box changes nothing
    });
    Find<QPushButton>(*main, "OptionsButton")->click();
    // If the click opened no dialog it would return at once, before the timer could run, and this
    // would be false.
    EXPECT_TRUE(answer.Answered());
    EXPECT_EQ(shown, "OptionsDialog");
    EXPECT_TRUE(modal);
    EXPECT_FALSE(options->isVisible());
    // Closing the dialog without confirming must leave the folder in use unchanged.
    EXPECT_EQ(main->RFactorFolder(), install.RFactorPath());
}
