#include "ui/windows.h"

#include "ui/allowedmodsdialog.h"
#include "ui/calendarexportdialog.h"
#include "ui/mainwindow.h"
#include "ui/optionsdialog.h"
#include "ui/randomcountdialog.h"
#include "ui/tp1.h"
#include "ui/tsave1.h"
#include "ui/tsave2.h"

std::unique_ptr<MainWindow> CreateWindows(Windows& windows) {
    auto main = std::make_unique<MainWindow>();
    windows.Main = main.get();
    main->State.SetupCancelled = false;
    windows.Save1 = new Tsave1(main.get());
    windows.AllowedMods = new AllowedModsDialog(main.get());
    windows.Save2 = new Tsave2(main.get());
    windows.Options = new OptionsDialog(main.get());
    windows.P1 = new Tp1(main.get());
    windows.RandomCount = new RandomCountDialog(main.get());
    windows.CalendarExport = new CalendarExportDialog(main.get());
    main->SetWindows(&windows);
    windows.Options->SetWindows(&windows);
    return main;
}
