// Opening a saved season: from the program's argument, a file dropped on the window and Ctrl+O;
// what it puts into the wizard, the messages for what is not installed, and the round trip.

#include "keypress.h"
#include "mainwindow_fixture.h"
#include "mouseclick.h"

#include "app/showntext.h"
#include "platform/filesystem.h"
#include "platform/textfile.h"
#include "ui/handedover.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <QTreeWidget>
#include <QUrl>

namespace {

class OpenSeasonTest : public MainWindowTest {
  protected:
    // Two mods (the first with its pace car and points), three tracks.
    void SetUpInstallation() {
        install.AddMod("F1.rfm", {.ModName = "Formula One",
                                  .VehicleFilter = "F1",
                                  .Scoring = {"FirstPlace = 10", "SecondPlace = 8",
                                              "ThirdPlace = 6 // last", "PolePosition = 3"}});
        install.AddMod("GT.rfm", {.ModName = "GT Cars", .VehicleFilter = "GT", .SafetyCar = ""});
        install.AddStockPaceCar();
        install.AddVehicle("GameData/Vehicles/PaceCar/Other_PC/Other_PC.veh", "Other Pace Car");
        install.AddTrack("Mills/Mills_Long/MILLS_LONG.gdb", "Mills_Long", "Mills Long",
                         "Mills Raceway");
        install.AddTrack("Kestrel/Kestrel_Ring/Kestrel_Ring.gdb", "KestrelRing", "Kestrel Ring",
                         "Kestrel Park");
        install.AddTrack("Orchard/Orchard.gdb", "Orchard Lake ", "Orchard", "Lake");
        LoadCatalogues();
    }

    // A season built by hand in the wizard: mod F1, its classes with one more, the other pace
    // car, one point changed, four tracks with a repeat; then the season is saved as name.
    void BuildAndSave(const QString& name) {
        SetUpInstallation();
        ChooseMod(FindMod("Formula One"));
        Find<QLineEdit>(*main, "ClassesEdit")->setText(" F1 F3 ");
        Find<QComboBox>(*main, "PaceCarList")->setCurrentIndex(PaceCar("Other_PC.veh"));
        PointsTable points = main->View().Points;
        points.Rows[1].PointsText = "9";
        main->SetPoints(points);
        main->SetChosenTracks({"Orchard, Lake", "Kestrel Ring, Kestrel Park",
                               "Mills Long, Mills Raceway", "Kestrel Ring, Kestrel Park"});
        main->GoForward();
        main->GoForward();
        EXPECT_EQ(SaveSeason(name), "rFactor Season");
    }

    // Leaves the wizard in another state than the season's: the other mod, step 1, no tracks.
    void ChangeEverything() {
        ChooseMod(FindMod("GT Cars"));
        main->SetChosenTracks({});
        main->GoBack();
        main->GoBack();
        ASSERT_EQ(main->View().WizardStep, 0);
    }

    int FindMod(const QString& name) const {
        return Find<QComboBox>(*main, "ModList")->findText(name);
    }
    int PaceCar(const std::string& fileName) const {
        for (std::size_t i = 0; i < main->View().State.PaceCars.size(); ++i) {
            if (main->View().State.PaceCars[i].File.ends_with(fileName)) {
                return int(i);
            }
        }
        return -1;
    }
    std::string SeasonPath(const std::string& name) const {
        return install.ProgramPath("rFm/" + name);
    }
    std::string SeasonBytes(const std::string& name) const {
        return install.Dir().ReadFile("rFm/" + name);
    }
    QStringList PointsShown() const {
        QStringList shown;
        for (int i = 0; i < Find<QTreeWidget>(*main, "PointsGrid")->topLevelItemCount(); ++i) {
            shown << Find<QTreeWidget>(*main, "PointsGrid")->topLevelItem(i)->text(0) + "=" +
                         Find<QTreeWidget>(*main, "PointsGrid")->topLevelItem(i)->text(1);
        }
        return shown;
    }

