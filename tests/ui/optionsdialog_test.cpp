// The options dialog during the run: the OK button's enabled state, browsing and the folder
// history, OK with its reload, Cancel, the close box, Escape and Enter, and write failures.

#include "keypress.h"
#include "windowtest.h"

#include "platform/textfile.h"
#include "support/systemfixtures.h"
#include "ui/allowedmodsdialog.h"
#include "ui/languageapply.h"
#include "ui/mainwindow.h"
#include "ui/optionsdialog.h"
#include "ui/program.h"
#include "ui/qtext.h"
#include "ui/randomcountdialog.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QSpinBox>
#include <QTabBar>
#include <QTreeWidget>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

// Reads only the stored lines of the list. Text typed into the edit field of an editable combo box
// is not a line, so it does not show up here.
QStringList Items(const QComboBox& box) {
    QStringList items;
    for (int i = 0; i < box.count(); ++i) {
        items << box.itemText(i);
    }
    return items;
}

// Converts each line with AnsiFromQString, so the result can be compared directly with the narrow
// strings the main window keeps in State.TrackLines and State.ChosenTracks.
std::vector<std::string> Lines(const QListWidget& list) {
    std::vector<std::string> lines;
    for (int i = 0; i < list.count(); ++i) {
        lines.push_back(AnsiFromQString(list.item(i)->text()));
    }
    return lines;
}

// Carries a caption for the options dialog besides its name. A window title of "Einstellungen"
// instead of "Options..." is how the tests below see that the language was applied.
const char* const German = "[main]\r\nname=Deutsch by Vexo\r\n"
                           "[settings]\r\ncaption=Einstellungen\r\n";
const char* const English = "[main]\r\nname=English by Vexo\r\n";

// A program that has started with a stored folder holding two mods (the second named "All Tracks
// and Vehicles") and two tracks, with two language files.
class OptionsDialogTest : public WindowTest {
  protected:
    // The mods, tracks, language files and settings must be on disk before Start, because the
    // program reads them as it starts. "English by Vexo" matches the name in English.txt, so that
    // language is known.
    void SetUp() override {
        AddMod("A.rfm", "Alpha");
        AddMod("B.rfm", "All Tracks and Vehicles");
        install.AddTrack("Mills/Mills_Long/MILLS_LONG.gdb", "Mills_Long", "Grand Prix", "Mills");
        install.AddTrack("Orchard/orchard.gdb", "Orchard", "Sprint", "Orchard Lake");
        WriteLanguage("Deutsch.txt", German);
        WriteLanguage("English.txt", English);
        WriteSettings(RFactorPath(), "English by Vexo");
        Start();
    }
    // A separate void function because ASSERT_TRUE returns from the function it stands in. It
    // leaves only Start, so callers put it last, where nothing depends on the program running.
    void Start() { ASSERT_TRUE(StartProgram()); }
    // Shows the dialog by the main window's options button and runs the answer inside its event
    // loop; the dialog's answer.
    int Exec(const std::function<void(OptionsDialog&)>& answer) {
        // Must exist before the click below: the click enters the dialog's own event loop and
        // comes back only after the dialog has closed, so the answer has to be waiting by then.
        ModalAnswer modal([&](QWidget*) {
            answer(*options);
            // An answer that leaves the dialog open would keep the event loop running and hang the
            // test. Rejecting ends it, so such an answer yields Rejected.
            if (options->isVisible()) {
                options->reject();
            }
        });
        Find<QPushButton>(*main, "OptionsButton")->click();
        // Catches a dialog that never appeared, when result() would only hold the value of some
        // earlier showing. It is an EXPECT because ASSERT macros cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(modal.Answered());
        return options->result();
    }
};

TEST_F(OptionsDialogTest, OkIsEnabledExactlyWhenThePathBoxHoldsText) {
    // A single blank counts as text, so nothing is trimmed, and "D:\rF\" counts although no such
    // folder is set up. The empty text comes again at the end to check that OK is disabled once
    // more after it had been enabled.
    const struct {
        const char* Text;
        bool Enabled;
    } cases[] = {{"", false}, {" ", true}, {"x", true}, {"D:\\rF\\", true}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        Find<QComboBox>(*options, "FolderEdit")->setEditText(QString::fromLatin1(c.Text));
        EXPECT_EQ(Find<QPushButton>(*options, "OkButton")->isEnabled(), c.Enabled)
            << "after the change";

        // On showing, whatever state the button was left in.
        Find<QPushButton>(*options, "OkButton")->setEnabled(!c.Enabled);
        // The button has just been put in the wrong state. For "x" it is disabled here, so it can
        // only be enabled afterwards if showing the dialog works the state out again.
        options->show();
        EXPECT_EQ(Find<QPushButton>(*options, "OkButton")->isEnabled(), c.Enabled) << "on showing";
        // Hidden again so that the show() of the next round is a real showing; on a visible dialog
        // it would do nothing.
        options->hide();
    }
}

TEST_F(OptionsDialogTest, ChoosingAHistoryLineEnablesOk) {
    // The answer names the program file, but the history receives its folder, "C:\Games\rFactor\".
    // This gives the list the line that is chosen below.
    prompts.FileAnswers.push_back(QStringLiteral(u"C:\\Games\\rFactor\\rFactor.exe"));
    Find<QPushButton>(*options, "BrowseButton")->click();
    // Clears the edit field only; the history line stays in the list.
    Find<QComboBox>(*options, "FolderEdit")->setEditText(QString());
    ASSERT_FALSE(Find<QPushButton>(*options, "OkButton")->isEnabled());
    // Choosing a line in an editable combo box puts its text into the edit field. OK has to follow
    // that change just as it follows typing.
    Find<QComboBox>(*options, "FolderEdit")->setCurrentIndex(0);
    EXPECT_EQ(Find<QComboBox>(*options, "FolderEdit")->currentText(),
              QStringLiteral(u"C:\\Games\\rFactor\\"));
    EXPECT_TRUE(Find<QPushButton>(*options, "OkButton")->isEnabled());
}

