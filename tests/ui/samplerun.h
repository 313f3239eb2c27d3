#pragma once

// The program started over a copy of the sample installation, as it starts for a user, and the
// steps the window tests over it take.

#include "fakeprompter.h"
#include "findcontrol.h"
#include "modalanswer.h"

#include "platform/filesystem.h"
#include "support/samplecopy.h"
#include "support/tempdir.h"
#include "ui/mainwindow.h"
#include "ui/program.h"
#include "ui/qtext.h"
#include "ui/seasonnamedialog.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <string_view>

namespace fs = std::filesystem;

inline void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// The program folder and a copy of the sample installation, with the program started over them
// from stored settings.
struct SampleRun {
    void Start(const char* language) {
        CopyInstallation(FsPath(BesideTests("sample")), FsPath(install.Path()));
        CopyInstallation(FsPath(BesideTests("langs")), FsPath(app / "langs"));
        CopyInstallation(FsPath(BesideTests("points")), FsPath(app / "points"));
        app.WriteFile("settings.ini", std::string("[vexo]\r\nlang=") + language +
                                          "\r\nrfpath=" + install.ProgramPath() + "\r\n");
        ASSERT_TRUE(program.Start());
        ASSERT_TRUE(prompts.Messages.empty()) << prompts.Messages[0].Text.toStdString();
    }

    MainWindow& Main() { return *program.windows().Main; }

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

    // Saves the season under the name through the season-name dialog.
    void Save(const QString& name) {
        SeasonNameDialog& dialog = *program.windows().SeasonName;
        ModalAnswer answer([&](QWidget* modal) {
            ASSERT_EQ(modal, &dialog);
            Find<QLineEdit>(dialog, "NameEdit")->setText(name);
            Find<QPushButton>(dialog, "SaveButton")->click();
        });
        Find<QPushButton>(Main(), "SaveSeasonButton")->click();
        ASSERT_TRUE(answer.Answered());
    }

    TempDir app;
    TempDir install;
    FakePrompter prompts;
    Program program{app.ProgramPath()};
};
