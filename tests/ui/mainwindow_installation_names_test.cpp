// Names found in the installation, as the main window shows them: those no program path can
// name are passed over without stopping the lists, those stored as code page bytes are shown in
// the letters of the active code page and chosen with their own data.

#include "mainwindow_fixture.h"

#include "support/codepagescope.h"
#include "support/systemfixtures.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

class InstallationNames : public MainWindowTest {};

TEST_F(InstallationNames, TheListsPassOverWhatNoPathCanNameAndShowCodePageBytesAsLetters) {
#ifdef _WIN32
    GTEST_SKIP() << "names on Windows hold no \\ or : and are UTF-16 text, never code page bytes";
#endif
    const ScopedCodePage codePage(1251);
    install.AddMod("A.rfm", {.ModName = "Alpha", .VehicleFilter = "A", .SafetyCar = ""});
    install.AddMod("b\\c.rfm", {.ModName = "Backslash", .VehicleFilter = "B", .SafetyCar = ""});
    install.AddMod("old:F1.rfm", {.ModName = "Old", .VehicleFilter = "OLD", .SafetyCar = ""});
    install.AddMod("F1.rfm", {.ModName = "Formula", .VehicleFilter = "NEW", .SafetyCar = ""});
    // "Kubok" as code page 1251 bytes, in its name and in its text.
    install.AddMod("\xCA\xF3\xE1\xEE\xEA.rfm", {.ModName = "\xCA\xF3\xE1\xEE\xEA",
                                                .VehicleFilter = "\xCA\xCB\xC0\xD1\xD1",
                                                .SafetyCar = ""});
    ASSERT_TRUE(MakeFileLink("user@host.1:2", install.Dir() / "rFm/.#A.rfm"));
    install.AddTrack("\xD2\xF0\xE0\xF1\xF1\xE0/t.gdb", "Trassa", "\xD2\xF0\xE0\xF1\xF1\xE0",
                     "Park");
    install.AddTrack("x\\y/t.gdb", "Hidden", "Not", "Listed");
    LoadCatalogues();

    EXPECT_TRUE(prompts.Messages.empty());
    QStringList mods;
    for (int i = 0; i < Find<QComboBox>(*main, "ModList")->count(); ++i) {
        mods << Find<QComboBox>(*main, "ModList")->itemText(i);
    }
    EXPECT_EQ(mods, (QStringList{"Alpha", "Formula", QString::fromUtf8("Кубок")}));
    EXPECT_EQ(ListLines(), QStringList{QString::fromUtf8("Трасса, Park")});

    ChooseMod(1);
    EXPECT_EQ(Find<QLineEdit>(*main, "ClassesEdit")->text(), "NEW");
    ChooseMod(2);
    EXPECT_EQ(Find<QLineEdit>(*main, "ClassesEdit")->text(), QString::fromUtf8("КЛАСС"));
    EXPECT_TRUE(prompts.Messages.empty());
}

} // namespace
