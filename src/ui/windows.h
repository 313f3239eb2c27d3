#pragma once

#include <memory>

class MainWindow;
class SeasonNameDialog;
class AllowedModsDialog;
class PointsNameDialog;
class OptionsDialog;
class PointsEditor;
class RandomCountDialog;
class CalendarExportDialog;

// The program's windows, created once at start-up in this order and kept for the whole run.
struct Windows {
    MainWindow* Main = nullptr;
    SeasonNameDialog* SeasonName = nullptr;
    AllowedModsDialog* AllowedMods = nullptr;
    PointsNameDialog* PointsName = nullptr;
    OptionsDialog* Options = nullptr;
    PointsEditor* PointsEdit = nullptr;
    RandomCountDialog* RandomCount = nullptr;
    CalendarExportDialog* CalendarExport = nullptr;
};

// Creates every window in that order, the dialogs owned by the main window, and links them
// through `windows`, which must outlive them. Returns the main window.
std::unique_ptr<MainWindow> CreateWindows(Windows& windows);
