// The start-up sequence on real windows: the first-run options dialog, the stored rFactor folder,
// the language list, the mod and track catalogues and what the dialogs are left with.

#include "windowtest.h"

#include "platform/filesystem.h"
#include "platform/textfile.h"
#include "rfactor/keyreader.h"
#include "rfactor/mods.h"
#include "support/faulthook.h"
#include "ui/mainwindow.h"
#include "ui/optionsdialog.h"
#include "ui/program.h"
#include "ui/qtext.h"
#include "ui/randomcountdialog.h"
#include "ui/splashwindow.h"

#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <cerrno>
#include <gtest/gtest.h>

namespace {

std::vector<std::string> Lines(const QListWidget& list) {
    std::vector<std::string> lines;
    for (int i = 0; i < list.count(); ++i) {
        lines.push_back(AnsiFromQString(list.item(i)->text()));
    }
    return lines;
}

QStringList Items(const QComboBox& box) {
    QStringList items;
    for (int i = 0; i < box.count(); ++i) {
        items << box.itemText(i);
    }
    return items;
}

// What the first-run dialog looked like when it opened.
struct FirstRunView {
    bool Centred = false;
    QString PathText;
    bool OkEnabled = true;
    bool SplashVisible = false;
    int LanguageIndex = -2;
};

// Runs start-up without settings.ini; the options dialog is answered by `answer` after its state
// on opening was recorded.
class FirstRun : public WindowTest {
  protected:
    bool StartAnswering(const std::function<void(OptionsDialog&)>& answer) {
        ModalAnswer modal([&](QWidget* widget) {
            auto* setup = qobject_cast<OptionsDialog*>(widget);
            ASSERT_NE(setup, nullptr) << "the modal window is not the options dialog";
            const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
            view.Centred =
                (setup->frameGeometry().center() - desktop.center()).manhattanLength() <= 2;
            view.PathText = Find<QComboBox>(*setup, "FolderEdit")->currentText();
            view.OkEnabled = Find<QPushButton>(*setup, "OkButton")->isEnabled();
            view.SplashVisible = program()->splash() != nullptr && program()->splash()->isVisible();
            view.LanguageIndex = Find<QComboBox>(*setup, "LanguageList")->currentIndex();
            answer(*setup);
            if (setup->isVisible()) {
                setup->reject(); // never leave the test hanging in the dialog
            }
        });
        const bool started = StartProgram();
        EXPECT_TRUE(modal.Answered());
        return started;
    }

