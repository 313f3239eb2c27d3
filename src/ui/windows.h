#pragma once

#include <memory>

class MainWindow;
class Tsave1;
class AllowedModsDialog;
class Tsave2;
class OptionsDialog;
class Tp1;
class RandomCountDialog;
class CalendarExportDialog;

// The program's windows, created once at start-up in this order and kept for the whole run.
struct Windows {
    MainWindow* Main = nullptr;
    Tsave1* Save1 = nullptr;
    AllowedModsDialog* AllowedMods = nullptr;
    Tsave2* Save2 = nullptr;
    OptionsDialog* Options = nullptr;
    Tp1* P1 = nullptr;
    RandomCountDialog* RandomCount = nullptr;
    CalendarExportDialog* CalendarExport = nullptr;
};

// Creates every window in that order, the dialogs owned by the main window, and links them
// through `windows`, which must outlive them. Returns the main window.
std::unique_ptr<MainWindow> CreateWindows(Windows& windows);
