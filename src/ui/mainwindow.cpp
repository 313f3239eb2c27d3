#include "ui/mainwindow.h"

#include "ui/windowstyle.h"

#include "app/programfolder.h"
#include "ui/dialogplace.h"
#include "ui/errorreport.h"
#include "ui/keyrules.h"
#include "ui/makeraddress.h"
#include "ui/optionsdialog.h"
#include "ui/prompter.h"
#include "ui/qtext.h"
#include "ui/randomcountdialog.h"
#include "ui/trackdetailspane.h"
#include "version.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTimer>
#include <QTreeWidget>

#include <tuple>
#include <utility>

namespace {

// The busy cursor while the catalogues are read, restored however the reload ends.
struct BusyCursor {
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// A points field of step 2 with its label on the right, both never shown: the pole-position and
// fastest-lap points travel through them.
std::pair<QSpinBox*, QLabel*> HiddenPointsField(QWidget* page, const char* fieldName,
                                                const char* labelName, int top,
                                                const QString& caption) {
    auto* field = Control<QSpinBox>(page, fieldName, QRect(215, top, 40, 29));
    field->setRange(PointsTable::MinPoints, PointsTable::MaxPoints);
    field->setValue(0);
    field->hide();
    auto* label = Control<QLabel>(page, labelName, Unplaced, caption);
    label->move(261, top + 3);
    label->adjustSize();
    label->hide();
    return {field, label};
}

} // namespace

MainWindow::MainWindow(QWidget* parent) : QWidget(parent) {
    SetUpWindow(this, WindowKind::Main, "MainWindow",
                QStringLiteral(u"Vexo's Calendora - Version " CALENDORA_VERSION), 537, 360);
    CentreOnScreen(this, size(), ScreenArea::Available);

    // The three step pages, on top of each other.
    const QRect pagePlace(0, 0, 537, 201);
    ModPage = Control<QGroupBox>(
        this, "ModPage", pagePlace,
        QStringLiteral(u"Schritt 1 von 3: Mod, Fahrzeuge und Pacecar auswählen"));
    PointsPage = Control<QGroupBox>(this, "PointsPage", pagePlace,
                                    QStringLiteral(u"Schritt 2 von 3: Punktesystem anpassen"));
    PointsPage->hide();
    TracksPage = Control<QGroupBox>(this, "TracksPage", pagePlace,
                                    QStringLiteral(u"Schritt 3 von 3: Strecken auswählen"));
    TracksPage->hide();

    // Navigation and the buttons below the separator.
    BackButton = Control<QPushButton>(this, "BackButton", QRect(8, 215, 153, 26),
                                      QStringLiteral(u"<< Zurück"));
    BackButton->setEnabled(false);
    ForwardButton = Control<QPushButton>(this, "ForwardButton", QRect(376, 215, 153, 26),
                                         QStringLiteral(u"Weiter >>"));
    SaveSeasonButton = Control<QPushButton>(this, "SaveSeasonButton", QRect(167, 215, 362, 26),
                                            QStringLiteral(u"Saison speichern"));
    SaveSeasonButton->hide();

    ButtonSeparator = Control<QFrame>(this, "ButtonSeparator", QRect(0, 254, 537, 3));
    ButtonSeparator->setFrameShape(QFrame::HLine);
    ButtonSeparator->setFrameShadow(QFrame::Sunken);

    OptionsButton = Control<QPushButton>(this, "OptionsButton", QRect(8, 263, 153, 34),
                                         QStringLiteral(u"Optionen"));
    OptionsButton->setFont(DesignFont(13));
    OptionsButton->setIcon(QIcon(QStringLiteral(u":/pictures/options.png")));
    OptionsButton->setIconSize(QSize(24, 24));
    ReadmeButton = Control<QPushButton>(this, "ReadmeButton", QRect(8, 303, 153, 25),
                                        QStringLiteral(u"ReadMe"));
    ReadmeButton->setFont(DesignFont(13));
    QuitButton = Control<QPushButton>(this, "QuitButton", QRect(8, 334, 153, 25),
                                      QStringLiteral(u"Beenden"));
    QuitButton->setFont(DesignFont(13));

    Banner = Control<QLabel>(this, "Banner", QRect(176, 271, 361, 84));
    Banner->setPixmap(QPixmap(QStringLiteral(u":/pictures/logo.png")));
    Banner->setAlignment(Qt::AlignCenter);
    Banner->setCursor(Qt::PointingHandCursor);
    Banner->installEventFilter(this);

    // Step 1: mod, allowed vehicle classes, pace car.
    ModList = Control<QComboBox>(ModPage, "ModList", QRect(8, 24, 346, 27));
    ModList->setEditable(false);
    ModList->setItemDelegate(new LineHeightDelegate(19, ModList));

    ClassesBox = Control<QGroupBox>(ModPage, "ClassesBox", QRect(8, 64, 345, 65),
                                    QStringLiteral(u"Erlaubte Fahrzeugklassen"));
    ClassesBox->setFont(DesignFont(13));
    ClassesEdit = Control<QLineEdit>(ClassesBox, "ClassesEdit", QRect(8, 24, 298, 24));
    AddModClassesButton = Control<QPushButton>(ClassesBox, "AddModClassesButton",
                                               QRect(312, 25, 25, 25), QStringLiteral(u"+"));

    ModLogoFrame = Control<QFrame>(ModPage, "ModLogoFrame", QRect(360, 22, 169, 169));
    DrawFlatFrame(ModLogoFrame);
    ModLogoFrame->setAutoFillBackground(true);
    // The design's place is inside the panel's frame; at the panel's own 0,0 the logo would
    // cover the frame's top and left lines.
    ModLogo =
        Control<QLabel>(ModLogoFrame, "ModLogo",
                        QRect(0, 0, 165, 165).translated(ModLogoFrame->contentsRect().topLeft()));
    ModLogo->setAlignment(Qt::AlignCenter);
    ModLogo->setScaledContents(false);

    PaceCarBox = Control<QGroupBox>(ModPage, "PaceCarBox", QRect(8, 136, 345, 57),
                                    QStringLiteral(u"Pacecar auswählen"));
    PaceCarBox->setFont(DesignFont(13));
    PaceCarList = Control<QComboBox>(PaceCarBox, "PaceCarList", QRect(8, 24, 329, 24));
    PaceCarList->setEditable(false);
    PaceCarList->setItemDelegate(new LineHeightDelegate(16, PaceCarList));

    // Step 2: the points system.
    PointsGrid = Control<QTreeWidget>(PointsPage, "PointsGrid", QRect(16, 24, 193, 163));
    PointsGrid->setColumnCount(2);
    PointsGrid->setHeaderLabels({QStringLiteral(u"Platz"), QStringLiteral(u"Punkte")});
    PointsGrid->setColumnWidth(0, 85);
    PointsGrid->setColumnWidth(1, 85);
    PointsGrid->setRootIsDecorated(false);
    PointsGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    PointsGrid->header()->setStretchLastSection(false);
    // Rows of one height in every window style, so that the eight rows of a stock scoring block
    // show without a scroll bar (the Windows style pads its rows).
    PointsGrid->setItemDelegate(new LineHeightDelegate(16, PointsGrid));

    LoadPointsButton =
        Control<QPushButton>(PointsPage, "LoadPointsButton", QRect(224, 103, 301, 23),
                             QStringLiteral(u"Punktesystem laden"));
    LoadPointsButton->setFont(DesignFont(13));
    EditPointsButton =
        Control<QPushButton>(PointsPage, "EditPointsButton", QRect(224, 132, 301, 23),
                             QStringLiteral(u"Punktesystem editieren"));
    EditPointsButton->setFont(DesignFont(13));
    SavePointsButton =
        Control<QPushButton>(PointsPage, "SavePointsButton", QRect(224, 161, 301, 23),
                             QStringLiteral(u"Punktesystem speichern"));
    SavePointsButton->setFont(DesignFont(13));

    std::tie(PolePointsField, PolePointsLabel) =
        HiddenPointsField(PointsPage, "PolePointsField", "PolePointsLabel", 29,
                          QStringLiteral(u"Punkt(e) für die Pole-Position"));
    std::tie(FastestLapPointsField, FastestLapPointsLabel) =
        HiddenPointsField(PointsPage, "FastestLapPointsField", "FastestLapPointsLabel", 64,
                          QStringLiteral(u"Punkt(e) für die schnellste Rennrunde"));

    // Step 3: the track page.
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
    TrackFilterEdit->installEventFilter(this);

    TrackListFrame = Control<QGroupBox>(TracksPage, "TrackListFrame", QRect(8, 51, 526, 147));
    TrackMenuHint = Control<QLabel>(TrackListFrame, "TrackMenuHint", QRect(8, 126, 509, 18),
                                    QStringLiteral(u"(rechtsklick für mehr Optionen)"));
    TrackMenuHint->setAlignment(Qt::AlignCenter);
    TrackMenuHint->setFont(DesignFont(11));
    TrackMenuHint->installEventFilter(this);

    TrackList = Control<QListWidget>(TracksPage, "TrackList", QRect(16, 57, 509, 114));
    TrackList->setFont(DesignFont(13));
    TrackList->setSelectionMode(QAbstractItemView::SingleSelection);
    TrackList->setSortingEnabled(false);
    TrackList->setUniformItemSizes(true);
    TrackList->setItemDelegate(new LineHeightDelegate(16, TrackList));
    TrackList->viewport()->installEventFilter(this);
    TrackList->raise();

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
    ExportCalendarAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    ExportCalendarAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    TracksPage->addAction(ExportCalendarAction);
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
    const auto pageKeys = [this](QAction* action, const QList<QKeySequence>& keys) {
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        TracksPage->addAction(action);
    };
    pageKeys(UndoTrackChangeAction, {QKeySequence(Qt::CTRL | Qt::Key_Z)});
    pageKeys(RedoTrackChangeAction,
             {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    TrackList->installEventFilter(this);

    // Combo boxes change with the wheel only when focused: a wheel over the unfocused mod list
    // would change the mod and replace the hand-typed classes.
    FrameWhenFocused(TrackList);
    FrameWhenFocused(PointsGrid);
    WheelOnlyWhenFocused(ModList);
    WheelOnlyWhenFocused(PaceCarList);

    // Tab goes through the shown page's controls in reading order, then the step buttons, then
    // the buttons at the bottom; hidden controls are skipped.
    const QList<QWidget*> tabOrder = {
        ModList,          ClassesEdit,      AddModClassesButton, PaceCarList,      PointsGrid,
        LoadPointsButton, EditPointsButton, SavePointsButton,    TrackTabs,        TrackFilterEdit,
        TrackList,        BackButton,       ForwardButton,       SaveSeasonButton, OptionsButton,
        ReadmeButton,     QuitButton};
    for (qsizetype i = 1; i < tabOrder.size(); ++i) {
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    }
    ModList->setFocus(); // the window opens with the keyboard in the mod list

    // Every handler that an event runs goes through the general error guard.
    ConnectGuarded(ForwardButton, &QPushButton::clicked, this, &MainWindow::GoForward);
    ConnectGuarded(BackButton, &QPushButton::clicked, this, &MainWindow::GoBack);
    ConnectGuarded(SaveSeasonButton, &QPushButton::clicked, this, &MainWindow::SaveSeason);
    ConnectGuarded(OptionsButton, &QPushButton::clicked, this, &MainWindow::ShowOptions);
    ConnectGuarded(ReadmeButton, &QPushButton::clicked, this, &MainWindow::ShowReadme);
    ConnectGuarded(QuitButton, &QPushButton::clicked, this, &MainWindow::Quit);
    // Only a choice by the user runs the mod change; start-up and the options dialog run it
    // themselves after selecting a line.
    ConnectGuarded(ModList, &QComboBox::activated, this, &MainWindow::ChangeMod);
    ConnectGuarded(AddModClassesButton, &QPushButton::clicked, this, &MainWindow::AddModClasses);
    ConnectGuarded(LoadPointsButton, &QPushButton::clicked, this, &MainWindow::LoadPoints);
    ConnectGuarded(EditPointsButton, &QPushButton::clicked, this, &MainWindow::EditPoints);
    ConnectGuarded(SavePointsButton, &QPushButton::clicked, this, &MainWindow::SavePoints);
    ConnectGuarded(TrackTabs, &QTabBar::currentChanged, this, &MainWindow::ChangeTrackTab);
    ConnectGuarded(TrackFilterEdit, &QLineEdit::textChanged, this, &MainWindow::ChangeTrackFilter);
    // The click rule: a selection by mouse or keyboard, and a click on the selected line. The
    // handlers that refill or select lines themselves block these signals.
    ConnectGuarded(TrackList, &QListWidget::itemSelectionChanged, this,
                   &MainWindow::FollowTrackSelection);
    ConnectGuarded(TrackList, &QListWidget::itemClicked, this, &MainWindow::FollowTrackSelection);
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
    SetUpSeasonOpening();
    SetUpTrackDetails();
}

void MainWindow::SetDefaultPointsName(const std::string& name) {
    State.DefaultPointsName = name;
}

void MainWindow::SetMessages(const std::vector<std::string>& messages,
                             const SeasonOpenTexts& openTexts,
                             const std::string& longSeasonNameQuestion,
                             const std::string& keepAsLongNameQuestion) {
    State.Messages = messages;
    State.OpenTexts = openTexts;
    State.LongSeasonNameQuestion = longSeasonNameQuestion;
    State.KeepAsLongNameQuestion = keepAsLongNameQuestion;
}

void MainWindow::ShowStepPage() {
    // The keyboard on the page that goes (the step buttons' mnemonics leave it there) moves to
    // the first control of the page that comes, in reading order.
    const QWidget* focus = focusWidget();
    const bool focusOnPage =
        focus && (ModPage->isAncestorOf(focus) || PointsPage->isAncestorOf(focus) ||
                  TracksPage->isAncestorOf(focus));
    ModPage->hide();
    PointsPage->hide();
    TracksPage->hide();
    QWidget* first = nullptr;
    switch (WizardStep) {
    case 0:
        ModPage->show();
        first = ModList;
        break;
    case 1:
        PointsPage->show();
        first = PointsGrid;
        break;
    case 2:
        TracksPage->show();
        first = TrackTabs;
        break;
    default:
        break;
    }
    if (focusOnPage && first) {
        first->setFocus();
    }
    ArrangeTrackDetails();
}

void MainWindow::GoForward() {
    ++WizardStep;
    BackButton->setEnabled(WizardStep > 0);
    if (WizardStep == 2) {
        const bool keyboardHere = ForwardButton->hasFocus();
        ForwardButton->hide();
        SaveSeasonButton->show();
        if (keyboardHere) {
            SaveSeasonButton->setFocus(); // the button that takes the forward button's place
        }
    }
    ShowStepPage();
}

void MainWindow::GoBack() {
    --WizardStep;
    const bool keyboardOnSave = SaveSeasonButton->hasFocus();
    ForwardButton->show();
    SaveSeasonButton->hide();
    if (keyboardOnSave) {
        ForwardButton->setFocus();
    }
    if (WizardStep == 0) {
        BackButton->setEnabled(false);
    }
    ShowStepPage();
}

void MainWindow::ShowOptions() {
    OptionsDialog& options = *windows_->Options;
    if (options.exec() != QDialog::Accepted) {
        return;
    }
    // Each step needs the one before: an error ends the sequence where it happens.
    options.StoreOptions();
    const std::string folder = options.ChosenFolder();
    const bool sameFolder = folder == State.RFactorPath;
    State.RFactorPath = folder;
    {
        const BusyCursor busy;
        CatalogueLoad reload;
        reload.KeepSeason = sameFolder;
        LoadCatalogues(reload);
    }
    options.ApplySelectedLanguage();
}

void MainWindow::ShowReadme() {
    const QString page = QStringFromAnsi(ReadmePath(State.AppDir));
    if (!Prompts().ShellOpen(page, QStringFromAnsi(State.RFactorPath))) {
        Prompts().ShowMessage(
            QStringLiteral(u"The readme page \"%1\" cannot be opened: no program on this system "
                           "opens it. Open it in a web browser.")
                .arg(page),
            QString::fromLatin1(AppTitle), Prompter::Icon::Information);
    }
}

void MainWindow::Quit() {
    close();
}

void MainWindow::OpenMakerPage() {
    Prompts().ShellOpen(QStringFromAnsi(State.AppDir + MakerWebAddress), QString());
}

bool MainWindow::CountDialogUp() const {
    return windows_ && windows_->RandomCount && windows_->RandomCount->isVisible();
}

void MainWindow::BringCountDialogBack() {
    if (CountDialogUp()) {
        windows_->RandomCount->raise();
        windows_->RandomCount->activateWindow();
    }
}

bool MainWindow::event(QEvent* event) {
    // While the count dialog is up the window takes no input; when the window manager hands it
    // the keyboard anyway (a click on it), the dialog takes it back once the activation is over.
    if (event->type() == QEvent::WindowActivate && CountDialogUp()) {
        QTimer::singleShot(0, this, [this] { BringCountDialogBack(); });
    }
    return QWidget::event(event);
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    if (!PressFocusedButton(this, event)) {
        QWidget::keyPressEvent(event);
    }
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

void MainWindow::closeEvent(QCloseEvent* event) {
    if (CountDialogUp()) {
        // A close request while the count dialog is up is refused; the dialog is brought back.
        event->ignore();
        BringCountDialogBack();
        return;
    }
    TrackDetails->ShowTrack(nullptr, TrackDetailTexts()); // it shows a track that goes
    State.AllTracks.clear();
    State.TrackLines.clear();
    State.ChosenTracks.clear();
    event->accept();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // Filters see input before a disabled widget drops it: while the window is disabled (the
    // count dialog is up) neither the banner nor the track list may act on it.
    if (watched->isWidgetType() && !static_cast<QWidget*>(watched)->isEnabled()) {
        return QWidget::eventFilter(watched, event);
    }
    if (watched == TrackList) {
        if (type == QEvent::FocusIn) {
            Guarded([this] { SelectLineOnFocus(); });
            return QWidget::eventFilter(watched, event);
        }
        // The menu from the keyboard (the Menu key, Shift+F10) opens at the selected line.
        const bool menuKey = type == QEvent::KeyPress && [](const QKeyEvent* key) {
            const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
            return (key->key() == Qt::Key_Menu && mods == Qt::NoModifier) ||
                   (key->key() == Qt::Key_F10 && mods == Qt::ShiftModifier);
        }(static_cast<QKeyEvent*>(event));
        const bool keyboardMenu =
            type == QEvent::ContextMenu &&
            static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard;
        if (menuKey || keyboardMenu) {
            if (!TrackListMenu->isVisible()) {
                ShowTrackMenuAtSelection();
            }
            return true;
        }
        return QWidget::eventFilter(watched, event);
    }
    if (watched == Banner || watched == TrackFilterEdit) {
        if (type == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            const bool inside = static_cast<QWidget*>(watched)->rect().contains(
                static_cast<QMouseEvent*>(event)->position().toPoint());
            if (watched == Banner && inside) {
                Guarded([this] { OpenMakerPage(); });
                return true;
            }
            if (watched == TrackFilterEdit) {
                // Let the box finish the click first, then select its whole text.
                static_cast<QLineEdit*>(watched)->event(event);
                Guarded([this] { SelectFilterText(); });
                return true;
            }
        }
        return QWidget::eventFilter(watched, event);
    }
    const bool onList = TrackList != nullptr && watched == TrackList->viewport();
    if (onList && (type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop)) {
        bool taken = true; // a drag whose handling failed is not handed on to the list as well
        Guarded([&] { taken = DragOnTrackList(event); });
        if (taken) {
            return true;
        }
    }
    if (onList || watched == TrackMenuHint) {
        if (type == QEvent::ContextMenu) {
            TrackListMenu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        }
        // A right click opens the menu but does not select the line under the mouse.
        if (onList &&
            (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
             type == QEvent::MouseButtonRelease) &&
            static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
