// The step-2 buttons of the main window with the points editor and the points-system name
// dialog: loading, editing and saving points systems, answered through the real dialogs.

#include "keypress.h"
#include "refusednames.h"
#include "windowtest.h"

#include "support/codepagescope.h"
#include "ui/errorreport.h"
#include "ui/qtext.h"
#include "ui/valuelisteditor.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Rows = std::vector<std::pair<std::string, std::string>>;

// Works the points editor and the points name dialog through the main window's own buttons and
// checks what ends up in the table, in the list on screen and on disk. A test usually starts with
// SetTable, then calls Edit or Save with a callback that fills in the dialog and closes it, and
// afterwards compares Table, ListShown or PointsFolder with the rows or names expected. Questions,
// errors and file choices go to the prompts object instead of the screen, so their answers have to
// be queued before the click that raises them. Messages pile up there until a test clears them.
class PointsDialogs : public WindowTest {
  protected:
    // The points folder has to exist before a test runs, because PointsFolder walks it and the
    // directory iterator throws on a missing folder. The default name differs from the text the
    // name dialog is designed with, so a test can tell which of the two is shown.
    PointsDialogs() {
        app.MakeFolder("points");
        main->SetProgramFolder(app.Path());
        main->SetDefaultPointsName("My pointsystem");
        main->SetMessages(ReplaceQuestions("Replace the season?", "Replace the points system?"));
    }

    // Works on a copy of the window's table and hands it back, then redraws so that the list on
    // screen starts from the same rows. A call that leaves out pole or fastestLap sets those
    // points to 0 and does not keep the earlier values.
    void SetTable(const Rows& rows, int pole = 0, int fastestLap = 0) {
        PointsTable table = main->View().Points;
        table.Rows.clear();
        for (const auto& [label, points] : rows) {
            table.Rows.push_back({label, points});
        }
        table.SetPolePositionPoints(pole);
        table.SetFastestLapPoints(fastestLap);
        main->SetPoints(table);
        main->RedrawPoints();
    }
    // Reads the stored table, not the screen. Rows stay in order as pairs, so repeated and empty
    // labels remain visible to a comparison, which a map would hide.
    Rows Table() const {
        Rows rows;
        for (const PointsRow& row : main->View().Points.Rows) {
            rows.emplace_back(row.PositionLabel, row.PointsText);
        }
        return rows;
    }
    // Reads the main window's list and turns its text back into code page bytes, so the result can
    // be compared directly with Table, also for letters outside ASCII.
    Rows ListShown() const {
        Rows rows;
        for (int i = 0; i < Find<QTreeWidget>(*main, "PointsGrid")->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* line = Find<QTreeWidget>(*main, "PointsGrid")->topLevelItem(i);
            rows.emplace_back(AnsiFromQString(line->text(0)), AnsiFromQString(line->text(1)));
        }
        return rows;
    }
    // Reads the rows as they stand in the open editor, before anything is confirmed. The main
    // window has a PointsGrid too, of another widget type, so the window passed to Find decides
    // which one is meant.
    static Rows GridContents(const PointsEditor& editor) {
        Rows rows;
        for (int i = 0; i < Find<ValueListEditor>(editor, "PointsGrid")->RowCount(); ++i) {
            rows.emplace_back(Find<ValueListEditor>(editor, "PointsGrid")->Key(i),
                              Find<ValueListEditor>(editor, "PointsGrid")->Value(i));
        }
        return rows;
    }

    // Clicks the edit button and lets the answer work the points editor.
    void Edit(const std::function<void(PointsEditor&)>& answer) {
        // The same editor object is opened each time, so whatever one answer leaves in its fields
        // could show up at the next opening unless the window fills them afresh.
        AnswerDialog(*Find<QPushButton>(*main, "EditPointsButton"), *pointsEdit, answer);
    }
    // Clicks the save button and lets the answer work the name dialog.
    void Save(const std::function<void(PointsNameDialog&)>& answer) {
        AnswerDialog(*Find<QPushButton>(*main, "SavePointsButton"), *pointsName, answer);
    }
    // Lists folders as well as files, by bare name. The iterator gives no fixed order, so
    // comparing with a list is dependable while the folder holds at most one entry, as it does in
    // these tests.
    std::vector<std::string> PointsFolder() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(app / "points")) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }
};

