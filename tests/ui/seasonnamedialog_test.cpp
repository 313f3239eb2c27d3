// The season-name dialog: its layout, how it closes, and the key filter of its name box.

#include "keypress.h"
#include "windowtest.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Checks the season-name dialog that the window fixture supplies as seasonName, with its texts in
// German. Controls are looked up by object name, so renaming one fails these tests even if the
// layout stays as it was. The character filter is tested at three levels: FilterNameKey called
// directly, key presses sent into NameEdit, and text pasted from the clipboard.
class SeasonNameDialogTest : public WindowTest {
  protected:
    // Sends the text as one key press for each character. The key code is 0 and the character
    // travels as the event's text, so signs such as § need no key code of their own.
    void Type(const QString& text) {
        for (QChar c : text) {
            PressKey(Find<QLineEdit>(*seasonName, "NameEdit"), 0, Qt::NoModifier, QString(c));
        }
    }
};

} // namespace

TEST_F(SeasonNameDialogTest, DialogHasItsDesignLayoutAndTexts) {
    // The design's dialog with the long name's label and box between the name and the buttons.
    ExpectDesignWindow(*seasonName, "SeasonNameDialog", QString::fromUtf8("Namen wählen"),
                       QSize(392, 141));
    EXPECT_EQ(seasonName->parentWidget(), main);
    // Rectangles are x, y, width, height. Rows stand 6 pixels apart: the name box ends at 25 + 27
    // = 52 and the next label starts at 58. The last row ends at 116 + 25 = 141 and the save
    // button at 151 + 241 = 392, the dialog's full size.
    ExpectDesignControls(*seasonName, {
                                          {"NameLabel", {0, 0, 374, 19}},
                                          {"NameEdit", {0, 25, 392, 27}},
                                          {"LongNameLabel", {0, 58, 392, 19}},
                                          {"LongNameEdit", {0, 83, 392, 27}},
                                          {"AbortButton", {0, 116, 145, 25}},
                                          {"SaveButton", {151, 116, 241, 25}},
                                      });
    EXPECT_EQ(Find<QLabel>(*seasonName, "LongNameLabel")->text(),
              QString::fromUtf8("&Langer Name (im Spiel gezeigt):"));
    // The & in the label's text gives an Alt shortcut that moves the focus to the buddy; without a
    // buddy the label has no shortcut.
    EXPECT_EQ(Find<QLabel>(*seasonName, "LongNameLabel")->buddy(),
              Find<QLineEdit>(*seasonName, "LongNameEdit"));
    EXPECT_EQ(Find<QLabel>(*seasonName, "NameLabel")->text(),
              QString::fromUtf8("Bitte geben Sie einen Namen für die Saison/MOD an:"));
    EXPECT_EQ(Find<QLineEdit>(*seasonName, "NameEdit")->text(), "Meine");
    EXPECT_EQ(Find<QPushButton>(*seasonName, "AbortButton")->text(), "Abbrechen");
    EXPECT_EQ(Find<QPushButton>(*seasonName, "SaveButton")->text(),
              QString::fromUtf8("Speichern als Saison für"));
    // Both texts must fit their widgets in the font really used. QWidget has no text(), so the
    // loop finds the text by comparing pointers.
    for (QWidget* w : {static_cast<QWidget*>(Find<QLabel>(*seasonName, "NameLabel")),
                       static_cast<QWidget*>(Find<QPushButton>(*seasonName, "SaveButton"))}) {
        const QString text = w == Find<QLabel>(*seasonName, "NameLabel")
                                 ? Find<QLabel>(*seasonName, "NameLabel")->text()
                                 : Find<QPushButton>(*seasonName, "SaveButton")->text();
        EXPECT_LE(QFontMetrics(w->font()).horizontalAdvance(text), w->width());
    }
}

TEST_F(SeasonNameDialogTest, TabGoesFromTheNameToTheLongNameToTheButtons) {
    const std::vector<QWidget*> order = {Find<QLineEdit>(*seasonName, "NameEdit"),
                                         Find<QLineEdit>(*seasonName, "LongNameEdit"),
                                         Find<QPushButton>(*seasonName, "AbortButton"),
                                         Find<QPushButton>(*seasonName, "SaveButton")};
    // Compares three neighbouring pairs; where Tab goes from the save button is not checked.
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
        // The next widget the Tab key stops at.
        QWidget* next = order[i]->nextInFocusChain();
        // Skips widgets that Tab passes over, such as labels. The chain is a ring, so arriving
        // back at order[i] ends the search and the comparison fails instead of the loop running
        // for ever.
        while (next != order[i] && !(next->focusPolicy() & Qt::TabFocus)) {
            next = next->nextInFocusChain();
        }
        EXPECT_EQ(next, order[i + 1]) << i;
    }
}

