// The busy cursor of the options dialog's OK: shown while the catalogues are read again, given
// back to the normal pointer while a message box waits for the user, and restored on every way
// out of the reload (done, an error in the reload, settings.ini that cannot be written).

#include "windowtest.h"

#include "support/faulthook.h"
#include "ui/allowedmodsdialog.h"
#include "ui/mainwindow.h"
#include "ui/optionsdialog.h"
#include "ui/program.h"
#include "ui/qtprompter.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// The shape of the cursor the application shows over all its windows: the override cursor's,
// or -1 when none is set.
int CursorShape() {
    const QCursor* cursor = QApplication::overrideCursor();
    return cursor ? int(cursor->shape()) : -1;
}

constexpr int kNone = -1;
constexpr int kBusy = int(Qt::WaitCursor);
constexpr int kPointer = int(Qt::ArrowCursor);

// Notes the cursor whenever lines are removed from or added to a list during the reload.
class CursorLog : public QObject {
  public:
    void Watch(QAbstractItemModel* model) {
        connect(model, &QAbstractItemModel::rowsRemoved, this,
                [this] { Shapes.push_back(CursorShape()); });
        connect(model, &QAbstractItemModel::rowsInserted, this,
                [this] { Shapes.push_back(CursorShape()); });
    }
    std::vector<int> Shapes;
};

// The scripted prompter that also notes the cursor at each message box.
class CursorPrompter : public FakePrompter {
  public:
    void ShowMessage(const QString& text, const QString& caption, Icon icon) override {
        ShapesAtMessages.push_back(CursorShape());
        FakePrompter::ShowMessage(text, caption, icon);
    }
    std::vector<int> ShapesAtMessages;
};

class BusyCursor : public WindowTest {
  protected:
    void SetUp() override {
        ASSERT_EQ(CursorShape(), kNone);
        AddMod("A.rfm", "Alpha");
        AddMod("B.rfm", "Beta");
        install.AddTrack("Mills/Mills_Long/MILLS_LONG.gdb", "Mills_Long", "Grand Prix", "Mills");
        install.AddTrack("Orchard/orchard.gdb", "Orchard", "Sprint", "Orchard Lake");
        WriteLanguage("English.txt", "[main]\r\nname=English by Vexo\r\n");
        WriteSettings(RFactorPath(), "English by Vexo");
        cursorPrompts = std::make_unique<CursorPrompter>(); // answers from here on
        ASSERT_TRUE(StartProgram());
        log.Watch(Find<QComboBox>(*main, "ModList")->model());
        log.Watch(Find<QListWidget>(*allowedMods, "ModList")->model());
        log.Watch(Find<QListWidget>(*main, "TrackList")->model());
    }
    void TearDown() override {
        CloseWindows();
        cursorPrompts.reset();
        EXPECT_EQ(CursorShape(), kNone);
    }
    std::unique_ptr<CursorPrompter> cursorPrompts;
    CursorLog log;
};

TEST_F(BusyCursor, IsShownWhileOkReadsTheCataloguesAgainAndRestoredAfterwards) {
    EXPECT_EQ(CursorShape(), kNone);
    PressOptionsOk();
    EXPECT_TRUE(cursorPrompts->Messages.empty());
    // The three lists were emptied and filled again, each time under the busy cursor.
    ASSERT_GE(log.Shapes.size(), 6u);
    for (const int shape : log.Shapes) {
        EXPECT_EQ(shape, kBusy);
    }
    EXPECT_EQ(Find<QComboBox>(*main, "ModList")->count(), 2);
    EXPECT_EQ(Find<QListWidget>(*main, "TrackList")->count(), 2);
    EXPECT_EQ(CursorShape(), kNone);
}

TEST_F(BusyCursor, IsRestoredWhenAnErrorEndsTheReloadBeforeTheErrorIsShown) {
    install.Dir().WriteFile("rFm/A.tga", "this is not a picture");
    // No mod chosen: the reload chooses the first one, whose change fails.
    Find<QComboBox>(*main, "ModList")->setCurrentIndex(-1);
    PressOptionsOk();
    ASSERT_EQ(cursorPrompts->Messages.size(), 1u);
    EXPECT_TRUE(cursorPrompts->Messages[0].Text.contains(QStringLiteral(u"A.tga")));
    EXPECT_EQ(cursorPrompts->ShapesAtMessages, std::vector<int>{kNone})
        << "the error report waits for the user under the normal pointer";
    ASSERT_FALSE(log.Shapes.empty()) << "the mods were read again before the error";
    for (const int shape : log.Shapes) {
        EXPECT_EQ(shape, kBusy);
    }
    EXPECT_EQ(CursorShape(), kNone);

    // The next OK shows and restores it again.
    std::filesystem::remove(install.Dir() / "rFm/A.tga");
    log.Shapes.clear();
    PressOptionsOk();
    EXPECT_EQ(cursorPrompts->Messages.size(), 1u);
    ASSERT_GE(log.Shapes.size(), 6u);
    for (const int shape : log.Shapes) {
        EXPECT_EQ(shape, kBusy);
    }
    EXPECT_EQ(CursorShape(), kNone);
}

TEST_F(BusyCursor, IsNotShownWhenSettingsIniCannotBeWritten) {
    {
        ScopedFaultHook hook(FailOperation(FileOperation::CreateTemp, EACCES, "settings.ini"));
        PressOptionsOk();
    }
    ASSERT_EQ(cursorPrompts->Messages.size(), 1u);
    EXPECT_TRUE(cursorPrompts->Messages[0].Text.contains(QStringLiteral(u"settings.ini")));
    EXPECT_EQ(cursorPrompts->ShapesAtMessages, std::vector<int>{kNone});
    EXPECT_TRUE(log.Shapes.empty()) << "no catalogue was read";
    EXPECT_EQ(CursorShape(), kNone);
}

// With the program's own message boxes: a read problem met during the reload is shown under the
// normal pointer; the busy cursor returns for the rest of the reload and goes when it is done.
TEST_F(BusyCursor, AMessageBoxDuringTheReloadShowsTheNormalPointer) {
    QtPrompter boxes;
    SetPrompts(&boxes);
    std::vector<int> shapesAtBoxes;
    QString boxText;
    // Pending polls end with this object: one still waiting when the test ends (a box that never
    // came) never runs on its gone locals.
    QObject polls;
    std::function<void(int)> answerBox = [&](int attempts) {
        QTimer::singleShot(5, &polls, [&, attempts] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(widget);
                if (box && box->isVisible()) {
                    shapesAtBoxes.push_back(CursorShape());
                    boxText = box->text();
                    box->button(QMessageBox::Ok)->click();
                    return;
                }
            }
            if (attempts > 0) {
                answerBox(attempts - 1);
            }
        });
    };
    answerBox(2000);
    {
        ScopedFaultHook hook(FailOperation(FileOperation::OpenForRead, EIO, "orchard.gdb"));
        PressOptionsOk();
    }
    SetPrompts(cursorPrompts.get());
    EXPECT_TRUE(boxText.startsWith(QStringLiteral(u"Problem while reading")))
        << boxText.toStdString();
    EXPECT_EQ(shapesAtBoxes, std::vector<int>{kPointer});
    // The track list is filled after the box has closed: busy again.
    ASSERT_GE(log.Shapes.size(), 6u);
    for (const int shape : log.Shapes) {
        EXPECT_EQ(shape, kBusy);
    }
    EXPECT_EQ(CursorShape(), kNone);
}

} // namespace
