// Step 3 of the main window: the track page. The list box shows the catalogue (tab 0) or the
// chosen tracks (tab 1); every command calls one operation of the track selection and then brings
// the list and the menu items in step with it.
#include "ui/mainwindow.h"

#include "rfactor/tracklines.h"
#include "rfactor/tracks.h"
#include "season/trackselection.h"
#include "ui/errorreport.h"
#include "ui/eventhook.h"
#include "ui/keyrules.h"
#include "ui/prompter.h"
#include "ui/qtext.h"
#include "ui/randomcountdialog.h"
#include "ui/shownitems.h"
#include "ui/trackdetailspane.h"
#include "ui/windowstyle.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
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

// The menu asked for from the keyboard: the Menu key, Shift+F10, or the context menu request they
// make.
bool OpensMenuFromKeyboard(const QEvent& event) {
    if (event.type() == QEvent::ContextMenu) {
        return static_cast<const QContextMenuEvent&>(event).reason() == QContextMenuEvent::Keyboard;
    }
    if (event.type() != QEvent::KeyPress) {
        return false;
    }
    const auto& key = static_cast<const QKeyEvent&>(event);
    const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
    return (key.key() == Qt::Key_Menu && mods == Qt::NoModifier) ||
           (key.key() == Qt::Key_F10 && mods == Qt::ShiftModifier);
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

void MainWindow::BuildTrackMenu() {
    TrackListMenu = Control<QMenu>(this, "TrackListMenu", Unplaced);
    ChooseTrackAction =
        MenuItem(TrackListMenu, "ChooseTrackAction", QStringLiteral(u"Strecke auswählen"));
    RemoveTrackAction =
        MenuItem(TrackListMenu, "RemoveTrackAction", QStringLiteral(u"Strecke abwählen"));
    MoveSeparator = Separator(TrackListMenu, "MoveSeparator");
    MoveTrackUpAction =
        MenuItem(TrackListMenu, "MoveTrackUpAction", QStringLiteral(u"Strecke nach oben schieben"));
    MoveTrackUpAction->setEnabled(false);
    MoveTrackDownAction = MenuItem(TrackListMenu, "MoveTrackDownAction",
                                   QStringLiteral(u"Strecke nach unten schieben"));
    MoveTrackDownAction->setEnabled(false);
    AllSeparator = Separator(TrackListMenu, "AllSeparator");
    ChooseAllAction = MenuItem(TrackListMenu, "ChooseAllAction", QStringLiteral(u"Alle auswählen"));
    RemoveAllAction = MenuItem(TrackListMenu, "RemoveAllAction", QStringLiteral(u"Alle abwählen"));
    RandomSeparator = Separator(TrackListMenu, "RandomSeparator");
    ChooseRandomTracksAction = MenuItem(TrackListMenu, "ChooseRandomTracksAction",
                                        QStringLiteral(u"Strecken zufällig auswählen"));
    ExportSeparator = Separator(TrackListMenu, "ExportSeparator");
    ExportCalendarAction =
        MenuItem(TrackListMenu, "ExportCalendarAction", QStringLiteral(u"Kalender exportieren..."));
    // Ctrl+E wherever the keyboard is on the track page; the menu shows the key.
    KeysOnTrackPage(ExportCalendarAction, {QKeySequence(Qt::CTRL | Qt::Key_E)});
    UndoSeparator = Separator(TrackListMenu, "UndoSeparator");
    UndoTrackChangeAction =
        MenuItem(TrackListMenu, "UndoTrackChangeAction", QStringLiteral(u"Rückgängig"));
    UndoTrackChangeAction->setEnabled(false);
    RedoTrackChangeAction =
        MenuItem(TrackListMenu, "RedoTrackChangeAction", QStringLiteral(u"Wiederholen"));
    RedoTrackChangeAction->setEnabled(false);

    // The commands on the keyboard, while the track list has the focus; the menu shows the keys.
    const auto listKeys = [this](QAction* action, const QList<QKeySequence>& keys) {
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WidgetShortcut);
        TrackList->addAction(action);
    };
    listKeys(ChooseTrackAction, {QKeySequence(Qt::Key_Enter), QKeySequence(Qt::Key_Return),
                                 QKeySequence(Qt::Key_Insert)});
    listKeys(RemoveTrackAction, {QKeySequence(Qt::Key_Delete)});
    listKeys(MoveTrackUpAction, {QKeySequence(Qt::CTRL | Qt::Key_Up)});
    listKeys(MoveTrackDownAction, {QKeySequence(Qt::CTRL | Qt::Key_Down)});
    // Ctrl+A in the list is the list's own "select"; choosing the whole catalogue over a
    // hand-made order has no key.
    // The menu shows one key per command; choosing has two, so its text carries both (a text
    // with a tab shows its own keys), and keeps them when the language replaces the text.
    const auto showChooseKeys = [this] {
        if (!ChooseTrackAction->text().contains(QLatin1Char('\t'))) {
            ChooseTrackAction->setText(
                ChooseTrackAction->text() + QLatin1Char('\t') +
                QKeySequence(Qt::Key_Enter).toString(QKeySequence::NativeText) +
                QStringLiteral(u", ") +
                QKeySequence(Qt::Key_Insert).toString(QKeySequence::NativeText));
        }
    };
    showChooseKeys();
    connect(ChooseTrackAction, &QAction::changed, this, showChooseKeys);
    // Undo and redo anywhere on the track page; the filter box keeps its own for its text.
    KeysOnTrackPage(UndoTrackChangeAction, {QKeySequence(Qt::CTRL | Qt::Key_Z)});
    KeysOnTrackPage(RedoTrackChangeAction, {QKeySequence(Qt::CTRL | Qt::Key_Y),
                                            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});

    ConnectGuarded(ChooseTrackAction, &QAction::triggered, this, &MainWindow::ChooseTrack);
    ConnectGuarded(RemoveTrackAction, &QAction::triggered, this, &MainWindow::RemoveTrack);
    ConnectGuarded(MoveTrackUpAction, &QAction::triggered, this, &MainWindow::MoveTrackUp);
    ConnectGuarded(MoveTrackDownAction, &QAction::triggered, this, &MainWindow::MoveTrackDown);
    ConnectGuarded(ChooseAllAction, &QAction::triggered, this, &MainWindow::ChooseAllTracks);
    ConnectGuarded(RemoveAllAction, &QAction::triggered, this, &MainWindow::RemoveAllTracks);
    ConnectGuarded(ChooseRandomTracksAction, &QAction::triggered, this,
                   &MainWindow::AskRandomTrackCount);
    ConnectGuarded(ExportCalendarAction, &QAction::triggered, this, &MainWindow::ExportCalendar);
    ConnectGuarded(UndoTrackChangeAction, &QAction::triggered, this, &MainWindow::UndoTrackChange);
    ConnectGuarded(RedoTrackChangeAction, &QAction::triggered, this, &MainWindow::RedoTrackChange);
}

