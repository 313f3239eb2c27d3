#pragma once

// Shared pieces of the start-up, options dialog and language tests: a program folder beside an
// rFactor-like installation, and answers for the modal dialogs that start-up opens.

#include "fakeprompter.h"
#include "modalanswer.h"
#include "support/installation.h"
#include "support/tempdir.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

// The program's own folder (AppDir) in a temporary folder, and an installation next to it.
struct ShellFolders {
    TempDir App;
    Installation Install;
    FakePrompter Prompts;

    std::string AppDir() const { return App.Path(); }
    std::string RFactorPath() const { return Install.RFactorPath(); }

    // settings.ini with rfpath and lang, as the program writes it.
    void WriteSettings(const std::string& rfpath, const std::string& lang) const {
        App.WriteFile("settings.ini", "[vexo]\r\nlang=" + lang + "\r\nrfpath=" + rfpath + "\r\n");
    }
    std::string Settings() const { return App.ReadFile("settings.ini"); }
    void WriteLanguage(const std::string& fileName, const std::string& text) const {
        App.WriteFile("langs/" + fileName, text);
    }
    void AddMod(const std::string& fileName, const std::string& modName) const {
        Installation::ModFile mod;
        mod.ModName = modName;
        mod.VehicleFilter = "OR: " + modName;
        Install.AddMod(fileName, mod);
    }
};

// Counts the Show events of the windows with the given object name, from its creation on.
class ShowCounter : public QObject {
  public:
    explicit ShowCounter(QString objectName) : name_(std::move(objectName)) {
        qApp->installEventFilter(this);
    }
    ~ShowCounter() override { qApp->removeEventFilter(this); }
    int Shown() const { return shown_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->objectName() == name_) {
            ++shown_;
        }
        return false;
    }

  private:
    QString name_;
    int shown_ = 0;
};