// The file dialog starts in the folder of the path box when it exists: the current rFactor folder.
TEST_F(OptionsDialogTest, BrowseStartsInTheCurrentRFactorFolder) {
    const std::string folder = install.RFactorPath();
    // Both forms must lead to the same start folder: the folder itself with its closing separator,
    // and the path of the program file in it, from which the file name is cut.
    for (const std::string& text : {folder, folder + "rFactor.exe"}) {
        SCOPED_TRACE(text);
        Find<QComboBox>(*options, "FolderEdit")->setEditText(QStringFromAnsi(text));
        // No answer is queued, so the file dialog counts as cancelled and the path box keeps its
        // text. Only the request is of interest.
        Find<QPushButton>(*options, "BrowseButton")->click();
        ASSERT_FALSE(prompts.FileRequests.empty());
        EXPECT_EQ(prompts.FileRequests.back().StartFolder, QStringFromAnsi(folder));
    }
    Find<QComboBox>(*options, "FolderEdit")->setEditText(QStringFromAnsi(folder + "gone\\"));
    Find<QPushButton>(*options, "BrowseButton")->click();
    // Checks only that the missing folder is not passed on. Which folder is used instead depends
    // on the platform, as the next test shows for an empty path box.
    EXPECT_NE(prompts.FileRequests.back().StartFolder, QStringFromAnsi(folder + "gone\\"));
}

TEST_F(OptionsDialogTest, BrowseAppendsANewFolderAndRewritesTheHistoryFile) {
    // The path box starts with the stored folder, which would be taken as the start folder.
    // Emptying it brings out the platform's fallback checked below.
    Find<QComboBox>(*options, "FolderEdit")->setEditText(QString());
    prompts.FileAnswers.push_back(QStringLiteral(u"C:\\Games\\rFactor\\rFactor.exe"));
    Find<QPushButton>(*options, "BrowseButton")->click();

    ASSERT_EQ(prompts.FileRequests.size(), 1u);
    // Used only before the next click on Browse, which adds another request to the list and may
    // move the elements this reference points into.
    const Prompter::OpenFileRequest& request = prompts.FileRequests[0];
    EXPECT_EQ(request.Title, QStringLiteral(u"Choose rFactor.exe"));
#ifdef _WIN32
    EXPECT_EQ(request.StartFolder, QStringLiteral(u"C:\\Program Files (x86)\\"));
#else
    EXPECT_EQ(request.StartFolder, QString());
#endif
    EXPECT_EQ(request.FilterLabel, QStringLiteral(u"rfactor.exe"));
    EXPECT_EQ(request.FilterPattern, QStringLiteral(u"rFactor.exe"));
    // The file dialog must accept a name that is not on the disk, as the made-up installations in
    // these tests are not.
    EXPECT_FALSE(request.MustExist);

    EXPECT_EQ(Find<QComboBox>(*options, "FolderEdit")->currentText(),
              QStringLiteral(u"C:\\Games\\rFactor\\"));
    EXPECT_TRUE(Find<QPushButton>(*options, "OkButton")->isEnabled());
    EXPECT_EQ(Items(*Find<QComboBox>(*options, "FolderEdit")),
              QStringList{QStringLiteral(u"C:\\Games\\rFactor\\")});
    // The history file holds one folder a line, with its closing separator and "\r\n" after each
    // line, the last one included.
    EXPECT_EQ(app.ReadFile("paths.rF"), "C:\\Games\\rFactor\\\r\n");

    prompts.FileAnswers.push_back(QStringLiteral(u"/home/player/rFactor/rFactor.exe"));
    Find<QPushButton>(*options, "BrowseButton")->click();
    // The folder in the system's own form ("\\" on Windows).
    const QString chosen = QDir::toNativeSeparators(QStringLiteral(u"/home/player/rFactor/"));
    EXPECT_EQ(Find<QComboBox>(*options, "FolderEdit")->currentText(), chosen);
    // The new folder comes after the first one, so the file and the list keep the order in which
    // the folders were chosen.
    EXPECT_EQ(app.ReadFile("paths.rF"), "C:\\Games\\rFactor\\\r\n" + chosen.toStdString() + "\r\n");
    EXPECT_EQ(Items(*Find<QComboBox>(*options, "FolderEdit")).size(), 2);
    EXPECT_TRUE(prompts.Messages.empty());
}

// Another instance of the program stores a folder meanwhile: browsing to a known folder adds no
// line, shows the other instance's folder too and leaves the file, which lacks nothing, alone.
TEST_F(OptionsDialogTest, BrowsingAKnownFolderInOtherCaseAddsNoLineAndKeepsTheOthers) {
    prompts.FileAnswers.push_back(QStringLiteral(u"C:\\Games\\rFactor\\rFactor.exe"));
    Find<QPushButton>(*options, "BrowseButton")->click();
    // The last line ends in "\n" alone, while the program writes "\r\n". Any rewriting of the file
    // would change that ending, and the comparison at the end of the test would notice it.
    app.WriteFile("paths.rF", "C:\\Games\\rFactor\\\r\nD:\\Other\\\n");

    prompts.FileAnswers.push_back(QStringLiteral(u"c:\\games\\rfactor\\rFactor.exe"));
    Find<QPushButton>(*options, "BrowseButton")->click();
    // The path box takes the spelling just chosen, in lower case, while the history line keeps the
    // spelling it was first stored with.
    EXPECT_EQ(Find<QComboBox>(*options, "FolderEdit")->currentText(),
              QStringLiteral(u"c:\\games\\rfactor\\"));
    EXPECT_EQ(
        Items(*Find<QComboBox>(*options, "FolderEdit")),
        (QStringList{QStringLiteral(u"C:\\Games\\rFactor\\"), QStringLiteral(u"D:\\Other\\")}));
    EXPECT_EQ(app.ReadFile("paths.rF"), "C:\\Games\\rFactor\\\r\nD:\\Other\\\n");
}