    ShowCounter mainShown{QStringLiteral(u"MainWindow")};
    FirstRunView view;
};

TEST_F(FirstRun, DialogOpensCentredOnTheDesktopWithAnEmptyPathAndOkDisabled) {
    StartAnswering([](OptionsDialog& setup) { Find<QPushButton>(setup, "CancelButton")->click(); });
    EXPECT_TRUE(view.Centred);
    EXPECT_EQ(view.PathText, QString());
    EXPECT_FALSE(view.OkEnabled);
    EXPECT_FALSE(view.SplashVisible) << "the splash would cover the dialog";
}

// Every box and dialog that start-up shows has the splash out of the way; between them, while the
// catalogues are read, the splash is back.
TEST_F(FirstRun, TheSplashIsHiddenWheneverAPromptShowsAndBackBetweenThem) {
    AddMod("A.rfm", "Alpha");
    AddMod("B.rfm", "Beta");
    std::vector<bool> splashAtPrompts;
    prompts.WhenPrompted = [&] {
        ASSERT_NE(program()->splash(), nullptr);
        splashAtPrompts.push_back(program()->splash()->isVisible());
    };
    prompts.FileAnswers.push_back(QStringFromAnsi(RFactorPath() + "rFactor.exe"));
    std::vector<bool> splashWhileScanning;
    const MillisecondClock clock = [&] {
        if (program() != nullptr && program()->splash() != nullptr) {
            splashWhileScanning.push_back(program()->splash()->isVisible());
        }
        return SteadyMilliseconds();
    };
    ModalAnswer modal([&](QWidget* widget) {
        auto* setup = qobject_cast<OptionsDialog*>(widget);
        ASSERT_NE(setup, nullptr);
        view.SplashVisible = program()->splash()->isVisible();
        Find<QPushButton>(*setup, "BrowseButton")
            ->click(); // the file dialog, over the options dialog
        Find<QPushButton>(*setup, "OkButton")->click();
    });
    bool started = false;
    {
        const ScopedFaultHook hook(FailOperation(FileOperation::OpenForRead, EIO, "B.rfm"));
        started = StartProgram(clock);
    }
    EXPECT_TRUE(started);
    EXPECT_TRUE(modal.Answered());
    EXPECT_FALSE(view.SplashVisible);
    ASSERT_EQ(prompts.FileRequests.size(), 1u);
    const QString shown = prompts.MessageTexts().join(QStringLiteral(u" | "));
    EXPECT_TRUE(shown.contains(QStringLiteral(u"B.rfm"))) << shown.toStdString();
    // The file dialog inside the options dialog, then the boxes of the scan (the read problem,
    // the missing track folder).
    EXPECT_EQ(splashAtPrompts, std::vector<bool>(1 + prompts.Messages.size(), false));
    ASSERT_FALSE(splashWhileScanning.empty());
    EXPECT_TRUE(splashWhileScanning.back()) << "the splash comes back after each prompt";
    EXPECT_EQ(program()->splash(), nullptr);
}

TEST_F(FirstRun, CancelAndCloseBoxEndTheProgramWithoutShowingTheMainWindow) {
    struct Case {
        const char* Name;
        std::function<void(OptionsDialog&)> Close;
    };
    const Case cases[] = {
        {"Cancel", [](OptionsDialog& setup) { Find<QPushButton>(setup, "CancelButton")->click(); }},
        {"close box", [](OptionsDialog& setup) { setup.close(); }},
        {"close box after typing a folder",
         [this](OptionsDialog& setup) {
             Find<QComboBox>(setup, "FolderEdit")->setEditText(QStringFromAnsi(RFactorPath()));
             setup.close();
         }},
    };
    AddMod("A.rfm", "Alpha");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ModalAnswer modal([&](QWidget* widget) {
            auto* setup = qobject_cast<OptionsDialog*>(widget);
            ASSERT_NE(setup, nullptr);
            c.Close(*setup);
        });
        EXPECT_FALSE(StartProgram());
        EXPECT_TRUE(modal.Answered());
        EXPECT_EQ(Find<QComboBox>(*main, "ModList")->count(), 0) << "no catalogue is read";
        EXPECT_EQ(program()->splash(), nullptr);
    }
    EXPECT_EQ(mainShown.Shown(), 0);
    EXPECT_FALSE(app.Exists("settings.ini"));
    EXPECT_TRUE(prompts.Messages.empty());
}

TEST_F(FirstRun, OkWithATypedFolderWritesSettingsAndStartUpGoesOn) {
    AddMod("A.rfm", "Alpha");
    install.AddTrack("Mills/Mills_Long/MILLS_LONG.gdb", "Mills_Long", "Grand Prix", "Mills");
    WriteLanguage("English.txt", "[main]\r\nname=English by Vexo\r\n");
    const std::string typed = RFactorPath();

    const bool started = StartAnswering([&](OptionsDialog& setup) {
        Find<QComboBox>(setup, "FolderEdit")->setEditText(QStringFromAnsi(typed));
        EXPECT_TRUE(Find<QPushButton>(setup, "OkButton")->isEnabled());
        Find<QPushButton>(setup, "OkButton")->click();
    });

    ASSERT_TRUE(started);
    EXPECT_EQ(SplitLines(Settings()),
              (std::vector<std::string>{"[vexo]", "lang=English by Vexo", "rfpath=" + typed}));
    EXPECT_EQ(main->RFactorFolder(), typed);
    // The dialog's OK loads no catalogue while starting: each catalogue is read once.
    EXPECT_EQ(Items(*Find<QComboBox>(*main, "ModList")), QStringList{QStringLiteral(u"Alpha")});
    EXPECT_EQ(Lines(*Find<QListWidget>(*main, "TrackList")),
              (std::vector<std::string>{"Grand Prix, Mills"}));
    EXPECT_EQ(program()->splash(), nullptr);
    EXPECT_EQ(mainShown.Shown(), 0) << "start-up leaves showing the main window to main()";
    EXPECT_TRUE(prompts.Messages.empty());
}