TEST_F(PointsDialogs, AnEmptyRowAddedWithDownAndConfirmedAtOnceIsDropped) {
    SetTable({{"1", "10"}, {"2", "8"}});
    Edit([&](PointsEditor& editor) {
        ValueListEditor& grid = *Find<ValueListEditor>(editor, "PointsGrid");
        // Row 1 is the last of the two rows, counting from 0. That is why Down adds a third row
        // here instead of just moving the cursor.
        grid.setCurrentCell(1, 1);
        PressKey(&grid, Qt::Key_Down);
        // A failed ASSERT inside the callback leaves the callback alone, not the test, so the
        // checks after Edit would still run.
        ASSERT_EQ(grid.RowCount(), 3);
        Find<QPushButton>(editor, "ApplyButton")->click();
    });
    EXPECT_EQ(Table(), (Rows{{"1", "10"}, {"2", "8"}}));
    EXPECT_EQ(ListShown(), Table());

    // A row with a key stays, even with no points yet.
    Edit([&](PointsEditor& editor) {
        ValueListEditor& grid = *Find<ValueListEditor>(editor, "PointsGrid");
        grid.setCurrentCell(1, 1);
        PressKey(&grid, Qt::Key_Down);
        // The label by itself is enough to keep the row: it arrives in the table as "3" with empty
        // points.
        grid.item(2, 0)->setText("3");
        Find<QPushButton>(editor, "ApplyButton")->click();
    });
    EXPECT_EQ(Table(), (Rows{{"1", "10"}, {"2", "8"}, {"3", ""}}));
}

TEST_F(PointsDialogs, ConfirmingWithoutChangesKeepsTheTable) {
    // The third table gathers texts that a trip through the grid could easily damage: a comment
    // after the number, spaces around it, bytes above 127 and labels without points. Its empty row
    // in the middle must survive too, unlike the empty row that the user has just added with Down
    // in the test above.
    const std::vector<Rows> tables = {
        {{"1", "25"}},
        {},
        {{"1", "10"}, {"2", "8 // acht"}, {"3", " 6 "}, {"", ""}, {"\xE4", "\x80"}, {"x", ""}},
    };
    for (const Rows& rows : tables) {
        // Pole and fastest lap get different numbers, so that a mix-up of the two fields would be
        // noticed.
        SetTable(rows, 4, 2);
        Edit([&](PointsEditor& editor) {
            EXPECT_EQ(GridContents(editor), rows);
            EXPECT_EQ(Find<QSpinBox>(editor, "PolePointsField")->value(), 4);
            EXPECT_EQ(Find<QSpinBox>(editor, "FastestLapPointsField")->value(), 2);
            Find<QPushButton>(editor, "ApplyButton")->click();
        });
        EXPECT_EQ(Table(), rows);
        EXPECT_EQ(ListShown(), rows);
        EXPECT_EQ(main->View().Points.PolePositionPoints(), 4);
        EXPECT_EQ(main->View().Points.FastestLapPoints(), 2);
    }
    EXPECT_TRUE(prompts.Messages.empty());
}