    // The wizard shows the season built by BuildAndSave.
    void ExpectTheBuiltSeason() {
        EXPECT_EQ(Find<QComboBox>(*main, "ModList")->currentText(), "Formula One");
        EXPECT_EQ(Find<QLineEdit>(*main, "ClassesEdit")->text(), " F1 F3 ");
        EXPECT_EQ(Find<QComboBox>(*main, "PaceCarList")->currentIndex(), PaceCar("Other_PC.veh"));
        EXPECT_EQ(PointsShown(), (QStringList{"1=10", "2=9", "3=6 // last"}));
        const std::vector<std::string> tracks = {"Orchard, Lake", "Kestrel Ring, Kestrel Park",
                                                 "Mills Long, Mills Raceway",
                                                 "Kestrel Ring, Kestrel Park"};
        EXPECT_EQ(main->View().State.ChosenTracks, tracks);
        EXPECT_EQ(main->View().WizardStep, 2);
        EXPECT_TRUE(Find<QGroupBox>(*main, "TracksPage")->isVisibleTo(main));
        EXPECT_FALSE(Find<QGroupBox>(*main, "ModPage")->isVisibleTo(main));
        EXPECT_TRUE(Find<QPushButton>(*main, "SaveSeasonButton")->isVisibleTo(main));
        EXPECT_FALSE(Find<QPushButton>(*main, "ForwardButton")->isVisibleTo(main));
        EXPECT_TRUE(Find<QPushButton>(*main, "BackButton")->isEnabled());
        EXPECT_EQ(Find<QTabBar>(*main, "TrackTabs")->currentIndex(), 1);
        EXPECT_EQ(ListLines(), ToQt(tracks));
        EXPECT_EQ(SelectedLine(), 0);
    }

