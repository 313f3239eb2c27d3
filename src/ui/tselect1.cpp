#include "ui/tselect1.h"

#include "ui/errorreport.h"
#include "ui/keyrules.h"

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

void Tselect1::keyPressEvent(QKeyEvent* event) {
    if (!PressFocusedButton(this, event)) {
        QDialog::keyPressEvent(event);
    }
}