TEST_F(FirstRun, OkWithAProgramFileKeepsItsFolder) {
    AddMod("A.rfm", "Alpha");
    const std::string typed = RFactorPath() + "rFactor.exe";
    ASSERT_TRUE(StartAnswering([&](OptionsDialog& setup) {
        Find<QComboBox>(setup, "FolderEdit")->setEditText(QStringFromAnsi(typed));
        Find<QPushButton>(setup, "OkButton")->click();
    }));
    EXPECT_EQ(main->RFactorFolder(), RFactorPath());
    EXPECT_EQ(Items(*Find<QComboBox>(*main, "ModList")), QStringList{QStringLiteral(u"Alpha")});
}

// Three language files: the second is named "English by Vexo", the third names none.
TEST_F(FirstRun, LanguageFilesAreListedInOrderWithEnglishByVexoPreselected) {
    WriteLanguage("a.txt", "[main]\r\nname=Deutsch by Vexo\r\n");
    WriteLanguage("b.txt", "[MAIN]\r\nNAME=english BY vexo\r\n");
    WriteLanguage("c.txt", "[settings]\r\ncaption=Nothing\r\n");
    WriteLanguage("notes.ini", "[main]\r\nname=Not a language file\r\n");

    StartAnswering([](OptionsDialog& setup) { Find<QPushButton>(setup, "CancelButton")->click(); });

    const std::vector<LanguageEntry>& languages = main->Languages();
    ASSERT_EQ(languages.size(), 3u);
    const char* const names[] = {"Deutsch by Vexo", "english BY vexo", "No Name"};
    const char* const files[] = {"a.txt", "b.txt", "c.txt"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(languages[i].Name, names[i]);
        EXPECT_EQ(FileNamePart(languages[i].FileName), files[i]);
        EXPECT_EQ(ReadWholeFile(languages[i].FileName),
                  app.ReadFile(std::string("langs/") + files[i]));
    }
    EXPECT_EQ(Items(*Find<QComboBox>(*options, "LanguageList")),
              (QStringList{QStringLiteral(u"Deutsch by Vexo"), QStringLiteral(u"english BY vexo"),
                           QStringLiteral(u"No Name")}));
    EXPECT_EQ(view.LanguageIndex, 1);
}

TEST_F(FirstRun, WithoutLanguageFilesNoLanguageIsSelected) {
    StartAnswering([](OptionsDialog& setup) { Find<QPushButton>(setup, "CancelButton")->click(); });
    EXPECT_TRUE(main->Languages().empty());
    EXPECT_EQ(Find<QComboBox>(*options, "LanguageList")->count(), 0);
    EXPECT_EQ(view.LanguageIndex, -1);
}

