#pragma once

#include "app/applicationstate.h"
#include "points/pointstable.h"
#include "rfactor/mods.h"
#include "season/season.h"
#include "season/seasonrules.h"
#include "season/trackhistory.h"
#include "ui/windows.h"

#include <QList>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QAction;
class TrackScanAhead;
class TrackDetailsPane;
class QComboBox;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QFrame;
class QEvent;
class QKeySequence;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QSpinBox;
class QTabBar;
class QTreeWidget;

// The main wizard window. It owns the ApplicationState and the PointsTable for the whole run.
// Each control has one name by its role, as member and object name; every handler runs through the
// general error guard when an event calls it, and may also be called directly.
class MainWindow : public QWidget {
    Q_OBJECT
  public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;
    void SetWindows(const Windows* windows) { windows_ = windows; }

    // Reading the catalogues at start-up and again after the options dialog's OK.
    struct CatalogueLoad {
        ScanProgressFn OnProgress; // start-up shows the scan on the splash window
        // The folder stayed: the chosen mod with its ticks and the chosen tracks that the
        // catalogue still holds stay too. Otherwise the season starts afresh.
        bool KeepSeason = false;
        // Chosen when no mod stays and a line has this name (ignoring case); else line 0.
        std::string PreferredMod;
        // Start-up reports a step that fails and goes on with the next; the options dialog's OK
        // ends at it (and reports it itself).
        bool GoOnAfterAFailedStep = false;
        // Start-up's track scan, running since before the windows were made: its tracks are
        // taken when it reads the rFactor folder in use.
        TrackScanAhead* TracksAhead = nullptr;
    };
    // The mods, the mod chosen with its whole mod change, the tracks: one sequence.
    void LoadCatalogues(const CatalogueLoad& load);

    // The parts of that sequence.
    // LoadMods appended to ModList and AllowedModsDialog's check list.
    void LoadModCatalogue(const ScanProgressFn& onProgress = {});
    void ClearModCatalogue(); // removes every line of both
    // AllTracks read by LoadTracks (or taken from ahead, when it reads the same folder),
    // TrackLines made from it and shown in TrackList.
    void LoadTrackCatalogue(const ScanProgressFn& onProgress = {}, TrackScanAhead* ahead = nullptr);
    void RedrawPoints(); // PointsGrid and the hidden fields from Points

    // The chosen tracks changed by a command outside the list: the chosen tracks' tab shows them
    // again with line 0 selected, and the menu follows the selection on either tab.
    void ShowChosenTracks();
    void FocusTrackList(); // the keyboard to the track list
    // Appends count tracks at random (the count dialog's OK), as one step that undo takes back.
    void AddRandomTracks(int count);
    // The changes of the chosen tracks can no longer be undone: the season was saved, another
    // one was opened, or the catalogues were read anew.
    void ForgetTrackChanges();

    // The texts of the language in use that are not in a control.
    void SetDefaultPointsName(const std::string& name); // offered by "Save pointsystem"
    void SetMessages(const MessageTexts& messages);     // shown at once where the pane shows them

    // The details pane shown or hidden; store keeps the choice in settings.ini for the next
    // start. Hidden, the window is exactly as without it.
    void SetTrackDetailsShown(bool shown, bool store);

    // Handlers.
    void GoForward();
    void GoBack();
    void SaveSeason();
    void ShowOptions();
    void ShowReadme();
    void Quit();
    void OpenMakerPage();
    void ChangeMod();
    void AddModClasses();
    void LoadPoints();
    void EditPoints();
    void SavePoints();
    void ChangeTrackTab();
    void ChangeTrackFilter();
    void SelectFilterText();
    void FollowTrackSelection();
    void ChooseTrack();
    void RemoveTrack();
    void MoveTrackUp();
    void MoveTrackDown();
    void ChooseAllTracks();
    void RemoveAllTracks();
    void AskRandomTrackCount();
    void ToggleTrackDetails();
    void ExportCalendar();
    void UndoTrackChange();
    void RedoTrackChange();

    // Opening a saved season: by Ctrl+O, by dropping its file on the window, or as the program's
    // argument (arguments as QCoreApplication gives them). A file that is not a season file
    // changes nothing.
    void OpenSeasonFile(const std::string& path);
    void OpenSeason();
    void OpenSeasonArguments(const QStringList& arguments);
    // The season opened last, which "Save season" writes back with the user's changes; none
    // (an empty season) after the catalogues were read anew for another folder.
    struct OpenedSeason {
        Season Value;
        std::string Path;     // its file; empty for a new one and for one from a mod file
        int ModLine = -1;     // the mod line that is the season's own mod
        int PaceCarLine = -1; // the pace car line that is the season's own pace car
    };

