// Step 3 of the main window: the track page. The list box shows the catalogue (tab 0) or the
// chosen tracks (tab 1); every command calls one operation of the track selection and then brings
// the list and the menu items in step with it.
#include "ui/mainwindow.h"

#include "rfactor/tracklines.h"
#include "rfactor/tracks.h"
#include "rfactor/trackscanahead.h"
#include "season/trackselection.h"
#include "ui/errorreport.h"
#include "ui/keyrules.h"
#include "ui/prompter.h"
#include "ui/qtext.h"
#include "ui/randomcountdialog.h"
#include "ui/shownitems.h"
#include "ui/trackdetailspane.h"
#include "ui/windowstyle.h"

#include <QAction>
#include <QDropEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPalette>
#include <QSignalBlocker>
#include <QStringList>
#include <QTabBar>

#include <algorithm>
#include <utility>

namespace {

// The selected line, or -1. (A list can have a current line that is not selected, for example
// after it gets the focus; that one does not count.)
int SelectedLine(const QListWidget* list) {
    const QModelIndexList selected = list->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.front().row();
}

// Selects a line without running the click rule; the handlers run it themselves where needed.
void SelectLine(QListWidget* list, int line) {
    const QSignalBlocker blocker(list);
    list->setCurrentRow(line);
}

} // namespace

void MainWindow::BuildTracksPage() {
    TrackTabs = Control<QTabBar>(TracksPage, "TrackTabs", QRect(3, 18, 311, 27));
    TrackTabs->addTab(QStringLiteral(u"Alle Strecken"));
    TrackTabs->addTab(QStringLiteral(u"Ausgewählte Strecken"));
    TrackTabs->setTabsClosable(false);
    TrackTabs->setCurrentIndex(0);

    TrackFilterEdit = Control<QLineEdit>(TracksPage, "TrackFilterEdit", QRect(320, 27, 214, 24),
                                         QStringLiteral(u"Filter"));
    TrackFilterEdit->setFont(DesignFont(13));
    QPalette grey = TrackFilterEdit->palette();
    grey.setColor(QPalette::Text, QColor(0xC0, 0xC0, 0xC0));
    TrackFilterEdit->setPalette(grey);

    TrackListFrame = Control<QGroupBox>(TracksPage, "TrackListFrame", QRect(8, 51, 526, 147));
    TrackMenuHint = Control<QLabel>(TrackListFrame, "TrackMenuHint", QRect(8, 126, 509, 18),
                                    QStringLiteral(u"(rechtsklick für mehr Optionen)"));
    TrackMenuHint->setAlignment(Qt::AlignCenter);
    TrackMenuHint->setFont(DesignFont(11));

    TrackList = Control<QListWidget>(TracksPage, "TrackList", QRect(16, 57, 509, 114));
    TrackList->setFont(DesignFont(13));
    TrackList->setSelectionMode(QAbstractItemView::SingleSelection);
    TrackList->setSortingEnabled(false);
    TrackList->setUniformItemSizes(true);
    TrackList->setItemDelegate(new LineHeightDelegate(16, TrackList));
    TrackList->raise();
    FrameWhenFocused(TrackList);

    ConnectGuarded(TrackTabs, &QTabBar::currentChanged, this, &MainWindow::ChangeTrackTab);
    ConnectGuarded(TrackFilterEdit, &QLineEdit::textChanged, this, &MainWindow::ChangeTrackFilter);
    // The click rule: a selection by mouse or keyboard, and a click on the selected line. The
    // handlers that refill or select lines themselves block these signals.
    ConnectGuarded(TrackList, &QListWidget::itemSelectionChanged, this,
                   &MainWindow::FollowTrackSelection);
    ConnectGuarded(TrackList, &QListWidget::itemClicked, this, &MainWindow::FollowTrackSelection);
}

void MainWindow::LoadTrackCatalogue(const ScanProgressFn& onProgress, TrackScanAhead* ahead) {
    // The pane lets go of the catalogue's track it shows before the catalogue goes.
    TrackDetails->ShowTrack(nullptr, State.Messages.Details);
    lineIndex_.reset();
    State.AllTracks.clear();
    State.TrackLines.clear();
    FillTrackList({});
    const LocationsProblemFn sayLocationsProblem = [] {
        ShowError(
            QStringLiteral(u"Failed to locate locations path from config.ini. Using default one."),
            QStringLiteral(u"Fehler"));
    };
    State.AllTracks =
        ahead != nullptr && ahead->RFactorPath() == State.RFactorPath
            ? ahead->Take(sayLocationsProblem, ShowReadProblem, onProgress)
            : LoadTracks(State.RFactorPath, sayLocationsProblem, ShowReadProblem, onProgress);
    State.TrackLines = TrackLines(State.AllTracks);
    lineIndex_ = std::make_unique<TrackNameIndex>(State.TrackLines);
    FillTrackList(State.TrackLines);
}

