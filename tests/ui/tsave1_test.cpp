// The season-name dialog: its layout, how it closes, and the key filter of its name box.

#include "windowtest.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Reaches the name box's filter along different paths: by calling Edit1KeyPress directly, by
// sending key events through Type, and by pasting, which inserts a whole text at once. The paths
// are tested separately because a paste does not arrive as single characters.
class Tsave1Test : public WindowTest {
  protected:
    // Sends one press per character, as a keyboard does. The key code is 0 because the line edit
    // takes what it inserts from the event's text.
    void Type(const QString& text) {
        for (QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(save1->Edit1, &press);
        }
    }
};

} // namespace

TEST_F(Tsave1Test, DialogHasItsDesignLayoutAndTexts) {
    ExpectDesignDialog(*save1, "Tsave1", QString::fromUtf8("Namen wählen"), QSize(392, 83));
    EXPECT_EQ(save1->parentWidget(), main);
    ExpectDesignControls(*save1, {
                                     {save1->Label1, "Label1", {0, 0, 374, 19}},
                                     {save1->Edit1, "Edit1", {0, 25, 392, 27}},
                                     {save1->Button1, "Button1", {0, 58, 145, 25}},
                                     {save1->Button2, "Button2", {151, 58, 241, 25}},
                                 });
    EXPECT_EQ(save1->Label1->text(),
              QString::fromUtf8("Bitte geben Sie einen Namen für die Saison/MOD an:"));
    EXPECT_EQ(save1->Edit1->text(), "Meine");
    EXPECT_EQ(save1->Button1->text(), "Abbrechen");
    EXPECT_EQ(save1->Button2->text(), QString::fromUtf8("Speichern als Saison für"));
    for (QWidget* w :
         {static_cast<QWidget*>(save1->Label1), static_cast<QWidget*>(save1->Button2)}) {
        // The two controls store their text in unrelated classes, so the loop over plain widgets
        // has to pick the accessor by comparing pointers.
        const QString text = w == save1->Label1 ? save1->Label1->text() : save1->Button2->text();
        EXPECT_LE(QFontMetrics(w->font()).horizontalAdvance(text), w->width());
    }
}

TEST_F(Tsave1Test, OnlyTheSaveButtonConfirms) {
    ExpectOnlyConfirmedBy(*save1, *save1->Button2, *save1->Button1, *save1->Edit1);
}

TEST_F(Tsave1Test, KeyFilterDropsExactlyTheTwentyCharacters) {
    // The last three entries are §, ° and ´, given by code because they lie outside ASCII.
    const char16_t dropped[] = {u'!', u'"', u'#', u'$', u'%', u'\'', u'(', u')', u'*', u'+',
                                u',', u'.', u'/', u':', u'=', u'?',  u'^', 0xA7, 0xB0, 0xB4};
    for (char16_t c : dropped) {
        QChar key(c);
        // The character is passed by reference, and the filter drops it by setting it to null.
        save1->Edit1KeyPress(key);
        EXPECT_TRUE(key.isNull()) << int(c);
    }
    // The control codes 0x08 and 0x1F must pass, or keys such as Backspace would stop working.
    const char16_t kept[] = {u'&', u'-', u';', u'<', u'>', u'\\', u'|', u'a', u'Z', u'0', u' ',
                             u'_', u'~', u'@', u'[', u']', 0xE4,  0xDF, 0x08, 0x1F, 0x26};
    for (char16_t c : kept) {
        QChar key(c);
        save1->Edit1KeyPress(key);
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
        // The box starts with "Meine" and later holds the previous case's result, so it is emptied
        // first.
        save1->Edit1->clear();
        Type(c.Typed);
        EXPECT_EQ(save1->Edit1->text(), c.Expected);
    }
}

TEST_F(Tsave1Test, PastedTextIsFilteredAndTheCursorStaysAfterIt) {
    save1->Edit1->setText("ab");
    save1->Edit1->setCursorPosition(1);
    QApplication::clipboard()->setText("x.y/z");
    // "x.y/z" shrinks to "xyz" before it goes in after the "a". The cursor must follow the
    // filtered length, 1 + 3 = 4, not the pasted one, 1 + 5 = 6.
    save1->Edit1->paste(); // what the context menu's paste does
    EXPECT_EQ(save1->Edit1->text(), "axyzb");
    EXPECT_EQ(save1->Edit1->cursorPosition(), 4);

    save1->Edit1->setText("season");
    save1->Edit1->setCursorPosition(6);
    QApplication::clipboard()->setText(" 2:1!");
    // Ctrl+V arrives with the control character 0x16 as its text, so the filter must let the
    // shortcut through. " 2:1!" then leaves " 21", and the cursor ends at 6 + 3 = 9.
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString(QChar(0x16)));
    QApplication::sendEvent(save1->Edit1, &paste);
    EXPECT_EQ(save1->Edit1->text(), "season 21");
    EXPECT_EQ(save1->Edit1->cursorPosition(), 9);
}

TEST_F(Tsave1Test, ControlKeysStillWork) {
    save1->Edit1->setText("abc");
    save1->Edit1->setCursorPosition(3);
    // Backspace carries character 8 as its text, one of the codes the filter keeps.
    QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QString(QChar(8)));
    QApplication::sendEvent(save1->Edit1, &backspace);
    EXPECT_EQ(save1->Edit1->text(), "ab");
}
