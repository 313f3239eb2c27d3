// Faults met through the real windows: a season, the settings and a points system that cannot be
// written, and a mod file that cannot be read. Each shows the general error report naming the
// file, leaves the old file as it was and lets the next action work.

#include "mainwindow_fixture.h"

#include "platform/filesystem.h"
#include "platform/textfile.h"
#include "support/faulthook.h"
#include "support/faultsupport.h"
#include "support/systemfixtures.h"
#include "ui/optionsdialog.h"
#include "ui/pointsnamedialog.h"
#include "ui/program.h"
#include "ui/qtext.h"
#include "version.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The mod folder as it appears in the native paths the program asks for: as the program names it
// where the system ignores case itself, else as it is on disk.
constexpr const char* kModFolderPart = kSystemIgnoresCase ? "\\rfm\\" : "/rFm/";

using Strings = std::vector<std::string>;

// A folder that refuses the file, a disk full half way, a failed sync and a refused rename, each
// over the old file.
const SaveFault kSaveFaults[] = {{FileOperation::CreateTemp, EACCES, true},
                                 {FileOperation::Write, ENOSPC, true},
                                 {FileOperation::Sync, EIO, true},
                                 {FileOperation::Rename, EACCES, true}};

// The one general error report shown, naming the file and giving the reason.
void ExpectErrorReport(const FakePrompter::Shown& shown, const std::string& path, int error) {
    EXPECT_FALSE(shown.Question);
    EXPECT_EQ(shown.Caption, QStringLiteral(u"Vexo's Calendora"));
    EXPECT_EQ(shown.IconShown, Prompter::Icon::Error);
    EXPECT_TRUE(shown.Text.contains(QStringFromAnsi("\"" + ShownPath(path) + "\"")))
        << shown.Text.toStdString();
    EXPECT_TRUE(shown.Text.contains(QString::fromLocal8Bit(std::strerror(error))))
        << shown.Text.toStdString();
}

// --- Saving a season ---

class SeasonSaveFault : public MainWindowTest, public ::testing::WithParamInterface<SaveFault> {
  protected:
    // One mod with scoring and its pace car, two tracks, both chosen; on step 3.
    void SetUpSeason() {
        MainWindowTest::SetUpSeason({"FirstPlace = 10", "SecondPlace = 8"},
                                    {"Kestrel Ring, Kestrel Park", "Mills Long, Mills Raceway"});
    }
};

TEST_P(SeasonSaveFault, ErrorNamesTheSeasonFileTheOldOneStaysAndTheNextSaveWorks) {
    SetUpSeason();
    const std::string old =
        JoinLines({"// File created by Vexo's Calendora " CALENDORA_VERSION, "RFM = Old Mod"});
    install.Dir().WriteFile("rFm/Summer Cup.aos", old);

    prompts.YesNoAnswers = {true};
    {
        ScopedFaultHook hook(FailOperation(GetParam().Operation, GetParam().Errno, kModFolderPart));
        SaveSeason("Summer Cup");
    }
    ASSERT_EQ(prompts.Messages.size(), 2u);
    EXPECT_TRUE(prompts.Messages[0].Question); // replace the old season?
    ExpectErrorReport(prompts.Messages[1], install.RFactorPath() + "\\rfm\\Summer Cup.aos",
                      GetParam().Errno);
    EXPECT_EQ(install.Dir().ReadFile("rFm/Summer Cup.aos"), old);
    EXPECT_EQ(Names(install.Dir() / "rFm"), (Strings{"F1.rfm", "Summer Cup.aos"}));

    // The main window goes on: still on step 3 with the season as it was, and saving works.
    EXPECT_EQ(main->View().WizardStep, 2);
    EXPECT_EQ(main->View().State.ChosenTracks,
              (Strings{"Kestrel Ring, Kestrel Park", "Mills Long, Mills Raceway"}));
    prompts.YesNoAnswers = {true};
    SaveSeason("Summer Cup");
    EXPECT_EQ(prompts.Messages.size(), 3u);
    EXPECT_TRUE(prompts.Messages[2].Question);
    EXPECT_EQ(install.Dir().ReadFile("rFm/Summer Cup.aos"),
              SetUpSeasonFile("Summer Cup", {{"1", "10"}, {"2", "8"}}));
    EXPECT_EQ(Names(install.Dir() / "rFm"), (Strings{"F1.rfm", "Summer Cup.aos"}));
}

INSTANTIATE_TEST_SUITE_P(Faults, SeasonSaveFault, ::testing::ValuesIn(kSaveFaults), SaveFaultName);