TEST_F(PointsDialogs, EveryOtherWayOfClosingTheEditorLeavesTheTable) {
    const Rows rows = {{"1", "10"}, {"2", "8"}, {"3", "6"}};
    // Each way is a name for the failure message and a function that closes the editor without
    // confirming.
    const std::vector<std::pair<const char*, std::function<void(PointsEditor&)>>> ways = {
        {"back button",
         [](PointsEditor& editor) { Find<QPushButton>(editor, "BackButton")->click(); }},
        {"close box", [](PointsEditor& editor) { editor.close(); }},
        {"Escape",
         [](PointsEditor& editor) {
             PressKey(Find<QPushButton>(editor, "BackButton"), Qt::Key_Escape);
         }},
    };
    SetTable(rows, 1, 3);
    for (const auto& [way, close] : ways) {
        Edit([&](PointsEditor& editor) {
            // Two deletions take away "3" and "2", and the points of the row left over change from
            // 10 to 99. The grid then holds the single row "1" with "99", far enough from the
            // table that any leak into it would show.
            Find<QAction>(editor, "DeleteLastLineAction")->trigger();
            Find<QAction>(editor, "DeleteLastLineAction")->trigger();
            Find<ValueListEditor>(editor, "PointsGrid")->item(0, 1)->setText("99");
            Find<QSpinBox>(editor, "PolePointsField")->setValue(50);
            // Proves that the grid really was changed; otherwise an unchanged table afterwards
            // would say nothing about the way of closing.
            ASSERT_EQ(GridContents(editor), (Rows{{"1", "99"}}));
            close(editor);
        });
        EXPECT_EQ(Table(), rows) << way;
        EXPECT_EQ(ListShown(), rows) << way;
        EXPECT_EQ(main->View().Points.PolePositionPoints(), 1) << way;
        // The next opening shows the table again, not what was left in the grid.
        Edit([&](PointsEditor& editor) {
            EXPECT_EQ(GridContents(editor), rows) << way;
            EXPECT_EQ(Find<QSpinBox>(editor, "PolePointsField")->value(), 1) << way;
            Find<QPushButton>(editor, "BackButton")->click();
        });
    }
}

// Confirming looks up the points by label, and the first row with that label answers for the later
// ones. The rows themselves all stay in place and keep their own spelling: with "a" = 5, "b" = 4
// and "A" = 3 in the grid, the third row is stored as "A" with 5. Empty labels count as equal to
// each other, so 7 in the first of them also replaces the 1 in the last.
TEST_F(PointsDialogs, ARepeatedKeyTakesTheValueOfItsFirstRowIgnoringCase) {
    // Grid is what is entered in the editor, Table what must be stored after confirming.
    struct Case {
        Rows Grid;
        Rows Table;
    };
    const std::vector<Case> cases = {
        {{{"1", "10"}, {"1", "8"}}, {{"1", "10"}, {"1", "10"}}},
        {{{"a", "5"}, {"b", "4"}, {"A", "3"}}, {{"a", "5"}, {"b", "4"}, {"A", "5"}}},
        // Accented capitals of the code page too: a-umlaut and A-umlaut.
        {{{"\xE4", "2"}, {"\xC4", "1"}}, {{"\xE4", "2"}, {"\xC4", "2"}}},
        {{{"", "7"}, {"2", "6"}, {"", "1"}}, {{"", "7"}, {"2", "6"}, {"", "7"}}},
    };
    for (const Case& c : cases) {
        // Starting from an empty table makes the appended rows the whole grid, with no earlier
        // label that could answer first.
        SetTable({});
        Edit([&](PointsEditor& editor) {
            for (const auto& [key, value] : c.Grid) {
                Find<ValueListEditor>(editor, "PointsGrid")->AppendRow(key, value);
            }
            Find<QPushButton>(editor, "ApplyButton")->click();
        });
        EXPECT_EQ(Table(), c.Table);
        EXPECT_EQ(ListShown(), c.Table);
    }
}

// A line added by the action comes with a label, "4" after three rows and "1" in an empty grid.
// Having a label, it is kept on confirming although its points are still empty, whereas the row
// made with Down has none and is dropped.
TEST_F(PointsDialogs, AddedLinesReachTheTable) {
    const std::vector<std::pair<Rows, Rows>> cases = {
        {{{"1", "10"}, {"2", "8"}, {"3", "6"}}, {{"1", "10"}, {"2", "8"}, {"3", "6"}, {"4", ""}}},
        {{}, {{"1", ""}}},
    };
    for (const auto& [before, after] : cases) {
        SetTable(before);
        Edit([](PointsEditor& editor) {
            Find<QAction>(editor, "AddLineAction")->trigger();
            Find<QPushButton>(editor, "ApplyButton")->click();
        });
        EXPECT_EQ(Table(), after);
        EXPECT_EQ(ListShown(), after);
    }
}

