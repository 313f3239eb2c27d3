// The allowed-mods dialog: its layout and how it closes.

#include "fakeprompter.h"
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
