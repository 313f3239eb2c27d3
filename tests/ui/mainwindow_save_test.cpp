// The save button of step 3: the season-name dialog and the season file it writes.

#include "keypress.h"
#include "mainwindow_fixture.h"

#include "modalanswer.h"
#include "platform/filesystem.h"
#include "season/seasonfile.h"
#include "ui/qtprompter.h"
#include "ui/seasonnamedialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <memory>

namespace {

// Saves seasons through the step 3 button and checks the file that appears in the mod folder.
// SetUpSeason fills the main window with a mod, its pace car, points and tracks; a test may then
// change some of these, saves under a name and reads the result back with SeasonFile. Where a test
// works the name dialog itself, its ModalAnswer is created before the click, because the click
// does not return until the dialog is closed. Replace questions and errors land in prompts, except
// in the one test that puts up the real message box.
class SaveTest : public MainWindowTest {
  protected:
    // One mod with scoring and its pace car, two tracks, both chosen (one in other case).
    void SetUpSeason() {
        // The base class name is needed: this method hides the one it calls, which takes the
        // scoring lines and tracks. The pole points are there so that a test can show they do not
        // end up among the place points.
        MainWindowTest::SetUpSeason(
            {"FirstPlace = 10", "SecondPlace = 8", "ThirdPlace = 6", "PolePosition = 3"},
            {"Kestrel Ring, Kestrel Park", "mills long, mills raceway"});
    }

    std::string SeasonFile(const std::string& name) const {
        return install.Dir().ReadFile("rFm/" + name);
    }
};

} // namespace

TEST_F(SaveTest, EnterInTheNameBoxSaves) {
    SetUpSeason();
    ModalAnswer answer([&](QDialog&) {
        Find<QLineEdit>(*seasonName, "NameEdit")->setText("Enter Cup");
        PressKey(Find<QLineEdit>(*seasonName, "NameEdit"), Qt::Key_Return);
    });
    Find<QPushButton>(*main, "SaveSeasonButton")->click();
    EXPECT_TRUE(answer.Answered());
    EXPECT_NE(SeasonFile("Enter Cup.aos").find("Season = Enter Cup\r\n"), std::string::npos);
}

// The name offered is selected, so the first key typed replaces it.
TEST_F(SaveTest, TypingReplacesTheNameOffered) {
    SetUpSeason();
    ModalAnswer answer([&](QDialog&) {
        // Each key event carries two things: the upper-case key code and the character as typed,
        // which is what the name box inserts.
        for (const QChar c : QStringLiteral(u"Typed Cup")) {
            PressKey(Find<QLineEdit>(*seasonName, "NameEdit"), c.toUpper().unicode(),
                     Qt::NoModifier,
                     c); // key codes are upper case
        }
        PressKey(Find<QLineEdit>(*seasonName, "NameEdit"), Qt::Key_Return);
    });
    Find<QPushButton>(*main, "SaveSeasonButton")->click();
    EXPECT_TRUE(answer.Answered());
    // Had the offered name not been selected, the typed letters would have been added to it and
    // the file would carry a longer name.
    EXPECT_TRUE(install.Dir().Exists("rFm/Typed Cup.aos"));
}

TEST_F(SaveTest, CancelWritesNothing) {
    SetUpSeason();
    // With false the dialog is cancelled. The value returned is the name the dialog offered, not
    // one that was saved.
    EXPECT_EQ(SaveSeason("", false), "rFactor Season");
    EXPECT_FALSE(install.Dir().Exists("rFm/rFactor Season.aos"));
    EXPECT_TRUE(prompts.Messages.empty());

    // Closing the dialog by its frame cancels as well.
    ModalAnswer close([](QDialog& dialog) { dialog.close(); });
    Find<QPushButton>(*main, "SaveSeasonButton")->click();
    EXPECT_TRUE(close.Answered());
    EXPECT_FALSE(install.Dir().Exists("rFm/rFactor Season.aos"));
}