TEST_F(PointsDialogs, DeletingTheLastLineOfAnEmptyEditorGivesAnEmptyTable) {
    SetTable({});
    Edit([](PointsEditor& editor) {
        // There is nothing to delete, so the action must leave the row count at 0 without
        // complaint, and confirming must then store a table with no rows.
        Find<QAction>(editor, "DeleteLastLineAction")->trigger();
        EXPECT_EQ(Find<ValueListEditor>(editor, "PointsGrid")->RowCount(), 0);
        Find<QPushButton>(editor, "ApplyButton")->click();
    });
    EXPECT_EQ(Table(), Rows{});
    EXPECT_EQ(Find<QTreeWidget>(*main, "PointsGrid")->topLevelItemCount(), 0);
    EXPECT_TRUE(prompts.Messages.empty());
}

// Rows are changed and added while the two spin boxes stay untouched, so their 3 and 50 must come
// back from the editor unaltered.
TEST_F(PointsDialogs, PoleAndFastestLapPointsSurviveAnEdit) {
    SetTable({{"1", "10"}, {"2", "8"}}, 3, 50);
    Edit([](PointsEditor& editor) {
        Find<ValueListEditor>(editor, "PointsGrid")->item(1, 1)->setText("9");
        Find<QAction>(editor, "AddLineAction")->trigger();
        Find<QPushButton>(editor, "ApplyButton")->click();
    });
    EXPECT_EQ(Table(), (Rows{{"1", "10"}, {"2", "9"}, {"3", ""}}));
    EXPECT_EQ(main->View().Points.PolePositionPoints(), 3);
    EXPECT_EQ(main->View().Points.FastestLapPoints(), 50);
    // The main window has spin boxes with the same names as the editor's. They are checked apart
    // from the stored table, because each could be right while the other is stale.
    EXPECT_EQ(Find<QSpinBox>(*main, "PolePointsField")->value(), 3);
    EXPECT_EQ(Find<QSpinBox>(*main, "FastestLapPointsField")->value(), 50);
}

TEST_F(PointsDialogs, ACellStillBeingTypedInIsConfirmedWithTheEditor) {
    SetTable({{"1", "10"}});
    Edit([](PointsEditor& editor) {
        ValueListEditor& grid = *Find<ValueListEditor>(editor, "PointsGrid");
        grid.setCurrentCell(0, 1);
        // Opens the line edit inside the cell, as typing would. The view hands it out through
        // indexWidget, which gives null if no cell editor was opened.
        grid.edit(grid.model()->index(0, 1));
        auto* cell = qobject_cast<QLineEdit*>(grid.indexWidget(grid.model()->index(0, 1)));
        ASSERT_NE(cell, nullptr);
        // At this moment the 12 exists in the cell's line edit alone, and the grid item still says
        // 10. Clicking from code does not move the focus, so the confirm button itself has to see
        // to it that the open cell is taken over.
        cell->setText("12");
        Find<QPushButton>(editor, "ApplyButton")->click();
    });
    EXPECT_EQ(Table(), (Rows{{"1", "12"}}));
}

TEST_F(PointsDialogs, TheKeyboardEditsOfTheGridReachTheTable) {
    SetTable({{"1", "10"}, {"2", "8"}, {"3", "6"}});
    Edit([](PointsEditor& editor) {
        ValueListEditor& grid = *Find<ValueListEditor>(editor, "PointsGrid");
        // Handles waiting events after each key, so that work the grid puts off until later is
        // done before the next key arrives.
        auto press = [&](int key, Qt::KeyboardModifiers modifiers) {
            PressKey(&grid, key, modifiers);
            QApplication::processEvents();
        };
        EXPECT_EQ(grid.currentRow(), 0) << "the cursor starts in the first row";
        press(Qt::Key_Delete, Qt::ControlModifier); // "1" goes
        press(Qt::Key_Down, Qt::NoModifier);        // to "3"
        press(Qt::Key_Down, Qt::NoModifier);        // new empty row
        // After the deletion the grid holds "2", "3" and the new row, so the new one has index 2.
        grid.item(2, 0)->setText("4");
        grid.item(2, 1)->setText("5");
        press(Qt::Key_Up, Qt::NoModifier);
        // The cursor stands on "3" at index 1, so the empty row goes in between "2" and "3". The
        // next Up leaves it unfilled, and it must not appear in the table.
        press(Qt::Key_Insert, Qt::NoModifier); // empty row before "3", left again below
        press(Qt::Key_Up, Qt::NoModifier);
        Find<QPushButton>(editor, "ApplyButton")->click();
    });
    EXPECT_EQ(Table(), (Rows{{"2", "8"}, {"3", "6"}, {"4", "5"}}));
}

