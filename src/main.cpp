// Program entry: the start-up sequence behind the splash window, then the window event loop.
#include "platform/codepage.h"
#include "platform/filesystem.h"
#include "platform/foreground.h"
#include "platform/systemcodepage.h"
#include "ui/errorreport.h"
#include "ui/foldernames.h"
#include "ui/handedover.h"
#include "ui/mainwindow.h"
#include "ui/program.h"
#include "ui/qtext.h"
#include "ui/qtprompter.h"
#include "ui/singleinstance.h"
#include "ui/windowlost.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QTimer>

#include <chrono>

int main(int argc, char** argv) {
    Q_INIT_RESOURCE(calendora);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral(u"Vexo's Calendora"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(u":/pictures/icon.png")));
    // Lets the desktop match the windows to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(u"calendora"));

    // One program at a time per program folder: a later start hands its arguments (a season
    // double-clicked in the file manager) to the running one and ends.
    SingleInstance instance(
        SingleInstance::MailboxFor(QString::fromUtf8(ExecutableNativeFolder().c_str())));
    QtPrompter prompter;
    SetPrompts(&prompter);
    if (!instance.BecomeFirst()) {
        using namespace std::chrono_literals;
        LetAnotherProcessComeForward();
        if (instance.HandOver(ArgumentsWithAbsolutePaths(QCoreApplication::arguments()), 15s)) {
            return 0;
        }
        // The running program took nothing: it ended meanwhile (this start goes on in its
        // place) or it does not answer, which is said rather than ending without a word.
        if (!instance.BecomeFirst()) {
            ShowError(QString::fromUtf16(NotAnsweringText));
            return 1;
        }
    }

    UseSystemCodePage();
    // On a system whose code page the program cannot work in, what is not listed is said once.
    if (const std::string text = UnsupportedCodePageText(SystemCodePage(), ActiveCodePage());
        !text.empty()) {
        ShowNotice(QStringFromAnsi(text));
    }
    const std::optional<std::string> appDir = ProgramFolderOrSay(ExecutableNativeFolder());
    if (!appDir) {
        SetPrompts(nullptr);
        return 1;
    }
    Program program(*appDir);
    HandedOverArguments handedOver([&program] { return program.windows().Main; });
    QObject::connect(&instance, &SingleInstance::ArgumentsHandedOver, &handedOver,
                     &HandedOverArguments::Take);
    if (!program.Start()) {
        return 0;
    }

    MainWindow* main = program.windows().Main;
    main->show(); // centred on the screen by its constructor
    // A main window that the window system destroyed ends the program.
    WindowLostWatch lostWatch(main, [] { QCoreApplication::quit(); });
    app.installNativeEventFilter(&lostWatch);
    // A season file named on the command line ("Open with" of a file manager) opens once the
    // window is up.
    QTimer::singleShot(0, main, [main] {
        Guarded([main] { main->OpenSeasonArguments(QCoreApplication::arguments()); });
    });
    const int result = app.exec();
    SetPrompts(nullptr);
    return result;
}
