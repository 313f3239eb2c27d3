/*
 * Shows the mods as a list of tick boxes and closes as accepted or rejected by its two buttons.
 * The owner fills the lines, sets the ticks and reads them back by line number, so the order of
 * the lines is what ties a tick to its mod. Closing does not reset the ticks.
 */
#include "ui/allowedmodsdialog.h"

#include "ui/errorreport.h"
#include "ui/keyrules.h"
#include "ui/shownitems.h"
#include "ui/windowstyle.h"

#include <QListWidget>
#include <QPalette>
#include <QPushButton>

AllowedModsDialog::AllowedModsDialog(QWidget* parent) : QDialog(parent) {
    SetUpWindow(this, WindowKind::Dialog, "AllowedModsDialog",
                QStringLiteral(u"Erlaubte Fahrzeuge auswählen"), 425, 184);

    ModList = Control<QListWidget>(this, "ModList", QRect(0, 0, 425, 153));
    FrameWhenFocused(ModList);
    // The view does not take ownership of a delegate, so the list is given as its parent to have
    // it deleted with the list.
    ModList->setItemDelegate(new LineHeightDelegate(19, ModList));
    ModList->setUniformItemSizes(true);

    ApplyButton = Control<QPushButton>(this, "ApplyButton", QRect(288, 159, 137, 25),
                                       QStringLiteral(u"Übernehmen"));
    // Buttons in a dialog are auto-default unless told otherwise, and Enter in the list would then
    // press one of them.
    ApplyButton->setAutoDefault(false);

    BackButton = Control<QPushButton>(this, "BackButton", QRect(0, 159, 137, 25),
                                      QStringLiteral(u"Abbrechen"));
    BackButton->setAutoDefault(false);

    ConnectGuarded(ApplyButton, &QPushButton::clicked, this, &AllowedModsDialog::accept);
    ConnectGuarded(BackButton, &QPushButton::clicked, this, &AllowedModsDialog::reject);
}

void AllowedModsDialog::AddMods(const std::vector<std::string>& names) {
    // Taken before the lines are added, since each new item appends itself to the list; it marks
    // where the new names begin.
    const int first = ModList->count();
    for (const QString& line : ShownLines(names)) {
        auto* item = new QListWidgetItem(line, ModList);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    KeepWholeTexts(ModList, first, names);
}

void AllowedModsDialog::ClearMods() {
    ModList->clear();
}

void AllowedModsDialog::TickOnly(const std::string& modName) {
    for (int line = 0; line < ModList->count(); ++line) {
        QListWidgetItem* item = ModList->item(line);
        // Lines that do not match lose their tick, and a name found on several lines is ticked on
        // each.
        item->setCheckState(WholeText(item) == modName ? Qt::Checked : Qt::Unchecked);
    }
}

std::vector<bool> AllowedModsDialog::Ticked() const {
    std::vector<bool> ticked;
    for (int line = 0; line < ModList->count(); ++line) {
        ticked.push_back(ModList->item(line)->checkState() == Qt::Checked);
    }
    return ticked;
}

void AllowedModsDialog::SetTicked(const std::vector<bool>& ticked) {
    // The shorter of the two lengths ends the loop, so surplus values are ignored.
    for (int line = 0; line < ModList->count() && line < int(ticked.size()); ++line) {
        ModList->item(line)->setCheckState(ticked[std::size_t(line)] ? Qt::Checked : Qt::Unchecked);
    }
}

void AllowedModsDialog::keyPressEvent(QKeyEvent* event) {
    if (!PressFocusedButton(this, event)) {
        QDialog::keyPressEvent(event);
    }
}
