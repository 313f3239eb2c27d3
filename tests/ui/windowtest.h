#pragma once

// The base of every window test: the scripted prompter, the program's own folder beside an
// rFactor-like installation, and the program's whole set of windows, created as the program
// creates them, so that every dialog a handler opens is there.

#include "fakeprompter.h"
#include "findcontrol.h"
#include "keypress.h"
#include "modalanswer.h"
#include "support/installation.h"
#include "support/tempdir.h"
#include "ui/allowedmodsdialog.h"
#include "ui/mainwindow.h"
#include "ui/millisecondclock.h"
#include "ui/optionsdialog.h"
#include "ui/pointseditor.h"
#include "ui/pointsnamedialog.h"
#include "ui/program.h"
#include "ui/randomcountdialog.h"
#include "ui/seasonnamedialog.h"
#include "ui/windows.h"

#include <QApplication>
#include <QColor>
#include <QDialog>
#include <QEvent>
#include <QFrame>
#include <QLineEdit>
#include <QObject>
#include <QPalette>
#include <QPushButton>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <span>
#include <string>

// Readable failure messages for Qt texts.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& list, std::ostream* out) {
    *out << '{' << list.join(" | ").toStdString() << '}';
}
inline void PrintTo(const QRect& rect, std::ostream* out) {
    *out << rect.x() << ',' << rect.y() << ' ' << rect.width() << 'x' << rect.height();
}

// The message texts of a test: the two replace questions as given, the questions on a long season
// name empty, every other text its built-in English.
inline MessageTexts ReplaceQuestions(const std::string& season, const std::string& points) {
    MessageTexts messages;
    messages.Save = {season, points, "", ""};
    return messages;
}

// The program's own folder (AppDir) in a temporary folder and an installation next to it, with
// the scripted prompter that answers for them.
struct ProgramFolders {
    FakePrompter prompts;
    Installation install;
    TempDir app;

    std::string AppDir() const { return app.Path(); }
    std::string RFactorPath() const { return install.RFactorPath(); }

    // settings.ini with rfpath and lang, as the program writes it.
    void WriteSettings(const std::string& rfpath, const std::string& lang) const {
        app.WriteFile("settings.ini", "[vexo]\r\nlang=" + lang + "\r\nrfpath=" + rfpath + "\r\n");
    }
    std::string Settings() const { return app.ReadFile("settings.ini"); }
    void WriteLanguage(const std::string& fileName, const std::string& text) const {
        app.WriteFile("langs/" + fileName, text);
    }
    void AddMod(const std::string& fileName, const std::string& modName) const {
        Installation::ModFile mod;
        mod.ModName = modName;
        mod.VehicleFilter = "OR: " + modName;
        install.AddMod(fileName, mod);
    }
};

class WindowTest : public ::testing::Test, protected ProgramFolders {
  protected:
    // The windows before start-up has run on them: the test gives them the state it needs.
    WindowTest() {
        created_ = CreateWindows(windows_);
        PointAt(windows_);
    }

    // Runs the program's start-up on the program folder, as a new run of the program does: the
    // program creates its own windows, which replace the ones above (null while it runs).
    bool StartProgram(MillisecondClock splashClock = SteadyMilliseconds) {
        CloseWindows();
        program_ = std::make_unique<Program>(AppDir(), std::move(splashClock));
        const bool started = program_->Start();
        PointAt(program_->windows());
        return started;
    }
    // The program StartProgram runs; null before.
    Program* program() const { return program_.get(); }
    const Windows& windows() const { return program_ ? program_->windows() : windows_; }

    // Clicks the main window's save button and answers the season-name dialog: the name and its
    // save button, or with confirm false its cancel button. Returns the name the dialog offered.
    QString SaveSeason(const QString& name, bool confirm = true) {
        return AnswerNameDialog(*Find<QPushButton>(*main, "SaveSeasonButton"), *seasonName, name,
                                confirm);
    }
    // The same with the points-system name dialog of step 2.
    QString SavePoints(const QString& name, bool confirm = true) {
        return AnswerNameDialog(*Find<QPushButton>(*main, "SavePointsButton"), *pointsName, name,
                                confirm);
    }

    // What a name dialog holds when it comes back after the name typed was refused.
    struct NameShownAgain {
        bool Shown = false;
        QString Text;
        int SelectionStart = -1;
        QString Selected;
    };
    // Saves under a name that may be refused; when the dialog comes back, what it shows is
    // returned and it is cancelled.
    NameShownAgain SaveSeasonRefused(const QString& name) {
        return AnswerRefusedName(*Find<QPushButton>(*main, "SaveSeasonButton"), *seasonName, name);
    }
    NameShownAgain SavePointsRefused(const QString& name) {
        return AnswerRefusedName(*Find<QPushButton>(*main, "SavePointsButton"), *pointsName, name);
    }

    // Opens the options dialog by the main window's button and presses its OK after `before`
    // (which sets its fields); a dialog still open then (a refused folder) is cancelled.
    void PressOptionsOk(const std::function<void()>& before = {}) {
        ModalAnswer modal([&](QWidget*) {
            if (before) {
                before();
            }
            Find<QPushButton>(*options, "OkButton")->click();
            if (options->isVisible()) {
                options->reject();
            }
        });
        Find<QPushButton>(*main, "OptionsButton")->click();
        EXPECT_TRUE(modal.Answered());
    }

    // Ends the windows (and the program) before the test's own end.
    void CloseWindows() {
        program_.reset();
        created_.reset();
        windows_ = Windows();
        PointAt(windows_);
    }

    MainWindow* main = nullptr;
    SeasonNameDialog* seasonName = nullptr;
    AllowedModsDialog* allowedMods = nullptr;
    PointsNameDialog* pointsName = nullptr;
    OptionsDialog* options = nullptr;
    PointsEditor* pointsEdit = nullptr;
    RandomCountDialog* randomCount = nullptr;

