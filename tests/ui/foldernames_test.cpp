// Folders whose names the code page cannot express: the program's own folder at start-up and an
// rFactor folder chosen with the browse button.

#include "windowtest.h"

#include "platform/filesystem.h"
#include "support/codepagescope.h"
#include "ui/foldernames.h"
#include "ui/optionsdialog.h"
#include "ui/program.h"
#include "ui/qtext.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// "Игры/prog/": the folder the program was unpacked in.
const std::string kGamesFolder = "\xD0\x98\xD0\xB3\xD1\x80\xD1\x8B/prog/";

// The result is the folder's name in the code page's bytes, not in UTF-8. The eight UTF-8 bytes of
// "Игры" become the four bytes C8 E3 F0 FB under 1251, and the two bytes C3 BC of "ü" become the
// single FC under 1252.
TEST(ProgramFolder, ANameTheCodePageCanExpressIsTheProgramPath) {
    FakePrompter prompts;
    {
        // Each code page has a block of its own, so this scope object is destroyed before the next
        // one is made.
        const ScopedCodePage scope(1251);
        EXPECT_EQ(ProgramFolderOrSay("/home/user/" + kGamesFolder),
                  "/home/user/\xC8\xE3\xF0\xFB/prog/");
    }
    {
        const ScopedCodePage scope(1252);
        EXPECT_EQ(ProgramFolderOrSay("/home/user/M\xC3\xBChle/prog/"), "/home/user/M\xFChle/prog/");
    }
    // The prompter was made before both blocks, so this covers both calls: a name that converts
    // must raise no message.
    EXPECT_TRUE(prompts.Messages.empty());
}

#ifndef _WIN32 // Windows reaches such a folder through its short name where the volume keeps one
TEST(ProgramFolder, ANameTheCodePageCannotExpressIsRefusedInPlainWords) {
    // Code page 1252 has no Cyrillic letters, so "Игры" has no bytes in it.
    const ScopedCodePage scope(1252);
    FakePrompter prompts;
    EXPECT_EQ(ProgramFolderOrSay("/home/user/" + kGamesFolder), std::nullopt);
    // This has to be an ASSERT, because the checks below index the first message and an empty list
    // would be read out of range.
    ASSERT_EQ(prompts.Messages.size(), 1u);
    EXPECT_EQ(prompts.Messages[0].Text,
              QString::fromUtf8("Calendora cannot work from the folder \"/home/user/Игры/prog/\": "
                                "move it to a folder whose name uses only Western European "
                                "characters (code page 1252). Or start Calendora with the "
                                "environment variable CALENDORA_CODEPAGE set to the number of a "
                                "code page that holds the name (for example 1250, 1251 or "
                                "1253)."));
    EXPECT_EQ(prompts.Messages[0].IconShown, Prompter::Icon::Error);
}
#endif

// What the options dialog says of the rFactor folder "/games/Трассы/rF/" under code page 1252.
const QString kGamesFolderRefused = QString::fromUtf8(
    "Calendora cannot work with the rFactor folder \"/games/Трассы/rF/\": its name must use only "
    "Western European characters (code page 1252). Nothing was stored. Or start Calendora with "
    "the environment variable CALENDORA_CODEPAGE set to the number of a code page that holds the "
    "name (for example 1250, 1251 or 1253).");

// The options dialog of a program started with a stored folder.
class BrowseFolderName : public WindowTest {
  protected:
    // Both files have to exist before StartProgram, so that the program finds them when it starts.
    // A fatal failure here keeps the test body from running, so the tests can use the options
    // dialog without checking it.
    void SetUp() override {
        WriteSettings(RFactorPath(), "English");
        app.WriteFile("paths.rF", "C:\\rF\\\r\n");
        ASSERT_TRUE(StartProgram());
    }
};

// The answer names the .exe, but the folder holding it is what the field shows and the file gets.
TEST_F(BrowseFolderName, AFolderInTheCodePageIsTakenAsItsBytes) {
    const ScopedCodePage scope(1251);
    // The answer is queued before the click, since the click itself asks for the file.
    prompts.FileAnswers = {QString::fromUtf8("/games/Трассы/rF/rFactor.exe")};
    Find<QPushButton>(*options, "BrowseButton")->click();
    // The folder in the system's own form ("\\" on Windows).
    const QString chosen = QDir::toNativeSeparators(QString::fromUtf8("/games/Трассы/rF/"));
    EXPECT_EQ(Find<QComboBox>(*options, "FolderEdit")->currentText(), chosen);
    std::string bytes = "/games/\xD2\xF0\xE0\xF1\xF1\xFB/rF/";
    // Where the separator is "/" this changes nothing; on Windows it turns the expected bytes into
    // the native form.
    std::replace(bytes.begin(), bytes.end(), '/', char(QDir::separator().unicode()));
    // The new folder is added as a second line, and the line stored before stays as it was.
    EXPECT_EQ(app.ReadFile("paths.rF"), "C:\\rF\\\r\n" + bytes + "\r\n");
}

#ifndef _WIN32
TEST_F(BrowseFolderName, AFolderTheCodePageCannotExpressIsRefusedAndNothingStored) {
    const ScopedCodePage scope(1252);
    const QString before = Find<QComboBox>(*options, "FolderEdit")->currentText();
    prompts.Messages.clear(); // those of start-up
    prompts.FileAnswers = {QString::fromUtf8("/games/Трассы/rF/rFactor.exe")};
    Find<QPushButton>(*options, "BrowseButton")->click();
    const QStringList messages = prompts.MessageTexts();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], kGamesFolderRefused);
    EXPECT_EQ(Find<QComboBox>(*options, "FolderEdit")->currentText(), before);
    // One entry means the refused folder was not added to the list either.
    EXPECT_EQ(Find<QComboBox>(*options, "FolderEdit")->count(), 1);
    EXPECT_EQ(app.ReadFile("paths.rF"), "C:\\rF\\\r\n");
}
#endif

TEST_F(BrowseFolderName, ATypedFolderTheCodePageCannotExpressIsRefusedAndNothingStored) {
    const ScopedCodePage scope(1252);
    // The whole file is kept for comparison, so a refused OK may not change any other setting.
    const std::string settingsBefore = app.ReadFile("settings.ini");
    prompts.Messages.clear(); // those of start-up
    Find<QComboBox>(*options, "FolderEdit")->setEditText(QString::fromUtf8("/games/Трассы/rF/"));
    Find<QPushButton>(*options, "OkButton")->click();
    const QStringList messages = prompts.MessageTexts();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], kGamesFolderRefused);
    EXPECT_EQ(app.ReadFile("settings.ini"), settingsBefore);
    // The refused text stays in the field, unlike the browse case above, where the field keeps its
    // earlier text.
    EXPECT_EQ(Find<QComboBox>(*options, "FolderEdit")->currentText(),
              QString::fromUtf8("/games/Трассы/rF/"));
}

TEST_F(BrowseFolderName, ATypedFolderInTheCodePageIsStoredAsItsBytes) {
    const ScopedCodePage scope(1251);
    PressOptionsOk([this] {
        Find<QComboBox>(*options, "FolderEdit")
            ->setEditText(QString::fromUtf8("/games/Трассы/rF/"));
    });
    // The slashes are expected as typed on each platform, while a browsed folder is stored with
    // native separators.
    EXPECT_NE(app.ReadFile("settings.ini").find("rfpath=/games/\xD2\xF0\xE0\xF1\xF1\xFB/rF/"),
              std::string::npos);
}

} // namespace