// --- Saving a points system ---

class PointsSaveFault : public MainWindowTest, public ::testing::WithParamInterface<SaveFault> {
  protected:
    PointsSaveFault() {
        app.MakeFolder("points");
        main->SetDefaultPointsName("My pointsystem");
        PointsTable points = main->View().Points;
        points.Rows = {{"1", "10"}, {"2", "8"}};
        points.SetPolePositionPoints(1);
        main->SetPoints(points);
    }
};

TEST_P(PointsSaveFault, ErrorNamesThePointsFileTheOldOneStaysAndTheNextSaveWorks) {
    const std::string old = "1 = 25\r\nPolePosition = 0\r\nFastestLap = 0\r\n";
    app.WriteFile("points/Test.points", old);
    prompts.YesNoAnswers = {true};
    {
        ScopedFaultHook hook(FailOperation(GetParam().Operation, GetParam().Errno, "Test.points"));
        SavePoints("Test");
    }
    ASSERT_EQ(prompts.Messages.size(), 2u);
    EXPECT_TRUE(prompts.Messages[0].Question);
    ExpectErrorReport(prompts.Messages[1], appDir + "points\\Test.points", GetParam().Errno);
    EXPECT_EQ(app.ReadFile("points/Test.points"), old);
    EXPECT_EQ(Names(app / "points"), Strings{"Test.points"});

    prompts.YesNoAnswers = {true};
    SavePoints("Test");
    EXPECT_EQ(prompts.Messages.size(), 3u);
    EXPECT_EQ(app.ReadFile("points/Test.points"),
              "1 = 10\r\n2 = 8\r\nPolePosition = 1\r\nFastestLap = 0\r\n");
    EXPECT_EQ(Names(app / "points"), Strings{"Test.points"});
}

INSTANTIATE_TEST_SUITE_P(Faults, PointsSaveFault, ::testing::ValuesIn(kSaveFaults), SaveFaultName);

// --- A mod file that cannot be read when the mod is chosen ---

class ModChangeFault : public MainWindowTest {};

TEST_F(ModChangeFault, ModFileThatCannotBeReadIsReportedAndTheNextModWorks) {
    install.AddMod("A.rfm", {.ModName = "Alpha",
                             .VehicleFilter = "AA",
                             .SafetyCar = "",
                             .Scoring = {"FirstPlace = 10"}});
    install.AddMod("B.rfm", {.ModName = "Beta", .VehicleFilter = "BB", .SafetyCar = ""});
    LoadCatalogues();
    ChooseMod(0);
    ASSERT_EQ(Find<QLineEdit>(*main, "ClassesEdit")->text(), QStringLiteral(u"AA"));
    ASSERT_FALSE(main->View().Points.Rows.empty());
    {
        ScopedFaultHook hook(FailOperation(FileOperation::OpenForRead, EACCES,
                                           (std::string(kModFolderPart) + "B.rfm")));
        Find<QComboBox>(*main, "ModList")->setCurrentIndex(1);
        emit Find<QComboBox>(*main, "ModList")->activated(1);
    }
    ASSERT_EQ(prompts.Messages.size(), 1u);
    ExpectErrorReport(prompts.Messages[0], install.RFactorPath() + "rfm\\B.rfm", EACCES);
    // Beta is shown with its own classes, read with the catalogue, and none of Alpha's points.
    EXPECT_EQ(Find<QLineEdit>(*main, "ClassesEdit")->text(), QStringLiteral(u"BB"));
    EXPECT_TRUE(main->View().Points.Rows.empty());

    Find<QComboBox>(*main, "ModList")->setCurrentIndex(1);
    emit Find<QComboBox>(*main, "ModList")->activated(1);
    EXPECT_EQ(Find<QLineEdit>(*main, "ClassesEdit")->text(), QStringLiteral(u"BB"));
    EXPECT_EQ(prompts.Messages.size(), 1u);
}

