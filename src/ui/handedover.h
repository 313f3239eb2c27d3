#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <functional>

class QWidget;
class MainWindow;

// What later starts hand to the running program (SingleInstance): the window the user works in
// comes to the front, and a season file named opens in the main window as soon as that is shown
// and no dialog holds it (a dialog open, the count dialog up, start-up still running).
class HandedOverArguments : public QObject {
  public:
    // mainWindow: the main window once it exists, else null.
    explicit HandedOverArguments(std::function<MainWindow*()> mainWindow,
                                 QObject* parent = nullptr);

    // arguments as the later start had them: its program first, then a season file or nothing.
    void Take(const QStringList& arguments);

  private:
    void OpenWhenFree();
    bool MainWindowFree() const;

    std::function<MainWindow*()> mainWindow_;
    std::deque<QStringList> pending_;
    QTimer retry_;
};

// Shows the window in front of the others, restored when it was minimised.
void BringToFront(QWidget* window);
