// The allowed-mods dialog: its layout and how it closes.

#include "windowtest.h"

#include "app/showntext.h"

#include <QApplication>
#include <QFontMetrics>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Adds nothing to its base; the tests need the class for their suite name.
class AllowedModsDialogTest : public WindowTest {};

} // namespace

TEST_F(AllowedModsDialogTest, DialogHasItsDesignLayoutAndTexts) {
    ExpectDesignWindow(*allowedMods, "AllowedModsDialog",
                       QString::fromUtf8("Erlaubte Fahrzeuge auswählen"), QSize(425, 184));
    EXPECT_TRUE(allowedMods->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(allowedMods->windowFlags() & Qt::WindowMaximizeButtonHint);
    ExpectDesignControls(*allowedMods, {
                                           {"ModList", {0, 0, 425, 153}},
                                           {"ApplyButton", {288, 159, 137, 25}},
                                           {"BackButton", {0, 159, 137, 25}},
                                       });
    EXPECT_EQ(Find<QPushButton>(*allowedMods, "ApplyButton")->text(),
              QString::fromUtf8("Übernehmen"));
    EXPECT_EQ(Find<QPushButton>(*allowedMods, "BackButton")->text(), "Abbrechen");
    for (QPushButton* b : {Find<QPushButton>(*allowedMods, "ApplyButton"),
                           Find<QPushButton>(*allowedMods, "BackButton")}) {
        // Measured in the button's own font, so a longer caption or a larger font fails here
        // before it is cut off on screen.
        EXPECT_LE(QFontMetrics(b->font()).horizontalAdvance(b->text()), b->width());
    }
}

TEST_F(AllowedModsDialogTest, CheckListLinesAre19PixelsHigh) {
    for (const char* name : {"Alpha", "Beta"}) {
        // Given the list as parent, the item appends itself and belongs to the list, so nothing
        // here deletes it.
        auto* item = new QListWidgetItem(name, Find<QListWidget>(*allowedMods, "ModList"));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // An item draws its check box once it has a check state, so the height measured below
        // includes the box.
        item->setCheckState(Qt::Unchecked);
    }
    // Shown first so that the list is laid out before its line rectangles are read.
    allowedMods->show();
    EXPECT_EQ(Find<QListWidget>(*allowedMods, "ModList")
                  ->visualItemRect(Find<QListWidget>(*allowedMods, "ModList")->item(0))
                  .height(),
              19);
    // The second line starts exactly one line height below the first, so there is no spacing
    // between lines.
    EXPECT_EQ(Find<QListWidget>(*allowedMods, "ModList")
                  ->visualItemRect(Find<QListWidget>(*allowedMods, "ModList")->item(1))
                  .top(),
              Find<QListWidget>(*allowedMods, "ModList")
                      ->visualItemRect(Find<QListWidget>(*allowedMods, "ModList")->item(0))
                      .top() +
                  19);
    allowedMods->hide();
}

TEST_F(AllowedModsDialogTest, OnlyTheApplyButtonConfirms) {
    ExpectOnlyConfirmedBy(*allowedMods, *Find<QPushButton>(*allowedMods, "ApplyButton"),
                          *Find<QPushButton>(*allowedMods, "BackButton"), *allowedMods);
}

// The mod lines: appended unticked with their whole names, ticked by name or line by line, and
// read back in line order.
TEST_F(AllowedModsDialogTest, ModLinesAreAddedTickedByNameAndReadInOrder) {
    // Longer than MaxShownLength, so that finding it by name below works only if the whole name is
    // kept beside the shown one.
    const std::string longName(MaxShownLength + 200, 'L');
    allowedMods->AddMods({"Alpha", "GT Cars"});
    allowedMods->AddMods({"GT Cars", longName});
    ASSERT_EQ(Find<QListWidget>(*allowedMods, "ModList")->count(), 4);
    for (int line = 0; line < 4; ++line) {
        QListWidgetItem* item = Find<QListWidget>(*allowedMods, "ModList")->item(line);
        EXPECT_TRUE(item->flags() & Qt::ItemIsUserCheckable);
        EXPECT_EQ(item->checkState(), Qt::Unchecked);
    }
    EXPECT_EQ(allowedMods->Ticked(), (std::vector<bool>{false, false, false, false}));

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
        allowedMods->TickOnly(c.Name);
        EXPECT_EQ(allowedMods->Ticked(), c.Ticked) << c.Name;
    }

    // Goes by line and not by name, so the two "GT Cars" lines can differ here, which TickOnly
    // cannot do.
    allowedMods->SetTicked({true, false, true, true});
    EXPECT_EQ(allowedMods->Ticked(), (std::vector<bool>{true, false, true, true}));
    allowedMods->SetTicked({false}); // lines past the end stay
    EXPECT_EQ(allowedMods->Ticked(), (std::vector<bool>{false, false, true, true}));

    allowedMods->ClearMods();
    EXPECT_EQ(Find<QListWidget>(*allowedMods, "ModList")->count(), 0);
    // Ticked gives one value per line, so an empty list gives an empty vector.
    EXPECT_TRUE(allowedMods->Ticked().empty());
}