TEST_F(OptionsDialogTest, CancellingTheFileDialogChangesNothing) {
    Find<QComboBox>(*options, "FolderEdit")->setEditText(QStringLiteral(u"typed"));
    Find<QPushButton>(*options, "BrowseButton")
        ->click(); // no answer queued: the file dialog is cancelled
    EXPECT_EQ(prompts.FileRequests.size(), 1u);
    EXPECT_EQ(Find<QComboBox>(*options, "FolderEdit")->currentText(), QStringLiteral(u"typed"));
    EXPECT_EQ(Find<QComboBox>(*options, "FolderEdit")->count(), 0);
    // The file did not exist before, so a cancelled choice must not even create an empty one.
    EXPECT_FALSE(app.Exists("paths.rF"));
}

// paths.rF cannot be replaced (a folder stands in its place): the error is reported, and the
// folder stays in the path box and in the history for the run.
TEST_F(OptionsDialogTest, AHistoryWriteFailureIsReportedAndTheFolderKept) {
    // A folder of that name makes the replacement fail whatever rights the user has, which
    // removing write permission would not do for root.
    app.MakeFolder("paths.rF");
    prompts.FileAnswers.push_back(QStringLiteral(u"C:\\Games\\rFactor\\rFactor.exe"));
    Find<QPushButton>(*options, "BrowseButton")->click();
    ASSERT_EQ(prompts.Messages.size(), 1u);
    EXPECT_EQ(prompts.Messages[0].Caption, QStringLiteral(u"Vexo's Calendora"));
    EXPECT_EQ(prompts.Messages[0].IconShown, Prompter::Icon::Error);
    EXPECT_TRUE(prompts.Messages[0].Text.contains(QStringLiteral(u"paths.rF")));
    EXPECT_EQ(Find<QComboBox>(*options, "FolderEdit")->currentText(),
              QStringLiteral(u"C:\\Games\\rFactor\\"));
    EXPECT_EQ(Items(*Find<QComboBox>(*options, "FolderEdit")),
              QStringList{QStringLiteral(u"C:\\Games\\rFactor\\")});
    EXPECT_TRUE(Find<QPushButton>(*options, "OkButton")->isEnabled());
}

// The cases run one after another on the same windows, so each starts from the folder the one
// before has left. The chosen tracks and the mod are therefore set up again in each round.
TEST_F(OptionsDialogTest, OkDuringTheRunTakesTheTypedTextAndReloads) {
    // A second installation with the same two mods and one track.
    Installation other;
    Installation::ModFile alpha, all;
    alpha.ModName = "Alpha";
    all.ModName = "All Tracks and Vehicles";
    other.AddMod("A.rfm", alpha);
    other.AddMod("B.rfm", all);
    other.AddTrack("Lake/lake.gdb", "Lake", "Lake Race", "Lake");

    // RFactorPath() ends in a separator; dropping its last character turns a folder such as
    // "/tmp/x/" into "/tmp/x".
    const std::string withoutSeparator =
        other.RFactorPath().substr(0, other.RFactorPath().size() - 1);
    // The separator is the one the typed text uses ("/" on Linux, whose temporary folder has no
    // "\").
    const bool slashesOnly = withoutSeparator.find('\\') == std::string::npos;
    const struct {
        std::string Typed;
        std::string Folder; // RFactorPath afterwards
        std::vector<std::string> Tracks;
        int Mods;
    } cases[] = {
        // A folder that does not exist is taken as typed.
        {"D:\\rF", "D:\\rF", {}, 0},
        {other.RFactorPath(), other.RFactorPath(), {"Lake Race, Lake"}, 2},
        // An existing folder typed without its closing separator is that folder.
        {withoutSeparator, withoutSeparator + (slashesOnly ? "/" : "\\"), {"Lake Race, Lake"}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed);
        // None of the three folders holds this track, so the list must be empty after OK, whether
        // the season starts afresh or is only cleared of tracks that are gone.
        main->SetChosenTracks({"Grand Prix, Mills", "Grand Prix, Mills"});
        Find<QComboBox>(*main, "ModList")->setCurrentIndex(-1);
        // Taken before OK to show that the reload leaves the limit alone, although the catalogue
        // shrinks from two tracks to one or none.
        const int countMaximum = Find<QSpinBox>(*randomCount, "CountField")->maximum();
        const int result = Exec([&](OptionsDialog& dialog) {
            Find<QComboBox>(dialog, "FolderEdit")->setEditText(QStringFromAnsi(c.Typed));
            Find<QPushButton>(dialog, "OkButton")->click();
        });
        EXPECT_EQ(result, QDialog::Accepted);
        EXPECT_FALSE(options->isVisible());
        EXPECT_EQ(main->RFactorFolder(), c.Folder);
        // The settings keep the text exactly as typed. In the last case they therefore lack the
        // closing separator that RFactorFolder() has been given.
        EXPECT_EQ(
            SplitLines(Settings()),
            (std::vector<std::string>{"[vexo]", "lang=English by Vexo", "rfpath=" + c.Typed}));
        EXPECT_EQ(Find<QComboBox>(*main, "ModList")->count(), c.Mods);
        EXPECT_EQ(allowedMods != nullptr, true);
        // Line 0, although "All Tracks and Vehicles" is there too.
        EXPECT_EQ(Find<QComboBox>(*main, "ModList")->currentIndex(), c.Mods > 0 ? 0 : -1);
        EXPECT_EQ(Lines(*Find<QListWidget>(*main, "TrackList")), c.Tracks);
        EXPECT_EQ(main->View().State.TrackLines, c.Tracks);
        // The first line is selected when there is one; an empty list has row -1.
        EXPECT_EQ(Find<QListWidget>(*main, "TrackList")->currentRow(), c.Tracks.empty() ? -1 : 0);
        EXPECT_TRUE(main->View().State.ChosenTracks.empty());
        EXPECT_EQ(Find<QSpinBox>(*randomCount, "CountField")->maximum(), countMaximum);
        EXPECT_FALSE(app.Exists("paths.rF")) << "a typed folder is not remembered";
    }
}