    static std::string HandWritten(const std::string& mod, const std::string& safetyCar,
                                   const std::vector<std::string>& scenes) {
        std::vector<std::string> lines = {"RFM = " + mod,
                                          "Season = League",
                                          "{",
                                          "Vehicle Filter = GT",
                                          "SafetyCar = " + safetyCar,
                                          "SceneOrder",
                                          "{"};
        lines.insert(lines.end(), scenes.begin(), scenes.end());
        lines.push_back("}");
        lines.push_back("}");
        return JoinLines(lines);
    }
};

TEST_F(OpenSeasonTest, AnOpenedSeasonIsBackInTheWizardAndSavesTheSameBytes) {
    BuildAndSave("Cup");
    const std::string saved = SeasonBytes("Cup.aos");
    ChangeEverything();

    main->OpenSeasonFile(SeasonPath("Cup.aos"));
    ExpectTheBuiltSeason();
    EXPECT_TRUE(prompts.Messages.empty());

    // Saved unchanged under its own name: the name is offered, the question asked, the bytes kept.
    prompts.YesNoAnswers = {true};
    EXPECT_EQ(SaveSeason("Cup"), "Cup");
    ASSERT_EQ(prompts.Messages.size(), 1u);
    EXPECT_EQ(prompts.Messages[0].Text, "Replace the season file?");
    EXPECT_EQ(SeasonBytes("Cup.aos"), saved);

    // Under another name only the two name lines differ.
    SaveSeason("Other Cup");
    std::vector<std::string> expected = SplitLines(saved);
    expected[2] = "Season = Other Cup";
    expected[4] = "FullSeasonName = Other Cup";
    EXPECT_EQ(SeasonBytes("Other Cup.aos"), JoinLines(expected));
}

TEST_F(OpenSeasonTest, OneMoreTrackWritesOneMoreSceneLine) {
    BuildAndSave("Cup");
    const std::vector<std::string> before = SplitLines(SeasonBytes("Cup.aos"));
    main->OpenSeasonFile(SeasonPath("Cup.aos"));
    std::vector<std::string> tracks = main->View().State.ChosenTracks;
    tracks.push_back("Mills Long, Mills Raceway");
    main->SetChosenTracks(tracks);
    prompts.YesNoAnswers = {true};
    SaveSeason("Cup");
    std::vector<std::string> expected = before;
    expected.insert(expected.end() - 2, "Mills_Long");
    EXPECT_EQ(SplitLines(SeasonBytes("Cup.aos")), expected);
}

TEST_F(OpenSeasonTest, WhatIsNotInstalledIsSaidInOneMessageAndTheRestIsKept) {
    SetUpInstallation();
    ChooseMod(FindMod("GT Cars"));
    Find<QLineEdit>(*main, "ClassesEdit")
        ->setText("GT GT2"); // the current mod's classes as the user set them
    install.Dir().WriteFile("rFm/League.aos", HandWritten("Rally Mod", "Rally_PC.veh",
                                                          {"Gone_1", "Mills_Long", "Gone_2",
                                                           "Gone_3", "Gone_1", "Gone_4"}));

    main->OpenSeasonFile(SeasonPath("League.aos"));
    // The rounds are counted: Gone_1 is two of them.
    EXPECT_EQ(prompts.MessageTexts(),
              (QStringList{"The mod \"Rally Mod\" of this season is not installed. The current "
                           "mod stays chosen with its own classes.\n"
                           "The pace car \"Rally_PC.veh\" of this season is not installed. The "
                           "mod's own pace car stays chosen.\n"
                           "5 tracks of this season are not installed: Gone_1, Gone_2, Gone_3, "
                           "Gone_4"}));
    for (const auto& shown : prompts.Messages) {
        EXPECT_EQ(shown.Caption, "Vexo's Calendora");
        EXPECT_EQ(shown.IconShown, Prompter::Icon::Information);
    }
    EXPECT_EQ(Find<QComboBox>(*main, "ModList")->currentText(), "GT Cars");
    // The season's classes are not put onto another mod.
    EXPECT_EQ(Find<QLineEdit>(*main, "ClassesEdit")->text(), "GT GT2");
    // The mod's own pace car (GT names none, so the first) stays.
    EXPECT_EQ(Find<QComboBox>(*main, "PaceCarList")->currentIndex(), 0);
    EXPECT_TRUE(main->View().Points.Rows.empty()); // no scoring block: no points
    EXPECT_EQ(main->View().State.ChosenTracks,
              std::vector<std::string>{"Mills Long, Mills Raceway"});
    EXPECT_EQ(main->View().WizardStep, 2);
}

TEST_F(OpenSeasonTest, ModAndPaceCarAreFoundIgnoringCase) {
    SetUpInstallation();
    install.Dir().WriteFile("rFm/League.aos",
                            HandWritten("formula ONE", "hammer_pc.VEH", {"Orchard Lake "}));
    main->OpenSeasonFile(SeasonPath("League.aos"));
    EXPECT_TRUE(prompts.Messages.empty());
    EXPECT_EQ(Find<QComboBox>(*main, "ModList")->currentText(), "Formula One");
    EXPECT_EQ(Find<QComboBox>(*main, "PaceCarList")->currentIndex(), PaceCar("Hammer_PC.veh"));
    EXPECT_EQ(main->View().State.ChosenTracks, std::vector<std::string>{"Orchard, Lake"});
    // The one missing track has its own wording.
    install.Dir().WriteFile("rFm/League.aos", HandWritten("Formula One", "", {"Gone"}));
    main->OpenSeasonFile(SeasonPath("League.aos"));
    EXPECT_EQ(prompts.MessageTexts(), QStringList{"1 track of this season is not installed: Gone"});
    EXPECT_EQ(Find<QComboBox>(*main, "PaceCarList")->currentIndex(),
              -1); // saved without a pace car
}

TEST_F(OpenSeasonTest, AFailedModChangeIsReportedAndTheSeasonStillOpens) {
    SetUpInstallation();
    install.AddMod("Bad.rfm", {.ModName = "Bad Mod",
                               .VehicleFilter = "BAD",
                               .SafetyCar = "",
                               .Scoring = {"FirstPlace = 1", "PolePosition = x"}});
    main->ClearModCatalogue();
    main->LoadModCatalogue();
    install.Dir().WriteFile("rFm/League.aos", HandWritten("Bad Mod", "", {"Mills_Long"}));
    main->OpenSeasonFile(SeasonPath("League.aos"));
    ASSERT_EQ(prompts.Messages.size(), 1u);
    EXPECT_EQ(prompts.Messages[0].IconShown, Prompter::Icon::Error);
    EXPECT_TRUE(prompts.Messages[0].Text.contains("x")) << prompts.Messages[0].Text.toStdString();
    EXPECT_EQ(Find<QComboBox>(*main, "ModList")->currentText(), "Bad Mod");
    EXPECT_EQ(Find<QLineEdit>(*main, "ClassesEdit")->text(), "GT");
    // Without a scoring block of its own the season has the mod's points, as read before the
    // value that failed.
    EXPECT_EQ(PointsShown(), QStringList{"1=1"});
    EXPECT_EQ(main->View().State.ChosenTracks,
              std::vector<std::string>{"Mills Long, Mills Raceway"});
    EXPECT_EQ(main->View().WizardStep, 2);
}

TEST_F(OpenSeasonTest, AVeryLongMissingNameIsCutInItsMessage) {
    SetUpInstallation();
    const std::string longMod(5000, 'M');
    install.Dir().WriteFile("rFm/League.aos", HandWritten(longMod, "", {}));
    main->OpenSeasonFile(SeasonPath("League.aos"));
    ASSERT_EQ(prompts.MessageTexts().size(), 1);
    const std::string shown = AnsiFromQString(prompts.MessageTexts()[0]);
    EXPECT_NE(shown.find(ShownText(longMod)), std::string::npos);
    EXPECT_EQ(shown.find(longMod), std::string::npos);
}

// Each reason a file is refused as a season is said in its own text, with the error icon.
TEST_F(OpenSeasonTest, EachReasonForRefusingAFileHasItsOwnText) {
    SetUpInstallation();
    const std::string head = "RFM = Formula One\r\nSeason = X\r\n{\r\n";
    struct Refused {
        const char* File;
        std::string Bytes;
        const char* Says;
    };
    const Refused refused[] = {
        {"Plain.aos", "just text\r\n", "\" is not a season file."},
        {"Large.aos", head + std::string(5 * 1024 * 1024, ' '), "is larger than 4 MiB"},
        {"Wide.aos", std::string("\xFF\xFER\0F\0M\0", 8), "it is UTF-16 text"},
        {"HoldsNul.aos", head + std::string(1, '\0') + "}\r\n", "line 4 holds a NUL byte"},
        {"Cut.aos", head + "SceneOrder\r\n{\r\nMills_Long\r\n", "is not closed"},
        {"NoScenes.aos", head + "}\r\n", "it has no block \"SceneOrder\""},
    };
    for (const Refused& file : refused) {
        SCOPED_TRACE(file.File);
        install.Dir().WriteFile(std::string("rFm/") + file.File, file.Bytes);
        prompts.Messages.clear();
        main->OpenSeasonFile(SeasonPath(file.File));
        ASSERT_EQ(prompts.Messages.size(), 1u);
        EXPECT_EQ(prompts.Messages[0].IconShown, Prompter::Icon::Error);
        const QString text = prompts.Messages[0].Text;
        EXPECT_TRUE(text.contains(QString::fromLatin1(file.Says)) &&
                    text.contains(QStringFromAnsi(ShownPath(SeasonPath(file.File)))))
            << text.toStdString();
    }
}

TEST_F(OpenSeasonTest, AFileThatIsNotASeasonFileChangesNothing) {
    SetUpInstallation();
    ChooseMod(FindMod("GT Cars"));
    Find<QLineEdit>(*main, "ClassesEdit")->setText("typed");
    main->SetChosenTracks({"Orchard, Lake"});
    install.Dir().WriteFile("rFm/F1 copy.aos", install.Dir().ReadFile("rFm/F1.rfm"));
    install.Dir().WriteFile("rFm/Cut.aos", "RFM = Formula One\r\nSeason = Cut\r\n{\r\n"
                                           "SceneOrder\r\n{\r\nMills_Long\r\n");

    main->OpenSeasonFile(SeasonPath("F1 copy.aos"));
    main->OpenSeasonFile(SeasonPath("Cut.aos"));
    const QStringList texts = prompts.MessageTexts();
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[0], "\"" + QStringFromAnsi(ShownPath(SeasonPath("F1 copy.aos"))) +
                            "\" is not a season file.");
    EXPECT_EQ(texts[1], "The season file \"" + QStringFromAnsi(ShownPath(SeasonPath("Cut.aos"))) +
                            "\" is cut short: its block \"SceneOrder\" is not closed.");
    EXPECT_EQ(prompts.Messages[0].IconShown, Prompter::Icon::Error);
    EXPECT_EQ(Find<QComboBox>(*main, "ModList")->currentText(), "GT Cars");
    EXPECT_EQ(Find<QLineEdit>(*main, "ClassesEdit")->text(), "typed");
    EXPECT_EQ(main->View().State.ChosenTracks, std::vector<std::string>{"Orchard, Lake"});
    EXPECT_EQ(main->View().WizardStep, 0);
    EXPECT_EQ(SaveSeason("x"), "rFactor Season");
}

