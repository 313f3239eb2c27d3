// Step 1 of the main window: the mod catalogue, the mod change and the "+" button.

#include "mainwindow_fixture.h"

#include "platform/filesystem.h"
#include "support/tgafiles.h"

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>

#include <cstdint>

namespace {

// Mod logos as they are stored: uncompressed 32-bit pictures, top line first, with the TGA 2.0
// footer or, as older files are, without.
const TgaForm kLogo{"TrueColour32TopLeft", 2, 32, 0, true, false, 0, 0, true};
const TgaForm kOlderLogo{"TrueColour32TopLeft", 2, 32, 0, true};
// The lowest byte is red, so 0xFFCC6633 is shown as QColor(0x33, 0x66, 0xCC), not as the 0xCC,
// 0x66, 0x33 that a QRgb of the same digits would give.
constexpr std::uint32_t kLogoColour = 0xFFCC6633; // red 0x33, green 0x66, blue 0xCC

// The main window's combo box and the check list in the allowed mods dialog are both called
// ModList; the window passed to Find decides which one is meant. The lists share one order, so a
// mod has the same position in both and in State.Mods.
class Step1Test : public MainWindowTest {
  protected:
    // Four mods in listing order: Formula One (logo <mod>.tga, scoring, its own pace car),
    // GT Cars twice (no logo, no scoring, no SafetyCar line), Vintage (logo <mod>_logo.tga, an
    // older TGA file without the TGA 2.0 footer).
    void WriteMods() {
        const TempDir& dir = install.Dir();
        // F1 does not set SafetyCar and so gets the fixture's default, the Hammer pace car. The
        // comment behind ThirdPlace ends up in the points table as part of the value.
        install.AddMod("F1.rfm",
                       {.ModName = "Formula One",
                        .VehicleFilter = "F1",
                        .Scoring = {"FirstPlace = 10", "SecondPlace = 8", "ThirdPlace = 6 // six",
                                    "PolePosition = 1", "FastestLap = 2"}});
        dir.WriteFile("rFm/F1.tga", EncodeTga(kLogo, OneColour(165, 165, kLogoColour)));
        install.AddMod("GT.rfm", {.ModName = "GT Cars", .VehicleFilter = "GT", .SafetyCar = ""});
        install.AddMod("GT2.rfm", {.ModName = "GT Cars", .VehicleFilter = "GT2", .SafetyCar = ""});
        install.AddMod("Vintage.rfm",
                       {.ModName = "Vintage", .VehicleFilter = "OR: Old Timer", .SafetyCar = ""});
        dir.WriteFile("rFm/Vintage_logo.tga",
                      EncodeTga(kOlderLogo, OneColour(100, 50, 0xFF00FF00)));
        // Alpha comes before Hammer in the list. A mod that names Hammer therefore selects
        // position 1, which cannot be mistaken for the first entry taken by default.
        install.AddVehicle("GameData/Vehicles/PaceCar/Alpha_PC/Alpha_PC.veh", "Alpha Pace Car");
        install.AddStockPaceCar(); // Hammer_PC, listed after Alpha_PC
    }

    QStringList ComboLines(const QComboBox* box) const {
        QStringList lines;
        for (int i = 0; i < box->count(); ++i) {
            lines << box->itemText(i);
        }
        return lines;
    }

    std::vector<bool> Ticks() const {
        std::vector<bool> ticks;
        for (int i = 0; i < Find<QListWidget>(*allowedMods, "ModList")->count(); ++i) {
            ticks.push_back(Find<QListWidget>(*allowedMods, "ModList")->item(i)->checkState() ==
                            Qt::Checked);
        }
        return ticks;
    }

    // The vector must not be longer than the list: QListWidget::item gives a null pointer past the
    // end. Items beyond it keep their state, so the tests pass one value for each of the four
    // mods.
    void SetTicks(const std::vector<bool>& ticks) {
        for (int i = 0; i < int(ticks.size()); ++i) {
            Find<QListWidget>(*allowedMods, "ModList")
                ->item(i)
                ->setCheckState(ticks[std::size_t(i)] ? Qt::Checked : Qt::Unchecked);
        }
    }
};

} // namespace

