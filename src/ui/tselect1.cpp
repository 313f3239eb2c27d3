#include "ui/tselect1.h"

#include "ui/keyrules.h"

#include "ui/windowstyle.h"

#include <QListWidget>
#include <QPalette>
#include <QPushButton>

Tselect1::Tselect1(QWidget* parent) : QDialog(parent) {
    SetUpWindow(this, WindowKind::Dialog, "Tselect1",
                QString::fromUtf8("Erlaubte Fahrzeuge auswählen"), 425, 184);

    CheckListBox1 = new QListWidget(this);
    CheckListBox1->setObjectName("CheckListBox1");
    CheckListBox1->setGeometry(0, 0, 425, 153);
    CheckListBox1->setItemDelegate(new LineHeightDelegate(19, CheckListBox1));
    CheckListBox1->setUniformItemSizes(true);

    Button1 = new QPushButton(QString::fromUtf8("Übernehmen"), this);
    Button1->setObjectName("Button1");
    Button1->setGeometry(288, 159, 137, 25);
    Button1->setAutoDefault(false);

    Button2 = new QPushButton(QString::fromUtf8("Abbrechen"), this);
    Button2->setObjectName("Button2");
    Button2->setGeometry(0, 159, 137, 25);
    Button2->setAutoDefault(false);

    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

void Tselect1::keyPressEvent(QKeyEvent* event) {
    if (!PressFocusedButton(this, event)) {
        QDialog::keyPressEvent(event);
    }
}