// Looks at the dialog as designed, without opening it through the save button. That is why the
// name box still has the dialog's own text and not the default name set on the main window.
TEST_F(PointsDialogs, NameDialogLayout) {
    ExpectDesignWindow(*pointsName, "PointsNameDialog", "Punktesystem speichern", QSize(387, 83));
    EXPECT_FALSE(pointsName->windowFlags() & Qt::WindowMinimizeButtonHint);
    // Each entry is left, top, width and height. The save button ends flush with the window: 234 +
    // 153 = 387 across and 58 + 25 = 83 down.
    ExpectDesignControls(*pointsName, {
                                          {"NameLabel", {0, 0, 387, 19}},
                                          {"NameEdit", {0, 25, 387, 27}},
                                          {"AbortButton", {0, 58, 153, 25}},
                                          {"SaveButton", {234, 58, 153, 25}},
                                      });
    EXPECT_EQ(Find<QLabel>(*pointsName, "NameLabel")->text(),
              QString::fromUtf8("Bitte geben Sie einen Namen für das Punktesystem an:"));
    EXPECT_EQ(Find<QLineEdit>(*pointsName, "NameEdit")->text(), "Mein Punktesystem");
    // Nothing is held back while typing. An unusable name is refused after the save button is
    // pressed, as the tests of refused names expect.
    EXPECT_EQ(Find<QLineEdit>(*pointsName, "NameEdit")->validator(), nullptr);
    EXPECT_EQ(Find<QPushButton>(*pointsName, "AbortButton")->text(), "Abbrechen");
    EXPECT_EQ(Find<QPushButton>(*pointsName, "SaveButton")->text(), "Speichern");
}

TEST_F(PointsDialogs, SavingWritesThePointsFileAndAsksBeforeReplacingIt) {
    SetTable({{"1", "10"}, {"2", "8"}, {"3", "6"}}, 1, 0);
    Save([](PointsNameDialog& names) {
        EXPECT_EQ(Find<QLineEdit>(names, "NameEdit")->text(), "My pointsystem");
        Find<QLineEdit>(names, "NameEdit")->setText("Test");
        Find<QPushButton>(names, "SaveButton")->click();
    });
    // One line for each row in table order, then the two extra values, each line ended by CR LF.
    // Both extras are written even when they are 0.
    const std::string written =
        "1 = 10\r\n2 = 8\r\n3 = 6\r\nPolePosition = 1\r\nFastestLap = 0\r\n";
    EXPECT_EQ(app.ReadFile("points/Test.points"), written);
    EXPECT_TRUE(prompts.Messages.empty());

    // Again under the same name: asked, and No leaves the file as it was.
    SetTable({{"1", "25"}}, 5, 5);
    // The answer is queued first because the question comes up while SavePoints is still running.
    prompts.YesNoAnswers = {false};
    SavePoints("Test");
    ASSERT_EQ(prompts.Messages.size(), 1u);
    EXPECT_TRUE(prompts.Messages[0].Question);
    EXPECT_EQ(prompts.Messages[0].Text, "Replace the points system?");
    EXPECT_EQ(prompts.Messages[0].Caption, "Vexo's Calendora");
    EXPECT_EQ(prompts.Messages[0].IconShown, Prompter::Icon::Question);
    EXPECT_EQ(app.ReadFile("points/Test.points"), written);

    // Yes replaces it, and nothing else is shown.
    prompts.YesNoAnswers = {true};
    SavePoints("Test");
    // The count includes the earlier question, so 2 means that exactly one more was shown.
    EXPECT_EQ(prompts.Messages.size(), 2u);
    // The new table has one row where the old one had three, so this also shows that the old text
    // is gone as a whole and no lines of it trail behind.
    EXPECT_EQ(app.ReadFile("points/Test.points"),
              "1 = 25\r\nPolePosition = 5\r\nFastestLap = 5\r\n");
    EXPECT_EQ(PointsFolder(), std::vector<std::string>{"Test.points"});
}

