#pragma once

// The main window's tests: the windows over an rFactor-like installation, with the catalogues
// loaded as the test needs them.

#include "windowtest.h"

#include "season/seasonfile.h"
#include "ui/qtext.h"
#include "ui/shownitems.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QListWidget>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// The main window over the installation, before start-up: the test loads the catalogues.
class MainWindowTest : public WindowTest {
  protected:
    MainWindowTest() {
        main->SetRFactorFolder(install.RFactorPath());
        appDir = app.Path();
        appDir.back() = '\\';
        main->SetProgramFolder(appDir);
        main->SetMessages(ReplaceQuestions("Replace the season file?", "Replace the points file?"));
        install.WriteConfigIni();
    }

    // Both catalogues, as start-up loads them (without choosing a mod).
    void LoadCatalogues() {
        main->LoadModCatalogue();
        main->LoadTrackCatalogue();
    }

    // A season on step 3: the mod Formula One with the scoring lines and the stock pace car, the
    // tracks Mills Long and Kestrel Ring, the catalogues loaded, the mod chosen and the tracks
    // chosen as given.
    void SetUpSeason(const std::vector<std::string>& scoring,
                     const std::vector<std::string>& chosenTracks) {
        install.AddMod("F1.rfm",
                       {.ModName = "Formula One", .VehicleFilter = "F1", .Scoring = scoring});
        install.AddStockPaceCar();
        install.AddTrack("Mills/Mills_Long/MILLS_LONG.gdb", "Mills_Long", "Mills Long",
                         "Mills Raceway");
        install.AddTrack("Kestrel/Kestrel_Ring/Kestrel_Ring.gdb", "KestrelRing", "Kestrel Ring",
                         "Kestrel Park");
        LoadCatalogues();
        ChooseMod(0);
        main->SetChosenTracks(chosenTracks);
        main->GoForward();
        main->GoForward();
    }

    // What saving the season of SetUpSeason under the name writes, with the place points given
    // (the pole's are never written) and both tracks chosen, Kestrel Ring first.
    static std::string SetUpSeasonFile(const std::string& name, std::vector<PointsRow> places) {
        Season season{.Mod = "Formula One",
                      .ShortName = name,
                      .LongName = name,
                      .VehicleFilter = "F1",
                      .PaceCar = "Hammer_PC.veh",
                      .Tracks = {0, 1}};
        season.Points.Rows = std::move(places);
        return SeasonFileText(season, {"KestrelRing", "Mills_Long"});
    }

    // Selects a mod line and runs the mod change, as a choice in the list does.
    void ChooseMod(int line) {
        Find<QComboBox>(*main, "ModList")->setCurrentIndex(line);
        main->ChangeMod();
    }

    QStringList ListLines() const {
        QStringList lines;
        for (int i = 0; i < Find<QListWidget>(*main, "TrackList")->count(); ++i) {
            lines << Find<QListWidget>(*main, "TrackList")->item(i)->text();
        }
        return lines;
    }

    static QStringList ToQt(const std::vector<std::string>& list) {
        QStringList lines;
        for (const std::string& s : list) {
            lines << QStringFromAnsi(s);
        }
        return lines;
    }

    // The selected line of the track list, -1 when none.
    int SelectedLine() const {
        const auto selected =
            Find<QListWidget>(*main, "TrackList")->selectionModel()->selectedIndexes();
        return selected.isEmpty() ? -1 : selected.front().row();
    }

    std::string appDir; // the program folder as the program holds it, ending with "\"
};
