#pragma once

#include "app/applicationstate.h"
#include "points/pointstable.h"
#include "rfactor/mods.h"
#include "season/season.h"
#include "ui/windows.h"

#include <QStringList>
#include <QWidget>
#include <string>

class QAction;
class QComboBox;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QFrame;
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
// Controls carry their design names as member and object names; every handler runs through the
// general error guard when an event calls it, and may also be called directly.
class Tmain1 : public QWidget {
    Q_OBJECT
  public:
    explicit Tmain1(QWidget* parent = nullptr);
    void SetWindows(const Windows* windows) { windows_ = windows; }

    ApplicationState State;
    PointsTable Points;
    int WizardStep = 0;

    // Outside the pages.
    QGroupBox* GroupBox2 = nullptr; // step 1 page
    QGroupBox* GroupBox5 = nullptr; // step 2 page
    QGroupBox* GroupBox6 = nullptr; // step 3 page
    QPushButton* BitBtn4 = nullptr; // back
    QPushButton* BitBtn3 = nullptr; // forward
    QPushButton* BitBtn1 = nullptr; // save season
    QFrame* Panel3 = nullptr;
    QPushButton* BitBtn2 = nullptr; // options
    QPushButton* BitBtn6 = nullptr; // readme
    QPushButton* BitBtn5 = nullptr; // quit
    QLabel* Image3 = nullptr;       // banner

    // Step 1.
    QComboBox* ComboBox1 = nullptr; // mods
    QGroupBox* GroupBox3 = nullptr;
    QLineEdit* Edit1 = nullptr;     // allowed classes
    QPushButton* Button1 = nullptr; // "+"
    QFrame* Panel1 = nullptr;
    QLabel* Image1 = nullptr; // mod logo
    QGroupBox* GroupBox4 = nullptr;
    QComboBox* ComboBox2 = nullptr; // pace cars

    // Step 2.
    QTreeWidget* ListView1 = nullptr; // points
    QPushButton* Button2 = nullptr;   // load points
    QPushButton* Button3 = nullptr;   // edit points
    QPushButton* Button4 = nullptr;   // save points
    QSpinBox* SpinEdit1 = nullptr;    // pole-position points, hidden
    QLabel* Label1 = nullptr;
    QSpinBox* SpinEdit2 = nullptr; // fastest-lap points, hidden
    QLabel* Label2 = nullptr;

    // Step 3.
    QTabBar* AdvOfficeTabSet1 = nullptr;
    QLineEdit* Edit2 = nullptr; // filter
    QGroupBox* GroupBox7 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QLabel* Label3 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Streckeauswhlen1 = nullptr;
    QAction* Streckeabwhlen1 = nullptr;
    QAction* N2 = nullptr;
    QAction* Streckenachobenschieben1 = nullptr;
    QAction* Streckenachuntenschieben1 = nullptr;
    QAction* N4 = nullptr;
    QAction* Alleauswhlen1 = nullptr;
    QAction* Alleabwhlen1 = nullptr;
    QAction* N1 = nullptr;
    QAction* Streckenzuflligauswhlen1 = nullptr;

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
    };
    // The mods, the mod chosen with its whole mod change, the tracks: one sequence.
    void LoadCatalogues(const CatalogueLoad& load);

    // The parts of that sequence.
    // LoadMods appended to ComboBox1 and Tselect1's check list.
    void LoadModCatalogue(const ScanProgressFn& onProgress = {});
    void ClearModCatalogue(); // removes every line of both
    void ShowNoMod();         // no mod chosen: no logo, classes, pace cars or points of any mod
    // AllTracks and ListBox1 filled by LoadTracks, TrackSceneNames set.
    void LoadTrackCatalogue(const ScanProgressFn& onProgress = {});
    void RedrawPoints(); // ListView1 and the hidden fields from Points

    // The chosen tracks changed by a command outside the list: the chosen tracks' tab shows them
    // again with line 0 selected, and the menu follows the selection on either tab.
    void ShowChosenTracks();
    void FocusTrackList(); // the keyboard to the track list

    // Handlers.
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn6Click();
    void BitBtn5Click();
    void Image3Click();
    void ComboBox1Change();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void AdvOfficeTabSet1Change();
    void Edit2Change();
    void Edit2Click();
    void CheckListBox1Click();
    void Streckeauswhlen1Click();
    void Streckeabwhlen1Click();
    void Streckenachobenschieben1Click();
    void Streckenachuntenschieben1Click();
    void Alleauswhlen1Click();
    void Alleabwhlen1Click();
    void Streckenzuflligauswhlen1Click();

    // Opening a saved season: by Ctrl+O, by dropping its file on the window, or as the program's
    // argument (arguments as QCoreApplication gives them). A file that is not a season file
    // changes nothing.
    void OpenSeasonFile(const std::string& path);
    // Puts a season read from a file (its path, empty for one taken from a mod file) into the
    // wizard, as the user would choose it, and says in one message what it names that is not
    // installed.
    void OpenSeason(Season season, const std::string& path);
    void OpenSeasonClick();
    void OpenSeasonArguments(const QStringList& arguments);
    // The season opened last, which "Save season" writes back with the user's changes; none
    // (an empty season) after the catalogues were read anew for another folder.
    struct OpenedSeason {
        Season Value;
        std::string Path;     // its file; empty for a new one and for one from a mod file
        int ModLine = -1;     // the mod line that is the season's own mod
        int PaceCarLine = -1; // the pace car line that is the season's own pace car
    };
    OpenedSeason Opened;

  protected:
    // Refused while the count dialog is up; otherwise releases the track lists.
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override; // Enter presses the focused button
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void ShowStepPage();
    // The chosen tracks as catalogue entries, for the season file.
    std::vector<TrackIndex> ChosenTrackEntries() const;
    // Selects the mod line (without firing the change signal) and runs ComboBox1Change once.
    void SelectModLine(int line);
    // When the list has a line, line 0 is selected and CheckListBox1Click runs.
    void SelectFirstTrack();
    // Moves a line of the list as the chosen tracks' entry was moved, selects it there and runs
    // CheckListBox1Click.
    void MoveTrackLine(int from, int to);
    int ModLineNamed(const std::string& name) const; // ignoring case; -1 when none is
    void ShowTrackMenuAtSelection();
    bool CountDialogUp() const;
    void BringCountDialogBack();
    void FillTrackList(const std::vector<std::string>& names);
    void SetUpSeasonOpening();
    // A line of the chosen tracks dragged within the list moves to where it is dropped; true
    // when the drag event was dealt with.
    bool DragOnTrackList(QEvent* event);
    const Windows* windows_ = nullptr;
};
