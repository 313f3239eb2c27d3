#pragma once

// The program started over a copy of the sample installation, as it starts for a user, and the
// steps the window tests over it take.

#include "findcontrol.h"
#include "windowtest.h"

#include "platform/filesystem.h"
#include "support/samplecopy.h"
#include "ui/mainwindow.h"
#include "ui/qtext.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QTabBar>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// A window test over a copy of the sample installation, with the shipped language and points
// files in the program folder. Its steps are public, for the tables of cases that drive it.
class SampleTest : public WindowTest {
  public:
    // Copies the files and starts the program from stored settings naming the language.
    void StartOverSample(const char* language) {
        CopyInstallation(FsPath(BesideTests("sample")), FsPath(install.Dir().Path()));
        CopyInstallation(FsPath(BesideTests("langs")), FsPath(app / "langs"));
        CopyInstallation(FsPath(BesideTests("points")), FsPath(app / "points"));
        WriteSettings(RFactorPath(), language);
        ASSERT_TRUE(StartProgram());
        ASSERT_TRUE(prompts.Messages.empty()) << prompts.Messages[0].Text.toStdString();
    }

    MainWindow& Main() const { return *main; }

    // Chooses the mod by its line in the list, as a click on it does.
    void ChooseMod(const char* name) {
        QComboBox& mods = *Find<QComboBox>(Main(), "ModList");
        const int line = mods.findText(QString::fromLatin1(name));
        ASSERT_GE(line, 0) << name;
        mods.setCurrentIndex(line);
        emit mods.activated(line);
    }

    // Selects a line of the track list by its text, as a click on it does.
    void SelectTrack(const char* line) {
        QListWidget& list = *Find<QListWidget>(Main(), "TrackList");
        const QList<QListWidgetItem*> found =
            list.findItems(QString::fromLatin1(line), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << line;
        list.setCurrentItem(found.front());
    }

    void ChooseTracks(std::initializer_list<const char*> lines) {
        for (const char* line : lines) {
            SelectTrack(line);
            Find<QAction>(Main(), "ChooseTrackAction")->trigger();
        }
    }

    void ShowChosenTracks() { Find<QTabBar>(Main(), "TrackTabs")->setCurrentIndex(1); }

    using ProgramFolders::app;
    using ProgramFolders::install;
    using ProgramFolders::prompts;
    using WindowTest::pointsEdit;
    using WindowTest::SaveSeason;
};