void MainWindow::KeysOnTrackPage(QAction* action, const QList<QKeySequence>& keys) {
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    TracksPage->addAction(action);
}

void MainWindow::HookTrackList() {
    // The hooks see input before a disabled control drops it: while the window is disabled (the
    // count dialog is up) none of them acts.
    HookInputWhileEnabled(TrackList, [this](QEvent& event) {
        if (event.type() == QEvent::FocusIn) {
            Guarded([this] { SelectLineOnFocus(); });
            return false;
        }
        // The menu from the keyboard (the Menu key, Shift+F10) opens at the selected line.
        if (!OpensMenuFromKeyboard(event)) {
            return false;
        }
        if (!TrackListMenu->isVisible()) {
            ShowTrackMenuAtSelection();
        }
        return true;
    });
    HookInputWhileEnabled(TrackList->viewport(), [this](QEvent& event) {
        const QEvent::Type type = event.type();
        if (type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop) {
            bool taken = true; // a drag whose handling failed is not handed on to the list as well
            Guarded([&] { taken = DragOnTrackList(&event); });
            return taken;
        }
        // A right click opens the menu but does not select the line under the mouse.
        const bool rightClick =
            (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
             type == QEvent::MouseButtonRelease) &&
            static_cast<QMouseEvent&>(event).button() == Qt::RightButton;
        return rightClick || PopUpTrackMenu(event);
    });
    HookInputWhileEnabled(TrackMenuHint, [this](QEvent& event) { return PopUpTrackMenu(event); });
    HookInputWhileEnabled(TrackFilterEdit, [this](QEvent& event) {
        if (!IsLeftRelease(event)) {
            return false;
        }
        // Let the box finish the click first, then select its whole text.
        TrackFilterEdit->event(&event);
        Guarded([this] { SelectFilterText(); });
        return true;
    });
}

bool MainWindow::PopUpTrackMenu(QEvent& event) {
    if (event.type() != QEvent::ContextMenu) {
        return false;
    }
    TrackListMenu->popup(static_cast<QContextMenuEvent&>(event).globalPos());
    return true;
}

void MainWindow::ShowTrackMenuAtSelection() {
    QPoint at(0, 0);
    const QModelIndexList selected = TrackList->selectionModel()->selectedIndexes();
    if (!selected.isEmpty()) {
        TrackList->scrollTo(selected.front());
        at = TrackList->visualRect(selected.front()).bottomLeft();
    }
    TrackListMenu->popup(TrackList->viewport()->mapToGlobal(at));
    // Opened from the keyboard, the menu starts on its first command that can run, so that
    // Enter runs it at once; without an active item Enter would only mark the first one.
    for (QAction* item : TrackListMenu->actions()) {
        if (item->isEnabled() && item->isVisible() && !item->isSeparator()) {
            TrackListMenu->setActiveAction(item);
            break;
        }
    }
}

void MainWindow::LoadTrackCatalogue(const ScanProgressFn& onProgress) {
    TrackDetails->ShowTrack(nullptr, detailTexts_); // it shows a track of the catalogue that goes
    lineIndex_.reset();
    State.AllTracks.clear();
    State.TrackLines.clear();
    FillTrackList({});
    State.AllTracks = LoadTracks(
        State.RFactorPath,
        [] {
            ShowError(QStringLiteral(
                          "Failed to locate locations path from config.ini. Using default one."),
                      QStringLiteral(u"Fehler"));
        },
        ShowReadProblem, onProgress);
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
    if (detailsShown_) {
        TrackDetails->ShowTrack(TrackOfLine(SelectedLine(TrackList)), detailTexts_);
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
