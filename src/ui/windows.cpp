/*
 * Builds the main window first because the seven dialogs take it as their parent, and links the
 * windows last.
 */
#include "ui/windows.h"

#include "ui/allowedmodsdialog.h"
#include "ui/calendarexportdialog.h"
#include "ui/mainwindow.h"
#include "ui/optionsdialog.h"
#include "ui/pointseditor.h"
#include "ui/pointsnamedialog.h"
#include "ui/randomcountdialog.h"
#include "ui/seasonnamedialog.h"
#include "ui/shortcutpress.h"

std::unique_ptr<MainWindow> CreateWindows(Windows& windows) {
    ActOnButtonShortcutsAtOnce();
    auto main = std::make_unique<MainWindow>();
    // A plain pointer: ownership stays with the unique_ptr that is returned, and Qt deletes the
    // dialogs with their parent.
    windows.Main = main.get();
    windows.SeasonName = new SeasonNameDialog(main.get());
    windows.AllowedMods = new AllowedModsDialog(main.get());
    windows.PointsName = new PointsNameDialog(main.get());
    windows.Options = new OptionsDialog(main.get());
    windows.PointsEdit = new PointsEditor(main.get());
    windows.RandomCount = new RandomCountDialog(main.get());
    windows.CalendarExport = new CalendarExportDialog(main.get());
    // Done last, when no pointer in the table is null any more.
    main->SetWindows(&windows);
    windows.Options->SetWindows(&windows);
    return main;
}