    // What the program sets up before the catalogues are read, and what other windows read.
    void SetProgramFolder(const std::string& folder) { State.AppDir = folder; }
    const std::string& ProgramFolder() const { return State.AppDir; }
    void SetRFactorFolder(const std::string& path) { State.RFactorPath = path; }
    const std::string& RFactorFolder() const { return State.RFactorPath; }
    void SetLanguages(std::vector<LanguageEntry> languages) {
        State.Languages = std::move(languages);
    }
    const std::vector<LanguageEntry>& Languages() const { return State.Languages; }
    int CatalogueTrackCount() const { return int(State.AllTracks.size()); }

    // Replaces the chosen tracks (lines of the catalogue) and the points table without showing
    // them: ShowChosenTracks and RedrawPoints do.
    void SetChosenTracks(std::vector<std::string> tracks) {
        State.ChosenTracks = std::move(tracks);
    }
    void SetPoints(PointsTable points) { Points = std::move(points); }

    // The window's data, to be read only.
    struct DataView {
        const ApplicationState& State;
        const PointsTable& Points;
        int WizardStep;
        const OpenedSeason& Opened;
    };
    DataView View() const { return {State, Points, WizardStep, Opened}; }

  protected:
    // Refused while the count dialog is up; otherwise releases the track lists.
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override; // Enter presses the focused button
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    ApplicationState State;
    PointsTable Points;
    int WizardStep = 0;

    OpenedSeason Opened;

    // Outside the pages.
    QGroupBox* ModPage = nullptr;            // step 1 page
    QGroupBox* PointsPage = nullptr;         // step 2 page
    QGroupBox* TracksPage = nullptr;         // step 3 page
    QPushButton* BackButton = nullptr;       // back
    QPushButton* ForwardButton = nullptr;    // forward
    QPushButton* SaveSeasonButton = nullptr; // save season
    QFrame* ButtonSeparator = nullptr;
    QPushButton* OptionsButton = nullptr; // options
    QPushButton* ReadmeButton = nullptr;  // readme
    QPushButton* QuitButton = nullptr;    // quit
    QLabel* Banner = nullptr;             // banner

    // Step 1.
    QComboBox* ModList = nullptr; // mods
    QGroupBox* ClassesBox = nullptr;
    QLineEdit* ClassesEdit = nullptr;           // allowed classes
    QPushButton* AddModClassesButton = nullptr; // "+"
    QFrame* ModLogoFrame = nullptr;
    QLabel* ModLogo = nullptr; // mod logo
    QGroupBox* PaceCarBox = nullptr;
    QComboBox* PaceCarList = nullptr; // pace cars

    // Step 2.
    QTreeWidget* PointsGrid = nullptr;       // points
    QPushButton* LoadPointsButton = nullptr; // load points
    QPushButton* EditPointsButton = nullptr; // edit points
    QPushButton* SavePointsButton = nullptr; // save points
    QSpinBox* PolePointsField = nullptr;     // pole-position points, hidden
    QLabel* PolePointsLabel = nullptr;
    QSpinBox* FastestLapPointsField = nullptr; // fastest-lap points, hidden
    QLabel* FastestLapPointsLabel = nullptr;

    // Step 3.
    QTabBar* TrackTabs = nullptr;
    QLineEdit* TrackFilterEdit = nullptr; // filter
    QGroupBox* TrackListFrame = nullptr;
    QListWidget* TrackList = nullptr;
    QLabel* TrackMenuHint = nullptr;
    QMenu* TrackListMenu = nullptr;
    QAction* ChooseTrackAction = nullptr;
    QAction* RemoveTrackAction = nullptr;
    QAction* MoveSeparator = nullptr;
    QAction* MoveTrackUpAction = nullptr;
    QAction* MoveTrackDownAction = nullptr;
    QAction* AllSeparator = nullptr;
    QAction* ChooseAllAction = nullptr;
    QAction* RemoveAllAction = nullptr;
    QAction* RandomSeparator = nullptr;
    QAction* ChooseRandomTracksAction = nullptr;
    QAction* ExportSeparator = nullptr;
    QAction* ExportCalendarAction = nullptr; // also Ctrl+E anywhere on step 3
    QAction* UndoSeparator = nullptr;
    QAction* UndoTrackChangeAction = nullptr;
    QAction* RedoTrackChangeAction = nullptr;
    QAction* DetailsSeparator = nullptr;
    QAction* TrackDetailsAction = nullptr; // Ctrl+I: the details pane shown or hidden
    // Beside the track list on step 3 while shown: the window is then wider by its width.
    TrackDetailsPane* TrackDetails = nullptr;
    // On the chosen tracks' tab, in the filter box's place: the rounds and their length.
    QLabel* SeasonSummary = nullptr;

