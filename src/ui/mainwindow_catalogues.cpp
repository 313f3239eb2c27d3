// Reading the catalogues into the main window, at start-up and again after the options dialog's
// OK: the mods, the mod chosen with its whole mod change, then the tracks.
#include "ui/mainwindow.h"

#include "app/showntext.h"
#include "platform/compare.h"
#include "platform/fillin.h"
#include "rfactor/column.h"
#include "season/seasonmatch.h"
#include "season/seasonrules.h"
#include "season/trackselection.h"
#include "ui/allowedmodsdialog.h"
#include "ui/errorreport.h"
#include "ui/prompter.h"
#include "ui/qtext.h"
#include "ui/shownitems.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QTabBar>

#include <algorithm>
#include <functional>
#include <set>

void MainWindow::LoadCatalogues(const CatalogueLoad& load) {
    const auto step = [&load](const std::function<void()>& body) {
        if (load.GoOnAfterAFailedStep) {
            Guarded(body);
        } else {
            body();
        }
    };

    // The season built so far, kept when the folder stays: the chosen mod file and the ticks by
    // mod file, the chosen tracks.
    std::string modFile;
    std::set<std::string> tickedFiles;
    ::TrackList chosen; // the type, not the control
    if (load.KeepSeason) {
        const int modLine = ModList->currentIndex();
        if (modLine >= 0 && modLine < int(State.Mods.size())) {
            modFile = State.Mods[std::size_t(modLine)].File;
        }
        const std::vector<bool> ticked = windows_->AllowedMods->Ticked();
        for (std::size_t i = 0; i < ticked.size() && i < State.Mods.size(); ++i) {
            if (ticked[i]) {
                tickedFiles.insert(State.Mods[i].File);
            }
        }
        chosen = State.ChosenTracks;
    }

    step([&] {
        ClearModCatalogue();
        LoadModCatalogue(load.OnProgress);
    });
    step([&] {
        const auto sameMod = std::find_if(State.Mods.begin(), State.Mods.end(),
                                          [&](const Mod& mod) { return mod.File == modFile; });
        if (!modFile.empty() && sameMod != State.Mods.end()) {
            // The mod stays, and with it the classes, the pace car, the points and the logo.
            ShowModLine(int(sameMod - State.Mods.begin()));
            std::vector<bool> ticked;
            for (const Mod& mod : State.Mods) {
                ticked.push_back(tickedFiles.count(mod.File) > 0);
            }
            windows_->AllowedMods->SetTicked(ticked);
        } else if (ModList->count() > 0) {
            SelectModLine(std::max(ModLineNamed(load.PreferredMod), 0));
        } else {
            ShowNoMod(); // a folder without mods keeps nothing of the previous folder's mod
        }
    });

    step([&] { LoadTrackCatalogue(load.OnProgress, load.TracksAhead); });
    step([&] {
        ForgetTrackChanges(); // what they changed may no longer be in the catalogue
        if (load.KeepSeason) {
            State.ChosenTracks = KeepTracksInCatalogue(chosen, State.TrackLines);
            SayTracksGone(TracksNotInCatalogue(chosen, State.TrackLines));
            KeepOpenedSeasonInStep();
        } else {
            State.ChosenTracks.clear();
            Opened = OpenedSeason(); // an opened season belongs to the folder it came from
        }
        // The first line is selected with the chosen tracks in place, so the commands fit it.
        if (TrackTabs->currentIndex() == 1) {
            ChangeTrackTab(); // the chosen tracks' tab lists them, not the catalogue
        } else {
            SelectFirstTrack();
        }
    });
}

void MainWindow::KeepOpenedSeasonInStep() {
    Season& season = Opened.Value;
    if (!season.IsOpened()) {
        return;
    }
    // The opened season's own tracks, mod and pace car, as the catalogues read anew hold them.
    MatchSeasonScenes(season, Column(State.AllTracks, &Track::Scene));
    Opened.ModLine = OpenSeasonMod(season, ModLines()).ModLine;
    Opened.PaceCarLine = OpenSeasonPaceCar(season, Column(State.PaceCars, &PaceCar::File)).Line;
}

void MainWindow::SayTracksGone(const ::TrackList& gone) const {
    if (gone.empty()) {
        return;
    }
    std::string names; // each name once, in the season's order
    std::set<std::string> named;
    for (const std::string& track : gone) {
        if (named.insert(track).second) {
            names += (names.empty() ? "" : ", ") + track;
        }
    }
    const SeasonOpenTexts& texts = State.Messages.Open;
    ShowNotice(QStringFromAnsi(FillIn(gone.size() == 1 ? texts.TrackGone : texts.TracksGone,
                                      std::to_string(gone.size()), ShownText(names))));
}

int MainWindow::ModLineNamed(const std::string& name) const {
    if (name.empty()) {
        return -1;
    }
    return FindIgnoreCaseLocale(ModLines(), name);
}
