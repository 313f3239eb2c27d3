// The season-name dialog: its layout, how it closes, and the key filter of its name box.

#include "fakeprompter.h"
#include "ui/tsave1.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

class Tsave1Test : public ::testing::Test {
  protected:
    Tsave1Test() : owner(std::make_unique<QWidget>()), dialog(new Tsave1(owner.get())) {}

    void Type(const QString& text) {
        for (QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(dialog->Edit1, &press);
        }
    }

    // Runs the dialog and answers it from inside its event loop.
    int RunAnswered(const std::function<void()>& answer) {
        QTimer::singleShot(0, dialog, answer);
        return dialog->exec();
    }

    FakePrompter prompts;
    std::unique_ptr<QWidget> owner;
    Tsave1* dialog;
};

} // namespace

TEST_F(Tsave1Test, DialogHasItsDesignLayoutAndTexts) {
    EXPECT_EQ(dialog->objectName(), "Tsave1");
    EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("Namen wählen"));
    EXPECT_EQ(dialog->size(), QSize(392, 83));
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    EXPECT_EQ(dialog->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(dialog->parentWidget(), owner.get());
    struct Control {
        QWidget* Widget;
        const char* Name;
        QRect Geometry;
    };
    const Control controls[] = {
        {dialog->Label1, "Label1", {0, 0, 374, 19}},
        {dialog->Edit1, "Edit1", {0, 25, 392, 27}},
        {dialog->Button1, "Button1", {0, 58, 145, 25}},
        {dialog->Button2, "Button2", {151, 58, 241, 25}},
    };
    for (const Control& c : controls) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(c.Widget->objectName(), c.Name);
        EXPECT_EQ(c.Widget->geometry(), c.Geometry);
        EXPECT_EQ(dialog->findChild<QWidget*>(c.Name), c.Widget);
    }
    EXPECT_EQ(dialog->Label1->text(),
              QString::fromUtf8("Bitte geben Sie einen Namen für die Saison/MOD an:"));
    EXPECT_EQ(dialog->Edit1->text(), "Meine");
    EXPECT_EQ(dialog->Button1->text(), "Abbrechen");
    EXPECT_EQ(dialog->Button2->text(), QString::fromUtf8("Speichern als Saison für"));
    for (QWidget* w :
         {static_cast<QWidget*>(dialog->Label1), static_cast<QWidget*>(dialog->Button2)}) {
        const QString text = w == dialog->Label1 ? dialog->Label1->text() : dialog->Button2->text();
        EXPECT_LE(QFontMetrics(w->font()).horizontalAdvance(text), w->width());
    }
}

TEST_F(Tsave1Test, OnlyTheSaveButtonConfirms) {
    EXPECT_EQ(RunAnswered([this] { dialog->Button2->click(); }), QDialog::Accepted);
    EXPECT_EQ(RunAnswered([this] { dialog->Button1->click(); }), QDialog::Rejected);
    EXPECT_EQ(RunAnswered([this] { dialog->close(); }), QDialog::Rejected);
    EXPECT_EQ(RunAnswered([this] {
                  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                  QApplication::sendEvent(dialog->Edit1, &escape);
              }),
              QDialog::Rejected);
}

TEST_F(Tsave1Test, KeyFilterDropsExactlyTheTwentyCharacters) {
    const char16_t dropped[] = {u'!', u'"', u'#', u'$', u'%', u'\'', u'(', u')', u'*', u'+',
                                u',', u'.', u'/', u':', u'=', u'?',  u'^', 0xA7, 0xB0, 0xB4};
    for (char16_t c : dropped) {
        QChar key(c);
        dialog->Edit1KeyPress(key);
        EXPECT_TRUE(key.isNull()) << int(c);
    }
    const char16_t kept[] = {u'&', u'-', u';', u'<', u'>', u'\\', u'|', u'a', u'Z', u'0', u' ',
                             u'_', u'~', u'@', u'[', u']', 0xE4,  0xDF, 0x08, 0x1F, 0x26};
    for (char16_t c : kept) {
        QChar key(c);
        dialog->Edit1KeyPress(key);
        EXPECT_EQ(key, QChar(c)) << int(c);
    }
}

TEST_F(Tsave1Test, TypedCharactersAreFiltered) {
    struct Case {
        QString Typed;
        QString Expected;
    };
    const Case cases[] = {
        {"a.b?", "ab"},
        {QString::fromUtf8("Sommer: 2007 (Teil 1)"), QString::fromUtf8("Sommer 2007 Teil 1")},
        {QString::fromUtf8("Grad° §1 ´x´"), QString::fromUtf8("Grad 1 x")},
        {"R&D - Cup; <1>", "R&D - Cup; <1>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed.toStdString());
        dialog->Edit1->clear();
        Type(c.Typed);
        EXPECT_EQ(dialog->Edit1->text(), c.Expected);
    }
}

TEST_F(Tsave1Test, PastedTextIsFilteredAndTheCursorStaysAfterIt) {
    dialog->Edit1->setText("ab");
    dialog->Edit1->setCursorPosition(1);
    QApplication::clipboard()->setText("x.y/z");
    dialog->Edit1->paste(); // what the context menu's paste does
    EXPECT_EQ(dialog->Edit1->text(), "axyzb");
    EXPECT_EQ(dialog->Edit1->cursorPosition(), 4);

    dialog->Edit1->setText("season");
    dialog->Edit1->setCursorPosition(6);
    QApplication::clipboard()->setText(" 2:1!");
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString(QChar(0x16)));
    QApplication::sendEvent(dialog->Edit1, &paste);
    EXPECT_EQ(dialog->Edit1->text(), "season 21");
    EXPECT_EQ(dialog->Edit1->cursorPosition(), 9);
}

TEST_F(Tsave1Test, ControlKeysStillWork) {
    dialog->Edit1->setText("abc");
    dialog->Edit1->setCursorPosition(3);
    QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QString(QChar(8)));
    QApplication::sendEvent(dialog->Edit1, &backspace);
    EXPECT_EQ(dialog->Edit1->text(), "ab");
}