TEST_F(PointsDialogs, TheNameBoxIsResetEveryTimeAndCancellingSavesNothing) {
    SetTable({{"1", "10"}});
    // The byte is a-umlaut in the code page, and the dialog must show it as that letter.
    main->SetDefaultPointsName("Mein Punktesystem \xE4");
    Save([](PointsNameDialog& names) {
        EXPECT_EQ(Find<QLineEdit>(names, "NameEdit")->text(),
                  QString::fromUtf8("Mein Punktesystem ä"));
        // Leaves a typed name behind on purpose. The next opening must offer the default again and
        // not "Typed".
        Find<QLineEdit>(names, "NameEdit")->setText("Typed");
        Find<QPushButton>(names, "AbortButton")->click();
    });
    Save([](PointsNameDialog& names) {
        EXPECT_EQ(Find<QLineEdit>(names, "NameEdit")->text(),
                  QString::fromUtf8("Mein Punktesystem ä"));
        names.close();
    });
    Save([](PointsNameDialog& names) {
        // The third way to cancel, after the button and the frame. The folder is checked once for
        // all three.
        PressKey(Find<QLineEdit>(names, "NameEdit"), Qt::Key_Escape);
    });
    EXPECT_TRUE(PointsFolder().empty());
    EXPECT_TRUE(prompts.Messages.empty());

    // Enter in the name box saves: the save button is the dialog's default button.
    Save([](PointsNameDialog& names) {
        Find<QLineEdit>(names, "NameEdit")->setText("Enter");
        PressKey(Find<QLineEdit>(names, "NameEdit"), Qt::Key_Return);
    });
    EXPECT_EQ(PointsFolder(), std::vector<std::string>{"Enter.points"});

    // Enter on the focused cancel button cancels.
    Save([](PointsNameDialog& names) {
        Find<QLineEdit>(names, "NameEdit")->setText("Cancelled");
        // With the focus on the cancel button, Enter belongs to it and no longer to the default
        // save button, so no second file may appear.
        Find<QPushButton>(names, "AbortButton")->setFocus();
        PressKey(Find<QPushButton>(names, "AbortButton"), Qt::Key_Return);
    });
    EXPECT_EQ(PointsFolder(), std::vector<std::string>{"Enter.points"});
}

TEST_F(PointsDialogs, ANameThatLeavesThePointsFolderIsRefusedAndNothingIsWritten) {
    SetTable({{"1", "10"}});
    // Gives "a/b" a real folder to land in. Without it a write to that path could fail for want of
    // the folder, and the test would pass for the wrong reason.
    app.MakeFolder("points/a");
    for (const char* name : {"a/b", "a\\b", "..", "."}) {
        // Cleared for each name, so that the count of one below means this name alone.
        prompts.Messages.clear();
        EXPECT_EQ(SavePointsRefused(name).Text, QString::fromLatin1(name));
        ASSERT_EQ(prompts.Messages.size(), 1u) << name;
        EXPECT_FALSE(prompts.Messages[0].Question) << name;
        EXPECT_EQ(prompts.Messages[0].IconShown, Prompter::Icon::Error) << name;
        EXPECT_EQ(prompts.Messages[0].Caption, "Vexo's Calendora") << name;
        EXPECT_FALSE(prompts.Messages[0].Text.isEmpty()) << name;
    }
    EXPECT_EQ(PointsFolder(), std::vector<std::string>{"a"});
    EXPECT_FALSE(app.Exists("points/a/b.points"));
}

