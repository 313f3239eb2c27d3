// The points editor on its own: its layout, its popup menu and the keyboard rules of its
// key/value grid, driven by key events sent to the grid.

#include "keypress.h"
#include "mouseclick.h"
#include "windowtest.h"

#include "ui/valuelisteditor.h"
#include "ui/windowstyle.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Rows = std::vector<std::pair<std::string, std::string>>;

// Works on the fixture's own points editor, shown without running it as a modal dialog. Tests fill
// the grid, set the current cell, send keys and compare the whole grid through Contents(), so a
// row too many or in the wrong place fails as well as a wrong text.
class PointsEditorGrid : public WindowTest {
  protected:
    PointsEditorGrid() {
        // The editor has to be visible with its events handled, because visibility, focus and
        // scroll bars are checked on it.
        editor.show();
        QApplication::processEvents();
    }
    ~PointsEditorGrid() override { editor.hide(); }

    // Replaces the rows, so that loops can call it once per case. It does not choose a current
    // cell: tests that send row keys do that afterwards.
    void Fill(const Rows& rows) {
        grid.Clear();
        for (const auto& [key, value] : rows) {
            grid.AppendRow(key, value);
        }
    }
    // Returns the rows in grid order, including empty ones, so a row waiting to be dropped is
    // seen.
    Rows Contents() const {
        Rows rows;
        for (int i = 0; i < grid.RowCount(); ++i) {
            rows.emplace_back(grid.Key(i), grid.Value(i));
        }
        return rows;
    }
    // The target is the grid, a button or an open cell editor. A cell editor may be gone after the
    // call, so callers must not use its pointer again.
    void Press(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        PressKey(target, key, modifiers);
        // Rows left empty are dropped once the cursor move has finished.
        QApplication::processEvents();
    }
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        Press(&grid, key, modifiers);
    }
    // Changes the item directly, without opening a cell editor. The cell must already have an
    // item, and the text is read as UTF-8, unlike the code page bytes given to Fill().
    void SetCell(int row, int column, const std::string& text) {
        grid.item(row, column)->setText(QString::fromStdString(text));
    }
    // Opens the cell editor on a cell and types a text into it, without committing it.
    QLineEdit* TypeInto(int row, int column, const QString& text) {
        // The cursor move is finished before the index is made, since dropping an empty row that
        // was left would shift the rows below it. Returns null when no line editor opened, so
        // callers check the result.
        grid.setCurrentCell(row, column);
        QApplication::processEvents();
        grid.edit(grid.model()->index(row, column));
        auto* line = qobject_cast<QLineEdit*>(grid.indexWidget(grid.model()->index(row, column)));
        if (line) {
            line->setText(text);
        }
        return line;
    }

    // The order of these two members matters: grid is looked up in editor, and members are
    // initialised in the order of their declaration.
    PointsEditor& editor = *pointsEdit;
    ValueListEditor& grid = *Find<ValueListEditor>(editor, "PointsGrid");
};