TEST_F(Step1Test, CatalogueFillsTheModListAndTheCheckList) {
    WriteMods();
    main->LoadModCatalogue();
    const QStringList names = {"Formula One", "GT Cars", "GT Cars", "Vintage"};
    EXPECT_EQ(ComboLines(Find<QComboBox>(*main, "ModList")), names);
    // QComboBox selects the first item by itself when an empty box is filled, so -1 shows that
    // this was undone; no mod counts as chosen until the user picks one.
    EXPECT_EQ(Find<QComboBox>(*main, "ModList")->currentIndex(), -1);
    const std::vector<std::string> files = {"F1.rfm", "GT.rfm", "GT2.rfm", "Vintage.rfm"};
    ASSERT_EQ(main->View().State.Mods.size(), files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        EXPECT_EQ(main->View().State.Mods[i].File, files[i]);
    }
    ASSERT_EQ(Find<QListWidget>(*allowedMods, "ModList")->count(), 4);
    for (int i = 0; i < 4; ++i) {
        QListWidgetItem* item = Find<QListWidget>(*allowedMods, "ModList")->item(i);
        EXPECT_EQ(item->text(), names[i]);
        EXPECT_TRUE(item->flags() & Qt::ItemIsUserCheckable);
        EXPECT_EQ(item->checkState(), Qt::Unchecked);
    }
    EXPECT_TRUE(prompts.Messages.empty());

    main->ClearModCatalogue();
    EXPECT_EQ(Find<QComboBox>(*main, "ModList")->count(), 0);
    EXPECT_EQ(Find<QListWidget>(*allowedMods, "ModList")->count(), 0);
}

TEST_F(Step1Test, UnreadableModEndsTheScanWithTheReadProblemMessage) {
    install.AddMod("A.rfm", {.ModName = "Alpha", .VehicleFilter = "A", .SafetyCar = ""});
    // The file has a filter but no Mod Name line, which is enough to make it unreadable. The scan
    // goes in the order A, B, C: Alpha, read before it, stays in both lists, and Gamma is not
    // reached.
    install.Dir().WriteFile("rFm/B.rfm", "// no name in here\r\nVehicle Filter = B\r\n");
    install.AddMod("C.rfm", {.ModName = "Gamma", .VehicleFilter = "C", .SafetyCar = ""});
    main->LoadModCatalogue();
    EXPECT_EQ(ComboLines(Find<QComboBox>(*main, "ModList")), QStringList{"Alpha"});
    EXPECT_EQ(Find<QListWidget>(*allowedMods, "ModList")->count(), 1);
    ASSERT_EQ(prompts.Messages.size(), 1u);
    EXPECT_EQ(prompts.Messages[0].Text,
              QStringFromAnsi("Problem while reading \"" +
                              ShownPath(install.RFactorPath() + "rfm\\B.rfm") + "\"!"));
    EXPECT_EQ(prompts.Messages[0].Caption, "Vexo Calendora");
    EXPECT_EQ(prompts.Messages[0].IconShown, Prompter::Icon::Error);
    EXPECT_FALSE(prompts.Messages[0].Question);
}

TEST_F(Step1Test, ChoosingAModFillsLogoClassesTicksPaceCarsAndPoints) {
    WriteMods();
    main->LoadModCatalogue();
    ChooseMod(0);

    EXPECT_EQ(Find<QLabel>(*main, "ModLogo")->pixmap().size(), QSize(165, 165));
    EXPECT_EQ(Find<QLineEdit>(*main, "ClassesEdit")->text(), "F1");
    EXPECT_EQ(Ticks(), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(ComboLines(Find<QComboBox>(*main, "PaceCarList")),
              (QStringList{"Alpha Pace Car", "Hammer Pace Car"}));
    ASSERT_EQ(main->View().State.PaceCars.size(), 2u);
    EXPECT_NE(main->View().State.PaceCars[1].File.find("Hammer_PC.veh"), std::string::npos);
    EXPECT_EQ(Find<QComboBox>(*main, "PaceCarList")->currentIndex(), 1); // the mod's own SafetyCar

    // Five scoring lines give three rows: the places fill the table, while PolePosition and
    // FastestLap go to the two number fields. The table holds the text as it stands after the
    // equals sign, so the third row reads "6 // six".
    ASSERT_EQ(Find<QTreeWidget>(*main, "PointsGrid")->topLevelItemCount(), 3);
    const char* labels[] = {"1", "2", "3"};
    const char* points[] = {"10", "8", "6 // six"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Find<QTreeWidget>(*main, "PointsGrid")->topLevelItem(i)->text(0), labels[i]);
        EXPECT_EQ(Find<QTreeWidget>(*main, "PointsGrid")->topLevelItem(i)->text(1), points[i]);
    }
    EXPECT_EQ(Find<QSpinBox>(*main, "PolePointsField")->value(), 1);
    EXPECT_EQ(Find<QSpinBox>(*main, "FastestLapPointsField")->value(), 2);
    EXPECT_TRUE(prompts.Messages.empty());
}