// A season in a folder whose name the code page (1252) cannot express: said in words, naming the
// file and the letters, and nothing opens; on Windows the short name may reach it instead.
TEST_F(OpenSeasonTest, ASeasonTheCodePageCannotNameIsSaidNotOpened) {
    BuildAndSave("Cup");
    const std::string omega = "rFm/\xCE\xA9mega"; // "Ωmega" in UTF-8
    install.Dir().WriteFile(omega + "/Cup.aos", SeasonBytes("Cup.aos"));
    ChangeEverything();
    prompts.Messages.clear();
    prompts.FileAnswers.push_back(
        QString::fromStdString(install.Dir().Path() + omega + "/Cup.aos"));
    main->OpenSeason();
#ifdef _WIN32
    if (prompts.Messages.empty()) {
        ExpectTheBuiltSeason(); // reached through the short name
        return;
    }
#endif
    ASSERT_EQ(prompts.Messages.size(), 1u);
    const QString text = prompts.Messages[0].Text;
    EXPECT_EQ(prompts.Messages[0].IconShown, Prompter::Icon::Error);
    EXPECT_TRUE(text.contains(QStringLiteral(u"The season file \"")) &&
                text.contains(QStringLiteral(u"Cup.aos\" cannot be opened")) &&
                text.contains(QString::fromUtf8("these cannot be written: \xCE\xA9")))
        << text.toStdString();
    EXPECT_EQ(Find<QComboBox>(*main, "ModList")->currentText(), "GT Cars");
    EXPECT_TRUE(main->View().State.ChosenTracks.empty());
}