TEST_F(PointsEditorGrid, LayoutCaptionsAndHiddenFields) {
    ExpectDesignWindow(editor, "PointsEditor", QString::fromUtf8("Punktesystem editieren..."),
                       QSize(273, 273));
    EXPECT_FALSE(editor.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(editor.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(editor.windowFlags() & Qt::WindowCloseButtonHint);

    // Each rectangle is left, top, width and height. The lower row fills the window exactly: 130 +
    // 143 = 273 across and 248 + 25 = 273 down.
    ExpectDesignControls(editor, {
                                     {"PointsGrid", {0, 0, 273, 228}},
                                     {"PointsMenuHint", {0, 229, 273, 13}},
                                     {"BackButton", {0, 248, 113, 25}},
                                     {"ApplyButton", {130, 248, 143, 25}},
                                 });
    EXPECT_EQ(grid.font().family(), "Tahoma");
    // The size drawn depends on whether Tahoma is installed, so the expected value is computed for
    // the machine that runs the test.
    EXPECT_EQ(grid.font().pixelSize(),
              DrawnPixelSize(13, TahomaInstalled())); // designed at 13, as in every window
    EXPECT_EQ(grid.columnCount(), 2);
    // The columns take 150 + 117 = 267 of the grid's 273 pixels. A vertical scroll bar uses up
    // more than the 6 that remain, which the test on sideways scrolling relies on.
    EXPECT_EQ(grid.columnWidth(0), 150);
    EXPECT_EQ(grid.columnWidth(1), 117);
    EXPECT_EQ(grid.horizontalHeaderItem(0)->text(), "Platz");
    EXPECT_EQ(grid.horizontalHeaderItem(1)->text(), "Punkte");

    EXPECT_EQ(Find<QLabel>(editor, "PointsMenuHint")->text(),
              QString::fromUtf8("(rechtsklick für mehr Optionen)"));
    EXPECT_TRUE(Find<QLabel>(editor, "PointsMenuHint")->alignment() & Qt::AlignHCenter);
    EXPECT_EQ(Find<QLabel>(editor, "PointsMenuHint")->font().pixelSize(),
              DrawnPixelSize(11, TahomaInstalled())); // designed at 11

    EXPECT_EQ(Find<QPushButton>(editor, "BackButton")->text(), QString::fromUtf8("<< Zurück"));
    EXPECT_EQ(Find<QPushButton>(editor, "ApplyButton")->text(), QString::fromUtf8("Übernehmen >>"));

    for (QSpinBox* field : {Find<QSpinBox>(editor, "PolePointsField"),
                            Find<QSpinBox>(editor, "FastestLapPointsField")}) {
        // The fixture has shown the editor, so a false here means that the field itself is hidden,
        // not that its window is closed. Hidden fields still carry values in and out of the
        // editor.
        EXPECT_FALSE(field->isVisible());
        EXPECT_EQ(field->minimum(), 0);
        EXPECT_EQ(field->maximum(), 50);
    }
    EXPECT_FALSE(Find<QLabel>(editor, "PolePointsLabel")->isVisible());
    EXPECT_FALSE(Find<QLabel>(editor, "FastestLapPointsLabel")->isVisible());
    EXPECT_EQ(Find<QLabel>(editor, "PolePointsLabel")->text(),
              QString::fromUtf8("Punkt(e) für die Pole-Position"));
    EXPECT_EQ(Find<QLabel>(editor, "FastestLapPointsLabel")->text(),
              QString::fromUtf8("Punkt(e) für die schnellste Rennrunde"));
}

TEST_F(PointsEditorGrid, PopupMenuHoldsTheTwoItemsAroundASeparator) {
    const QList<QAction*> items = Find<QMenu>(editor, "PointsGridMenu")->actions();
    ASSERT_EQ(items.size(), 3);
    // The menu entries are compared by pointer with the named actions, so the actions that other
    // tests trigger by name are the ones the user sees.
    EXPECT_EQ(items[0], Find<QAction>(editor, "AddLineAction"));
    EXPECT_EQ(items[0]->text(), QString::fromUtf8("Zeile hinzufügen"));
    EXPECT_EQ(items[1], Find<QAction>(editor, "MenuSeparator"));
    EXPECT_TRUE(items[1]->isSeparator());
    EXPECT_EQ(items[2], Find<QAction>(editor, "DeleteLastLineAction"));
    EXPECT_EQ(items[2]->text(), QString::fromUtf8("Letzte Zeile entfernen"));
}

TEST_F(PointsEditorGrid, RightClickOnTheGridOrTheHintOpensThePopupMenu) {
    // The viewport is used for the grid because in a Qt item view it is the widget under the
    // mouse, not the view itself.
    for (QWidget* target : {static_cast<QWidget*>(grid.viewport()),
                            static_cast<QWidget*>(Find<QLabel>(editor, "PointsMenuHint"))}) {
        // A menu left open by the previous target would let the next one pass without doing
        // anything, so it is closed and checked first.
        Find<QMenu>(editor, "PointsGridMenu")->hide();
        ASSERT_FALSE(Find<QMenu>(editor, "PointsGridMenu")->isVisible());
        AskForMenu(*target, QPoint(5, 5));
        EXPECT_TRUE(Find<QMenu>(editor, "PointsGridMenu")->isVisible())
            << target->objectName().toStdString();
    }
    Find<QMenu>(editor, "PointsGridMenu")->hide();
}

// The new key comes from the number of rows, not from the last key: eight rows keyed "a" to "h"
// give "9", and an empty grid gives "1".
TEST_F(PointsEditorGrid, AddLineKeysTheNewRowWithTheRowCountAfterIt) {
    const std::vector<std::pair<Rows, std::string>> cases = {
        {{}, "1"},
        {{{"1", "10"}, {"2", "8"}, {"3", "6"}}, "4"},
        {{{"a", "1"},
          {"b", "1"},
          {"c", "1"},
          {"d", "1"},
          {"e", "1"},
          {"f", "1"},
          {"g", "1"},
          {"h", "1"}},
         "9"},
    };
    for (const auto& [rows, newKey] : cases) {
        Fill(rows);
        Find<QAction>(editor, "AddLineAction")->trigger();
        Rows expected = rows;
        expected.emplace_back(newKey, "");
        EXPECT_EQ(Contents(), expected) << "with " << rows.size() << " rows";
    }
}

TEST_F(PointsEditorGrid, DeleteLastLineRemovesTheLastRowAndNothingWhenEmpty) {
    Fill({{"1", "10"}, {"2", "8"}});
    Find<QAction>(editor, "DeleteLastLineAction")->trigger();
    EXPECT_EQ(Contents(), (Rows{{"1", "10"}}));
    Find<QAction>(editor, "DeleteLastLineAction")->trigger();
    EXPECT_EQ(Contents(), Rows{});
    // The grid is already empty here. The action must do nothing, without a message.
    Find<QAction>(editor, "DeleteLastLineAction")->trigger();
    EXPECT_EQ(Contents(), Rows{});
    EXPECT_TRUE(prompts.Messages.empty());
}

// The new row takes the index of the current one and the cursor stays on that index. With the
// cursor on "2" at index 1, the empty row becomes 1 and "2" moves to 2. In the last case the key
// is empty, and the value "8" does not make up for it.
TEST_F(PointsEditorGrid, InsertAddsAnEmptyRowBeforeTheCurrentOneOnlyWhenItsKeyIsNotEmpty) {
    struct Case {
        Rows Before;
        int Current;
        Rows After;
        int CurrentAfter;
    };
    const std::vector<Case> cases = {
        {{{"1", "10"}, {"2", "8"}}, 1, {{"1", "10"}, {"", ""}, {"2", "8"}}, 1},
        {{{"1", "10"}, {"2", "8"}}, 0, {{"", ""}, {"1", "10"}, {"2", "8"}}, 0},
        {{{"1", "10"}, {"", "8"}}, 1, {{"1", "10"}, {"", "8"}}, 1},
    };
    for (const Case& c : cases) {
        Fill(c.Before);
        // The cursor stands in the value column, which shows that the rule looks at the row's key
        // and not at the current cell.
        grid.setCurrentCell(c.Current, 1);
        QApplication::processEvents();
        Press(Qt::Key_Insert);
        EXPECT_EQ(Contents(), c.After) << "current row " << c.Current;
        EXPECT_EQ(grid.currentRow(), c.CurrentAfter);
    }
}

TEST_F(PointsEditorGrid, DownOnTheLastRowAddsARowAfterItOnlyWhenItsKeyIsNotEmpty) {
    Fill({{"1", "10"}, {"2", "8"}});
    grid.setCurrentCell(0, 0);
    Press(Qt::Key_Down); // not the last row: only moves
    EXPECT_EQ(grid.currentRow(), 1);
    EXPECT_EQ(grid.RowCount(), 2);

    Press(Qt::Key_Down);
    EXPECT_EQ(Contents(), (Rows{{"1", "10"}, {"2", "8"}, {"", ""}}));
    EXPECT_EQ(grid.currentRow(), 2);

    // The new row's key is empty: a further Down adds nothing.
    Press(Qt::Key_Down);
    // The empty last row is not dropped either, because the cursor has not left it.
    EXPECT_EQ(grid.RowCount(), 3);
    EXPECT_EQ(grid.currentRow(), 2);
}

// The text is still in the cell editor when Down arrives. It has to be committed before the key is
// tested, or the row would count as having an empty key and no third row would follow.
TEST_F(PointsEditorGrid, DownTakesTheKeyStillBeingTyped) {
    Fill({{"1", "10"}});
    grid.setCurrentCell(0, 0);
    Press(Qt::Key_Down);
    ASSERT_EQ(grid.RowCount(), 2);
    QLineEdit* cell = TypeInto(1, 0, "2");
    ASSERT_NE(cell, nullptr);
    Press(cell, Qt::Key_Down);
    EXPECT_EQ(Contents(), (Rows{{"1", "10"}, {"2", ""}, {"", ""}}));
    EXPECT_EQ(grid.currentRow(), 2);
}

TEST_F(PointsEditorGrid, APointsCellOfALongTableIsTypedIntoWithoutTheGridScrollingSideways) {
    Rows rows;
    // Fourteen rows are more than the grid can show, which brings up the vertical scroll bar and
    // narrows the view below the width of the columns.
    for (int i = 1; i <= 14; ++i) {
        rows.emplace_back(std::to_string(i), "");
    }
    Fill(rows);
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents(); // the grid lays its rows and scroll bars out
    }
    // These two conditions give the test its meaning: without room to scroll sideways, the
    // position would be 0 in any case.
    ASSERT_TRUE(grid.verticalScrollBar()->isVisible()) << "the table is longer than the grid";
    ASSERT_GT(grid.horizontalScrollBar()->maximum(), 0) << "the columns are wider than the view";
    // These are row indexes: one far down, the last one, and the first again, so the view also has
    // to scroll back up.
    for (const int row : {10, 13, 0}) {
        SCOPED_TRACE(row);
        const QModelIndex cell = grid.model()->index(row, 1);
        grid.setCurrentIndex(cell);
        grid.scrollTo(cell);
        EXPECT_EQ(grid.horizontalScrollBar()->value(), 0);
        // Typing starts the cell editor with the first key; no key is lost to a scroll.
        for (const char* digit : {"1", "0"}) {
            // Before the first key there is no cell editor, so "1" goes to the grid and opens one.
            // "0" then goes to that editor, as it would from a keyboard.
            QWidget* target = grid.indexWidget(cell) ? grid.indexWidget(cell) : &grid;
            // Qt's digit keys have consecutive codes, so Key_0 + ('1' - '0') is Key_1.
            PressKey(target, Qt::Key_0 + (digit[0] - '0'), Qt::NoModifier,
                     QString::fromLatin1(digit));
        }
        EXPECT_EQ(grid.horizontalScrollBar()->value(), 0);
        // Until it is committed, the typed text is in the cell editor and not in the grid's item
        // that Value() is compared for.
        grid.CommitEdit();
        EXPECT_EQ(grid.Value(row), "10");
        // Checks the same thing by geometry: the key column still starts at the left edge of the
        // view.
        EXPECT_EQ(grid.visualRect(grid.model()->index(row, 0)).left(), 0);
    }
}

TEST_F(PointsEditorGrid, CtrlDeleteDeletesTheCurrentRow) {
    Fill({{"1", "10"}, {"2", "8"}, {"3", "6"}});
    grid.setCurrentCell(1, 0);
    Press(Qt::Key_Delete); // without Ctrl the row stays
    EXPECT_EQ(grid.RowCount(), 3);
    Press(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(Contents(), (Rows{{"1", "10"}, {"3", "6"}}));
}

// The state that Escape returns to belongs to the row, not to the cell. It is taken when the
// cursor enters the row and taken anew on each later entry.
TEST_F(PointsEditorGrid, EscapeRestoresTheRowAsItWasWhenTheCursorEnteredIt) {
    Fill({{"1", "10"}, {"2", "8"}});
    grid.setCurrentCell(1, 0);
    SetCell(1, 0, "zwei");
    grid.setCurrentCell(1, 1); // another column of the same row: still the same row edit
    SetCell(1, 1, "99");
    // One Escape undoes both cells, "zwei" back to "2" and "99" back to "8", although the cursor
    // changed columns in between.
    Press(Qt::Key_Escape);
    EXPECT_EQ(Contents(), (Rows{{"1", "10"}, {"2", "8"}}));
    EXPECT_TRUE(editor.isVisible()) << "Escape in the grid must not close the editor";

    // An edit confirmed by leaving the row is not undone later.
    SetCell(1, 1, "7");
    // Leaving the row accepts "7", and coming back makes "2", "7" the state to restore. Escape
    // therefore no longer brings back the "8".
    grid.setCurrentCell(0, 0);
    grid.setCurrentCell(1, 0);
    Press(Qt::Key_Escape);
    EXPECT_EQ(Contents(), (Rows{{"1", "10"}, {"2", "7"}}));
}

TEST_F(PointsEditorGrid, EscapeInAnOpenCellEditorCancelsItAndRestoresTheRow) {
    Fill({{"1", "10"}, {"2", "8"}});
    grid.setCurrentCell(0, 1);
    SetCell(0, 0, "eins");
    // The cursor is already on this cell, so opening the editor does not start a new row edit, and
    // the key changed just before is still open to undo.
    QLineEdit* cell = TypeInto(0, 1, "12");
    ASSERT_NE(cell, nullptr);
    // A single Escape does two things here: it discards the "12" being typed and puts the key
    // "eins" back to "1".
    Press(cell, Qt::Key_Escape);
    EXPECT_EQ(grid.indexWidget(grid.model()->index(0, 1)), nullptr) << "the cell editor is closed";
    EXPECT_EQ(Contents(), (Rows{{"1", "10"}, {"2", "8"}}));
    EXPECT_TRUE(editor.isVisible());
}

// An inserted row was empty when the cursor entered it, so restoring it empties it but does not
// remove it. The removal comes from the cursor leaving.
TEST_F(PointsEditorGrid, EscapeOnAnInsertedRowLeavesItEmptyAndLeavingDropsIt) {
    Fill({{"1", "10"}, {"2", "8"}});
    grid.setCurrentCell(1, 0);
    Press(Qt::Key_Insert);
    ASSERT_EQ(grid.RowCount(), 3);
    SetCell(1, 0, "x");
    Press(Qt::Key_Escape);
    EXPECT_EQ(Contents(), (Rows{{"1", "10"}, {"", ""}, {"2", "8"}}));
    Press(Qt::Key_Up);
    EXPECT_EQ(Contents(), (Rows{{"1", "10"}, {"2", "8"}}));
    EXPECT_EQ(grid.currentRow(), 0);
}

TEST_F(PointsEditorGrid, ARowWithEmptyKeyAndValueIsDroppedWhenTheCursorLeavesIt) {
    Fill({{"1", "10"}, {"2", "8"}, {"3", "6"}});
    grid.setCurrentCell(1, 0);
    Press(Qt::Key_Insert); // empty row at 1, "2" now at 2
    ASSERT_EQ(grid.RowCount(), 4);
    // The cursor goes from index 1 to 2, where "2" stands. Dropping the empty row then moves "2"
    // back to index 1, and the cursor has to move with it.
    Press(Qt::Key_Down); // leaves the empty row downwards
    EXPECT_EQ(Contents(), (Rows{{"1", "10"}, {"2", "8"}, {"3", "6"}}));
    // The cursor stays on the row it moved to.
    EXPECT_EQ(grid.currentRow(), 1);
    EXPECT_EQ(grid.Key(grid.currentRow()), "2");

    // A row that keeps a value, or a key, stays.
    Press(Qt::Key_Insert);
    SetCell(1, 1, "5");
    Press(Qt::Key_Down);
    EXPECT_EQ(Contents(), (Rows{{"1", "10"}, {"", "5"}, {"2", "8"}, {"3", "6"}}));
    grid.setCurrentCell(0, 0);
    // This row keeps its key and loses its value, the reverse of the row above that has just a
    // value. Both have to stay.
    SetCell(0, 1, "");
    grid.setCurrentCell(3, 0);
    // The cursor was moved without Press(), so the delayed dropping of empty rows has to be given
    // its turn here.
    QApplication::processEvents();
    EXPECT_EQ(Contents(), (Rows{{"1", ""}, {"", "5"}, {"2", "8"}, {"3", "6"}}));
}

TEST_F(PointsEditorGrid, EscapeElsewhereCancelsTheDialogAndEnterClosesNothing) {
    Fill({{"1", "10"}});
    // -1 is neither Rejected (0) nor Accepted (1), so the result checked below must have been set
    // by this closing.
    editor.setResult(-1);
    Press(&grid, Qt::Key_Return);
    EXPECT_TRUE(editor.isVisible()) << "Enter in the grid must not press a button";
    // The key goes to a button, so the grid's own handling of Escape is not involved and the
    // dialog's rule applies.
    Press(Find<QPushButton>(editor, "ApplyButton"), Qt::Key_Escape);
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(editor.result(), QDialog::Rejected);
    EXPECT_EQ(Contents(), (Rows{{"1", "10"}}));
}

TEST_F(PointsEditorGrid, EnterPressesOnlyTheButtonThatHasTheFocus) {
    EXPECT_FALSE(Find<QPushButton>(editor, "BackButton")->isDefault());
    EXPECT_FALSE(Find<QPushButton>(editor, "ApplyButton")->isDefault());
    for (auto [button, result] :
         {std::pair{Find<QPushButton>(editor, "BackButton"), QDialog::Rejected},
          std::pair{Find<QPushButton>(editor, "ApplyButton"), QDialog::Accepted}}) {
        // The previous pass closed the editor, so it is shown again before the next button can
        // take the focus.
        editor.show();
        editor.setResult(-1);
        button->setFocus();
        Press(button, Qt::Key_Return);
        EXPECT_FALSE(editor.isVisible());
        EXPECT_EQ(editor.result(), result);
    }
}

// Byte 0x80 is the euro sign in code page 1252 but a control character in Latin-1, so it tells the
// two apart. The space after it also ends the hex escape, which would otherwise take in the "10".
TEST_F(PointsEditorGrid, KeysAndValuesKeepCodePage1252Text) {
    Fill({{"\xE4", "\x80 10"}});
    EXPECT_EQ(grid.item(0, 0)->text(), QString::fromUtf8("ä"));
    EXPECT_EQ(grid.item(0, 1)->text(), QString::fromUtf8("€ 10"));
    EXPECT_EQ(Contents(), (Rows{{"\xE4", "\x80 10"}}));
}

// The table goes into the grid and the hidden fields and comes back as edited: the rows in grid
// order, a repeated key with its first row's value, the two values as the fields hold them.
TEST_F(PointsEditorGrid, ATableShownAndEditedComesBackAsTheGridAndFieldsHoldIt) {
    PointsTable shown;
    shown.Rows = {{"1", "10"}, {"2", "8"}};
    shown.SetPolePositionPoints(3);
    shown.SetFastestLapPoints(50);
    // A row from an earlier use, which ShowTable has to replace and not add to.
    Fill({{"left", "over"}});
    editor.ShowTable(shown);
    EXPECT_EQ(Contents(), (Rows{{"1", "10"}, {"2", "8"}}));
    EXPECT_EQ(Find<QSpinBox>(editor, "PolePointsField")->value(), 3);
    // 50 is the field's maximum, so the value arrives without being cut.
    EXPECT_EQ(Find<QSpinBox>(editor, "FastestLapPointsField")->value(), 50);

    // In the second case the later "1" comes back with "10" instead of "9". "\xE4" comes back with
    // "7" instead of "6", because it equals the earlier "\xC4" when case is ignored. Both repeated
    // rows keep their place and their own spelling.
    const struct {
        Rows Grid;
        int Pole;
        int FastestLap;
        Rows Edited;
    } cases[] = {
        {{{"1", "10"}, {"2", "8"}}, 3, 50, {{"1", "10"}, {"2", "8"}}},
        {{{"1", "10"}, {"\xC4", "7"}, {"1", "9"}, {"\xE4", "6"}},
         0,
         1,
         {{"1", "10"}, {"\xC4", "7"}, {"1", "10"}, {"\xE4", "7"}}},
        {{}, 50, 0, {}},
    };
    for (const auto& c : cases) {
        Fill(c.Grid);
        Find<QSpinBox>(editor, "PolePointsField")->setValue(c.Pole);
        Find<QSpinBox>(editor, "FastestLapPointsField")->setValue(c.FastestLap);
        const PointsTable edited = editor.EditedTable();
        Rows rows;
        // The rows are turned into pairs so that they can be compared with the expected list in
        // one step, order included.
        for (const PointsRow& row : edited.Rows) {
            rows.emplace_back(row.PositionLabel, row.PointsText);
        }
        EXPECT_EQ(rows, c.Edited);
        EXPECT_EQ(edited.PolePositionPoints(), c.Pole);
        EXPECT_EQ(edited.FastestLapPoints(), c.FastestLap);
    }
}

} // namespace