void MainWindow::FillTrackList(const std::vector<std::string>& names) {
    const QStringList lines = ShownLines(names);
    const QSignalBlocker blocker(TrackList);
    TrackList->setUpdatesEnabled(false);
    TrackList->clear();
    TrackList->addItems(lines);
    KeepWholeTexts(TrackList, 0, names);
    TrackList->setUpdatesEnabled(true);
    ShowSeasonSummary();
}

void MainWindow::SelectFirstTrack() {
    if (TrackList->count() > 0) {
        SelectLine(TrackList, 0);
        FollowTrackSelection();
    }
}

void MainWindow::MoveTrackLine(int from, int to) {
    {
        const QSignalBlocker blocker(TrackList);
        TrackList->insertItem(to, TrackList->takeItem(from));
    }
    SelectLine(TrackList, to);
    FollowTrackSelection();
}

void MainWindow::FollowTrackSelection() {
    const int p = SelectedLine(TrackList);
    if (p < 0) {
        return;
    }
    ShowSelectedTrackDetails();
    if (TrackTabs->currentIndex() == 0) {
        RemoveTrackAction->setEnabled(
            IsTrackChosen(State.ChosenTracks, WholeText(TrackList->item(p))));
        MoveTrackDownAction->setEnabled(false);
        MoveTrackUpAction->setEnabled(false);
    } else {
        const int lines = TrackList->count();
        const bool inStep = lines == int(State.ChosenTracks.size());
        RemoveTrackAction->setEnabled(true);
        MoveTrackUpAction->setEnabled(p > 0 && inStep);
        MoveTrackDownAction->setEnabled(p < lines - 1 && inStep);
    }
}

void MainWindow::ChangeTrackTab() {
    if (TrackTabs->currentIndex() == 0) {
        FillTrackList(State.TrackLines);
        ChooseTrackAction->setEnabled(true);
        MoveTrackUpAction->setEnabled(false);
        MoveTrackDownAction->setEnabled(false);
        TrackFilterEdit->show();
        TrackList->setDragDropMode(QAbstractItemView::NoDragDrop); // the catalogue keeps its order
    } else {
        FillTrackList(State.ChosenTracks);
        ChooseTrackAction->setEnabled(false);
        MoveTrackUpAction->setEnabled(true);
        MoveTrackDownAction->setEnabled(true);
        TrackFilterEdit->hide();
        TrackList->setDragDropMode(QAbstractItemView::InternalMove);
    }
    if (TrackList->count() == 0) {
        MoveTrackUpAction->setEnabled(false);
        MoveTrackDownAction->setEnabled(false);
    } else {
        SelectFirstTrack();
    }
}

void MainWindow::ChangeTrackFilter() {
    FillTrackList(FilterTracks(State.TrackLines, AnsiFromQString(TrackFilterEdit->text())));
}

void MainWindow::SelectFilterText() {
    TrackFilterEdit->selectAll();
}

void MainWindow::ChooseTrack() {
    const int p = SelectedLine(TrackList);
    if (p < 0 || TrackTabs->currentIndex() != 0) {
        return;
    }
    const ::TrackList before = State.ChosenTracks;
    ::ChooseTrack(State.TrackLines, State.ChosenTracks, WholeText(TrackList->item(p)));
    RecordTrackChange(before);
}

void MainWindow::RemoveTrack() {
    const int p = SelectedLine(TrackList);
    if (p < 0) {
        return;
    }
    const ::TrackList before = State.ChosenTracks;
    if (TrackTabs->currentIndex() == 0) {
        UnchooseTrack(State.ChosenTracks, WholeText(TrackList->item(p)));
        RecordTrackChange(before);
        return;
    }
    if (p >= int(State.ChosenTracks.size())) {
        return;
    }
    RemoveChosenAt(State.ChosenTracks, p);
    RecordTrackChange(before);
    {
        const QSignalBlocker blocker(TrackList);
        delete TrackList->takeItem(p);
    }
    // The selection stays where the line was (on the new last line after the last), so that a
    // second Delete removes the neighbour, not the season's first track.
    if (TrackList->count() > 0) {
        SelectLine(TrackList, std::min(p, TrackList->count() - 1));
        FollowTrackSelection();
    }
}

void MainWindow::MoveTrackUp() {
    const int p = SelectedLine(TrackList);
    // Only where the selection has an entry to swap with does anything move.
    if (p < 1 || p >= int(State.ChosenTracks.size())) {
        return;
    }
    const ::TrackList before = State.ChosenTracks;
    MoveChosenUp(State.ChosenTracks, p);
    RecordTrackChange(before);
    MoveTrackLine(p, p - 1);
}

