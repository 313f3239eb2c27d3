// The program's own files as an editor may have left them: settings.ini and language files
// saved as Unicode with a byte-order mark, a settings.ini that cannot be read faithfully, and a
// paths.rF that cannot be read, at start-up and during a first run.

#include "windowtest.h"

#include "platform/codepage.h"
#include "platform/textencoding.h"
#include "support/codepagescope.h"
#include "support/faulthook.h"
#include "ui/mainwindow.h"
#include "ui/optionsdialog.h"
#include "ui/program.h"
#include "ui/qtext.h"

#include <QComboBox>
#include <QPushButton>
#include <cerrno>
#include <gtest/gtest.h>

namespace {

// The name is what "lang=Deutsch" in settings.ini has to match, and the caption is the visible
// proof that the language was applied, because it becomes the title of the options dialog.
const char* const kGerman = "[main]\r\nname=Deutsch\r\n[settings]\r\ncaption=Einstellungen\r\n";

class OwnFiles : public WindowTest {};

// One form in which settings.ini may be saved. Name ends up in the test's name, so it must be
// unique and made of letters and digits, as GoogleTest demands.
struct EncodingCase {
    const char* Name;
    TextEncoding Encoding;
};

class StoredSettingsEncoding : public WindowTest,
                               public ::testing::WithParamInterface<EncodingCase> {};

// The same text is encoded in each form, read by a start-up and then saved through the options
// dialog. The last check compares the whole file as bytes, so a lost mark, a changed form or a
// moved line fails it.
TEST_P(StoredSettingsEncoding, IsReadForWhatItIsAndKeepsItsFormAndItsOtherLines) {
    WriteLanguage("de.txt", kGerman);
    const std::string text =
        "[other]\r\nkeep=this line\r\n[vexo]\r\nlang=Deutsch\r\nrfpath=" + RFactorPath() + "\r\n";
    app.WriteFile("settings.ini", EncodeText(text, GetParam().Encoding));
    {
        bool dialogShown = false;
        // A dialog here would mean a first run. It is closed at once so that a failure ends the
        // start-up instead of leaving the test waiting in a modal window.
        ModalAnswer modal([&](QWidget* widget) {
            dialogShown = true;
            widget->close();
        });
        ASSERT_TRUE(StartProgram());
        EXPECT_FALSE(dialogShown) << "the stored folder was not seen";
    }
    EXPECT_EQ(main->RFactorFolder(), RFactorPath());
    // The file written above is the one language in the list, so index 0 is Deutsch and -1 would
    // mean that no stored language was matched.
    EXPECT_EQ(Find<QComboBox>(*options, "LanguageList")->currentIndex(), 0);
    EXPECT_EQ(options->windowTitle(), QStringLiteral(u"Einstellungen"))
        << "the language was not applied";

    // OK rewrites the two keys in the file's own form; the other section stays.
    PressOptionsOk([this] {
        Find<QComboBox>(*options, "FolderEdit")->setEditText(QStringLiteral(u"D:\\rF\\"));
    });
    // Messages on other subjects do not matter here, so just those that name settings.ini count as
    // a failed save.
    EXPECT_TRUE(prompts.MessageTexts().filter(QStringLiteral(u"settings.ini")).isEmpty())
        << prompts.MessageTexts().join("|").toStdString();
    // The folder ends in its own backslash directly before the line end: "\\\r\n" is one backslash
    // followed by CR LF.
    const std::string expected =
        "[other]\r\nkeep=this line\r\n[vexo]\r\nlang=Deutsch\r\nrfpath=D:\\rF\\\r\n";
    EXPECT_EQ(Settings(), EncodeText(expected, GetParam().Encoding));
}

// The lambda replaces GoogleTest's running numbers with the case names, so a failure reads
// ".../Utf16Be" and not ".../1".
INSTANTIATE_TEST_SUITE_P(Forms, StoredSettingsEncoding,
                         ::testing::Values(EncodingCase{"Utf16Le", TextEncoding::Utf16LeBom},
                                           EncodingCase{"Utf16Be", TextEncoding::Utf16BeBom},
                                           EncodingCase{"Utf8Bom", TextEncoding::Utf8Bom},
                                           EncodingCase{"CodePage", TextEncoding::CodePage}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The first run is answered with a valid choice, so the refusal to write comes from the file that
// is already there. Start-up then has to fail, with the file unchanged and one message giving the
// reason.
TEST_F(OwnFiles, ASettingsFileWithANulByteIsNeverRewrittenAndTheMessageSaysWhy) {
    // The NUL ends the text: the stored folder behind it is not seen, so this is a first run.
    std::string withNul = "[other]\r\nkeep=1\r\n";
    // The NUL is appended as a char, because appending a string literal stops at its first NUL and
    // would lose it.
    withNul += '\0';
    withNul += "\r\n[vexo]\r\nrfpath=C:\\rF\\\r\n";
    app.WriteFile("settings.ini", withNul);
    ModalAnswer modal([](QWidget* widget) {
        // ASSERT_NE leaves just this lambda when it fails, not the test, which is why the test
        // also checks the outcome after start-up.
        auto* setup = qobject_cast<OptionsDialog*>(widget);
        ASSERT_NE(setup, nullptr);
        Find<QComboBox>(*setup, "FolderEdit")->setEditText(QStringLiteral(u"D:\\rF\\"));
        Find<QPushButton>(*setup, "OkButton")->click();
    });
    EXPECT_FALSE(StartProgram()) << "settings.ini was not written: the first run ends";
    EXPECT_TRUE(modal.Answered());
    // The comparison covers the bytes behind the NUL too, which are the ones a rewrite from the
    // parsed text would lose.
    EXPECT_EQ(Settings(), withNul);
    const QStringList messages = prompts.MessageTexts();
    // This is an ASSERT because the checks below index messages[0].
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringFromAnsi(AppDir() + "settings.ini")))
        << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(QStringLiteral(u"NUL byte"))) << messages[0].toStdString();
}

