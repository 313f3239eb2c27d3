// The track details beside the track list (Ctrl+I), and what the chosen tracks add up to.
#include "ui/mainwindow.h"

#include "app/settings.h"
#include "platform/fillin.h"
#include "rfactor/tracklength.h"
#include "season/trackselection.h"
#include "ui/elidedtext.h"
#include "ui/errorreport.h"
#include "ui/qtext.h"
#include "ui/shownitems.h"
#include "ui/trackdetailspane.h"
#include "ui/windowstyle.h"

#include <QAction>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>

namespace {

// The main window's own size; the pane adds its width beside it.
constexpr int kWindowWidth = 537;
constexpr int kWindowHeight = 360;

} // namespace

void MainWindow::SetUpTrackDetails() {
    TrackDetails = new TrackDetailsPane(this);
    TrackDetails->setGeometry(kWindowWidth, 0, TrackDetailsPane::Width, kWindowHeight);
    MakeWhite(TrackDetails);
    TrackDetails->hide();

    SeasonSummary = Control<QLabel>(TracksPage, "SeasonSummary", QRect(320, 27, 214, 24));
    SeasonSummary->setFont(DesignFont(11));
    SeasonSummary->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SeasonSummary->hide();

    DetailsSeparator = Separator(TrackListMenu, "DetailsSeparator");
    TrackDetailsAction =
        MenuItem(TrackListMenu, "TrackDetailsAction", QStringLiteral(u"Streckendetails"));
    TrackDetailsAction->setCheckable(true);
    // Ctrl+I wherever the keyboard is on the track page or in the pane; the menu shows the key.
    KeysOnTrackPage(TrackDetailsAction, {QKeySequence(Qt::CTRL | Qt::Key_I)});
    TrackDetails->addAction(TrackDetailsAction);
    ConnectGuarded(TrackDetailsAction, &QAction::triggered, this, &MainWindow::ToggleTrackDetails);
    ConnectGuarded(TrackDetails, &TrackDetailsPane::HideRequested, this,
                   &MainWindow::ToggleTrackDetails);

    // Tab goes from the list into the pane (while it is shown), then on to the step buttons.
    TrackDetails->PutInTabOrder(TrackList, BackButton);
}

void MainWindow::ToggleTrackDetails() {
    const bool shown = !detailsShown_;
    const bool keyboardInPane = TrackDetails->isAncestorOf(focusWidget());
    SetTrackDetailsShown(shown, true);
    if (!shown && keyboardInPane) {
        TrackList->setFocus(); // the keyboard goes back where it came from
    }
}

void MainWindow::SetTrackDetailsShown(bool shown, bool store) {
    detailsShown_ = shown;
    TrackDetailsAction->setChecked(shown);
    ArrangeTrackDetails();
    if (store) {
        SaveTrackDetailsShown(State.AppDir, shown);
    }
}

void MainWindow::ArrangeTrackDetails() {
    const bool beside = detailsShown_ && WizardStep == LastStep;
    TrackDetails->setVisible(beside);
    setFixedSize(beside ? kWindowWidth + TrackDetailsPane::Width : kWindowWidth, kWindowHeight);
    ShowSelectedTrackDetails();
}

const Track* MainWindow::TrackOfLine(int line) const {
    if (line < 0 || line >= TrackList->count() || !lineIndex_) {
        return nullptr;
    }
    const int index = lineIndex_->Find(WholeText(TrackList->item(line)));
    return index < 0 ? nullptr : &State.AllTracks.at(std::size_t(index));
}

void MainWindow::ShowSeasonSummary() {
    if (TrackTabs->currentIndex() != 1) {
        SeasonSummary->hide();
        return;
    }
    std::vector<TrackLength> rounds;
    rounds.reserve(State.ChosenTracks.size());
    for (const std::string& chosen : State.ChosenTracks) {
        const int index = lineIndex_ ? lineIndex_->Find(chosen) : -1;
        rounds.push_back(
            index < 0 ? TrackLength()
                      : ParseTrackLength(State.AllTracks.at(std::size_t(index)).Facts().Length));
    }
    const RoundsLength total = AddUpRounds(rounds);
    std::string text = FillIn(State.Messages.Details.Rounds, std::to_string(total.Rounds),
                              LengthText(total.Kilometres, total.Miles, 1));
    if (total.Unknown > 0) {
        text += " (" + FillIn(State.Messages.Details.UnknownRounds, std::to_string(total.Unknown)) +
                ")";
    }
    ShowElided(*SeasonSummary, QStringFromAnsi(text), Qt::ElideRight);
    SeasonSummary->show();
}
