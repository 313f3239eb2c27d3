// The main window's frame: controls in place, the step navigation, the buttons below the
// separator and the close path.

#include "mouseclick.h"
#include "tmain1_fixture.h"

#include "ui/makeraddress.h"
#include "ui/tsetup1.h"

#include <QAbstractButton>
#include <QAction>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTreeWidget>

namespace {

// One expected control of the main window. Both names are Qt object names, so a lookup fails as
// soon as a control is renamed, and the rectangle is relative to the contents of the direct
// parent, not to the window.
struct Placement {
    const char* Name;
    const char* Parent;
    QRect Geometry;
};

// The three pages GroupBox2, GroupBox5 and GroupBox6 share one rectangle because a single page
// shows per step. BitBtn1 covers BitBtn3 in the same way: 167 + 362 and 376 + 153 both end at 529.
// That works only while the navigation hides one of the two, so a change to either rectangle has
// to be weighed against the step table below.
const Placement kPlacements[] = {
    {"GroupBox2", "Tmain1", {0, 0, 537, 201}},
    {"GroupBox5", "Tmain1", {0, 0, 537, 201}},
    {"GroupBox6", "Tmain1", {0, 0, 537, 201}},
    {"BitBtn4", "Tmain1", {8, 215, 153, 26}},
    {"BitBtn3", "Tmain1", {376, 215, 153, 26}},
    {"BitBtn1", "Tmain1", {167, 215, 362, 26}},
    {"Panel3", "Tmain1", {0, 254, 537, 3}},
    {"BitBtn2", "Tmain1", {8, 263, 153, 34}},
    {"BitBtn6", "Tmain1", {8, 303, 153, 25}},
    {"BitBtn5", "Tmain1", {8, 334, 153, 25}},
    {"Image3", "Tmain1", {176, 271, 361, 84}},
    {"ComboBox1", "GroupBox2", {8, 24, 346, 27}},
    {"GroupBox3", "GroupBox2", {8, 64, 345, 65}},
    {"Edit1", "GroupBox3", {8, 24, 298, 24}},
    {"Button1", "GroupBox3", {312, 25, 25, 25}},
    {"Panel1", "GroupBox2", {360, 22, 169, 169}},
    {"Image1", "Panel1", {0, 0, 165, 165}},
    {"GroupBox4", "GroupBox2", {8, 136, 345, 57}},
    {"ComboBox2", "GroupBox4", {8, 24, 329, 24}},
    {"ListView1", "GroupBox5", {16, 24, 193, 163}},
    {"Button2", "GroupBox5", {224, 103, 301, 23}},
    {"Button3", "GroupBox5", {224, 132, 301, 23}},
    {"Button4", "GroupBox5", {224, 161, 301, 23}},
    {"SpinEdit1", "GroupBox5", {215, 29, 40, 29}},
    {"SpinEdit2", "GroupBox5", {215, 64, 40, 29}},
    {"AdvOfficeTabSet1", "GroupBox6", {3, 18, 311, 27}},
    {"Edit2", "GroupBox6", {320, 27, 214, 24}},
    {"GroupBox7", "GroupBox6", {8, 51, 526, 147}},
    {"ListBox1", "GroupBox6", {16, 57, 509, 114}},
    {"Label3", "GroupBox7", {8, 126, 509, 18}},
};

struct Caption {
    const char* Name;
    const char* Text; // UTF-8
};

// The texts are UTF-8 bytes and must be compared through QString::fromUtf8, since umlauts and
// similar characters take two bytes here. An entry may name only a button, a group box or a label,
// the kinds CaptionOf can read.
const Caption kCaptions[] = {
    {"GroupBox2", "Schritt 1 von 3: Mod, Fahrzeuge und Pacecar auswählen"},
    {"GroupBox5", "Schritt 2 von 3: Punktesystem anpassen"},
    {"GroupBox6", "Schritt 3 von 3: Strecken auswählen"},
    {"BitBtn4", "<< Zurück"},
    {"BitBtn3", "Weiter >>"},
    {"BitBtn1", "Saison speichern"},
    {"BitBtn2", "Optionen"},
    {"BitBtn6", "ReadMe"},
    {"BitBtn5", "Beenden"},
    {"GroupBox3", "Erlaubte Fahrzeugklassen"},
    {"Button1", "+"},
    {"GroupBox4", "Pacecar auswählen"},
    {"Button2", "Punktesystem laden"},
    {"Button3", "Punktesystem editieren"},
    {"Button4", "Punktesystem speichern"},
    {"Label1", "Punkt(e) für die Pole-Position"},
    {"Label2", "Punkt(e) für die schnellste Rennrunde"},
    {"Label3", "(rechtsklick für mehr Optionen)"},
};

// QWidget has no common accessor for a caption, so the kinds are tried in turn; a group box keeps
// its caption as a title. A widget of another kind yields a null string, which then fails against
// a non-empty expected caption.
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
    return {};
}

} // namespace

