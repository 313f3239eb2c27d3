#include "ui/tsave2.h"

#include "ui/windowstyle.h"

#include "ui/errorreport.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

Tsave2::Tsave2(QWidget* parent) : QDialog(parent) {
    SetUpWindow(this, WindowKind::Dialog, "Tsave2", QStringLiteral("Punktesystem speichern"), 387,
                83);

    Label1 =
        new QLabel(QStringLiteral("Bitte geben Sie einen Namen für das Punktesystem an:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(0, 0, 387, 19);

    Edit1 = new QLineEdit(QStringLiteral("Mein Punktesystem"), this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(0, 25, 387, 27);

    Button1 = new QPushButton(QStringLiteral("Abbrechen"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(0, 58, 153, 25);
    connect(Button1, &QPushButton::clicked, this, [this] { Guarded([this] { reject(); }); });

    Button2 = new QPushButton(QStringLiteral("Speichern"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    // Enter in the name box saves; Enter on a focused button presses that button.
    Button2->setDefault(true);
    Button2->setGeometry(234, 58, 153, 25);
    connect(Button2, &QPushButton::clicked, this, [this] { Guarded([this] { accept(); }); });
}