TEST_F(PointsDialogs, LoadingOffersThePointsFolderAndCancellingChangesNothing) {
    SetTable({{"1", "10"}, {"2", "8"}}, 2, 1);
    // No file answer is queued, which stands for a user who cancels the file choice.
    Find<QPushButton>(*main, "LoadPointsButton")->click();
    ASSERT_EQ(prompts.FileRequests.size(), 1u);
    // The folder name is appended without a separator, so ProgramFolder has to end in one already.
    // The start folder ends in a backslash as well.
    EXPECT_EQ(prompts.FileRequests[0].StartFolder,
              QStringFromAnsi(main->ProgramFolder() + "points\\"));
    EXPECT_EQ(prompts.FileRequests[0].FilterLabel, "Points");
    EXPECT_EQ(prompts.FileRequests[0].FilterPattern, "*.points");
    EXPECT_TRUE(prompts.FileRequests[0].MustExist);
    EXPECT_EQ(prompts.FileRequests[0].Title, "Choose a points file");
    EXPECT_EQ(Table(), (Rows{{"1", "10"}, {"2", "8"}}));
    EXPECT_EQ(ListShown(), (Rows{{"1", "10"}, {"2", "8"}}));
    EXPECT_EQ(main->View().Points.PolePositionPoints(), 2);
    EXPECT_TRUE(prompts.Messages.empty());
}

TEST_F(PointsDialogs, LoadingReplacesTheTableAndTheList) {
    SetTable({{"1", "10"}, {"2", "8"}}, 2, 1);
    // The second line ends in LF CR, the wrong way round. LF closes the line and the CR after it
    // closes an empty one, which gives the empty row between "2" and "3" in the expected table.
    app.WriteFile("points/F1.points",
                  "1 = 25\r\n2 = 18\n\r3 = 15\r\nPolePosition = 4\r\nFastestLap = 3\r\n");
    prompts.FileAnswers = {QStringFromAnsi(app / "points/F1.points")};
    Find<QPushButton>(*main, "LoadPointsButton")->click();
    const Rows loaded = {{"1", "25"}, {"2", "18"}, {"", ""}, {"3", "15"}};
    EXPECT_EQ(Table(), loaded);
    EXPECT_EQ(ListShown(), loaded);
    EXPECT_EQ(main->View().Points.PolePositionPoints(), 4);
    EXPECT_EQ(Find<QSpinBox>(*main, "FastestLapPointsField")->value(), 3);
    EXPECT_TRUE(prompts.Messages.empty());
    // The loaded system is what the editor opens with next.
    Edit([&](PointsEditor& editor) {
        EXPECT_EQ(GridContents(editor), loaded);
        EXPECT_EQ(Find<QSpinBox>(editor, "PolePointsField")->value(), 4);
        Find<QPushButton>(editor, "BackButton")->click();
    });
}

TEST_F(PointsDialogs, AFailedLoadShowsTheErrorAndTheRowsReadBeforeIt) {
    SetTable({{"9", "99"}}, 2, 1);
    // Reading goes line by line and stops at "x1". By then "9" has given way to rows "1" and "2",
    // while "3" and the fastest lap line are not reached. Pole and fastest lap therefore keep
    // their old 2 and 1.
    app.WriteFile("points/Bad.points",
                  "1 = 10\r\n2 = 8\r\nPolePosition = x1\r\n3 = 6\r\nFastestLap = 4\r\n");
    prompts.FileAnswers = {QStringFromAnsi(app / "points/Bad.points")};
    Find<QPushButton>(*main, "LoadPointsButton")->click();
    ASSERT_EQ(prompts.Messages.size(), 1u);
    EXPECT_EQ(prompts.Messages[0].IconShown, Prompter::Icon::Error);
    EXPECT_EQ(prompts.Messages[0].Caption, "Vexo's Calendora");
    EXPECT_TRUE(prompts.Messages[0].Text.contains("x1")) << prompts.Messages[0].Text.toStdString();
    EXPECT_EQ(Table(), (Rows{{"1", "10"}, {"2", "8"}}));
    EXPECT_EQ(ListShown(), (Rows{{"1", "10"}, {"2", "8"}}));
    EXPECT_EQ(main->View().Points.PolePositionPoints(), 2);
    EXPECT_EQ(main->View().Points.FastestLapPoints(), 1);
    EXPECT_EQ(Find<QSpinBox>(*main, "PolePointsField")->value(), 2);
}