// A vehicle file that cannot be read fails the pace cars; the points are still the chosen mod's.
TEST_F(ModChangeFault, PaceCarsThatCannotBeReadLeaveNoPaceCarAndTheModsOwnPoints) {
    install.AddMod("A.rfm", {.ModName = "Alpha",
                             .VehicleFilter = "AA",
                             .SafetyCar = "",
                             .Scoring = {"FirstPlace = 9"}});
    install.AddMod("B.rfm",
                   {.ModName = "Beta", .VehicleFilter = "BB", .Scoring = {"FirstPlace = 25"}});
    install.AddStockPaceCar();
    LoadCatalogues();
    ChooseMod(0);
    ASSERT_EQ(Find<QComboBox>(*main, "PaceCarList")->count(), 1);
    {
        ScopedFaultHook hook(FailOperation(FileOperation::OpenForRead, EACCES, "Hammer_PC.veh"));
        Find<QComboBox>(*main, "ModList")->setCurrentIndex(1);
        emit Find<QComboBox>(*main, "ModList")->activated(1);
    }
    ASSERT_EQ(prompts.Messages.size(), 1u);
    EXPECT_TRUE(prompts.Messages[0].Text.contains("Hammer_PC.veh"))
        << prompts.Messages[0].Text.toStdString();
    EXPECT_EQ(Find<QLineEdit>(*main, "ClassesEdit")->text(), QStringLiteral(u"BB"));
    EXPECT_EQ(Find<QComboBox>(*main, "PaceCarList")->count(), 0);
    EXPECT_TRUE(main->View().State.PaceCars.empty());
    ASSERT_EQ(Find<QTreeWidget>(*main, "PointsGrid")->topLevelItemCount(), 1);
    EXPECT_EQ(Find<QTreeWidget>(*main, "PointsGrid")->topLevelItem(0)->text(1),
              QStringLiteral(u"25"));
}

// --- The options dialog's OK ---

class OptionsOkFault : public WindowTest, public ::testing::WithParamInterface<SaveFault> {
  protected:
    void SetUp() override {
        AddMod("A.rfm", "Alpha");
        install.AddTrack("Mills/mills.gdb", "Mills", "Grand Prix", "Mills");
        WriteLanguage("Deutsch.txt", "[main]\r\nname=Deutsch by Vexo\r\n"
                                     "[settings]\r\ncaption=Einstellungen\r\n");
        WriteLanguage("English.txt", "[main]\r\nname=English by Vexo\r\n");
        WriteSettings(RFactorPath(), "English by Vexo");
        ASSERT_TRUE(StartProgram());
    }
    // Shows the dialog, types the folder, picks the first language and presses OK.
    void Confirm(const std::string& folder) {
        ModalAnswer modal([&](QWidget*) {
            Find<QComboBox>(*options, "FolderEdit")->setEditText(QStringFromAnsi(folder));
            Find<QComboBox>(*options, "LanguageList")->setCurrentIndex(0);
            Find<QPushButton>(*options, "OkButton")->click();
            if (options->isVisible()) {
                options->reject();
            }
        });
        Find<QPushButton>(*main, "OptionsButton")->click();
        EXPECT_TRUE(modal.Answered());
    }
};

TEST_P(OptionsOkFault, ErrorNamesSettingsIniAndNothingElseChanges) {
    const std::string before = Settings();
    main->SetChosenTracks({"Grand Prix, Mills"});
    const std::string folder = main->RFactorFolder();
    {
        ScopedFaultHook hook(FailOperation(GetParam().Operation, GetParam().Errno, "settings.ini"));
        Confirm("D:\\rF\\");
    }
    EXPECT_FALSE(options->isVisible());
    ASSERT_EQ(prompts.Messages.size(), 1u);
    ExpectErrorReport(prompts.Messages[0], main->ProgramFolder() + "settings.ini",
                      GetParam().Errno);
    EXPECT_EQ(main->RFactorFolder(), folder);
    EXPECT_EQ(main->View().State.ChosenTracks, Strings{"Grand Prix, Mills"});
    EXPECT_EQ(options->windowTitle(), QStringLiteral(u"Options...")) << "no language applied";
    EXPECT_EQ(Settings(), before);
    EXPECT_EQ(Names(app.Path()), (Strings{"langs", "settings.ini"}));

    // With the fault gone the next OK stores, reloads and applies.
    Confirm(RFactorPath());
    EXPECT_EQ(prompts.Messages.size(), 1u);
    EXPECT_EQ(main->RFactorFolder(), RFactorPath());
    // The same folder as before: the chosen track is still in the catalogue and stays.
    EXPECT_EQ(main->View().State.ChosenTracks, Strings{"Grand Prix, Mills"});
    EXPECT_EQ(options->windowTitle(), QStringLiteral(u"Einstellungen"));
    EXPECT_EQ(SplitLines(Settings()),
              (Strings{"[vexo]", "lang=Deutsch by Vexo", "rfpath=" + RFactorPath()}));
    EXPECT_EQ(Names(app.Path()), (Strings{"langs", "settings.ini"}));
}

INSTANTIATE_TEST_SUITE_P(Faults, OptionsOkFault, ::testing::ValuesIn(kSaveFaults), SaveFaultName);

} // namespace
