// The allowed-mods dialog: its layout and how it closes.

#include "fakeprompter.h"
#include "app/showntext.h"
#include "ui/tselect1.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

class Tselect1Test : public ::testing::Test {
  protected:
    Tselect1Test() : owner(std::make_unique<QWidget>()), dialog(new Tselect1(owner.get())) {}

    int RunAnswered(const std::function<void()>& answer) {
        QTimer::singleShot(0, dialog, answer);
        return dialog->exec();
    }

    FakePrompter prompts;
    std::unique_ptr<QWidget> owner;
    Tselect1* dialog;
};

} // namespace

TEST_F(Tselect1Test, DialogHasItsDesignLayoutAndTexts) {
    EXPECT_EQ(dialog->objectName(), "Tselect1");
    EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("Erlaubte Fahrzeuge auswählen"));
    EXPECT_EQ(dialog->size(), QSize(425, 184));
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    EXPECT_EQ(dialog->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_TRUE(dialog->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(dialog->CheckListBox1->geometry(), QRect(0, 0, 425, 153));
    EXPECT_EQ(dialog->Button1->geometry(), QRect(288, 159, 137, 25));
    EXPECT_EQ(dialog->Button2->geometry(), QRect(0, 159, 137, 25));
    EXPECT_EQ(dialog->findChild<QListWidget*>("CheckListBox1"), dialog->CheckListBox1);
    EXPECT_EQ(dialog->findChild<QPushButton*>("Button1"), dialog->Button1);
    EXPECT_EQ(dialog->findChild<QPushButton*>("Button2"), dialog->Button2);
    EXPECT_EQ(dialog->Button1->text(), QString::fromUtf8("Übernehmen"));
    EXPECT_EQ(dialog->Button2->text(), "Abbrechen");
    for (QPushButton* b : {dialog->Button1, dialog->Button2}) {
        EXPECT_LE(QFontMetrics(b->font()).horizontalAdvance(b->text()), b->width());
    }
}

TEST_F(Tselect1Test, CheckListLinesAre19PixelsHigh) {
    for (const char* name : {"Alpha", "Beta"}) {
        auto* item = new QListWidgetItem(name, dialog->CheckListBox1);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    dialog->show();
    EXPECT_EQ(dialog->CheckListBox1->visualItemRect(dialog->CheckListBox1->item(0)).height(), 19);
    EXPECT_EQ(dialog->CheckListBox1->visualItemRect(dialog->CheckListBox1->item(1)).top(),
              dialog->CheckListBox1->visualItemRect(dialog->CheckListBox1->item(0)).top() + 19);
    dialog->hide();
}

TEST_F(Tselect1Test, OnlyTheApplyButtonConfirms) {
    EXPECT_EQ(RunAnswered([this] { dialog->Button1->click(); }), QDialog::Accepted);
    EXPECT_EQ(RunAnswered([this] { dialog->Button2->click(); }), QDialog::Rejected);
    EXPECT_EQ(RunAnswered([this] { dialog->close(); }), QDialog::Rejected);
    EXPECT_EQ(RunAnswered([this] {
                  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                  QApplication::sendEvent(dialog, &escape);
              }),
              QDialog::Rejected);
}

// The mod lines: appended unticked with their whole names, ticked by name or line by line, and
// read back in line order.
TEST_F(Tselect1Test, ModLinesAreAddedTickedByNameAndReadInOrder) {
    const std::string longName(MaxShownLength + 200, 'L');
    dialog->AddMods({"Alpha", "GT Cars"});
    dialog->AddMods({"GT Cars", longName});
    ASSERT_EQ(dialog->CheckListBox1->count(), 4);
    for (int line = 0; line < 4; ++line) {
        QListWidgetItem* item = dialog->CheckListBox1->item(line);
        EXPECT_TRUE(item->flags() & Qt::ItemIsUserCheckable);
        EXPECT_EQ(item->checkState(), Qt::Unchecked);
    }
    EXPECT_EQ(dialog->Ticked(), (std::vector<bool>{false, false, false, false}));

    const struct {
        std::string Name;
        std::vector<bool> Ticked;
    } byName[] = {
        {"GT Cars", {false, true, true, false}}, {"Alpha", {true, false, false, false}},
        {longName, {false, false, false, true}}, // the whole name, not the one shown
        {"alpha", {false, false, false, false}}, // as written
        {"", {false, false, false, false}},
    };
    for (const auto& c : byName) {
        dialog->TickOnly(c.Name);
        EXPECT_EQ(dialog->Ticked(), c.Ticked) << c.Name;
    }

    dialog->SetTicked({true, false, true, true});
    EXPECT_EQ(dialog->Ticked(), (std::vector<bool>{true, false, true, true}));
    dialog->SetTicked({false}); // lines past the end stay
    EXPECT_EQ(dialog->Ticked(), (std::vector<bool>{false, false, true, true}));

    dialog->ClearMods();
    EXPECT_EQ(dialog->CheckListBox1->count(), 0);
    EXPECT_TRUE(dialog->Ticked().empty());
}
