#include "ui/mainwindow.h"

#include "ui/windowstyle.h"

#include "app/programfolder.h"
#include "ui/dialogplace.h"
#include "ui/errorreport.h"
#include "ui/eventhook.h"
#include "ui/keyrules.h"
#include "ui/makeraddress.h"
#include "ui/optionsdialog.h"
#include "ui/prompter.h"
#include "ui/qtext.h"
#include "ui/randomcountdialog.h"
#include "ui/trackdetailspane.h"
#include "version.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <QTreeWidget>

#include <utility>

namespace {

// The busy cursor while the catalogues are read, restored however the reload ends.
struct BusyCursor {
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace

// Closing the window hides its controls and so sends them events: the hooks, which call this
// window, end before that.
MainWindow::~MainWindow() {
    UnhookEvents(this);
}

MainWindow::MainWindow(QWidget* parent) : QWidget(parent) {
    SetUpWindow(this, WindowKind::Main, "MainWindow",
                QStringLiteral(u"Vexo's Calendora - Version " CALENDORA_VERSION), 537, 360);
    CentreOnScreen(this, size(), ScreenArea::Available);
    BuildFrame();
    BuildModPage();
    BuildPointsPage();
    BuildTracksPage();
    BuildTrackMenu();
    HookTrackPage();
    SetTabOrder();
    SetUpSeasonOpening();
    SetUpTrackDetails();
}

void MainWindow::BuildFrame() {
    // The three step pages, on top of each other; each step's file fills its page.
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
    HookInputWhileEnabled(Banner, [this](QEvent& event) {
        if (!IsLeftRelease(event) ||
            !Banner->rect().contains(static_cast<QMouseEvent&>(event).position().toPoint())) {
            return false;
        }
        Guarded([this] { OpenMakerPage(); });
        return true;
    });

    // Every handler that an event runs goes through the general error guard.
    ConnectGuarded(ForwardButton, &QPushButton::clicked, this, &MainWindow::GoForward);
    ConnectGuarded(BackButton, &QPushButton::clicked, this, &MainWindow::GoBack);
    ConnectGuarded(SaveSeasonButton, &QPushButton::clicked, this, &MainWindow::SaveSeason);
    ConnectGuarded(OptionsButton, &QPushButton::clicked, this, &MainWindow::ShowOptions);
    ConnectGuarded(ReadmeButton, &QPushButton::clicked, this, &MainWindow::ShowReadme);
    ConnectGuarded(QuitButton, &QPushButton::clicked, this, &MainWindow::Quit);
}

void MainWindow::SetTabOrder() {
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
}

void MainWindow::SetDefaultPointsName(const std::string& name) {
    State.DefaultPointsName = name;
}

void MainWindow::SetMessages(const MessageTexts& messages) {
    State.Messages = messages;
    TrackDetails->ShowTrack(TrackDetails->ShownTrack(), State.Messages.Details);
    ShowSeasonSummary();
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
    case LastStep:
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

void MainWindow::GoToStep(int step) {
    const bool last = step == LastStep;
    const bool keyboardOnStepButton = ForwardButton->hasFocus() || SaveSeasonButton->hasFocus();
    WizardStep = step;
    BackButton->setEnabled(step > 0);
    // On the last step the save button takes the forward button's place, and the keyboard with it.
    ForwardButton->setVisible(!last);
    SaveSeasonButton->setVisible(last);
    if (keyboardOnStepButton) {
        (last ? SaveSeasonButton : ForwardButton)->setFocus();
    }
    ShowStepPage();
}

void MainWindow::GoForward() {
    GoToStep(WizardStep + 1);
}

void MainWindow::GoBack() {
    GoToStep(WizardStep - 1);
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
        ShowNotice(
            QStringLiteral(u"The readme page \"%1\" cannot be opened: no program on this system "
                           "opens it. Open it in a web browser.")
                .arg(page));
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