TEST_F(OwnFiles, ALanguageFileWithAByteOrderMarkShowsItsName) {
    // The code page has to be set before the files are made and stay until the names are compared.
    // Windows-1252 has no Cyrillic letters, so neither name could pass through it.
    const ScopedCodePage scope(1251);
    // "Русский" in UTF-8 after the mark; in the list in Cyrillic, not as "No Name".
    WriteLanguage("ru.txt", "\xEF\xBB\xBF[main]\r\nname=\xD0\xA0\xD1\x83\xD1\x81\xD1\x81"
                            "\xD0\xBA\xD0\xB8\xD0\xB9\r\n");
    // The second name starts as code page 1251 bytes and is stored as UTF-16, so the two files
    // reach the list by different decoders.
    WriteLanguage("uk.txt",
                  EncodeText("[main]\r\nname=\xD3\xEA\xF0\xE0\xBF\xED\xF1\xFC\xEA\xE0\r\n",
                             TextEncoding::Utf16LeBom));
    WriteSettings(RFactorPath(), "English");
    ASSERT_TRUE(StartProgram());
    const QComboBox& languages = *Find<QComboBox>(*options, "LanguageList");
    ASSERT_EQ(languages.count(), 2);
    QStringList names = {languages.itemText(0), languages.itemText(1)};
    // The order of the list is not under test. Sorted, the names stand in code point order, as in
    // the expected list.
    names.sort();
    EXPECT_EQ(names, (QStringList{QString::fromUtf8("Русский"), QString::fromUtf8("Українська")}));
}

