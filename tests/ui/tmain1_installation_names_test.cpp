// Names found in the installation, as the main window shows them: those no program path can
// name are passed over without stopping the lists, those stored as code page bytes are shown in
// the letters of the active code page and chosen with their own data.

#include "tmain1_fixture.h"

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
    install.Dir().WriteFile("rFm/A.rfm", ModFileText("Alpha", "A"));
    install.Dir().WriteFile("rFm/b\\c.rfm", ModFileText("Backslash", "B"));
    install.Dir().WriteFile("rFm/old:F1.rfm", ModFileText("Old", "OLD"));
    install.Dir().WriteFile("rFm/F1.rfm", ModFileText("Formula", "NEW"));
    // "Kubok" as code page 1251 bytes, in its name and in its text.
    install.Dir().WriteFile("rFm/\xCA\xF3\xE1\xEE\xEA.rfm",
                            ModFileText("\xCA\xF3\xE1\xEE\xEA", "\xCA\xCB\xC0\xD1\xD1"));
    ASSERT_TRUE(MakeFileLink("user@host.1:2", install.Dir() / "rFm/.#A.rfm"));
    install.AddTrack("\xD2\xF0\xE0\xF1\xF1\xE0/t.gdb", "Trassa", "\xD2\xF0\xE0\xF1\xF1\xE0",
                     "Park");
    install.AddTrack("x\\y/t.gdb", "Hidden", "Not", "Listed");
    LoadCatalogues();

    EXPECT_TRUE(prompts.Messages.empty());
    QStringList mods;
    for (int i = 0; i < main->ComboBox1->count(); ++i) {
        mods << main->ComboBox1->itemText(i);
    }
    EXPECT_EQ(mods, (QStringList{"Alpha", "Formula", QString::fromUtf8("Кубок")}));
    EXPECT_EQ(ListLines(), QStringList{QString::fromUtf8("Трасса, Park")});

    ChooseMod(1);
    EXPECT_EQ(main->Edit1->text(), "NEW");
    ChooseMod(2);
    EXPECT_EQ(main->Edit1->text(), QString::fromUtf8("КЛАСС"));
    EXPECT_TRUE(prompts.Messages.empty());
}

} // namespace