TEST_F(OpenSeasonTest, TheProgramArgumentOpensTheFileRelativeOrAbsolute) {
    BuildAndSave("Cup");
    ChangeEverything();
    main->OpenSeasonArguments({"calendora"}); // no argument: nothing happens
    EXPECT_EQ(main->View().WizardStep, 0);

    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(install.Dir().Path() + "rFm")));
    main->OpenSeasonArguments({"calendora", "Cup.aos"});
    QDir::setCurrent(before);
    ExpectTheBuiltSeason();

    ChangeEverything();
    main->OpenSeasonArguments(
        {"calendora", QString::fromStdString(install.Dir().Path() + "rFm/Cup.aos")});
    ExpectTheBuiltSeason();
}

// A later start's season waits while the main window is not free, then opens.
TEST_F(OpenSeasonTest, ASeasonHandedOverByALaterStartOpensOnceTheMainWindowIsFree) {
    BuildAndSave("Cup");
    ChangeEverything();
    HandedOverArguments handedOver([this] { return main; });
    const QStringList arguments = {"calendora",
                                   QString::fromStdString(install.Dir().Path() + "rFm/Cup.aos")};
    main->hide();
    handedOver.Take(arguments);
    QApplication::processEvents();
    EXPECT_EQ(main->View().WizardStep, 0) << "not while the window is hidden";
    main->show();
    main->setEnabled(false); // as while the count dialog is up
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 700) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    EXPECT_EQ(main->View().WizardStep, 0) << "not while the window takes no input";
    main->setEnabled(true);
    waited.restart();
    while (main->View().WizardStep == 0 && waited.elapsed() < 5000) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    ExpectTheBuiltSeason();
}

