// Step 3 of the main window: the track page. The list box shows the catalogue (tab 0) or the
// chosen tracks (tab 1); every command calls one operation of the track selection and then brings
// the list and the menu items in step with it.
#include "ui/tmain1.h"

#include "rfactor/tracks.h"
#include "season/trackselection.h"
#include "ui/errorreport.h"
#include "ui/prompter.h"
#include "ui/qtext.h"
#include "ui/shownitems.h"
#include "ui/tcount1.h"

#include <QAction>
#include <QDropEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QSignalBlocker>
#include <QStringList>
#include <QTabBar>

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

void Tmain1::LoadTrackCatalogue(const ScanProgressFn& onProgress) {
    State.AllTracks.clear();
    FillTrackList({});
    std::vector<std::string> names;
    LoadTracks(
        State.RFactorPath, names, State.TrackSceneNames,
        [] {
            Prompts().ShowMessage(
                QStringLiteral(
                    "Failed to locate locations path from config.ini. Using default one."),
                QStringLiteral("Fehler"), Prompter::Icon::Error);
        },
        ShowReadProblem, onProgress);
    FillTrackList(names);
    State.AllTracks = std::move(names);
}

void Tmain1::FillTrackList(const std::vector<std::string>& names) {
    const QStringList lines = ShownLines(names);
    const QSignalBlocker blocker(ListBox1);
    ListBox1->setUpdatesEnabled(false);
    ListBox1->clear();
    ListBox1->addItems(lines);
    KeepWholeTexts(ListBox1, 0, names);
    ListBox1->setUpdatesEnabled(true);
}

void Tmain1::SelectFirstTrack() {
    if (ListBox1->count() > 0) {
        SelectLine(ListBox1, 0);
        CheckListBox1Click();
    }
}

void Tmain1::MoveTrackLine(int from, int to) {
    {
        const QSignalBlocker blocker(ListBox1);
        ListBox1->insertItem(to, ListBox1->takeItem(from));
    }
    SelectLine(ListBox1, to);
    CheckListBox1Click();
}

void Tmain1::CheckListBox1Click() {
    const int p = SelectedLine(ListBox1);
    if (p < 0) {
        return;
    }
    if (AdvOfficeTabSet1->currentIndex() == 0) {
        Streckeabwhlen1->setEnabled(
            IsTrackChosen(State.ChosenTracks, WholeText(ListBox1->item(p))));
        Streckenachuntenschieben1->setEnabled(false);
        Streckenachobenschieben1->setEnabled(false);
    } else {
        const int lines = ListBox1->count();
        const bool inStep = lines == int(State.ChosenTracks.size());
        Streckeabwhlen1->setEnabled(true);
        Streckenachobenschieben1->setEnabled(p > 0 && inStep);
        Streckenachuntenschieben1->setEnabled(p < lines - 1 && inStep);
    }
}

void Tmain1::AdvOfficeTabSet1Change() {
    if (AdvOfficeTabSet1->currentIndex() == 0) {
        FillTrackList(State.AllTracks);
        Streckeauswhlen1->setEnabled(true);
        Streckenachobenschieben1->setEnabled(false);
        Streckenachuntenschieben1->setEnabled(false);
        Edit2->show();
        ListBox1->setDragDropMode(QAbstractItemView::NoDragDrop); // the catalogue keeps its order
    } else {
        FillTrackList(State.ChosenTracks);
        Streckeauswhlen1->setEnabled(false);
        Streckenachobenschieben1->setEnabled(true);
        Streckenachuntenschieben1->setEnabled(true);
        Edit2->hide();
        ListBox1->setDragDropMode(QAbstractItemView::InternalMove);
    }
    if (ListBox1->count() == 0) {
        Streckenachobenschieben1->setEnabled(false);
        Streckenachuntenschieben1->setEnabled(false);
    } else {
        SelectFirstTrack();
    }
}

void Tmain1::Edit2Change() {
    FillTrackList(FilterTracks(State.AllTracks, AnsiFromQString(Edit2->text())));
}