void MainWindow::MoveTrackDown() {
    const int p = SelectedLine(TrackList);
    if (p < 0 || p + 1 >= int(State.ChosenTracks.size()) || p + 1 >= TrackList->count()) {
        return;
    }
    const ::TrackList before = State.ChosenTracks;
    MoveChosenDown(State.ChosenTracks, p);
    RecordTrackChange(before);
    MoveTrackLine(p, p + 1);
}

void MainWindow::ChooseAllTracks() {
    const ::TrackList before = State.ChosenTracks;
    ::ChooseAllTracks(State.TrackLines, State.ChosenTracks);
    RecordTrackChange(before);
    ShowChosenTracks();
}

void MainWindow::AddRandomTracks(int count) {
    const ::TrackList before = State.ChosenTracks;
    ChooseRandomTracks(State.TrackLines, State.ChosenTracks, count);
    RecordTrackChange(before);
}

void MainWindow::ShowChosenTracks() {
    if (TrackTabs->currentIndex() == 1) {
        FillTrackList(State.ChosenTracks);
        if (TrackList->count() > 0) {
            SelectLine(TrackList, 0);
        }
    }
    FollowTrackSelection();
}

void MainWindow::FocusTrackList() {
    TrackList->setFocus();
}

void MainWindow::RemoveAllTracks() {
    const ::TrackList before = State.ChosenTracks;
    ClearChosenTracks(State.ChosenTracks);
    RecordTrackChange(before);
    if (TrackTabs->currentIndex() == 1) {
        FillTrackList({});
    }
}

void MainWindow::AskRandomTrackCount() {
    windows_->RandomCount->ShowOverMainWindow();
}

bool MainWindow::DragOnTrackList(QEvent* event) {
    auto* drag = static_cast<QDropEvent*>(event); // enter and move events are drop events too
    const QStringList formats = TrackList->model()->mimeTypes();
    if (TrackTabs->currentIndex() != 1 || formats.isEmpty() ||
        !drag->mimeData()->hasFormat(formats.front())) {
        return false;
    }
    if (event->type() != QEvent::Drop) {
        // The list's own drag is shown by the list; one whose source is not known here is taken
        // as a drag of the selected line.
        if (drag->source() == TrackList) {
            return false;
        }
        drag->acceptProposedAction();
        return true;
    }
    // The list does not move the line itself (nor remove it when the drag ends): the move goes
    // through the track selection, as repeated moves up or down would, and the line follows.
    drag->setDropAction(Qt::IgnoreAction);
    drag->accept();
    const int from = SelectedLine(TrackList);
    const int count = int(State.ChosenTracks.size());
    if (from < 0 || from >= count || TrackList->count() != count) {
        return true;
    }
    const QModelIndex at = TrackList->indexAt(drag->position().toPoint());
    const int to = at.isValid() ? at.row() : count - 1;
    const ::TrackList before = State.ChosenTracks;
    MoveChosenTo(State.ChosenTracks, from, to);
    RecordTrackChange(before);
    MoveTrackLine(from, to);
    return true;
}

void MainWindow::RecordTrackChange(const ::TrackList& before) {
    trackChanges_.Record(before, State.ChosenTracks);
    EnableUndoAndRedo();
    ShowSeasonSummary();
}

void MainWindow::ShowSelectedTrackDetails() {
    // A hidden pane reads no picture (a start-up or a reload on another step selects a line);
    // it shows the selection when it comes beside the list.
    if (!TrackDetails->isHidden()) {
        TrackDetails->ShowTrack(TrackOfLine(SelectedLine(TrackList)), State.Messages.Details);
    }
}

void MainWindow::EnableUndoAndRedo() {
    UndoTrackChangeAction->setEnabled(trackChanges_.CanUndo());
    RedoTrackChangeAction->setEnabled(trackChanges_.CanRedo());
}

void MainWindow::ForgetTrackChanges() {
    trackChanges_.Clear();
    EnableUndoAndRedo();
}

void MainWindow::ShowTrackChangeAt(int at) {
    EnableUndoAndRedo();
    if (at < 0) {
        return;
    }
    if (TrackTabs->currentIndex() == 1) {
        FillTrackList(State.ChosenTracks);
        if (TrackList->count() == 0) {
            MoveTrackUpAction->setEnabled(false);
            MoveTrackDownAction->setEnabled(false);
            return;
        }
        SelectLine(TrackList, std::min(at, TrackList->count() - 1));
    }
    FollowTrackSelection();
}

void MainWindow::UndoTrackChange() {
    ShowTrackChangeAt(trackChanges_.Undo(State.ChosenTracks));
}

void MainWindow::RedoTrackChange() {
    ShowTrackChangeAt(trackChanges_.Redo(State.ChosenTracks));
}

void MainWindow::SelectLineOnFocus() {
    if (TrackList->count() == 0 || SelectedLine(TrackList) >= 0) {
        return;
    }
    const int current = TrackList->currentRow();
    SelectLine(TrackList, current >= 0 && current < TrackList->count() ? current : 0);
    FollowTrackSelection();
}