TEST_F(Step1Test, AModWithoutSafetyCarPreselectsTheFirstPaceCar) {
    WriteMods();
    main->LoadModCatalogue();
    // F1 comes first, so that Hammer at position 1 and the F1 points are on view; the second
    // choice then has something to change or to leave.
    ChooseMod(0);
    ChooseMod(1);
    EXPECT_EQ(ComboLines(Find<QComboBox>(*main, "PaceCarList")),
              (QStringList{"Alpha Pace Car", "Hammer Pace Car"}));
    EXPECT_EQ(Find<QComboBox>(*main, "PaceCarList")->currentIndex(), 0);
    // Without a scoring block the rows go; the two values stay.
    EXPECT_EQ(Find<QTreeWidget>(*main, "PointsGrid")->topLevelItemCount(), 0);
    EXPECT_EQ(Find<QSpinBox>(*main, "PolePointsField")->value(), 1);
    EXPECT_EQ(Find<QSpinBox>(*main, "FastestLapPointsField")->value(), 2);
}

TEST_F(Step1Test, NoPaceCarsLeaveTheListEmptyWithoutSelection) {
    // The mod has the default SafetyCar, but no vehicle is installed that it could match.
    install.AddMod("F1.rfm", {.ModName = "Formula One", .VehicleFilter = "F1"});
    main->LoadModCatalogue();
    ChooseMod(0);
    EXPECT_EQ(Find<QComboBox>(*main, "PaceCarList")->count(), 0);
    EXPECT_EQ(Find<QComboBox>(*main, "PaceCarList")->currentIndex(), -1);
    EXPECT_TRUE(main->View().State.PaceCars.empty());
}

TEST_F(Step1Test, ChoosingAModReplacesAHandEditedClassesText) {
    WriteMods();
    main->LoadModCatalogue();
    ChooseMod(0);
    Find<QLineEdit>(*main, "ClassesEdit")->setText("my own classes");
    ChooseMod(3);
    EXPECT_EQ(Find<QLineEdit>(*main, "ClassesEdit")->text(),
              "Old Timer"); // "OR:" became a blank, then trimmed
}

// A mod without a logo shows none: the previous mod's logo would read as this mod's.
TEST_F(Step1Test, AModWithoutLogoShowsNoLogo) {
    WriteMods();
    main->LoadModCatalogue();
    ChooseMod(0);
    ASSERT_EQ(Find<QLabel>(*main, "ModLogo")->pixmap().size(), QSize(165, 165));
    ChooseMod(1);
    EXPECT_TRUE(Find<QLabel>(*main, "ModLogo")->pixmap().isNull());
    ChooseMod(3); // <mod>_logo.tga
    EXPECT_EQ(Find<QLabel>(*main, "ModLogo")->pixmap().size(), QSize(100, 50));
    EXPECT_EQ(Find<QLabel>(*main, "ModLogo")->pixmap().toImage().pixelColor(10, 10),
              QColor(0, 255, 0));
}

TEST_F(Step1Test, TheLogoLiesInsideThePanelsFrame) {
    WriteMods();
    main->LoadModCatalogue();
    ChooseMod(0); // a logo of 165 x 165 pixels, as large as the panel's inside
    // grab draws the frame with what lies in it: 165 pixels of logo and 2 on each side give 169.
    // The points tested are the middle of each edge, 0 and 168 being the outermost pixels and 84
    // the centre.
    const QImage shown = Find<QFrame>(*main, "ModLogoFrame")->grab().toImage();
    ASSERT_EQ(shown.size(), QSize(169, 169));
    const QColor line = Find<QFrame>(*main, "ModLogoFrame")->palette().color(QPalette::WindowText);
    for (const QPoint at : {QPoint(84, 0), QPoint(0, 84), QPoint(168, 84), QPoint(84, 168)}) {
        EXPECT_EQ(shown.pixelColor(at), line) << "frame at " << at.x() << "," << at.y();
    }
    EXPECT_EQ(shown.pixelColor(84, 84), QColor(0x33, 0x66, 0xCC)); // the logo's own colour
}