    // Clicks the button and lets the answer work the dialog, which the click must open modally.
    template <class Dialog>
    static void AnswerDialog(QPushButton& opener, Dialog& dialog,
                             const std::function<void(Dialog&)>& answer) {
        ModalAnswer modal([&](QDialog& shown) {
            ASSERT_EQ(&shown, &dialog);
            answer(dialog);
        });
        opener.click();
        EXPECT_TRUE(modal.Answered());
    }

  private:
    // Both name dialogs hold the name in NameEdit, cancel with AbortButton and save with
    // SaveButton.
    template <class NameDialog>
    static QString AnswerNameDialog(QPushButton& opener, NameDialog& dialog, const QString& name,
                                    bool confirm) {
        QString offered;
        AnswerDialog<NameDialog>(opener, dialog, [&](NameDialog& shown) {
            offered = Find<QLineEdit>(shown, "NameEdit")->text();
            if (confirm) {
                Find<QLineEdit>(shown, "NameEdit")->setText(name);
                Find<QPushButton>(shown, "SaveButton")->click();
            } else {
                Find<QPushButton>(shown, "AbortButton")->click();
            }
        });
        return offered;
    }

    template <class NameDialog>
    static NameShownAgain AnswerRefusedName(QPushButton& opener, NameDialog& dialog,
                                            const QString& name) {
        NameShownAgain again;
        std::unique_ptr<ModalAnswer> second;
        ModalAnswer first([&](QDialog& shown) {
            ASSERT_EQ(&shown, &dialog);
            Find<QLineEdit>(dialog, "NameEdit")->setText(name);
            second = std::make_unique<ModalAnswer>([&](QDialog& back) {
                ASSERT_EQ(&back, &dialog);
                again.Shown = true;
                again.Text = Find<QLineEdit>(dialog, "NameEdit")->text();
                again.SelectionStart = Find<QLineEdit>(dialog, "NameEdit")->selectionStart();
                again.Selected = Find<QLineEdit>(dialog, "NameEdit")->selectedText();
                Find<QPushButton>(dialog, "AbortButton")->click();
            });
            Find<QPushButton>(dialog, "SaveButton")->click();
        });
        opener.click();
        EXPECT_TRUE(first.Answered());
        return again;
    }

    void PointAt(const Windows& windows) {
        main = windows.Main;
        seasonName = windows.SeasonName;
        allowedMods = windows.AllowedMods;
        pointsName = windows.PointsName;
        options = windows.Options;
        pointsEdit = windows.PointsEdit;
        randomCount = windows.RandomCount;
    }

    Windows windows_;
    std::unique_ptr<MainWindow> created_;
    std::unique_ptr<Program> program_;
};

// A window as its design table draws it: its object name, caption and fixed client size on a
// white ground.
inline void ExpectDesignWindow(const QWidget& window, const char* name, const QString& title,
                               QSize size) {
    EXPECT_EQ(window.objectName(), name);
    EXPECT_EQ(window.windowTitle(), title);
    EXPECT_EQ(window.size(), size);
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(Qt::white));
}

// A control in its design place: found in its window by its object name, a child of the parent
// named (of the window itself when none is), placed in the parent or, as a picture in a bevelled
// panel is, inside the parent's frame.
struct DesignControl {
    const char* Name;
    QRect Geometry;
    const char* Parent = nullptr;
    bool InsideFrame = false;
};
inline void ExpectDesignControls(const QWidget& window, std::span<const DesignControl> controls) {
    for (const DesignControl& c : controls) {
        SCOPED_TRACE(c.Name);
        const QWidget* control = window.findChild<QWidget*>(c.Name);
        ASSERT_NE(control, nullptr);
        const QWidget* parent = control->parentWidget();
        ASSERT_NE(parent, nullptr);
        if (c.Parent != nullptr) {
            EXPECT_EQ(parent->objectName(), c.Parent);
        } else {
            EXPECT_EQ(parent, &window);
        }
        const auto* frame = qobject_cast<const QFrame*>(parent);
        ASSERT_TRUE(frame != nullptr || !c.InsideFrame) << "the parent has no frame";
        const QPoint inside = c.InsideFrame ? frame->contentsRect().topLeft() : QPoint();
        EXPECT_EQ(control->geometry().translated(-inside), c.Geometry);
    }
}
inline void ExpectDesignControls(const QWidget& window,
                                 std::initializer_list<DesignControl> controls) {
    ExpectDesignControls(window, std::span<const DesignControl>(controls.begin(), controls.size()));
}

// Runs the dialog modally with the answer given from inside its event loop; its result.
inline int ExecAnswered(QDialog& dialog, const std::function<void()>& answer) {
    QTimer::singleShot(0, &dialog, answer);
    return dialog.exec();
}

// Only the confirming button accepts the dialog: its other button, the close box and Escape
// (pressed on escapeTarget, the widget that has the keyboard) reject it.
inline void ExpectOnlyConfirmedBy(QDialog& dialog, QPushButton& confirm, QPushButton& cancel,
                                  QWidget& escapeTarget) {
    EXPECT_EQ(ExecAnswered(dialog, [&] { confirm.click(); }), QDialog::Accepted);
    EXPECT_EQ(ExecAnswered(dialog, [&] { cancel.click(); }), QDialog::Rejected);
    EXPECT_EQ(ExecAnswered(dialog, [&] { dialog.close(); }), QDialog::Rejected);
    EXPECT_EQ(ExecAnswered(dialog, [&] { PressKey(&escapeTarget, Qt::Key_Escape); }),
              QDialog::Rejected);
}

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
