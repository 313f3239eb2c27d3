// Names of megabytes (a broken or hostile mod or track file): the windows show a line a window
// can hold, while the program keeps and writes the whole name.

#include "mainwindow_fixture.h"

#include "app/showntext.h"
#include "ui/seasonnamedialog.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

namespace {

const std::string kLongMod = "Long Mod " + std::string(2 << 20, 'm');
const std::string kLongTrack = "Long Track " + std::string(2 << 20, 't') + ", Venue";

class LongTexts : public MainWindowTest {
  protected:
    void SetUp() override {
        install.AddMod("A.rfm", {.ModName = kLongMod, .VehicleFilter = "AA", .SafetyCar = ""});
        install.AddMod("B.rfm",
                       {.ModName = kLongMod + "b", .VehicleFilter = "BB", .SafetyCar = ""});
        install.AddTrack("Long/Long.gdb", "LongScene", kLongTrack.substr(0, kLongTrack.size() - 7),
                         "Venue");
        install.AddTrack("Short/Short.gdb", "ShortScene", "Short", "Venue");
        LoadCatalogues();
    }
};

} // namespace

TEST_F(LongTexts, ListsShowACutLineAndKeepTheWholeName) {
    ASSERT_EQ(Find<QComboBox>(*main, "ModList")->count(), 2);
    EXPECT_EQ(AnsiFromQString(Find<QComboBox>(*main, "ModList")->itemText(0)), ShownText(kLongMod));
    EXPECT_EQ(Find<QComboBox>(*main, "ModList")->itemText(0).size(), qsizetype(MaxShownLength));
    EXPECT_EQ(AnsiFromQString(Find<QListWidget>(*allowedMods, "ModList")->item(1)->text()),
              ShownText(kLongMod + "b"));
    ASSERT_EQ(Find<QListWidget>(*main, "TrackList")->count(), 2);
    EXPECT_EQ(AnsiFromQString(Find<QListWidget>(*main, "TrackList")->item(0)->text()),
              ShownText(kLongTrack));
    EXPECT_EQ(Find<QListWidget>(*main, "TrackList")->item(1)->text(), "Short, Venue");
    EXPECT_TRUE(main->View().State.AllTracks[0].ShownName() ==
                kLongTrack); // (no printing of megabytes)
}

// The two mods look alike in the list (their names differ past the cut), yet choosing one ticks
// only that one, since the whole names are compared.
TEST_F(LongTexts, ChoosingAModTicksOnlyTheModOfThatWholeName) {
    ChooseMod(1);
    EXPECT_EQ(Find<QLineEdit>(*main, "ClassesEdit")->text(), "BB");
    EXPECT_EQ(Find<QListWidget>(*allowedMods, "ModList")->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(Find<QListWidget>(*allowedMods, "ModList")->item(1)->checkState(), Qt::Checked);
}

TEST_F(LongTexts, TheSeasonFileGetsTheWholeNames) {
    ChooseMod(0);
    Find<QListWidget>(*main, "TrackList")->setCurrentRow(0);
    main->ChooseTrack();
    ASSERT_TRUE(main->View().State.ChosenTracks == std::vector<std::string>{kLongTrack});
    Find<QTabBar>(*main, "TrackTabs")->setCurrentIndex(1);
    ASSERT_EQ(Find<QListWidget>(*main, "TrackList")->count(), 1);
    EXPECT_EQ(AnsiFromQString(Find<QListWidget>(*main, "TrackList")->item(0)->text()),
              ShownText(kLongTrack));

    main->GoForward();
    main->GoForward();
    ModalAnswer answer([&](QDialog&) {
        Find<QLineEdit>(*seasonName, "NameEdit")->setText("Long");
        Find<QPushButton>(*seasonName, "SaveButton")->click();
    });
    Find<QPushButton>(*main, "SaveSeasonButton")->click();
    ASSERT_TRUE(answer.Answered());
    const std::string season = install.Dir().ReadFile("rFm/Long.aos");
    EXPECT_NE(season.find("RFM = " + kLongMod + "\r\n"), std::string::npos);
    EXPECT_NE(season.find("LongScene"), std::string::npos);
}