// A first start in a program folder that cannot be written says so, naming the folder, and ends
// before the options dialog, whose choice could not be kept there.
TEST_F(FirstRun, AProgramFolderThatCannotBeWrittenIsNamedAndTheProgramEnds) {
    AddMod("A.rfm", "Alpha");
    bool dialogShown = false;
    ModalAnswer modal([&](QWidget* widget) {
        dialogShown = true;
        widget->close();
    });
    bool started = true;
    {
        ScopedFaultHook hook(FailOperation(FileOperation::CreateTemp, EACCES, AppDir()));
        started = StartProgram();
    }
    EXPECT_FALSE(started);
    EXPECT_FALSE(dialogShown);
    ASSERT_EQ(prompts.Messages.size(), 1u);
    const FakePrompter::Shown& shown = prompts.Messages[0];
    EXPECT_TRUE(shown.Text.contains(
        QStringLiteral(u"\"%1\" cannot be written").arg(QStringFromAnsi(AppDir()))))
        << shown.Text.toStdString();
    EXPECT_EQ(shown.Caption, QStringLiteral(u"Vexo's Calendora"));
    EXPECT_EQ(shown.IconShown, Prompter::Icon::Error);
    EXPECT_FALSE(shown.Question);
    EXPECT_EQ(program()->splash(), nullptr);
    EXPECT_EQ(mainShown.Shown(), 0);
    EXPECT_EQ(Find<QComboBox>(*main, "ModList")->count(), 0) << "no catalogue is read";
    EXPECT_FALSE(app.Exists("settings.ini"));
}

// Start-up with a stored rfpath.
class StoredSettings : public WindowTest {};

TEST_F(StoredSettings, TheStoredValueIsReducedToItsFolderPartWithoutADialog) {
    const std::string folder = RFactorPath(); // ends with the separator
    const std::string withoutSeparator = folder.substr(0, folder.size() - 1);
    const struct {
        std::string Stored;
        std::string Folder;
    } cases[] = {
        {folder + "rFactor.exe", folder},
        {folder, folder},
        // An existing folder without its closing separator is that folder, with the separator
        // the stored text uses ("/" on Linux, whose temporary folder has no "\\").
        {withoutSeparator,
         withoutSeparator + (withoutSeparator.find('\\') == std::string::npos ? "/" : "\\")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Stored);
        WriteSettings(c.Stored, "English");
        bool dialogShown = false;
        ModalAnswer modal([&](QWidget* widget) {
            dialogShown = true;
            widget->close();
        });
        EXPECT_TRUE(StartProgram());
        EXPECT_FALSE(dialogShown);
        EXPECT_EQ(main->RFactorFolder(), c.Folder);
        EXPECT_EQ(Find<QComboBox>(*options, "FolderEdit")->currentText(),
                  QStringFromAnsi(c.Folder));
        for (const QString& text : prompts.MessageTexts()) {
            EXPECT_FALSE(text.contains(QStringLiteral(u"does not exist"))) << text.toStdString();
        }
    }
}

// A stored folder that is not there (a drive that is gone, a folder moved) is named, and the
// options dialog opens as on a first run, instead of an empty window and the message about the
// locations folder.
TEST_F(StoredSettings, AStoredFolderThatDoesNotExistIsNamedAndTheOptionsDialogOpens) {
    const struct {
        const char* Stored;
        const char* Folder;
    } cases[] = {
        {"C:\\rFactor\\rFactor.exe", "C:\\rFactor\\"},
        {"C:\\Gone\\rFactor", "C:\\Gone\\"},
        {"C:\\Spiele\\Spa\xDF\\rFactor\\", "C:\\Spiele\\Spa\xDF\\rFactor\\"},
        {"D:rFactor.exe", "D:"},
        {"", ""},
        {"No Path", ""},
        {"no path\\", "no path\\"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Stored);
        WriteSettings(c.Stored, "English");
        prompts.Messages.clear();
        bool splashVisible = true;
        prompts.WhenPrompted = [&] { splashVisible = program()->splash()->isVisible(); };
        bool dialogShown = false;
        ModalAnswer modal([&](QWidget* widget) {
            dialogShown = qobject_cast<OptionsDialog*>(widget) != nullptr;
            widget->close();
        });
        EXPECT_FALSE(StartProgram()) << "closing the dialog ends the program, as on a first run";
        EXPECT_TRUE(dialogShown);
        EXPECT_EQ(main->RFactorFolder(), c.Folder);
        ASSERT_EQ(prompts.MessageTexts().size(), 1);
        EXPECT_EQ(
            prompts.MessageTexts()[0],
            QStringLiteral(u"The rFactor folder \"%1\" stored in settings.ini does not exist. "
                           "Please choose the rFactor folder in the options dialog.")
                .arg(QStringFromAnsi(c.Stored)));
        EXPECT_FALSE(splashVisible);
    }
}

