/*
 * Queues the arguments of later program starts and opens them in the main window once it is
 * visible, enabled and without a modal dialog. Take queues them and tries at once; OpenWhenFree
 * empties the queue in order of arrival, or leaves a 300 ms timer running to try again.
 */
#include "ui/handedover.h"

#include "ui/errorreport.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QWidget>

#include <utility>

HandedOverArguments::HandedOverArguments(std::function<MainWindow*()> mainWindow, QObject* parent)
    : QObject(parent), mainWindow_(std::move(mainWindow)) {
    retry_.setInterval(300);
    connect(&retry_, &QTimer::timeout, this, &HandedOverArguments::OpenWhenFree);
}

void BringToFront(QWidget* window) {
    if (window->isMinimized()) {
        window->showNormal();
    }
    window->raise();
    window->activateWindow();
}

void HandedOverArguments::Take(const QStringList& arguments) {
    MainWindow* main = mainWindow_();
    if (main != nullptr && main->isVisible()) {
        // The count dialog comes back by itself once the main window is active.
        BringToFront(main);
    }
    // Raised after the main window, so that the dialog ends up in front of it.
    if (QWidget* dialog = QApplication::activeModalWidget()) {
        BringToFront(dialog);
    }
    pending_.push_back(arguments);
    OpenWhenFree();
}

bool HandedOverArguments::MainWindowFree() const {
    const MainWindow* main = mainWindow_();
    return main != nullptr && main->isVisible() && main->isEnabled() &&
           QApplication::activeModalWidget() == nullptr;
}

void HandedOverArguments::OpenWhenFree() {
    if (!MainWindowFree()) {
        retry_.start();
        return;
    }
    retry_.stop();
    // Tested again for each entry, because opening one may leave the main window busy.
    while (!pending_.empty() && MainWindowFree()) {
        const QStringList arguments = std::move(pending_.front());
        // Removed before it is opened, so a call to Take during the opening cannot open it twice.
        pending_.pop_front();
        MainWindow* main = mainWindow_();
        Guarded([main, &arguments] { main->OpenSeasonArguments(arguments); });
    }
    if (!pending_.empty()) {
        retry_.start();
    }
}