TEST_F(SaveTest, SeasonFileHoldsTheExpectedLinesInTheModFolder) {
    SetUpSeason();
    EXPECT_EQ(SaveSeason("Summer Cup"), "rFactor Season");
    // The mod, the names, the classes, the pace car's file, the place points (not the pole's)
    // and the chosen tracks' scenes in the order chosen.
    EXPECT_EQ(SeasonFile("Summer Cup.aos"),
              SetUpSeasonFile("Summer Cup", {{"1", "10"}, {"2", "8"}, {"3", "6"}}));
    // The path says "rfm"; the installation's folder is "rFm" and no second folder appears.
    EXPECT_EQ(FindEntries(install.Dir().Path(), "rfm", faDirectory).size(), 1u);
    EXPECT_TRUE(prompts.Messages.empty());
}

TEST_F(SaveTest, NoModNoPaceCarAndTheTypedClassesAreWrittenAsTheyStand) {
    SetUpSeason();
    // Index -1 leaves a list without a selection, which must give empty entries in the file and
    // not the first line of the list.
    Find<QComboBox>(*main, "ModList")->setCurrentIndex(-1);
    Find<QComboBox>(*main, "PaceCarList")->setCurrentIndex(-1);
    Find<QLineEdit>(*main, "ClassesEdit")->setText(" F1 GT ");
    PointsTable noRows = main->View().Points;
    noRows.Rows.clear();
    main->SetPoints(noRows);
    main->SetChosenTracks({});
    SaveSeason("Empty");
    // Fields not named here keep their defaults. The spaces around the classes are part of the
    // expectation, as the text must be written untrimmed.
    const Season expected{.ShortName = "Empty", .LongName = "Empty", .VehicleFilter = " F1 GT "};
    EXPECT_EQ(SeasonFile("Empty.aos"), SeasonFileText(expected, {}));
}

TEST_F(SaveTest, APaceCarLineOutsidePaceCarFilesNamesNoPaceCar) {
    SetUpSeason();
    Find<QComboBox>(*main, "PaceCarList")->addItem("not from the catalogue");
    // Index 0 is the pace car of the set-up, so the added line has index 1, with no pace car file
    // behind it. The SafetyCar line must still be written, with nothing after the equals sign.
    Find<QComboBox>(*main, "PaceCarList")->setCurrentIndex(1);
    SaveSeason("Odd");
    EXPECT_NE(SeasonFile("Odd.aos").find("\r\nSafetyCar = \r\n"), std::string::npos);
}

TEST_F(SaveTest, SavingAgainAsksAndNoLeavesTheFileUntouched) {
    SetUpSeason();
    SaveSeason("Summer Cup");
    const std::string first = SeasonFile("Summer Cup.aos");
    ASSERT_FALSE(first.empty());
    // Puts other text in the file. Saving the same season again would write the same text as
    // before, so without this an overwrite after No would go unnoticed.
    install.Dir().WriteFile("rFm/Summer Cup.aos", "kept\r\n");

    prompts.YesNoAnswers = {false};
    EXPECT_EQ(SaveSeason("Summer Cup"), "rFactor Season"); // the last name is not offered again
    ASSERT_EQ(prompts.Messages.size(), 1u);
    EXPECT_EQ(prompts.Messages[0].Text, "Replace the season file?");
    EXPECT_EQ(prompts.Messages[0].Caption, "Vexo's Calendora");
    EXPECT_EQ(prompts.Messages[0].IconShown, Prompter::Icon::Question);
    EXPECT_TRUE(prompts.Messages[0].Question);
    EXPECT_EQ(SeasonFile("Summer Cup.aos"), "kept\r\n");

    prompts.YesNoAnswers = {true};
    SaveSeason("Summer Cup");
    EXPECT_EQ(prompts.Messages.size(), 2u);
    EXPECT_EQ(SeasonFile("Summer Cup.aos"), first);
}