TEST_F(StoredSettings, AStoredFolderThatDoesNotExistCanBeReplacedInTheDialog) {
    AddMod("A.rfm", "Alpha");
    WriteSettings("C:\\Gone\\", "English");
    ModalAnswer modal([&](QWidget* widget) {
        auto* setup = qobject_cast<OptionsDialog*>(widget);
        ASSERT_NE(setup, nullptr);
        Find<QComboBox>(*setup, "FolderEdit")->setEditText(QStringFromAnsi(RFactorPath()));
        Find<QPushButton>(*setup, "OkButton")->click();
    });
    EXPECT_TRUE(StartProgram());
    EXPECT_EQ(main->RFactorFolder(), RFactorPath());
    EXPECT_EQ(Items(*Find<QComboBox>(*main, "ModList")), QStringList{QStringLiteral(u"Alpha")});
    EXPECT_NE(Settings().find("rfpath=" + RFactorPath() + "\r\n"), std::string::npos);
}

// With settings stored, a program folder that cannot be written does not stop the start: only
// saving settings or points would fail, and says so then.
TEST_F(StoredSettings, AProgramFolderThatCannotBeWrittenStartsAsUsual) {
    AddMod("A.rfm", "Alpha");
    WriteSettings(RFactorPath(), "English");
    bool started = false;
    {
        ScopedFaultHook hook(FailOperation(FileOperation::CreateTemp, EACCES, AppDir()));
        started = StartProgram();
    }
    EXPECT_TRUE(started);
    const QString shown = prompts.MessageTexts().join(" | ");
    EXPECT_FALSE(shown.contains(QStringLiteral(u"cannot be written"))) << shown.toStdString();
    EXPECT_EQ(Find<QComboBox>(*main, "ModList")->count(), 1);
}