    // The constructor's parts: the window's frame (the step pages, the buttons, the banner), each
    // step's page in its own file, the track list's menu, and the hooks on the events of the
    // track page's list, its menu hint and its filter box.
    void BuildFrame();
    void BuildModPage();
    void BuildPointsPage();
    void BuildTracksPage();
    void BuildTrackMenu();
    void HookTrackPage();
    void SetTabOrder();
    // The command's keys wherever the keyboard is on the track page.
    void KeysOnTrackPage(QAction* action, const QList<QKeySequence>& keys);
    // A context menu request by the mouse opens the track menu where it was made; true then.
    bool PopUpTrackMenu(QEvent& event);

    static constexpr int LastStep = 2; // the track page
    // The one way to another step: its page, the back button, and the save button in the
    // forward button's place on the last step (the keyboard moves along).
    void GoToStep(int step);
    void ShowStepPage();
    void ShowNoMod(); // no mod chosen: no logo, classes, pace cars or points of any mod
    // Puts a season read from a file (its path, empty for one taken from a mod file) into the
    // wizard, as the user would choose it, and says in one message what it names that is not
    // installed.
    void ApplyOpenedSeason(Season season, const std::string& path);
    // One of a mod file's own seasons, chosen from a list when it has several.
    void OpenModSeason(const std::string& path);
    // Empties one part of the wizard that a mod change fills (after a step of it failed).
    void EmptyWizardPart(WizardPart part);
    // The chosen tracks as catalogue entries, for the season file.
    std::vector<TrackIndex> ChosenTrackEntries() const;
    // Selects the mod line without the mod change (the mod stays, or none is chosen).
    void ShowModLine(int line);
    // Selects the mod line and runs the whole mod change once.
    void SelectModLine(int line);
    std::vector<std::string> ModLines() const; // the whole text of each line of ModList
    // When the list has a line, line 0 is selected and FollowTrackSelection runs.
    void SelectFirstTrack();
    // Moves a line of the list as the chosen tracks' entry was moved, selects it there and runs
    // FollowTrackSelection.
    void MoveTrackLine(int from, int to);
    int ModLineNamed(const std::string& name) const; // ignoring case; -1 when none is
    // Says which chosen tracks a catalogue read anew no longer holds.
    void SayTracksGone(const ::TrackList& gone) const;
    // After the catalogues were read anew for the same folder: the opened season's tracks, mod
    // line and pace car line as the new catalogues hold them.
    void KeepOpenedSeasonInStep();
    void ShowTrackMenuAtSelection();
    bool CountDialogUp() const;
    void BringCountDialogBack();
    void FillTrackList(const std::vector<std::string>& names);
    void SetUpSeasonOpening();
    // A line of the chosen tracks dragged within the list moves to where it is dropped; true
    // when the drag event was dealt with.
    bool DragOnTrackList(QEvent* event);
    // Keeps the change from before to the chosen tracks now as one step of the history.
    void RecordTrackChange(const ::TrackList& before);
    void EnableUndoAndRedo();
    // Shows the chosen tracks after undo or redo changed them at position at.
    void ShowTrackChangeAt(int at);
    // The list got the keyboard: with no line selected, its current line (or line 0) is, so that
    // Enter, Insert and Delete act on the line the focus frame shows.
    void SelectLineOnFocus();
    // The catalogue track that a line of either tab shows; nullptr for none.
    const Track* TrackOfLine(int line) const;
    void SetUpTrackDetails(); // the pane, its command, the rounds' summary
    // The pane beside step 3 while it is shown there, with the window's width to fit.
    void ArrangeTrackDetails();
    void ShowSelectedTrackDetails();
    void ShowSeasonSummary(); // the chosen tracks' rounds and length, on their tab
    const Windows* windows_ = nullptr;
    bool detailsShown_ = false;
    std::unique_ptr<TrackNameIndex> lineIndex_; // TrackLines to their catalogue positions
    TrackHistory trackChanges_;
};