// Start-up with a stored folder and language, and a paths.rF that cannot be read.
TEST_F(OwnFiles, AnUnreadableHistoryAtStartUpLeavesThePathBoxAndTheLanguageInPlace) {
    WriteLanguage("de.txt", kGerman);
    WriteSettings(RFactorPath(), "Deutsch");
    const std::string history = "C:\\one\\\r\n";
    app.WriteFile("paths.rF", history);
    {
        // The fault covers start-up alone. After the block the file can be read again, so the
        // browsing below shows that the earlier failure is remembered.
        const ScopedFaultHook hook(FailOperation(FileOperation::Read, EIO, "paths.rF"));
        ASSERT_TRUE(StartProgram());
    }
    EXPECT_EQ(Find<QComboBox>(*options, "FolderEdit")->currentText(),
              QStringFromAnsi(RFactorPath()));
    EXPECT_EQ(Find<QComboBox>(*options, "LanguageList")->currentIndex(), 0);
    EXPECT_EQ(options->windowTitle(), QStringLiteral(u"Einstellungen"));
    // Filtering by the full path leaves out messages about other files and proves that the text
    // names the folder as well.
    const QStringList messages =
        prompts.MessageTexts().filter(QStringFromAnsi(AppDir() + "paths.rF"));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral(u"does not grow")))
        << messages[0].toStdString();

    // Browsing adds nothing to a history that could not be read, and says nothing more.
    prompts.FileAnswers = {QStringFromAnsi("E:\\rF\\rFactor.exe"),
                           QStringFromAnsi("F:\\rF\\rFactor.exe")};
    // Each click takes the next queued answer, so the box ends with the folder of the second one,
    // "F:\\rF\\" without the program name.
    Find<QPushButton>(*options, "BrowseButton")->click();
    Find<QPushButton>(*options, "BrowseButton")->click();
    EXPECT_EQ(Find<QComboBox>(*options, "FolderEdit")->currentText(), QStringLiteral(u"F:\\rF\\"));
    // The folder stands in the edit line without being a list entry, so a count of 0 and a filled
    // text go together.
    EXPECT_EQ(Find<QComboBox>(*options, "FolderEdit")->count(), 0);
    EXPECT_EQ(prompts.MessageTexts().filter(QStringLiteral(u"paths.rF")).size(), 1);
    EXPECT_EQ(app.ReadFile("paths.rF"), history);
}

TEST_F(OwnFiles, AnUnreadableHistoryDuringAFirstRunIsNeverWrittenAndToldOnce) {
    const std::string history = "C:\\one\\\r\nD:\\two\\\r\n";
    app.WriteFile("paths.rF", history);
    // One answer for each Browse click. The last one returns to the real folder, which is the one
    // OK takes over and the final check expects.
    prompts.FileAnswers = {QStringFromAnsi(RFactorPath() + "rFactor.exe"),
                           QStringFromAnsi("E:\\rF\\rFactor.exe"),
                           QStringFromAnsi(RFactorPath() + "rFactor.exe")};
    {
        // The dialog runs inside StartProgram, so this hook is active for all three Browse clicks
        // as well as for OK.
        const ScopedFaultHook hook(FailOperation(FileOperation::Read, EIO, "paths.rF"));
        ModalAnswer modal([](QWidget* widget) {
            auto* setup = qobject_cast<OptionsDialog*>(widget);
            ASSERT_NE(setup, nullptr);
            // Three clicks give three chances to report the same unreadable file or to write to
            // it. One message and an unchanged file are expected.
            Find<QPushButton>(*setup, "BrowseButton")->click();
            Find<QPushButton>(*setup, "BrowseButton")->click();
            Find<QPushButton>(*setup, "BrowseButton")->click();
            Find<QPushButton>(*setup, "OkButton")->click();
        });
        ASSERT_TRUE(StartProgram());
        EXPECT_TRUE(modal.Answered());
    }
    EXPECT_EQ(app.ReadFile("paths.rF"), history);
    const QStringList messages = prompts.MessageTexts();
    // Start-up may report other things too, so the total has just a lower bound and the exact
    // count is taken for paths.rF below.
    ASSERT_GE(messages.size(), 1);
    EXPECT_EQ(messages.filter(QStringFromAnsi(AppDir() + "paths.rF")).size(), 1)
        << messages.join("|").toStdString();
    EXPECT_EQ(main->RFactorFolder(), RFactorPath());
}

} // namespace