TEST_F(Step1Test, BothModsOfTheSameNameAreTicked) {
    WriteMods();
    main->LoadModCatalogue();
    // Formula One and Vintage get ticks as if from the user. The choice of GT2 goes by the name GT
    // Cars, so positions 1 and 2 are ticked and the two others cleared; the classes still come
    // from GT2.rfm alone.
    SetTicks({true, false, false, true}); // the user's ticks go
    ChooseMod(2);
    EXPECT_EQ(Ticks(), (std::vector<bool>{false, true, true, false}));
    EXPECT_EQ(Find<QLineEdit>(*main, "ClassesEdit")->text(), "GT2");
}

TEST_F(Step1Test, TheUsersChoiceInTheListRunsTheModChangeOnce) {
    WriteMods();
    main->LoadModCatalogue();
    // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user. The mod
    // change hangs on activated, so the test emits it by hand to play the user.
    Find<QComboBox>(*main, "ModList")->setCurrentIndex(3);
    EXPECT_EQ(Find<QLineEdit>(*main, "ClassesEdit")->text(),
              ""); // a selection by the program runs nothing
    emit Find<QComboBox>(*main, "ModList")->activated(3);
    EXPECT_EQ(Find<QLineEdit>(*main, "ClassesEdit")->text(), "Old Timer");
}

TEST_F(Step1Test, NothingHappensWithoutASelectedMod) {
    WriteMods();
    main->LoadModCatalogue();
    Find<QLineEdit>(*main, "ClassesEdit")->setText("kept");
    // The current index is still -1 here. The change has to stop before it touches a field, or the
    // typed classes would be lost.
    main->ChangeMod();
    EXPECT_EQ(Find<QLineEdit>(*main, "ClassesEdit")->text(), "kept");
    EXPECT_TRUE(Find<QLabel>(*main, "ModLogo")->pixmap().isNull());
    EXPECT_EQ(Find<QComboBox>(*main, "PaceCarList")->count(), 0);
}

// The logo is a picture only: one that cannot be shown is reported, no logo is shown (not the
// previous mod's), and the rest of the mod change runs, so classes, ticks, pace cars and points
// are the chosen mod's.
TEST_F(Step1Test, ALogoThatCannotBeShownIsReportedAndTheRestOfTheModIsTaken) {
    std::string cut = EncodeTga(kLogo, OneColour(165, 165, kLogoColour));
    // Half the bytes keep the whole header but not the picture lines it promises.
    cut.resize(cut.size() / 2);
    std::string huge = EncodeTga(kLogo, OneColour(1, 1, kLogoColour));
    // Bytes 12 to 15 of a TGA header are width and height, two bytes each, so this header claims
    // 65535 x 65535 over the data of a single pixel. The message names the size and not the
    // damage, so the size is judged before the missing data.
    huge[12] = huge[13] = huge[14] = huge[15] = '\xFF';
    const struct {
        const char* Name;
        std::string Bytes;
        const char* Reason;
    } cases[] = {
        {"not a picture", "this is not a picture", "its format is not readable."},
        {"cut in half", cut, "the file is damaged."},
        {"header alone", cut.substr(0, 18), "the file is damaged."},
        {"a size no logo has", huge, "65535 x 65535 pixels, more than any logo has."},
    };
    WriteMods();
    install.Dir().WriteFile("rFm/GT.tga", ""); // the catalogue finds the logo, its bytes change
    main->LoadModCatalogue();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The file is read again at each choice of the mod, so new bytes take effect without
        // loading the catalogue again.
        install.Dir().WriteFile("rFm/GT.tga", c.Bytes);
        prompts.Messages.clear();
        // F1 puts a logo on view first; the null pixmap further down then shows that it was taken
        // away.
        ChooseMod(0);
        ASSERT_FALSE(Find<QLabel>(*main, "ModLogo")->pixmap().isNull());
        Find<QComboBox>(*main, "ModList")->setCurrentIndex(1);
        emit Find<QComboBox>(*main, "ModList")->activated(1);

        ASSERT_EQ(prompts.Messages.size(), 1u);
        const QString text = prompts.Messages[0].Text;
        EXPECT_TRUE(text.startsWith(
            "The picture \"" + QStringFromAnsi(ShownPath(install.RFactorPath() + "rfm\\GT.tga")) +
            "\" cannot be shown: "))
            << text.toStdString();
        EXPECT_TRUE(text.endsWith(c.Reason)) << text.toStdString();
        EXPECT_EQ(prompts.Messages[0].Caption, "Vexo's Calendora");
        EXPECT_EQ(prompts.Messages[0].IconShown, Prompter::Icon::Error);
        EXPECT_TRUE(Find<QLabel>(*main, "ModLogo")->pixmap().isNull());
        EXPECT_EQ(Find<QLineEdit>(*main, "ClassesEdit")->text(), "GT");
        EXPECT_EQ(Ticks(), (std::vector<bool>{false, true, true, false}));
        EXPECT_EQ(ComboLines(Find<QComboBox>(*main, "PaceCarList")),
                  (QStringList{"Alpha Pace Car", "Hammer Pace Car"}));
        EXPECT_EQ(Find<QComboBox>(*main, "PaceCarList")->currentIndex(), 0);
        EXPECT_EQ(Find<QTreeWidget>(*main, "PointsGrid")->topLevelItemCount(),
                  0); // GT Cars has no scoring block
    }
}