TEST_F(OpenSeasonTest, ASeasonFileDroppedOnTheWindowOpens) {
    BuildAndSave("Cup");
    ChangeEverything();
    QMimeData data;
    data.setUrls(
        {QUrl::fromLocalFile(QString::fromStdString(install.Dir().Path() + "rFm/F1.rfm")),
         QUrl::fromLocalFile(QString::fromStdString(install.Dir().Path() + "rFm/Cup.aos"))});
    EXPECT_TRUE(DragAndDrop(*main, QPoint(100, 100), data).Entered);
    ExpectTheBuiltSeason();

    // A drag without a season file is refused.
    QMimeData other;
    other.setUrls(
        {QUrl::fromLocalFile(QString::fromStdString(install.Dir().Path() + "rFm/F1.rfm"))});
    EXPECT_FALSE(DragEnters(*main, QPoint(100, 100), other));
}

TEST_F(OpenSeasonTest, ASeasonFileDroppedOnATextBoxOpensAndLeavesTheText) {
    BuildAndSave("Cup");
    // File managers offer a dropped file as its address in text too, which a text box would
    // insert; the classes box on step 1 and the filter box on step 3.
    const QUrl cup =
        QUrl::fromLocalFile(QString::fromStdString(install.Dir().Path() + "rFm/Cup.aos"));
    for (const bool onFilter : {false, true}) {
        SCOPED_TRACE(onFilter ? "filter box" : "classes box");
        ChangeEverything();
        if (onFilter) {
            main->GoForward();
            main->GoForward();
            Find<QTabBar>(*main, "TrackTabs")->setCurrentIndex(0);
        }
        QLineEdit* box = onFilter ? Find<QLineEdit>(*main, "TrackFilterEdit")
                                  : Find<QLineEdit>(*main, "ClassesEdit");
        const QString before = box->text();
        QMimeData data;
        data.setUrls({cup});
        data.setText(cup.toString());
        EXPECT_TRUE(DragAndDrop(*box, QPoint(5, 5), data).Entered);
        ExpectTheBuiltSeason();
        if (onFilter) {
            EXPECT_EQ(box->text(), before);
        }
    }
    // Text that is no season file is still dropped into the box as text.
    QMimeData words;
    words.setText("GT3");
    EXPECT_TRUE(DragEnters(*Find<QLineEdit>(*main, "ClassesEdit"), QPoint(5, 5), words));
    // The drag leaves again: a later drag event in this process would reach the box as the
    // drag's target after it is gone.
    DragLeaves(*Find<QLineEdit>(*main, "ClassesEdit"));
}

TEST_F(OpenSeasonTest, CtrlOAsksForASeasonFileInTheModFolder) {
    BuildAndSave("Cup");
    ChangeEverything();
    main->show();
    QApplication::setActiveWindow(main);
    main->activateWindow();
    prompts.FileAnswers = {std::nullopt, QStringFromAnsi(install.Dir().Path() + "rFm/Cup.aos")};

    const auto ctrlO = [&] {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : main;
        PressKey(target, Qt::Key_O, Qt::ControlModifier, "o");
    };
    ctrlO(); // cancelled: nothing changes
    ASSERT_EQ(prompts.FileRequests.size(), 1u);
    const Prompter::OpenFileRequest& request = prompts.FileRequests[0];
    EXPECT_EQ(request.Title, "Choose a season file");
    EXPECT_EQ(request.StartFolder, QStringFromAnsi(install.RFactorPath() + "rfm\\"));
    EXPECT_EQ(request.FilterLabel, "Season files");
    EXPECT_EQ(request.FilterPattern, "*.aos *.rfm"); // a mod file opens one of its seasons
    EXPECT_TRUE(request.MustExist);
    EXPECT_EQ(main->View().WizardStep, 0);

    ctrlO();
    EXPECT_EQ(prompts.FileRequests.size(), 2u);
    ExpectTheBuiltSeason();
    main->hide();
}