TEST_F(StoredSettings, AllTracksAndVehiclesIsPreferredIgnoringCase) {
    const struct {
        const char* Name;
        std::vector<std::pair<std::string, std::string>> Mods; // file, mod name
        int Selected;
    } cases[] = {
        {"preferred second", {{"A.rfm", "Alpha"}, {"B.rfm", "all tracks and VEHICLES"}}, 1},
        {"only the first of two",
         {{"A.rfm", "Alpha"},
          {"B.rfm", "All Tracks and Vehicles"},
          {"C.rfm", "ALL TRACKS AND "
                    "VEHICLES"}},
         1},
        {"none preferred", {{"A.rfm", "Alpha"}, {"B.rfm", "Beta"}}, 0},
        {"a longer name is another name",
         {{"A.rfm", "Alpha"}, {"B.rfm", "All Tracks and Vehicles 2"}},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ProgramFolders run;
        for (const auto& [file, name] : c.Mods) {
            run.AddMod(file, name);
        }
        run.WriteSettings(run.RFactorPath(), "English");
        Program program(run.AppDir());
        ASSERT_TRUE(program.Start());
        const MainWindow& started = *program.windows().Main;
        ASSERT_EQ(Find<QComboBox>(started, "ModList")->count(), int(c.Mods.size()));
        EXPECT_EQ(Find<QComboBox>(started, "ModList")->currentIndex(), c.Selected);
        // The mod change ran for the selected mod: its filter stands in the allowed classes.
        EXPECT_EQ(AnsiFromQString(Find<QLineEdit>(started, "ClassesEdit")->text()),
                  ReadKeyValue(ModFilePath(started.RFactorFolder(), c.Mods[c.Selected].first),
                               "Vehicle Filter", true, true));
        EXPECT_FALSE(Find<QLineEdit>(started, "ClassesEdit")->text().isEmpty());
    }
}

TEST_F(StoredSettings, TracksAreCopiedToAllTracksWithLineZeroSelectedAndTheCountMaximumSet) {
    install.AddTrack("Mills/Mills_Long/MILLS_LONG.gdb", "Mills_Long", "Grand Prix", "Mills");
    install.AddTrack("Mills/Mills_Short/MILLS_SHORT.gdb", "Mills_Short", "Sprint", "Mills");
    install.AddTrack("Orchard/orchard.gdb", "Orchard", "Grand Prix", "Orchard Lake");
    WriteSettings(RFactorPath(), "English");
    ASSERT_TRUE(StartProgram());

    ASSERT_EQ(Find<QListWidget>(*main, "TrackList")->count(), 3);
    EXPECT_EQ(main->View().State.TrackLines, Lines(*Find<QListWidget>(*main, "TrackList")));
    EXPECT_EQ(main->View().State.AllTracks.size(), 3u);
    EXPECT_EQ(Find<QListWidget>(*main, "TrackList")->currentRow(), 0);
    EXPECT_TRUE(Find<QListWidget>(*main, "TrackList")->item(0)->isSelected());
    EXPECT_TRUE(main->View().State.ChosenTracks.empty());
    EXPECT_EQ(Find<QSpinBox>(*randomCount, "CountField")->maximum(), 3);
    EXPECT_EQ(Find<QSpinBox>(*randomCount, "CountField")->minimum(), 1);
    EXPECT_EQ(program()->splash(), nullptr);
    EXPECT_TRUE(prompts.Messages.empty());
}

// An empty installation: no mod is selected, no handler runs, the program goes on. The count
// field cannot go below its minimum 1, so its range stays 1..1.
TEST_F(StoredSettings, AnEmptyInstallationGivesEmptyListsAndStartUpGoesOn) {
    WriteSettings(RFactorPath(), "English");
    ASSERT_TRUE(StartProgram());
    EXPECT_EQ(Find<QComboBox>(*main, "ModList")->count(), 0);
    EXPECT_EQ(Find<QComboBox>(*main, "ModList")->currentIndex(), -1);
    EXPECT_EQ(Find<QListWidget>(*main, "TrackList")->count(), 0);
    EXPECT_TRUE(main->View().State.AllTracks.empty());
    EXPECT_EQ(Find<QSpinBox>(*randomCount, "CountField")->maximum(), 1);
    // The only message: the track catalogue finds no locations folder and says so.
    ASSERT_EQ(prompts.Messages.size(), 1u);
    EXPECT_EQ(prompts.Messages[0].Caption, QStringLiteral(u"Fehler"));
}

// A mod change that fails at start-up (a logo that cannot be decoded) is reported, and start-up
// goes on with the tracks and the options.
TEST_F(StoredSettings, AnErrorInTheModChangeIsReportedAndStartUpGoesOn) {
    AddMod("A.rfm", "Alpha");
    install.Dir().WriteFile("rFm/A.tga", "this is not a picture");
    install.AddTrack("Mills/Mills_Long/MILLS_LONG.gdb", "Mills_Long", "Grand Prix", "Mills");
    WriteSettings(RFactorPath(), "English");
    ASSERT_TRUE(StartProgram());

    ASSERT_EQ(prompts.Messages.size(), 1u);
    EXPECT_EQ(prompts.Messages[0].Caption, QStringLiteral(u"Vexo's Calendora"));
    EXPECT_EQ(prompts.Messages[0].IconShown, Prompter::Icon::Error);
    EXPECT_TRUE(prompts.Messages[0].Text.contains(QStringLiteral(u"A.tga")));
    EXPECT_EQ(Find<QComboBox>(*main, "ModList")->currentIndex(), 0);
    EXPECT_EQ(main->View().State.TrackLines, (std::vector<std::string>{"Grand Prix, Mills"}));
    EXPECT_EQ(Find<QComboBox>(*options, "FolderEdit")->currentText(),
              QStringFromAnsi(RFactorPath()));
}

// The stored folder's tracks are read on a thread while the windows are made and the mods are
// read: their messages still come after the mods' ones, in the order the scan met them, and the
// tracks before the unreadable one are listed.
TEST_F(StoredSettings, TheTrackScanSaysItsProblemsAfterTheModsInItsOwnOrder) {
    AddMod("A.rfm", "Alpha");
    AddMod("B.rfm", "Beta");
    install.WriteConfigIni("TracksDir=Tracks\\"); // not there: the default folder is used
    install.AddTrack("Mills/Mills_Long/MILLS_LONG.gdb", "Mills_Long", "Grand Prix", "Mills");
    install.AddTrack("Mills/Mills_Short/MILLS_SHORT.gdb", "Mills_Short", "Sprint", "Mills");
    install.AddTrack("Oval/OVAL.gdb", "Oval", "Oval Race", "Speedway");
    WriteSettings(RFactorPath(), "English");
    bool started = false;
    {
        const ScopedFaultHook hook([](FileOperation operation, const std::string& path) {
            const bool fails = path.find("B.rfm") != std::string::npos ||
                               path.find("MILLS_SHORT.gdb") != std::string::npos;
            return operation == FileOperation::OpenForRead && fails ? EIO : 0;
        });
        started = StartProgram();
    }
    ASSERT_TRUE(started);
    const QStringList shown = prompts.MessageTexts();
    ASSERT_EQ(shown.size(), 3) << shown.join(QStringLiteral(u" | ")).toStdString();
    EXPECT_TRUE(shown[0].contains(QStringLiteral(u"B.rfm"))) << shown[0].toStdString();
    EXPECT_EQ(prompts.Messages[1].Caption, QStringLiteral(u"Fehler"));
    EXPECT_TRUE(shown[2].contains(QStringLiteral(u"MILLS_SHORT.gdb"))) << shown[2].toStdString();
    EXPECT_EQ(main->View().State.TrackLines, (std::vector<std::string>{"Grand Prix, Mills"}));
    EXPECT_EQ(Lines(*Find<QListWidget>(*main, "TrackList")),
              (std::vector<std::string>{"Grand Prix, Mills"}));
}

TEST_F(StoredSettings, TheOptionsDialogIsFilledFromTheSettings) {
    WriteLanguage("a.txt", "[main]\r\nname=Deutsch by Vexo\r\n");
    WriteLanguage("b.txt", "[main]\r\nname=English by Vexo\r\n");
    const std::string other = "D:\\Other\\";
    app.WriteFile("paths.rF", other + "\r\n" + RFactorPath() + "\r\n");
    WriteSettings(RFactorPath(), "DEUTSCH by vexo");
    ASSERT_TRUE(StartProgram());

    EXPECT_EQ(Items(*Find<QComboBox>(*options, "FolderEdit")),
              (QStringList{QStringFromAnsi(other), QStringFromAnsi(RFactorPath())}));
    EXPECT_EQ(Find<QComboBox>(*options, "FolderEdit")->currentIndex(), 1);
    EXPECT_EQ(Find<QComboBox>(*options, "FolderEdit")->currentText(),
              QStringFromAnsi(RFactorPath()));
    EXPECT_EQ(Find<QComboBox>(*options, "LanguageList")->currentIndex(), 0);
}

// The details pane comes back as the last run left it: "details" of the same settings.ini.
TEST_F(StoredSettings, TheTrackDetailsAreShownAsStored) {
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown);
        app.WriteFile("settings.ini", "[vexo]\r\nlang=English\r\nrfpath=" + RFactorPath() +
                                          "\r\ndetails=" + (shown ? "1" : "0") + "\r\n");
        ASSERT_TRUE(StartProgram());
        EXPECT_EQ(Find<QAction>(*main, "TrackDetailsAction")->isChecked(), shown);
    }
}

} // namespace