// Logos saved by image editors: run-length encoded, greyscale and colour-mapped, either origin.
TEST_F(Step1Test, LogosOfEveryTgaFormAreShown) {
    WriteMods();
    install.Dir().WriteFile("rFm/GT.tga", ""); // the catalogue finds the logo, its bytes change
    main->LoadModCatalogue();
    // Red, white, green and black: four different pixels, so a picture turned upside down or
    // mirrored does not match. The lowest byte is red, as in kLogoColour.
    const TestPicture picture{2, 2, {0xFF0000FF, 0xFFFFFFFF, 0xFF00FF00, 0xFF000000}};
    // Each form gives a name, the TGA image type and the bits per pixel, then, where needed, the
    // bits of a colour map entry and whether the top line comes first. Fields left out take the
    // defaults of TgaForm.
    const TgaForm forms[] = {{"RunLength32", 10, 32}, {"RunLength24TopLeft", 10, 24, 0, true},
                             {"Grey8", 3, 8},         {"RunLengthGrey8", 11, 8},
                             {"Mapped8", 1, 8, 24},   {"RunLengthMapped8TopLeft", 9, 8, 32, true},
                             {"TrueColour16", 2, 16}};
    for (const TgaForm& form : forms) {
        SCOPED_TRACE(form.Name);
        install.Dir().WriteFile("rFm/GT.tga", EncodeTga(form, picture));
        ChooseMod(1);
        EXPECT_TRUE(prompts.Messages.empty());
        // RGBA8888 fixes the byte order in memory as red, green, blue, alpha whatever the machine,
        // which lets the lines be compared as bytes: 2 pixels of 4 bytes make 8 for a line.
        const QImage shown = Find<QLabel>(*main, "ModLogo")
                                 ->pixmap()
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGBA8888);
        ASSERT_EQ(shown.size(), QSize(2, 2));
        // The expected pixels are those the form can hold, not those of picture: grey has no
        // colours, and 16 bits hold fewer shades than 32.
        const std::vector<std::uint8_t> expected = AsStored(form, picture).Bytes();
        for (int y = 0; y < 2; ++y) {
            EXPECT_EQ(
                std::vector<std::uint8_t>(shown.constScanLine(y), shown.constScanLine(y) + 8),
                std::vector<std::uint8_t>(expected.begin() + y * 8, expected.begin() + y * 8 + 8))
                << "line " << y;
        }
    }
}