// Dragging a line of the chosen tracks moves it where it is dropped, in the list and in
// ChosenTracks alike; the catalogue does not reorder.
class TrackDragTest : public OpenSeasonTest {
  protected:
    void SetUp() override {
        SetUpInstallation();
        main->SetChosenTracks({"Orchard, Lake", "Kestrel Ring, Kestrel Park",
                               "Mills Long, Mills Raceway", "Orchard, Lake"});
        main->GoForward();
        main->GoForward();
        main->resize(537, 360);
        main->show();
    }

    // Drags line from onto line to, as the list's own drag does: the dragged line is selected and
    // the list's data goes with it.
    // Returns the drop's action: the drag's source removes the line when it is a move.
    Qt::DropAction Drag(int from, int to) {
        Find<QListWidget>(*main, "TrackList")->setCurrentRow(from);
        const QModelIndexList dragged =
            Find<QListWidget>(*main, "TrackList")->selectionModel()->selectedIndexes();
        std::unique_ptr<QMimeData> data(
            Find<QListWidget>(*main, "TrackList")->model()->mimeData(dragged));
        const QPoint at = Find<QListWidget>(*main, "TrackList")
                              ->visualItemRect(Find<QListWidget>(*main, "TrackList")->item(to))
                              .center();
        return DragAndDrop(*Find<QListWidget>(*main, "TrackList")->viewport(), at, *data,
                           Qt::MoveAction)
            .Action;
    }
};

TEST_F(TrackDragTest, OnTheChosenTracksADraggedLineMovesWhereItIsDropped) {
    Find<QTabBar>(*main, "TrackTabs")->setCurrentIndex(1);
    EXPECT_EQ(Find<QListWidget>(*main, "TrackList")->dragDropMode(),
              QAbstractItemView::InternalMove);
    EXPECT_NE(Drag(0, 2), Qt::MoveAction);
    std::vector<std::string> expected = {"Kestrel Ring, Kestrel Park", "Mills Long, Mills Raceway",
                                         "Orchard, Lake", "Orchard, Lake"};
    EXPECT_EQ(main->View().State.ChosenTracks, expected);
    EXPECT_EQ(ListLines(), ToQt(expected));
    EXPECT_EQ(SelectedLine(), 2);
    // The click rule ran for the moved line: both moves are possible from the middle.
    EXPECT_TRUE(Find<QAction>(*main, "MoveTrackUpAction")->isEnabled());
    EXPECT_TRUE(Find<QAction>(*main, "MoveTrackDownAction")->isEnabled());

    Drag(3, 0);
    expected = {"Orchard, Lake", "Kestrel Ring, Kestrel Park", "Mills Long, Mills Raceway",
                "Orchard, Lake"};
    EXPECT_EQ(main->View().State.ChosenTracks, expected);
    EXPECT_EQ(ListLines(), ToQt(expected));
    EXPECT_FALSE(Find<QAction>(*main, "MoveTrackUpAction")->isEnabled());
}

TEST_F(TrackDragTest, TheCatalogueDoesNotReorder) {
    Find<QTabBar>(*main, "TrackTabs")->setCurrentIndex(1);
    Find<QTabBar>(*main, "TrackTabs")->setCurrentIndex(0);
    EXPECT_EQ(Find<QListWidget>(*main, "TrackList")->dragDropMode(), QAbstractItemView::NoDragDrop);
    const QStringList catalogue = ListLines();
    const auto chosen = main->View().State.ChosenTracks;
    Drag(0, 2);
    EXPECT_EQ(ListLines(), catalogue);
    EXPECT_EQ(main->View().State.ChosenTracks, chosen);
}

} // namespace