TEST_F(MainWindowTest, WindowHasItsTitleSizeAndFrame) {
    EXPECT_EQ(main->objectName(), "Tmain1");
    EXPECT_EQ(main->windowTitle(), "Vexo's Calendora - Version 2.3");
    EXPECT_EQ(main->size(), QSize(537, 360));
    // Equal minimum and maximum sizes fix the window, so the user cannot resize it and the
    // absolute placements stay valid.
    EXPECT_EQ(main->minimumSize(), main->maximumSize());
    const Qt::WindowFlags flags = main->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(main->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_TRUE(main->autoFillBackground());
}

TEST_F(MainWindowTest, EveryControlStandsAtItsPlaceInItsParent) {
    for (const Placement& p : kPlacements) {
        SCOPED_TRACE(p.Name);
        // The search runs through all descendants, so Edit1 is found although it sits in
        // GroupBox3, which itself sits in GroupBox2. The nesting is checked separately through the
        // parent's name.
        auto* widget = main->findChild<QWidget*>(p.Name);
        ASSERT_NE(widget, nullptr);
        ASSERT_NE(widget->parentWidget(), nullptr);
        EXPECT_EQ(widget->parentWidget()->objectName(), p.Parent);
        // The design's places lie inside a framed parent's frame.
        const auto* frame = qobject_cast<const QFrame*>(widget->parentWidget());
        // A child's geometry counts from the outer corner of its parent, while the expected place
        // counts from inside the border. With a border two pixels wide, a child standing at (2, 2)
        // is moved back to (0, 0). Group boxes and the window are no QFrame, so their children are
        // compared unshifted.
        const QPoint inside = frame != nullptr ? frame->contentsRect().topLeft() : QPoint();
        EXPECT_EQ(widget->geometry().translated(-inside), p.Geometry);
    }
    // The two hidden labels have only a place; their size follows the caption.
    EXPECT_EQ(main->Label1->pos(), QPoint(261, 32));
    EXPECT_EQ(main->Label2->pos(), QPoint(261, 67));
}

TEST_F(MainWindowTest, DesignCaptionsAreInPlaceAndFitTheirControls) {
    for (const Caption& c : kCaptions) {
        SCOPED_TRACE(c.Name);
        auto* widget = main->findChild<QWidget*>(c.Name);
        ASSERT_NE(widget, nullptr);
        const QString caption = CaptionOf(widget);
        EXPECT_EQ(caption, QString::fromUtf8(c.Text));
        // Label1 and Label2 take their width from the caption, so measuring them against it would
        // prove nothing.
        if (widget != main->Label1 && widget != main->Label2) {
            // The width is measured with the widget's own font, so a changed font or a longer
            // translation shows up here as text that would be cut off.
            EXPECT_LE(QFontMetrics(widget->font()).horizontalAdvance(caption), widget->width());
        }
    }
    EXPECT_EQ(main->Edit1->text(), "");
    EXPECT_EQ(main->Edit2->text(), "Filter");
    EXPECT_EQ(main->AdvOfficeTabSet1->count(), 2);
    EXPECT_EQ(main->AdvOfficeTabSet1->tabText(0), "Alle Strecken");
    EXPECT_EQ(main->AdvOfficeTabSet1->tabText(1), QString::fromUtf8("Ausgewählte Strecken"));
    EXPECT_EQ(main->AdvOfficeTabSet1->currentIndex(), 0);
    // The column count is asserted first because the header and width checks below rely on both
    // columns being there.
    ASSERT_EQ(main->ListView1->columnCount(), 2);
    EXPECT_EQ(main->ListView1->headerItem()->text(0), "Platz");
    EXPECT_EQ(main->ListView1->headerItem()->text(1), "Punkte");
    EXPECT_EQ(main->ListView1->columnWidth(0), 85);
    EXPECT_EQ(main->ListView1->columnWidth(1), 85);
    EXPECT_FALSE(main->ListView1->rootIsDecorated());
}

TEST_F(MainWindowTest, PicturesAreLoaded) {
    ASSERT_FALSE(main->Image3->pixmap().isNull());
    // The picture is larger than its 361 by 84 label. Drawn unscaled it overhangs by 19 pixels
    // across and 12 down, and the centred alignment shares that loss between opposite sides.
    EXPECT_EQ(main->Image3->pixmap().size(), QSize(380, 96));
    EXPECT_EQ(main->Image3->alignment(), Qt::AlignCenter);
    EXPECT_EQ(main->Image3->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_FALSE(main->BitBtn2->icon().isNull());
    EXPECT_EQ(main->BitBtn2->iconSize(), QSize(24, 24));
    EXPECT_TRUE(main->Image1->pixmap().isNull());
}

// The test asks isHidden() and not isVisible(), because a child of a window that is not shown is
// never visible, whatever its own state. isHidden() tells the control's own setting apart from
// that of its window.
TEST_F(MainWindowTest, HiddenControlsAreHiddenAtStart) {
    for (QWidget* w :
         {static_cast<QWidget*>(main->GroupBox5), static_cast<QWidget*>(main->GroupBox6),
          static_cast<QWidget*>(main->BitBtn1), static_cast<QWidget*>(main->SpinEdit1),
          static_cast<QWidget*>(main->SpinEdit2), static_cast<QWidget*>(main->Label1),
          static_cast<QWidget*>(main->Label2)}) {
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_TRUE(w->isHidden());
    }
    EXPECT_FALSE(main->GroupBox2->isHidden());
    EXPECT_FALSE(main->BitBtn3->isHidden());
    EXPECT_FALSE(main->BitBtn4->isEnabled());
    EXPECT_EQ(main->WizardStep, 0);
}

// The rows form one walk through the steps 0, 1, 2, 1, 0, not independent cases. Each row presses
// its button from the state the row before left, so rows cannot be reordered or removed singly.
TEST_F(MainWindowTest, NavigationFollowsTheStepTable) {
    struct Expected {
        const char* Press; // the button pressed before the check
        int Step;
        QGroupBox* Page;
        bool BackEnabled;
        bool ForwardVisible;
        bool SaveVisible;
    };
    const Expected steps[] = {
        {"BitBtn3", 1, main->GroupBox5, true, true, false},
        {"BitBtn3", 2, main->GroupBox6, true, false, true},
        {"BitBtn4", 1, main->GroupBox5, true, true, false},
        {"BitBtn4", 0, main->GroupBox2, false, true, false},
    };
    for (const Expected& e : steps) {
        SCOPED_TRACE(e.Step);
        // click() acts without a shown window but does nothing on a disabled button. The walk
        // therefore presses BitBtn4 only at steps 2 and 1, where the preceding row has found it
        // enabled.
        main->findChild<QPushButton*>(e.Press)->click();
        EXPECT_EQ(main->WizardStep, e.Step);
        for (QGroupBox* page : {main->GroupBox2, main->GroupBox5, main->GroupBox6}) {
            // Comparing the hidden state with "is not the expected page" checks the three pages at
            // once: the expected one must show and the other two must be hidden.
            EXPECT_EQ(page->isHidden(), page != e.Page) << page->objectName().toStdString();
        }
        EXPECT_EQ(main->BitBtn4->isEnabled(), e.BackEnabled);
        EXPECT_EQ(!main->BitBtn3->isHidden(), e.ForwardVisible);
        EXPECT_EQ(!main->BitBtn1->isHidden(), e.SaveVisible);
    }
}

TEST_F(MainWindowTest, ReadmeButtonOpensTheReadmePageInTheRFactorFolder) {
    main->BitBtn6->click();
    // The count is asserted before the first entry is read, and it also shows that one click opens
    // one target.
    ASSERT_EQ(prompts.ShellOpens.size(), 1u);
    // The page itself is looked for under appDir; the RFactorPath folder is only handed over as
    // the working folder.
    EXPECT_EQ(prompts.ShellOpens[0].Target,
              QStringFromAnsi(appDir + "Vexo Calendora - readme.htm"));
    EXPECT_EQ(prompts.ShellOpens[0].WorkingFolder, QStringFromAnsi(install.RFactorPath()));
    EXPECT_TRUE(prompts.Messages.empty());
}

TEST_F(MainWindowTest, BannerClickOpensTheMakersAddress) {
    // The point lies well inside the 361 by 84 label, and both events use it, so the release still
    // falls on the banner.
    const QPointF inside(20, 20);
    SendMouseButton(*main->Image3, QEvent::MouseButtonPress, inside);
    EXPECT_TRUE(prompts.ShellOpens.empty()); // a click ends with the release
    SendMouseButton(*main->Image3, QEvent::MouseButtonRelease, inside);
    ASSERT_EQ(prompts.ShellOpens.size(), 1u);
    EXPECT_EQ(prompts.ShellOpens[0].Target, QStringFromAnsi(appDir + MakerWebAddress));
    EXPECT_EQ(prompts.ShellOpens[0].WorkingFolder, "");
}

TEST_F(MainWindowTest, QuitButtonClosesTheWindowAndReleasesTheTrackLists) {
    // The lists are filled first, otherwise finding them empty after the close would prove
    // nothing.
    main->State.AllTracks = {"A, X", "B, Y"};
    main->State.ChosenTracks = {"A, X"};
    main->show();
    ASSERT_TRUE(main->isVisible());
    main->BitBtn5->click();
    EXPECT_FALSE(main->isVisible());
    EXPECT_TRUE(main->State.AllTracks.empty());
    EXPECT_TRUE(main->State.ChosenTracks.empty());
}

TEST_F(MainWindowTest, CloseBoxTakesTheSameClosePath) {
    main->State.AllTracks = {"A, X"};
    main->State.ChosenTracks = {"A, X", "A, X"};
    main->show();
    // close() returns true only if the close event was accepted, so this also shows that nothing
    // vetoes closing. The chosen list holds the same track twice here, and both entries must go.
    EXPECT_TRUE(main->close());
    EXPECT_TRUE(main->State.AllTracks.empty());
    EXPECT_TRUE(main->State.ChosenTracks.empty());
}

TEST_F(MainWindowTest, OptionsButtonShowsTheOptionsDialogModally) {
    // The flag is set to a known value beforehand, so the check after the dialog can tell that
    // closing it left the flag alone.
    main->State.SetupCancelled = false;
    QString shown;
    bool modal = false;
    // The answer must exist before the click, because a modal dialog holds up the click handler
    // until it is closed, and only this callback closes it. Name and modality are copied out while
    // the dialog is still open.
    ModalAnswer answer([&](QDialog& dialog) {
        shown = dialog.objectName();
        modal = dialog.isModal();
        dialog.close(); // the close box changes nothing
    });
    main->BitBtn2->click();
    // Without this check a dialog that never appeared would only show up as an empty name and a
    // false flag further down.
    EXPECT_TRUE(answer.Answered());
    EXPECT_EQ(shown, "Tsetup1");
    EXPECT_TRUE(modal);
    EXPECT_FALSE(setup1->isVisible());
    EXPECT_FALSE(main->State.SetupCancelled);
    EXPECT_EQ(main->State.RFactorPath, install.RFactorPath());
}