TEST_F(Step1Test, AScoringValueThatDoesNotConvertStopsBeforeThePaceCarSelection) {
    // The order of the scoring lines matters. "many" does not convert and ends the reading of the
    // points there: FirstPlace is already a row, SecondPlace behind it is not read. The mod change
    // goes on after the message, so the pace car is still selected.
    install.AddMod("Bad.rfm",
                   {.ModName = "Bad Points",
                    .VehicleFilter = "B",
                    .Scoring = {"FirstPlace = 25", "PolePosition = many", "SecondPlace = 18"}});
    install.AddStockPaceCar();
    main->LoadModCatalogue();
    Find<QComboBox>(*main, "ModList")->setCurrentIndex(0);
    emit Find<QComboBox>(*main, "ModList")->activated(0);

    ASSERT_EQ(prompts.Messages.size(), 1u);
    EXPECT_EQ(prompts.Messages[0].Caption, "Vexo's Calendora");
    EXPECT_TRUE(prompts.Messages[0].Text.contains("many"))
        << prompts.Messages[0].Text.toStdString();
    EXPECT_EQ(Find<QLineEdit>(*main, "ClassesEdit")->text(), "B");
    EXPECT_EQ(Find<QComboBox>(*main, "PaceCarList")->count(), 1);
    EXPECT_EQ(Find<QComboBox>(*main, "PaceCarList")->currentIndex(),
              0); // the later steps ran: the mod's pace car
    // The row read before the error is in the table and on view.
    ASSERT_EQ(main->View().Points.Rows.size(), 1u);
    ASSERT_EQ(Find<QTreeWidget>(*main, "PointsGrid")->topLevelItemCount(), 1);
    EXPECT_EQ(Find<QTreeWidget>(*main, "PointsGrid")->topLevelItem(0)->text(1), "25");
}

TEST_F(Step1Test, PlusConfirmedJoinsTheTickedModsFilters) {
    struct Case {
        std::vector<bool> Ticks;
        QString Expected;
    };
    // A blank goes before each ticked filter, which explains the one at the start: " F1" and " GT"
    // give " F1 GT". Vintage's "OR: Old Timer" joins without its "OR:". With nothing ticked the
    // result is empty, not the former text.
    const Case cases[] = {
        {{true, true, false, false}, " F1 GT"},
        {{false, false, true, true}, " GT2 Old Timer"},
        {{false, false, false, false}, ""},
    };
    WriteMods();
    main->LoadModCatalogue();
    ChooseMod(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Expected.toStdString());
        Find<QLineEdit>(*main, "ClassesEdit")->setText("before");
        // Set up before the click below, as the checks after it expect the dialog to be done.
        // SetTicks gives all four states, so neither the tick from ChooseMod(0) nor those of the
        // case before carry over.
        ModalAnswer answer([&](QDialog& dialog) {
            EXPECT_EQ(&dialog, allowedMods);
            SetTicks(c.Ticks);
            Find<QPushButton>(*allowedMods, "ApplyButton")->click();
        });
        Find<QPushButton>(*main, "AddModClassesButton")->click();
        EXPECT_TRUE(answer.Answered());
        EXPECT_EQ(Find<QLineEdit>(*main, "ClassesEdit")->text(), c.Expected);
        EXPECT_EQ(Ticks(), c.Ticks);
    }
}

TEST_F(Step1Test, PlusCancelledKeepsTheTextAndTheUsersTicks) {
    WriteMods();
    main->LoadModCatalogue();
    ChooseMod(0);
    Find<QLineEdit>(*main, "ClassesEdit")->setText("typed by hand");
    // Back leaves the classes alone but does not undo the ticks: they stay in the dialog for its
    // next opening.
    ModalAnswer cancel([&](QDialog&) {
        SetTicks({false, true, false, true});
        Find<QPushButton>(*allowedMods, "BackButton")->click();
    });
    Find<QPushButton>(*main, "AddModClassesButton")->click();
    EXPECT_TRUE(cancel.Answered());
    EXPECT_EQ(Find<QLineEdit>(*main, "ClassesEdit")->text(), "typed by hand");

    // The next "+" opens with the ticks the user left; closing it by the frame cancels too.
    std::vector<bool> seen;
    ModalAnswer close([&](QDialog& dialog) {
        // Read while the dialog is open and before it closes, so it shows what the user finds at
        // the opening, not what closing leaves.
        seen = Ticks();
        dialog.close();
    });
    Find<QPushButton>(*main, "AddModClassesButton")->click();
    EXPECT_TRUE(close.Answered());
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(Find<QLineEdit>(*main, "ClassesEdit")->text(), "typed by hand");
}
