/*
 * A dialog that asks for the name of a points system, with a default text that OfferName replaces.
 * Its buttons end it through accept or reject, and the caller then reads the name with TypedName.
 * The box has no character filter here, unlike the season name dialog.
 */
#include "ui/tsave2.h"

#include "ui/windowstyle.h"

#include "ui/errorreport.h"
#include "ui/wholetext.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

Tsave2::Tsave2(QWidget* parent) : QDialog(parent) {
    SetUpWindow(this, WindowKind::Dialog, "Tsave2", QStringLiteral(u"Punktesystem speichern"), 387,
                83);

    Label1 =
        Control<QLabel>(this, "Label1", QRect(0, 0, 387, 19),
                        QStringLiteral(u"Bitte geben Sie einen Namen für das Punktesystem an:"));

    Edit1 = Control<QLineEdit>(this, "Edit1", QRect(0, 25, 387, 27),
                               QStringLiteral(u"Mein Punktesystem"));

    Button1 =
        Control<QPushButton>(this, "Button1", QRect(0, 58, 153, 25), QStringLiteral(u"Abbrechen"));
    ConnectGuarded(Button1, &QPushButton::clicked, this, &Tsave2::reject);

    Button2 = Control<QPushButton>(this, "Button2", QRect(234, 58, 153, 25),
                                   QStringLiteral(u"Speichern"));
    // Enter in the name box saves; Enter on a focused button presses that button.
    Button2->setDefault(true);
    ConnectGuarded(Button2, &QPushButton::clicked, this, &Tsave2::accept);
}

void Tsave2::OfferName(const QString& name) {
    SetWholeText(*Edit1, name, QStringLiteral("The offered name"));
}

// The text comes back exactly as it stands in the box, possibly empty or with spaces at either
// end, so checking it is left to the caller.
QString Tsave2::TypedName() const {
    return Edit1->text();
}
