// The allowed-mods dialog: its layout and how it closes.

#include "windowtest.h"

#include "app/showntext.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Adds nothing to WindowTest; it groups these tests under their own suite name. They work on the
// dialog reached as select1: its list is filled either with plain items or through AddMods, and
// ticks are then set and read by line position.
class Tselect1Test : public WindowTest {};

} // namespace

TEST_F(Tselect1Test, DialogHasItsDesignLayoutAndTexts) {
    ExpectDesignDialog(*select1, "Tselect1", QString::fromUtf8("Erlaubte Fahrzeuge auswählen"),
                       QSize(425, 184));
    EXPECT_TRUE(select1->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(select1->windowFlags() & Qt::WindowMaximizeButtonHint);
    ExpectDesignControls(*select1, {
                                       {select1->CheckListBox1, "CheckListBox1", {0, 0, 425, 153}},
                                       {select1->Button1, "Button1", {288, 159, 137, 25}},
                                       {select1->Button2, "Button2", {0, 159, 137, 25}},
                                   });
    EXPECT_EQ(select1->Button1->text(), QString::fromUtf8("Übernehmen"));
    EXPECT_EQ(select1->Button2->text(), "Abbrechen");
    for (QPushButton* b : {select1->Button1, select1->Button2}) {
        EXPECT_LE(QFontMetrics(b->font()).horizontalAdvance(b->text()), b->width());
    }
}

TEST_F(Tselect1Test, CheckListLinesAre19PixelsHigh) {
    for (const char* name : {"Alpha", "Beta"}) {
        // Passing the list as parent appends the item and gives the list ownership, so the test
        // deletes nothing.
        auto* item = new QListWidgetItem(name, select1->CheckListBox1);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    // The list is shown before it is measured, so that its lines have been laid out.
    select1->show();
    EXPECT_EQ(select1->CheckListBox1->visualItemRect(select1->CheckListBox1->item(0)).height(), 19);
    // The height alone would miss a gap between lines; the second line starting exactly 19 pixels
    // below the first rules one out.
    EXPECT_EQ(select1->CheckListBox1->visualItemRect(select1->CheckListBox1->item(1)).top(),
              select1->CheckListBox1->visualItemRect(select1->CheckListBox1->item(0)).top() + 19);
    select1->hide();
}

TEST_F(Tselect1Test, OnlyTheApplyButtonConfirms) {
    ExpectOnlyConfirmedBy(*select1, *select1->Button1, *select1->Button2, *select1);
}

// The mod lines: appended unticked with their whole names, ticked by name or line by line, and
// read back in line order.
TEST_F(Tselect1Test, ModLinesAreAddedTickedByNameAndReadInOrder) {
    // The name exceeds the display limit by 200 characters, so the text shown and the name kept
    // cannot be the same.
    const std::string longName(MaxShownLength + 200, 'L');
    select1->AddMods({"Alpha", "GT Cars"});
    // The second call repeats "GT Cars". Names are not merged, so 2 + 2 gives four lines.
    select1->AddMods({"GT Cars", longName});
    ASSERT_EQ(select1->CheckListBox1->count(), 4);
    for (int line = 0; line < 4; ++line) {
        QListWidgetItem* item = select1->CheckListBox1->item(line);
        EXPECT_TRUE(item->flags() & Qt::ItemIsUserCheckable);
        EXPECT_EQ(item->checkState(), Qt::Unchecked);
    }
    EXPECT_EQ(select1->Ticked(), (std::vector<bool>{false, false, false, false}));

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
        select1->TickOnly(c.Name);
        EXPECT_EQ(select1->Ticked(), c.Ticked) << c.Name;
    }

    select1->SetTicked({true, false, true, true});
    EXPECT_EQ(select1->Ticked(), (std::vector<bool>{true, false, true, true}));
    select1->SetTicked({false}); // lines past the end stay
    EXPECT_EQ(select1->Ticked(), (std::vector<bool>{false, false, true, true}));

    select1->ClearMods();
    EXPECT_EQ(select1->CheckListBox1->count(), 0);
    // Ticked returns one entry per line, so an emptied list gives an empty vector.
    EXPECT_TRUE(select1->Ticked().empty());
}