void Tmain1::Edit2Click() {
    Edit2->selectAll();
}

void Tmain1::Streckeauswhlen1Click() {
    const int p = SelectedLine(ListBox1);
    if (p < 0 || AdvOfficeTabSet1->currentIndex() != 0) {
        return;
    }
    ChooseTrack(State.AllTracks, State.ChosenTracks, WholeText(ListBox1->item(p)));
}

void Tmain1::Streckeabwhlen1Click() {
    const int p = SelectedLine(ListBox1);
    if (p < 0) {
        return;
    }
    if (AdvOfficeTabSet1->currentIndex() == 0) {
        UnchooseTrack(State.ChosenTracks, WholeText(ListBox1->item(p)));
        return;
    }
    if (p >= int(State.ChosenTracks.size())) {
        return;
    }
    RemoveChosenAt(State.ChosenTracks, p);
    {
        const QSignalBlocker blocker(ListBox1);
        delete ListBox1->takeItem(p);
    }
    SelectFirstTrack();
}

void Tmain1::Streckenachobenschieben1Click() {
    const int p = SelectedLine(ListBox1);
    // Only where the selection has an entry to swap with does anything move.
    if (p < 1 || p >= int(State.ChosenTracks.size())) {
        return;
    }
    MoveChosenUp(State.ChosenTracks, p);
    MoveTrackLine(p, p - 1);
}

void Tmain1::Streckenachuntenschieben1Click() {
    const int p = SelectedLine(ListBox1);
    if (p < 0 || p + 1 >= int(State.ChosenTracks.size()) || p + 1 >= ListBox1->count()) {
        return;
    }
    MoveChosenDown(State.ChosenTracks, p);
    MoveTrackLine(p, p + 1);
}

void Tmain1::Alleauswhlen1Click() {
    ChooseAllTracks(State.AllTracks, State.ChosenTracks);
    ShowChosenTracks();
}

void Tmain1::ShowChosenTracks() {
    if (AdvOfficeTabSet1->currentIndex() == 1) {
        FillTrackList(State.ChosenTracks);
        if (ListBox1->count() > 0) {
            SelectLine(ListBox1, 0);
        }
    }
    CheckListBox1Click();
}

void Tmain1::FocusTrackList() {
    ListBox1->setFocus();
}

void Tmain1::Alleabwhlen1Click() {
    ClearChosenTracks(State.ChosenTracks);
    if (AdvOfficeTabSet1->currentIndex() == 1) {
        FillTrackList({});
    }
}

void Tmain1::Streckenzuflligauswhlen1Click() {
    windows_->Count1->ShowOverMainWindow();
}

bool Tmain1::DragOnTrackList(QEvent* event) {
    auto* drag = static_cast<QDropEvent*>(event); // enter and move events are drop events too
    const QStringList formats = ListBox1->model()->mimeTypes();
    if (AdvOfficeTabSet1->currentIndex() != 1 || formats.isEmpty() ||
        !drag->mimeData()->hasFormat(formats.front())) {
        return false;
    }
    if (event->type() != QEvent::Drop) {
        // The list's own drag is shown by the list; one whose source is not known here is taken
        // as a drag of the selected line.
        if (drag->source() == ListBox1) {
            return false;
        }
        drag->acceptProposedAction();
        return true;
    }
    // The list does not move the line itself (nor remove it when the drag ends): the move goes
    // through the track selection, as repeated moves up or down would, and the line follows.
    drag->setDropAction(Qt::IgnoreAction);
    drag->accept();
    const int from = SelectedLine(ListBox1);
    const int count = int(State.ChosenTracks.size());
    if (from < 0 || from >= count || ListBox1->count() != count) {
        return true;
    }
    const QModelIndex at = ListBox1->indexAt(drag->position().toPoint());
    const int to = at.isValid() ? at.row() : count - 1;
    MoveChosenTo(State.ChosenTracks, from, to);
    MoveTrackLine(from, to);
    return true;
}
