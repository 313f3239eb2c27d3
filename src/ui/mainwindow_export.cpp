// The calendar export of step 3: the chosen tracks as rounds, in the export dialog.
#include "ui/mainwindow.h"

#include "platform/codepage.h"
#include "season/trackselection.h"
#include "ui/calendarexportdialog.h"
#include "ui/shownitems.h"

#include <QComboBox>

void MainWindow::ExportCalendar() {
    std::vector<CalendarTrack> rounds;
    const TrackNameIndex catalogue(State.TrackLines);
    for (const std::string& chosen : State.ChosenTracks) {
        const int index = catalogue.Find(chosen);
        CalendarTrack track;
        track.EventName = Utf8FromAnsi(chosen);
        if (index >= 0 && std::size_t(index) < State.AllTracks.size()) {
            track.Scene = Utf8FromAnsi(State.AllTracks[std::size_t(index)].Scene);
        }
        rounds.push_back(std::move(track));
    }
    const std::string mod =
        ModList->currentIndex() >= 0 ? WholeText(ModList, ModList->currentIndex()) : std::string();
    // An opened season by the name the game shows; a new one by the name saving offers.
    const Season& opened = Opened.Value;
    const std::string season = !opened.LongName.empty()    ? opened.LongName
                               : !opened.ShortName.empty() ? opened.ShortName
                                                           : "rFactor Season";
    CalendarExportDialog* dialog = windows_->CalendarExport;
    dialog->SetSeason(Utf8FromAnsi(season), Utf8FromAnsi(mod), std::move(rounds));
    dialog->exec();
}
