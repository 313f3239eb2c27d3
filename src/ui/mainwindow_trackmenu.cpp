// The track list's menu on step 3: its commands with their keys, and how it opens (a right click
// on the list or its hint, the Menu key, Shift+F10). Hooks on the list take those events, its
// drags and the keyboard's arrival.
#include "ui/mainwindow.h"

#include "ui/errorreport.h"
#include "ui/eventhook.h"
#include "ui/windowstyle.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>

namespace {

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

} // namespace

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
    ConnectGuarded(ChooseTrackAction, &QAction::changed, this, showChooseKeys);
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

void MainWindow::HookTrackPage() {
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
