// The save button of step 3: asks for the season's name and writes the season file.
#include "ui/mainwindow.h"

#include "platform/filesystem.h"
#include "platform/fillin.h"
#include "rfactor/column.h"
#include "season/seasonfile.h"
#include "season/seasonrules.h"
#include "season/trackselection.h"
#include "ui/errorreport.h"
#include "ui/prompter.h"
#include "ui/qtext.h"
#include "ui/seasonnamedialog.h"
#include "ui/shownitems.h"
#include "ui/typedname.h"

#include <QComboBox>
#include <QLineEdit>

#include <algorithm>
#include <optional>

void MainWindow::SaveSeason() {
    if (!TypedClassesFit(ClassesEdit->text())) {
        return;
    }
    // An opened season is written back with the user's changes; a new one is laid out afresh.
    Season season = Opened.Value;
    const int modLine = ModList->currentIndex();
    if (modLine != Opened.ModLine || !season.IsOpened()) {
        season.Mod = modLine >= 0 ? WholeText(ModList, modLine) : std::string();
    }

    SeasonNameDialog* dialog = windows_->SeasonName;
    // An opened season offers its own file's name and its long name; the overwrite question
    // comes before it is replaced.
    const OfferedNames offered = NamesToOffer(season, Opened.Path);
    dialog->OfferNames(QStringFromAnsi(offered.Names.Short), QStringFromAnsi(offered.Names.Long),
                       offered.LongFollows);
    SeasonNames names;
    for (;;) {
        if (dialog->exec() != QDialog::Accepted) {
            return;
        }
        std::optional<std::string> typed = TypedFileName(dialog->TypedName());
        if (!typed) {
            dialog->MarkRefusedName(); // the name comes back for mending
            continue;
        }
        std::optional<std::string> typedLong = TypedLongName(dialog->TypedLongName());
        if (!typedLong) {
            return;
        }
        names = {*typed, LongNameToSave(*typed, *typedLong, dialog->LongNameFollows())};
        // The game takes a season's name of up to 19 characters; the season layout writes the
        // name there all the same, so a longer one is saved only when the user says so. Else the
        // typed text can become the long name under a shortened name; No to both shows the
        // dialog again with the name as typed.
        if (!IsShortNameTooLong(names.Short) ||
            Ask(QStringFromAnsi(State.Messages.Save.LongSeasonName))) {
            break;
        }
        const SeasonNames kept = KeepTypedAsLongName(names.Short);
        if (Ask(QStringFromAnsi(FillIn(State.Messages.Save.KeepAsLongName, kept.Long, kept.Short)),
                Prompter::Icon::Information)) {
            typed = TypedFileName(QStringFromAnsi(kept.Short));
            if (!typed) {
                return;
            }
            names = kept;
            break;
        }
    }
    // The season's own names stay while the user keeps the offered ones.
    if (!season.IsOpened() || names.Short != offered.Names.Short) {
        season.ShortName = names.Short;
    }
    if (!season.IsOpened() || names.Long != offered.Names.Long) {
        season.LongName = names.Long;
    }
    season.VehicleFilter = AnsiFromQString(ClassesEdit->text());
    const int paceCar = PaceCarList->currentIndex();
    if (paceCar != Opened.PaceCarLine || !season.IsOpened()) {
        season.PaceCar = paceCar >= 0 && paceCar < int(State.PaceCars.size())
                             ? FileNamePart(State.PaceCars[std::size_t(paceCar)].File)
                             : std::string();
    }
    season.Points = Points;
    season.Tracks = ChosenTrackEntries();

    bool replaceRefused = false;
    WriteSeasonFile(State.RFactorPath, names.Short + ".aos", season,
                    Column(State.AllTracks, &Track::Scene), [&] {
                        replaceRefused = !Ask(QStringFromAnsi(State.Messages.Save.OverwriteSeason));
                        return !replaceRefused;
                    });
    if (!replaceRefused) {
        ForgetTrackChanges(); // saved: the season's track list starts its history anew
    }
}

std::vector<TrackIndex> MainWindow::ChosenTrackEntries() const {
    // The opened season's tracks while the list shows exactly them.
    const std::vector<TrackIndex>& opened = Opened.Value.Tracks;
    const auto shown = [this](TrackIndex track) -> const std::string& {
        return State.TrackLines.at(track);
    };
    if (opened.size() == State.ChosenTracks.size() &&
        std::equal(
            opened.begin(), opened.end(), State.ChosenTracks.begin(),
            [&](TrackIndex track, const std::string& name) { return shown(track) == name; })) {
        return opened;
    }
    const TrackNameIndex catalogue(State.TrackLines);
    std::vector<TrackIndex> tracks;
    for (const std::string& name : State.ChosenTracks) {
        if (const int index = catalogue.Find(name); index >= 0) {
            tracks.push_back(TrackIndex(index));
        }
    }
    return tracks;
}