// With the same folder OK keeps the season built so far: the mod with its classes, ticks and
// points, and the chosen tracks the catalogue still holds; the chosen tracks' tab lists them.
TEST_F(OptionsDialogTest, OkWithTheSameFolderKeepsTheSeasonBuiltSoFar) {
    Find<QComboBox>(*main, "ModList")->setCurrentIndex(0);
    // Has to come before the edits below: choosing a mod afresh replaces the class text, as the
    // second half of this test shows.
    main->ChangeMod(); // Alpha instead of the preferred mod
    // The leading blank shows that the text is kept as it is and not trimmed or read again from
    // the mod.
    Find<QLineEdit>(*main, "ClassesEdit")->setText(" typed by hand");
    QListWidget& ticks = *Find<QListWidget>(*allowedMods, "ModList");
    // The two ticks are set to opposite states, so a reload that ticked or cleared both lines
    // alike would be noticed.
    ticks.item(0)->setCheckState(Qt::Unchecked);
    ticks.item(1)->setCheckState(Qt::Checked);
    PointsTable points = main->View().Points;
    points.Rows = {{"1", "99"}};
    main->SetPoints(points);
    main->RedrawPoints();
    // Four cases in one list: a track chosen twice, which stays twice; one that is not in the
    // catalogue, which goes; and one in lower case, which matches "Grand Prix, Mills" but keeps
    // its own spelling.
    main->SetChosenTracks(
        {"Sprint, Orchard Lake", "Gone, Away", "grand prix, mills", "Sprint, Orchard Lake"});
    Find<QTabBar>(*main, "TrackTabs")->setCurrentIndex(1);
    // Added on disk only. The catalogue can reach three tracks, up from two, only by being read
    // again.
    install.AddTrack("Lake/lake.gdb", "Lake", "Lake Race", "Lake");

    // The path box is left alone and still holds the stored folder, which makes this an OK with
    // the same folder.
    Exec([](OptionsDialog& dialog) { Find<QPushButton>(dialog, "OkButton")->click(); });

    EXPECT_EQ(Find<QComboBox>(*main, "ModList")->count(), 2);
    EXPECT_EQ(Find<QComboBox>(*main, "ModList")->currentIndex(), 0);
    EXPECT_EQ(Find<QLineEdit>(*main, "ClassesEdit")->text(), QStringLiteral(u" typed by hand"));
    EXPECT_EQ(ticks.item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(ticks.item(1)->checkState(), Qt::Checked);
    ASSERT_EQ(main->View().Points.Rows.size(), 1u);
    EXPECT_EQ(main->View().Points.Rows[0].PointsText, "99");
    EXPECT_EQ(main->View().State.AllTracks.size(), 3u) << "the catalogue is read again";
    const std::vector<std::string> kept = {"Sprint, Orchard Lake", "grand prix, mills",
                                           "Sprint, Orchard Lake"};
    EXPECT_EQ(main->View().State.ChosenTracks, kept);
    EXPECT_EQ(Find<QTabBar>(*main, "TrackTabs")->currentIndex(), 1);
    EXPECT_EQ(Lines(*Find<QListWidget>(*main, "TrackList")), kept);
    EXPECT_EQ(Find<QListWidget>(*main, "TrackList")->currentRow(), 0);
    // Row 0 of three chosen tracks has a line below it, so moving down must be possible. The
    // action has to be brought up to date after the list was filled again.
    EXPECT_TRUE(Find<QAction>(*main, "MoveTrackDownAction")->isEnabled());
    // The track that went is named, not dropped without a word.
    EXPECT_EQ(prompts.MessageTexts(),
              QStringList{"1 chosen track is no longer installed and was taken out: Gone, Away"});
    // Emptied so that the checks below see only the messages of the next OK.
    prompts.Messages.clear();

    // The chosen mod gone from the folder: the first mod is chosen afresh, the tracks stay.
    std::filesystem::remove(install.Dir() / "rFm/A.rfm");
    Exec([](OptionsDialog& dialog) { Find<QPushButton>(dialog, "OkButton")->click(); });
    ASSERT_EQ(Find<QComboBox>(*main, "ModList")->count(), 1);
    EXPECT_EQ(Find<QComboBox>(*main, "ModList")->currentIndex(), 0);
    EXPECT_EQ(Find<QComboBox>(*main, "ModList")->currentText(),
              QStringLiteral(u"All Tracks and Vehicles"));
    // Typed classes belong to the mod they were typed for, so they go with Alpha, while the tracks
    // do not depend on the mod and stay.
    EXPECT_NE(Find<QLineEdit>(*main, "ClassesEdit")->text(), QStringLiteral(u" typed by hand"))
        << "the mod's own classes";
    EXPECT_EQ(main->View().State.ChosenTracks, kept);
    EXPECT_EQ(Lines(*Find<QListWidget>(*main, "TrackList")), kept);
    EXPECT_TRUE(prompts.MessageTexts().isEmpty()) << "no track went this time";

    // Two rounds of one track gone: counted as rounds, named once.
    main->SetChosenTracks({"Lake Race, Lake", "Sprint, Orchard Lake", "Lake Race, Lake"});
    std::filesystem::remove_all(install.Dir() / "GameData/Locations/Lake");
    Exec([](OptionsDialog& dialog) { Find<QPushButton>(dialog, "OkButton")->click(); });
    EXPECT_EQ(main->View().State.ChosenTracks, std::vector<std::string>{"Sprint, Orchard Lake"});
    EXPECT_EQ(
        prompts.MessageTexts(),
        QStringList{"2 chosen tracks are no longer installed and were taken out: Lake Race, Lake"});
}

// With the season kept on the catalogue's tab, the first line is selected with the kept tracks in
// place: "Remove track" fits whether that line is a chosen track.
TEST_F(OptionsDialogTest, OkWithTheSameFolderSelectsTheFirstLineWithTheKeptTracks) {
    // front() and back() below must not be called on an empty list.
    ASSERT_FALSE(main->View().State.AllTracks.empty());
    for (const bool firstChosen : {true, false}) {
        SCOPED_TRACE(firstChosen);
        // The catalogue has two lines, so front() and back() are different tracks. In the second
        // round the chosen track is the last line, and the selected first line is not a chosen
        // one.
        main->SetChosenTracks({firstChosen ? main->View().State.TrackLines.front()
                                           : main->View().State.TrackLines.back()});
        Find<QTabBar>(*main, "TrackTabs")->setCurrentIndex(0);
        Exec([](OptionsDialog& dialog) { Find<QPushButton>(dialog, "OkButton")->click(); });
        EXPECT_EQ(main->View().State.ChosenTracks.size(), 1u);
        EXPECT_EQ(Find<QListWidget>(*main, "TrackList")->currentRow(), 0);
        // If the first line were selected before the kept tracks are back in place, the action
        // would be judged against an empty choice and stay disabled in the first round.
        EXPECT_EQ(Find<QAction>(*main, "RemoveTrackAction")->isEnabled(), firstChosen);
    }
}

// Another folder starts the season afresh; the chosen tracks' tab then lists no track.
TEST_F(OptionsDialogTest, OkWithAnotherFolderStartsAfreshOnEitherTab) {
    Installation other;
    Installation::ModFile alpha;
    alpha.ModName = "Alpha";
    other.AddMod("A.rfm", alpha);
    other.AddTrack("Lake/lake.gdb", "Lake", "Lake Race", "Lake");
    // The round on tab 1 goes to the other folder and the round on tab 0 comes back, so the folder
    // changes both times. In the first round the chosen track exists in the new folder too: it
    // goes because the folder changed, not because it is missing.
    for (const int tab : {1, 0}) {
        SCOPED_TRACE(tab);
        main->SetChosenTracks({"Lake Race, Lake"});
        Find<QTabBar>(*main, "TrackTabs")->setCurrentIndex(tab);
        const std::string folder = tab == 1 ? other.RFactorPath() : RFactorPath();
        Exec([&](OptionsDialog& dialog) {
            Find<QComboBox>(dialog, "FolderEdit")->setEditText(QStringFromAnsi(folder));
            Find<QPushButton>(dialog, "OkButton")->click();
        });
        EXPECT_TRUE(main->View().State.ChosenTracks.empty());
        EXPECT_EQ(Find<QTabBar>(*main, "TrackTabs")->currentIndex(), tab);
        // Tab 1 lists the chosen tracks, of which none are left; tab 0 lists the catalogue of the
        // folder just read.
        EXPECT_EQ(Lines(*Find<QListWidget>(*main, "TrackList")),
                  tab == 1 ? std::vector<std::string>{} : main->View().State.TrackLines);
    }
}

// A folder without mods: nothing of the previous folder's mod stays for a season to mix in.
TEST_F(OptionsDialogTest, OkWithAFolderWithoutModsKeepsNothingOfThePreviousMod) {
    // The class text and the points row are given values of their own, so anything left over from
    // the previous mod would show after the reload.
    Find<QLineEdit>(*main, "ClassesEdit")->setText(QStringLiteral(u"AA"));
    PointsTable points = main->View().Points;
    points.Rows = {{"1", "99"}};
    main->SetPoints(points);
    main->RedrawPoints();
    Installation empty;
    // One track and no mod: the single track found at the end proves that the reload went on to
    // the tracks although there was no mod to choose.
    empty.AddTrack("Lake/lake.gdb", "Lake", "Lake Race", "Lake");
    Exec([&](OptionsDialog& dialog) {
        Find<QComboBox>(dialog, "FolderEdit")->setEditText(QStringFromAnsi(empty.RFactorPath()));
        Find<QPushButton>(dialog, "OkButton")->click();
    });
    EXPECT_EQ(Find<QComboBox>(*main, "ModList")->count(), 0);
    EXPECT_TRUE(Find<QLineEdit>(*main, "ClassesEdit")->text().isEmpty());
    EXPECT_EQ(Find<QComboBox>(*main, "PaceCarList")->count(), 0);
    EXPECT_TRUE(main->View().State.PaceCars.empty());
    EXPECT_TRUE(main->View().Points.Rows.empty());
    EXPECT_EQ(Find<QTreeWidget>(*main, "PointsGrid")->topLevelItemCount(), 0);
    EXPECT_TRUE(Find<QLabel>(*main, "ModLogo")->pixmap().isNull());
    EXPECT_EQ(main->View().State.AllTracks.size(), 1u);
}

TEST_F(OptionsDialogTest, OkDuringTheRunAppliesTheSelectedLanguage) {
    ASSERT_EQ(options->windowTitle(), QStringLiteral(u"Options..."));
    Exec([](OptionsDialog& dialog) {
        Find<QComboBox>(dialog, "LanguageList")->setCurrentIndex(0); // Deutsch by Vexo
        Find<QPushButton>(dialog, "OkButton")->click();
    });
    EXPECT_EQ(options->windowTitle(), QStringLiteral(u"Einstellungen"));
    // Index 1 is the line after the "[vexo]" header, which holds the language.
    EXPECT_EQ(SplitLines(Settings())[1], "lang=Deutsch by Vexo");
}

TEST_F(OptionsDialogTest, CancelKeepsSettingsAndFolderAndTheNextShowingShowsTheTypedText) {
    const std::string before = Settings();
    const std::string folder = main->RFactorFolder();
    main->SetChosenTracks({"Grand Prix, Mills"});
    const int result = Exec([](OptionsDialog& dialog) {
        // Cancel does not put the controls back. The same dialog object is shown again later, so
        // both the typed folder and the chosen language are still there.
        Find<QComboBox>(dialog, "FolderEdit")->setEditText(QStringLiteral(u"E:\\Elsewhere\\"));
        Find<QComboBox>(dialog, "LanguageList")->setCurrentIndex(0);
        Find<QPushButton>(dialog, "CancelButton")->click();
    });
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_EQ(Settings(), before);
    EXPECT_EQ(main->RFactorFolder(), folder);
    EXPECT_EQ(main->View().State.ChosenTracks, (std::vector<std::string>{"Grand Prix, Mills"}));
    EXPECT_EQ(options->windowTitle(), QStringLiteral(u"Options..."));

    QString shownText;
    // No combo box index is -2, and -1 would mean that no line is selected. The value can only
    // remain if the answer below never ran.
    int shownLanguage = -2;
    Exec([&](OptionsDialog& dialog) {
        shownText = Find<QComboBox>(dialog, "FolderEdit")->currentText();
        shownLanguage = Find<QComboBox>(dialog, "LanguageList")->currentIndex();
        dialog.close();
    });
    EXPECT_EQ(shownText, QStringLiteral(u"E:\\Elsewhere\\"));
    EXPECT_EQ(shownLanguage, 0);
}

TEST_F(OptionsDialogTest, TheCloseBoxCancels) {
    const std::string before = Settings();
    const int result = Exec([](OptionsDialog& dialog) {
        Find<QComboBox>(dialog, "FolderEdit")->setEditText(QStringLiteral(u"E:\\Elsewhere\\"));
        // Closing the window hides the dialog, so Exec has nothing left to reject, and the result
        // is the dialog's own.
        dialog.close();
    });
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_EQ(Settings(), before);
    EXPECT_EQ(main->RFactorFolder(), RFactorPath());
}

// The first run shows the built-in English texts: each control of the dialog is reached by its
// own Alt key there too.
TEST_F(OptionsDialogTest, TheBuiltInTextsGiveEachControlItsOwnMnemonic) {
    ApplyLanguage(windows(), std::string());
    // Holds the keys in lower case, because Alt with a letter is the same key for "&O" and "&o".
    QSet<QChar> keys;
    for (const QString& caption : {Find<QGroupBox>(*options, "LanguageBox")->title(),
                                   Find<QGroupBox>(*options, "FolderBox")->title(),
                                   Find<QPushButton>(*options, "OkButton")->text(),
                                   Find<QPushButton>(*options, "CancelButton")->text()}) {
        const qsizetype mark = caption.indexOf(QLatin1Char('&'));
        ASSERT_GE(mark, 0) << caption.toStdString();
        // An "&" at the very end has no letter after it. Stopping here keeps the next line from
        // reading past the end of the caption.
        ASSERT_LT(mark + 1, caption.size());
        // The letter after the "&" is the Alt key: a caption such as "&Folder" has its mark at 0
        // and the key "f".
        const QChar key = caption[mark + 1].toLower();
        EXPECT_FALSE(keys.contains(key)) << caption.toStdString();
        keys.insert(key);
    }
}

// Escape closes the dialog as Cancel does (on a first run the program then ends, as the close
// box ends it); Enter presses OK.
TEST_F(OptionsDialogTest, EscapeCancelsAndEnterPressesOk) {
    const std::string before = main->RFactorFolder();
    const int escaped = Exec([&](OptionsDialog& dialog) {
        Find<QComboBox>(dialog, "FolderEdit")->setFocus();
        Find<QComboBox>(dialog, "FolderEdit")->setEditText(QStringLiteral(u"D:\\rF\\"));
        // The key goes to the line edit inside the combo box, which has the focus while the user
        // types. It has to get from there to the dialog.
        PressKey(Find<QComboBox>(dialog, "FolderEdit")->lineEdit(), Qt::Key_Escape);
    });
    EXPECT_EQ(escaped, QDialog::Rejected);
    EXPECT_EQ(main->RFactorFolder(), before);
    const int result = Exec([&](OptionsDialog& dialog) {
        Find<QComboBox>(dialog, "FolderEdit")->setFocus();
        Find<QComboBox>(dialog, "FolderEdit")->setEditText(QStringLiteral(u"D:\\rF\\"));
        PressKey(Find<QComboBox>(dialog, "FolderEdit")->lineEdit(), Qt::Key_Return);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(main->RFactorFolder(), "D:\\rF\\");
    // An editable combo box by default adds the typed text as a new line when Enter is pressed,
    // which would put a folder into the history that was never browsed to.
    EXPECT_EQ(Find<QComboBox>(*options, "FolderEdit")->count(), 0) << "Enter adds no history line";
}

// settings.ini cannot be written: the error is reported, the rest of OK does not run, and the
// dialog closes all the same.
TEST_F(OptionsDialogTest, ASettingsWriteFailureIsReportedAndChangesNothingElse) {
    // Each case breaks the writing in its own way and undoes it afterwards, so the next one finds
    // a program folder that can be written to.
    const struct {
        const char* Name;
        std::function<bool()> Break; // false: the case cannot be set up here
        std::function<void()> Repair;
    } cases[] = {
        {"settings.ini is a folder",
         [this] {
             // The file has to go first, because a folder cannot be made under a name that is in
             // use.
             std::filesystem::remove(app / "settings.ini");
             app.MakeFolder("settings.ini");
             return true;
         },
         [this] { std::filesystem::remove(app / "settings.ini"); }},
        {"write-protected program folder",
         // As root, and on Windows, the protection does not hold; the case cannot be shown then.
         [this] { return ProtectFolder(AppDir()); },
         [this] {
             // Adds the owner's rights to those that are left instead of replacing them, so the
             // other permission bits stay as they are.
             std::filesystem::permissions(FsPath(AppDir()), std::filesystem::perms::owner_all,
                                          std::filesystem::perm_options::add);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        prompts.Messages.clear();
        main->SetChosenTracks({"Grand Prix, Mills"});
        const std::string folder = main->RFactorFolder();
        if (!c.Break()) {
            // Repair runs for a skipped case too, so that nothing Break may have changed stays
            // behind for the clean-up of the folder.
            c.Repair();
            continue;
        }
        const int result = Exec([](OptionsDialog& dialog) {
            Find<QComboBox>(dialog, "FolderEdit")->setEditText(QStringLiteral(u"D:\\rF\\"));
            Find<QComboBox>(dialog, "LanguageList")->setCurrentIndex(0);
            Find<QPushButton>(dialog, "OkButton")->click();
        });
        // Must come before the checks: a failing ASSERT leaves the test at once and would leave
        // the program folder protected.
        c.Repair();
        EXPECT_FALSE(options->isVisible());
        EXPECT_EQ(result, QDialog::Accepted);
        ASSERT_EQ(prompts.Messages.size(), 1u);
        EXPECT_EQ(prompts.Messages[0].Caption, QStringLiteral(u"Vexo's Calendora"));
        EXPECT_EQ(prompts.Messages[0].IconShown, Prompter::Icon::Error);
        EXPECT_TRUE(prompts.Messages[0].Text.contains(QStringLiteral(u"settings.ini")));
        // The old folder, the chosen track, both mods and the old title together show that OK
        // stopped before the reload and before the language change.
        EXPECT_EQ(main->RFactorFolder(), folder);
        EXPECT_EQ(main->View().State.ChosenTracks, (std::vector<std::string>{"Grand Prix, Mills"}));
        EXPECT_EQ(Find<QComboBox>(*main, "ModList")->count(), 2);
        EXPECT_EQ(options->windowTitle(), QStringLiteral(u"Options...")) << "no language applied";
    }
}

// An error in the reload ends OK at that step: settings and RFactorPath keep their
// new values, the later steps (tracks, language) do not run.
TEST_F(OptionsDialogTest, AnErrorInTheReloadEndsOkAtThatStep) {
    install.Dir().WriteFile("rFm/A.tga", "this is not a picture");
    // No mod chosen: the reload chooses the first one, whose change fails.
    Find<QComboBox>(*main, "ModList")->setCurrentIndex(-1);
    // The folder is the same, so this track belongs to the season that is kept. It must survive
    // although the step that deals with the tracks is not reached.
    main->SetChosenTracks({"Grand Prix, Mills"});
    const int result = Exec([](OptionsDialog& dialog) {
        Find<QComboBox>(dialog, "LanguageList")->setCurrentIndex(0);
        Find<QPushButton>(dialog, "OkButton")->click();
    });
    EXPECT_EQ(result, QDialog::Accepted);
    ASSERT_EQ(prompts.Messages.size(), 1u);
    EXPECT_TRUE(prompts.Messages[0].Text.contains(QStringLiteral(u"A.tga")));
    // The settings are written before the reload begins, so the new language is stored even though
    // the title below is still the old one.
    EXPECT_EQ(SplitLines(Settings())[1], "lang=Deutsch by Vexo");
    EXPECT_EQ(Find<QComboBox>(*main, "ModList")->count(), 2);
    EXPECT_EQ(Find<QComboBox>(*main, "ModList")->currentIndex(), 0);
    EXPECT_EQ(main->View().State.ChosenTracks, (std::vector<std::string>{"Grand Prix, Mills"}));
    EXPECT_EQ(options->windowTitle(), QStringLiteral(u"Options..."));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the busy cursor is restored";
}

TEST_F(OptionsDialogTest, CentredOnTheMainWindowUntilSwitchedToTheDesktop) {
    main->move(10, 10);
    main->show();
    options->show();
    // Compares the centres with the window frames included. Halving an odd width or height loses
    // half a pixel, so a difference of up to 2 over both axes is accepted.
    EXPECT_LE(
        (options->frameGeometry().center() - main->frameGeometry().center()).manhattanLength(), 2);
    options->hide();

    // Called while the dialog is hidden; the new place takes effect when it is shown next.
    options->CentreOnDesktop();
    options->show();
    const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE((options->frameGeometry().center() - desktop.center()).manhattanLength(), 2);
    options->hide();
    main->hide();
}

TEST_F(OptionsDialogTest, TheDialogHasItsDesignLayout) {
    ExpectDesignWindow(*options, "OptionsDialog", QStringLiteral(u"Options..."), QSize(313, 160));
    // Being the default button is what lets Enter in the path box press OK.
    EXPECT_TRUE(Find<QPushButton>(*options, "OkButton")->isDefault());
    EXPECT_EQ(Find<QPushButton>(*options, "BrowseButton")->text(), QStringLiteral(u"..."));
    EXPECT_TRUE(Find<QComboBox>(*options, "FolderEdit")->isEditable());
    EXPECT_FALSE(Find<QComboBox>(*options, "LanguageList")->isEditable());
    EXPECT_EQ(Find<QComboBox>(*options, "LanguageList")->parentWidget(),
              Find<QGroupBox>(*options, "LanguageBox"));
    EXPECT_EQ(Find<QComboBox>(*options, "FolderEdit")->parentWidget(),
              Find<QGroupBox>(*options, "FolderBox"));
    EXPECT_EQ(Find<QPushButton>(*options, "BrowseButton")->parentWidget(),
              Find<QGroupBox>(*options, "FolderBox"));
    // Both positions count from the folder box, the parent checked just above for each of them, so
    // they can be compared directly.
    EXPECT_GT(Find<QPushButton>(*options, "BrowseButton")->x(),
              Find<QComboBox>(*options, "FolderEdit")->geometry().right());
    EXPECT_LT(Find<QGroupBox>(*options, "LanguageBox")->y(),
              Find<QGroupBox>(*options, "FolderBox")->y());
    EXPECT_GT(Find<QPushButton>(*options, "OkButton")->x(),
              Find<QPushButton>(*options, "CancelButton")->x());
    EXPECT_GT(Find<QPushButton>(*options, "OkButton")->y(),
              Find<QFrame>(*options, "OptionsPanel")->geometry().bottom());
    const Qt::WindowFlags flags = options->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
}

// A stored language that names no installed language: no line is selected, and OK keeps the
// stored value.
class UnknownLanguage : public OptionsDialogTest {
  protected:
    // Does not call the set-up of OptionsDialogTest, which would start the program with a known
    // language before these settings are written. No mods or tracks are added here.
    void SetUp() override {
        WriteLanguage("Deutsch.txt", German);
        WriteLanguage("English.txt", English);
        WriteSettings(RFactorPath(), "Klingon");
        Start();
    }
};

TEST_F(UnknownLanguage, NoLineIsSelectedAndOkKeepsTheStoredValue) {
    EXPECT_EQ(Find<QComboBox>(*options, "LanguageList")->currentIndex(), -1);
    EXPECT_EQ(options->windowTitle(), QStringLiteral(u"Options...")) << "built-in texts stay";
    Exec([](OptionsDialog& dialog) {
        Find<QComboBox>(dialog, "FolderEdit")->setEditText(QStringLiteral(u"D:\\rF\\"));
        Find<QPushButton>(dialog, "OkButton")->click();
    });
    // With no line selected there is no new name to store, so "Klingon" is written back and only
    // the folder changes.
    EXPECT_EQ(SplitLines(Settings()),
              (std::vector<std::string>{"[vexo]", "lang=Klingon", "rfpath=D:\\rF\\"}));
    EXPECT_EQ(main->RFactorFolder(), "D:\\rF\\");
    EXPECT_EQ(options->windowTitle(), QStringLiteral(u"Options..."));
    // This program has no mods or tracks, so other messages are let through. Only the caption that
    // the error reports carry is ruled out.
    for (const FakePrompter::Shown& message : prompts.Messages) {
        EXPECT_NE(message.Caption, QStringLiteral(u"Vexo's Calendora")) << "no error reported";
    }
}

TEST_F(OptionsDialogTest, AnOpenedSeasonIsKeptOnlyWhileTheFolderStays) {
    // The season names the mod Alpha and the track Mills_Long, both of which the set-up has
    // installed.
    app.WriteFile("Cup.aos", "RFM = Alpha\nSeason = Cup\n{\nSceneOrder\n{\nMills_Long\n}\n}\n");
    const std::string cup = app / "Cup.aos";
    main->OpenSeasonFile(cup);
    ASSERT_EQ(main->View().Opened.Value.ShortName, "Cup");
    ASSERT_EQ(main->View().Opened.Path, cup);
    Exec([](OptionsDialog& dialog) { Find<QPushButton>(dialog, "OkButton")->click(); });
    EXPECT_EQ(main->View().Opened.Value.ShortName, "Cup");
    EXPECT_EQ(main->View().Opened.Path, cup);
    // An installation without mods or tracks is enough here, since only the change of folder
    // matters.
    Installation other;
    Exec([&](OptionsDialog& dialog) {
        Find<QComboBox>(dialog, "FolderEdit")->setEditText(QStringFromAnsi(other.RFactorPath()));
        Find<QPushButton>(dialog, "OkButton")->click();
    });
    EXPECT_EQ(main->View().Opened.Value.ShortName, "");
    // The path has to go together with the season; otherwise the window would still point to
    // Cup.aos while holding nothing of it.
    EXPECT_EQ(main->View().Opened.Path, "");
}

} // namespace
