#include "ui/windows.h"

#include "ui/mainwindow.h"
#include "ui/optionsdialog.h"
#include "ui/tcount1.h"
#include "ui/tp1.h"
#include "ui/tsave1.h"
#include "ui/tsave2.h"
#include "ui/tselect1.h"

std::unique_ptr<MainWindow> CreateWindows(Windows& windows) {
    auto main = std::make_unique<MainWindow>();
    windows.Main = main.get();
    main->State.SetupCancelled = false;
    windows.Save1 = new Tsave1(main.get());
    windows.Select1 = new Tselect1(main.get());
    windows.Save2 = new Tsave2(main.get());
    windows.Options = new OptionsDialog(main.get());
    windows.P1 = new Tp1(main.get());
    windows.Count1 = new Tcount1(main.get());
    main->SetWindows(&windows);
    windows.Options->SetWindows(&windows);
    return main;
}
