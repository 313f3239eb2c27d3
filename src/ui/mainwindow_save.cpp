// The save button of step 3: asks for the season's name and writes the season file.
#include "ui/mainwindow.h"

#include "season/seasonfile.h"
#include "ui/errorreport.h"
#include "ui/prompter.h"
#include "ui/qtext.h"
#include "ui/shownitems.h"
#include "ui/tsave1.h"
#include "ui/typedname.h"

#include <QComboBox>
#include <QLineEdit>

#include <optional>

namespace {

constexpr std::size_t kLongestSeasonName = 19;

} // namespace

void MainWindow::SaveSeason() {
    aosfile season;
    season.ModName =
        ModList->currentIndex() >= 0 ? WholeText(ModList, ModList->currentIndex()) : std::string();

    Tsave1* dialog = windows_->Save1;
    // An opened season offers its own name; the overwrite question comes before it is replaced.
    dialog->OfferName(OpenedSeasonName.empty() ? QStringLiteral("rFactor Season")
                                               : QStringFromAnsi(OpenedSeasonName));
    std::string name;
    for (;;) {
        if (dialog->exec() != QDialog::Accepted) {
            return;
        }
        std::optional<std::string> typed = TypedFileName(dialog->TypedName());
        if (!typed) {
            return;
        }
        name = std::move(*typed);
        // The game takes a season's name of up to 19 characters; the season layout writes the
        // name there all the same, so a longer one is saved only when the user says so. No
        // shows the dialog again with the name as typed.
        if (name.size() <= kLongestSeasonName ||
            Prompts().AskYesNo(QStringFromAnsi(State.LongSeasonNameQuestion),
                               QString::fromLatin1(AppTitle), Prompter::Icon::Question)) {
            break;
        }
    }
    season.SeasonName = name;
    season.VehicleFilter = AnsiFromQString(ClassesEdit->text());
    const int paceCar = PaceCarList->currentIndex();
    if (paceCar >= 0 && paceCar < int(State.PaceCarFiles.size())) {
        season.SafetyCarPath = State.PaceCarFiles[std::size_t(paceCar)];
    }
    season.Tracks = &State.ChosenTracks;
    season.Points = &Points;

    WriteSeasonFile(
        State.RFactorPath, name + ".aos", season, State.AllTracks, State.TrackSceneNames, [this] {
            return Prompts().AskYesNo(QStringFromAnsi(State.Messages.at(OverwriteSeasonMessage)),
                                      QString::fromLatin1(AppTitle), Prompter::Icon::Question);
        });
}
