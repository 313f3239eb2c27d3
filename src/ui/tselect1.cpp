/*
 * Shows the mods as lines with tick boxes and hands the ticks out as a vector of flags. AddMods
 * appends, so ClearMods has to come first when the list is rebuilt. Ticked and SetTicked go by
 * line number, so saved ticks fit only while the lines keep their order. Cancelling undoes no tick
 * by itself.
 */
#include "ui/tselect1.h"

#include "ui/errorreport.h"
#include "ui/keyrules.h"
#include "ui/shownitems.h"
#include "ui/windowstyle.h"

#include <QListWidget>
#include <QPalette>
#include <QPushButton>

Tselect1::Tselect1(QWidget* parent) : QDialog(parent) {
    SetUpWindow(this, WindowKind::Dialog, "Tselect1",
                QStringLiteral(u"Erlaubte Fahrzeuge auswählen"), 425, 184);

    CheckListBox1 = Control<QListWidget>(this, "CheckListBox1", QRect(0, 0, 425, 153));
    CheckListBox1->setItemDelegate(new LineHeightDelegate(19, CheckListBox1));
    CheckListBox1->setUniformItemSizes(true);

    Button1 = Control<QPushButton>(this, "Button1", QRect(288, 159, 137, 25),
                                   QStringLiteral(u"Übernehmen"));
    Button1->setAutoDefault(false);

    Button2 =
        Control<QPushButton>(this, "Button2", QRect(0, 159, 137, 25), QStringLiteral(u"Abbrechen"));
    Button2->setAutoDefault(false);

    ConnectGuarded(Button1, &QPushButton::clicked, this, &Tselect1::accept);
    ConnectGuarded(Button2, &QPushButton::clicked, this, &Tselect1::reject);
}

void Tselect1::AddMods(const std::vector<std::string>& names) {
    // The new lines start behind those already there; KeepWholeTexts needs this index to pair
    // names[0] with the first new line.
    const int first = CheckListBox1->count();
    for (const QString& line : ShownLines(names)) {
        auto* item = new QListWidgetItem(line, CheckListBox1);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // An item without a check state draws no tick box, even with the checkable flag set.
        item->setCheckState(Qt::Unchecked);
    }
    KeepWholeTexts(CheckListBox1, first, names);
}

void Tselect1::ClearMods() {
    CheckListBox1->clear();
}

void Tselect1::TickOnly(const std::string& modName) {
    for (int line = 0; line < CheckListBox1->count(); ++line) {
        QListWidgetItem* item = CheckListBox1->item(line);
        // Compares the whole name, as the shown line may differ from it. A name that no line
        // carries unticks everything; a name on two lines ticks both.
        item->setCheckState(WholeText(item) == modName ? Qt::Checked : Qt::Unchecked);
    }
}

std::vector<bool> Tselect1::Ticked() const {
    std::vector<bool> ticked;
    for (int line = 0; line < CheckListBox1->count(); ++line) {
        ticked.push_back(CheckListBox1->item(line)->checkState() == Qt::Checked);
    }
    return ticked;
}

void Tselect1::SetTicked(const std::vector<bool>& ticked) {
    for (int line = 0; line < CheckListBox1->count() && line < int(ticked.size()); ++line) {
        CheckListBox1->item(line)->setCheckState(ticked[std::size_t(line)] ? Qt::Checked
                                                                           : Qt::Unchecked);
    }
}

void Tselect1::keyPressEvent(QKeyEvent* event) {
    if (!PressFocusedButton(this, event)) {
        QDialog::keyPressEvent(event);
    }
}