TEST_F(SeasonNameDialogTest, OnlyTheSaveButtonConfirms) {
    // The confirming button goes before the aborting one. Both have the same type, so the compiler
    // would not notice a swap.
    ExpectOnlyConfirmedBy(*seasonName, *Find<QPushButton>(*seasonName, "SaveButton"),
                          *Find<QPushButton>(*seasonName, "AbortButton"),
                          *Find<QLineEdit>(*seasonName, "NameEdit"));
}

TEST_F(SeasonNameDialogTest, KeyFilterDropsExactlyTheTwentyCharacters) {
    const char16_t dropped[] = {u'!', u'"', u'#', u'$', u'%', u'\'', u'(', u')', u'*', u'+',
                                u',', u'.', u'/', u':', u'=', u'?',  u'^', 0xA7, 0xB0, 0xB4};
    // The filter works in place: a dropped character comes back as a null QChar.
    for (char16_t c : dropped) {
        QChar key(c);
        seasonName->FilterNameKey(key);
        EXPECT_TRUE(key.isNull()) << int(c);
    }
    // Control characters such as 0x08 must pass, as Backspace arrives with that text. Passing the
    // filter does not make a name valid: < and | pass here, yet kRefusedNames has a name holding
    // them.
    const char16_t kept[] = {u'&', u'-', u';', u'<', u'>', u'\\', u'|', u'a', u'Z', u'0', u' ',
                             u'_', u'~', u'@', u'[', u']', 0xE4,  0xDF, 0x08, 0x1F, 0x26};
    for (char16_t c : kept) {
        QChar key(c);
        seasonName->FilterNameKey(key);
        EXPECT_EQ(key, QChar(c)) << int(c);
    }
}

TEST_F(SeasonNameDialogTest, TypedCharactersAreFiltered) {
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
        // before typing.
        Find<QLineEdit>(*seasonName, "NameEdit")->clear();
        Type(c.Typed);
        EXPECT_EQ(Find<QLineEdit>(*seasonName, "NameEdit")->text(), c.Expected);
    }
}

TEST_F(SeasonNameDialogTest, PastedTextIsFilteredAndTheCursorStaysAfterIt) {
    // The cursor stands between a and b. The five pasted characters shrink to xyz, so the cursor
    // must end at 1 + 3 = 4; counting the unfiltered text would give 6, past the end.
    Find<QLineEdit>(*seasonName, "NameEdit")->setText("ab");
    Find<QLineEdit>(*seasonName, "NameEdit")->setCursorPosition(1);
    QApplication::clipboard()->setText("x.y/z");
    Find<QLineEdit>(*seasonName, "NameEdit")->paste(); // what the context menu's paste does
    EXPECT_EQ(Find<QLineEdit>(*seasonName, "NameEdit")->text(), "axyzb");
    EXPECT_EQ(Find<QLineEdit>(*seasonName, "NameEdit")->cursorPosition(), 4);

    Find<QLineEdit>(*seasonName, "NameEdit")->setText("season");
    Find<QLineEdit>(*seasonName, "NameEdit")->setCursorPosition(6);
    // Filtered, this is " 21" with its leading blank kept, so the cursor goes from 6 to 9.
    QApplication::clipboard()->setText(" 2:1!");
    // Ctrl+V carries the control character 0x16 as its text, which must not end up in the name.
    PressKey(Find<QLineEdit>(*seasonName, "NameEdit"), Qt::Key_V, Qt::ControlModifier,
             QString(QChar(0x16)));
    EXPECT_EQ(Find<QLineEdit>(*seasonName, "NameEdit")->text(), "season 21");
    EXPECT_EQ(Find<QLineEdit>(*seasonName, "NameEdit")->cursorPosition(), 9);
}

TEST_F(SeasonNameDialogTest, ControlKeysStillWork) {
    Find<QLineEdit>(*seasonName, "NameEdit")->setText("abc");
    Find<QLineEdit>(*seasonName, "NameEdit")->setCursorPosition(3);
    // Backspace also brings a character, 8, as its text. The cursor is at the end, so the c goes.
    PressKey(Find<QLineEdit>(*seasonName, "NameEdit"), Qt::Key_Backspace, Qt::NoModifier,
             QString(QChar(8)));
    EXPECT_EQ(Find<QLineEdit>(*seasonName, "NameEdit")->text(), "ab");
}
