// The calendar export of step 3: the chosen tracks as rounds, in the export dialog.
#include "ui/mainwindow.h"

#include "platform/codepage.h"
#include "season/calendartracks.h"
#include "ui/calendarexportdialog.h"
#include "ui/shownitems.h"

#include <QComboBox>

void MainWindow::ExportCalendar() {
    const std::string mod =
        ModList->currentIndex() >= 0 ? WholeText(ModList, ModList->currentIndex()) : std::string();
    // An opened season by the name the game shows; a new one by the name saving offers.
    const Season& opened = Opened.Value;
    const std::string season = !opened.LongName.empty()    ? opened.LongName
                               : !opened.ShortName.empty() ? opened.ShortName
                                                           : "rFactor Season";
    CalendarExportDialog* dialog = windows_->CalendarExport;
    dialog->SetSeason(Utf8FromAnsi(season), Utf8FromAnsi(mod),
                      CalendarTracksOf(ChosenTrackEntries(), State.AllTracks));
    dialog->exec();
}