TEST_F(PointsDialogs, NamesWindowsRefusesOrTheCodePageCannotHoldComeBackAndNothingIsWritten) {
    SetTable({{"1", "10"}});
    for (const RefusedName& c : kRefusedNames) {
        // Each name must bring exactly its own refusal, so messages from the name before are
        // dropped.
        prompts.Messages.clear();
        ExpectNameBack(SavePointsRefused(c.Name), c);
        ExpectRefusal(prompts, c);
    }
    EXPECT_TRUE(PointsFolder().empty());
}

// Refused with a message naming it; on Windows the short name may reach it instead.
TEST_F(PointsDialogs, APointsFileWhoseNameTheCodePageCannotHoldIsNotLoaded) {
    // Code page 1252 has no Greek omega, so this file name has no spelling in it.
    const ScopedCodePage codePage(1252);
    SetTable({{"9", "99"}}, 2, 1);
    const std::string name = "\xCE\xA9mega.points"; // the name in UTF-8, as the disk holds it
    app.WriteFile("points/" + name, "1 = 10\r\nPolePosition = 5\r\n");
    // The path is read as UTF-8 here, not through the code page as in the other loading tests,
    // since that conversion would spoil the name.
    prompts.FileAnswers = {QString::fromStdString(app / ("points/" + name))};
    Find<QPushButton>(*main, "LoadPointsButton")->click();
#ifdef _WIN32
    if (prompts.Messages.empty()) { // reached through its short name, as the program folder is
        EXPECT_EQ(Table(), (Rows{{"1", "10"}}));
        EXPECT_EQ(main->View().Points.PolePositionPoints(), 5);
        return;
    }
#endif
    ASSERT_EQ(prompts.Messages.size(), 1u);
    EXPECT_EQ(prompts.Messages[0].IconShown, Prompter::Icon::Error);
    EXPECT_EQ(prompts.Messages[0].Caption, "Vexo's Calendora");
    EXPECT_TRUE(prompts.Messages[0].Text.contains(QString::fromUtf8("\xCE\xA9mega.points")))
        << prompts.Messages[0].Text.toStdString();
    // Unlike a file with a bad line, this one is turned down before any of it is read, so even the
    // old rows remain.
    EXPECT_EQ(Table(), (Rows{{"9", "99"}}));
    EXPECT_EQ(ListShown(), (Rows{{"9", "99"}}));
    EXPECT_EQ(main->View().Points.PolePositionPoints(), 2);
}

TEST_F(PointsDialogs, APointsFileNamedInTheLettersOfTheActiveCodePageLoads) {
    // The same file name as in the test before, but code page 1253 does contain the omega, so
    // loading must now succeed without a message.
    const ScopedCodePage codePage(1253);
    SetTable({{"9", "99"}});
    const std::string name = "\xCE\xA9mega.points"; // Greek capital omega, in UTF-8 on the disk
    app.WriteFile("points/" + name, "1 = 10\r\nPolePosition = 5\r\nFastestLap = 0\r\n");
    prompts.FileAnswers = {QString::fromStdString(app / ("points/" + name))};
    Find<QPushButton>(*main, "LoadPointsButton")->click();
    EXPECT_TRUE(prompts.Messages.empty());
    EXPECT_EQ(Table(), (Rows{{"1", "10"}}));
    EXPECT_EQ(main->View().Points.PolePositionPoints(), 5);

    // Saved under a Greek name: the file's name in UTF-8.
    SavePoints(QString::fromUtf8("\xCE\x94\xCE\xAD\xCE\xBB\xCF\x84\xCE\xB1"));
    EXPECT_TRUE(prompts.Messages.empty());
    EXPECT_TRUE(app.Exists("points/\xCE\x94\xCE\xAD\xCE\xBB\xCF\x84\xCE\xB1.points"));
}

} // namespace