// The program's own question box, answered with Enter as a user who reads no further would.
TEST_F(SaveTest, EnterOnTheReplaceQuestionKeepsTheFile) {
    SetUpSeason();
    SaveSeason("Summer Cup");
    install.Dir().WriteFile("rFm/Summer Cup.aos", "kept\r\n");
    // The main window has to be active so that the dialogs opened from it get the keyboard focus,
    // which decides where Enter goes.
    ASSERT_TRUE(Activate(main));
    QtPrompter real;
    // From here questions appear as real message boxes and are not recorded in prompts.
    SetPrompts(&real);
    QString question;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // Lives outside the callback that fills it, because the question is answered later and the
    // result is checked at the end of the test.
    std::unique_ptr<ModalAnswer> onQuestion;
    ModalAnswer onName([&](QWidget* shown) {
        auto* dialog = qobject_cast<SeasonNameDialog*>(shown);
        ASSERT_NE(dialog, nullptr);
        Find<QLineEdit>(*dialog, "NameEdit")->setText(QStringLiteral(u"Summer Cup"));
        // Created only once the name dialog is open and just before Enter is pressed in it. Made
        // any earlier, it could take the name dialog for the question.
        onQuestion = std::make_unique<ModalAnswer>([&](QWidget* box) {
            auto* message = qobject_cast<QMessageBox*>(box);
            ASSERT_NE(message, nullptr);
            question = message->text();
            icon = message->icon();
            // Enter goes to whatever has the focus, as it would from a real keyboard, or to the
            // box itself if nothing has.
            PressKey(QApplication::focusWidget() ? QApplication::focusWidget() : box,
                     Qt::Key_Return);
            if (message->isVisible()) {
                ADD_FAILURE() << "Enter left the question open";
                // Closes a box that Enter did not close; otherwise the click on the save button
                // would wait for it without end.
                message->reject();
            }
        });
        PressKey(Find<QLineEdit>(*dialog, "NameEdit"), Qt::Key_Return);
    });
    Find<QPushButton>(*main, "SaveSeasonButton")->click();
    // Put back before the next ASSERT can leave the test, since the real prompter is a local
    // object and disappears with it.
    SetPrompts(&prompts);
    ASSERT_TRUE(onQuestion && onQuestion->Answered());
    EXPECT_EQ(question, QStringLiteral(u"Replace the season file?"));
    EXPECT_EQ(icon, QMessageBox::Question);
    EXPECT_EQ(SeasonFile("Summer Cup.aos"), "kept\r\n");
}

TEST_F(SaveTest, ANameWithASlashIsRefusedByTheErrorReport) {
    SetUpSeason();
    const NameShownAgain again = SaveSeasonRefused("Sub/Season");
    EXPECT_EQ(again.Text, QStringLiteral(u"Sub/Season")) << "the name comes back for mending";
    // The slash has index 3 in "Sub/Season", so the selection starts at the character that caused
    // the refusal.
    EXPECT_EQ(again.SelectionStart, 3);
    ASSERT_EQ(prompts.Messages.size(), 1u);
    EXPECT_EQ(prompts.Messages[0].Caption, "Vexo's Calendora");
    EXPECT_EQ(prompts.Messages[0].IconShown, Prompter::Icon::Error);
    EXPECT_FALSE(prompts.Messages[0].Question);
    EXPECT_FALSE(install.Dir().Exists("rFm/Sub"));
    EXPECT_FALSE(install.Dir().Exists("rFm/Sub/Season.aos"));
    // Nothing but the mod file is in the mod folder.
    EXPECT_EQ(FindEntries(install.RFactorPath() + "rfm\\", "*.*", 0).size(), 1u);
}

TEST_F(SaveTest, ChosenTracksStayForTheNextSeason) {
    SetUpSeason();
    // A copy, taken before the first save, so that later changes in the window cannot alter it as
    // well.
    const auto chosen = main->View().State.ChosenTracks;
    SaveSeason("One");
    SaveSeason("Two");
    EXPECT_EQ(main->View().State.ChosenTracks, chosen);
    // The two files differ in their names, so the comparison starts at SceneOrder, where the
    // tracks are listed. If that word were missing, find would give npos and substr would throw,
    // which fails the test.
    EXPECT_EQ(SeasonFile("One.aos").substr(SeasonFile("One.aos").find("SceneOrder")),
              SeasonFile("Two.aos").substr(SeasonFile("Two.aos").find("SceneOrder")));
}
