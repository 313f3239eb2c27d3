#include "ui/pointsnamedialog.h"

#include "ui/wholetext.h"
#include "ui/windowstyle.h"

#include "ui/errorreport.h"
#include "ui/typedname.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

PointsNameDialog::PointsNameDialog(QWidget* parent) : QDialog(parent) {
    SetUpWindow(this, WindowKind::Dialog, "PointsNameDialog",
                QStringLiteral(u"Punktesystem speichern"), 387, 83);

    NameLabel =
        Control<QLabel>(this, "NameLabel", QRect(0, 0, 387, 19),
                        QStringLiteral(u"Bitte geben Sie einen Namen für das Punktesystem an:"));

    NameEdit = Control<QLineEdit>(this, "NameEdit", QRect(0, 25, 387, 27),
                                  QStringLiteral(u"Mein Punktesystem"));

    AbortButton = Control<QPushButton>(this, "AbortButton", QRect(0, 58, 153, 25),
                                       QStringLiteral(u"Abbrechen"));
    ConnectGuarded(AbortButton, &QPushButton::clicked, this, &PointsNameDialog::reject);

    SaveButton = Control<QPushButton>(this, "SaveButton", QRect(234, 58, 153, 25),
                                      QStringLiteral(u"Speichern"));
    // Enter in the name box saves; Enter on a focused button presses that button.
    SaveButton->setDefault(true);
    ConnectGuarded(SaveButton, &QPushButton::clicked, this, &PointsNameDialog::accept);
}

void PointsNameDialog::OfferName(const QString& name) {
    SetWholeText(*NameEdit, name, QStringLiteral(u"The offered name"));
}

QString PointsNameDialog::TypedName() const {
    return NameEdit->text();
}

void PointsNameDialog::MarkRefusedName() {
    MarkNameFault(*NameEdit);
}
