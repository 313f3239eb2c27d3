/*
 * The constructor makes no controls: a derived dialog calls AddNameBox and then AddButtons.
 * Offering, reading and marking a name all work on the one NameEdit, which is null until
 * AddNameBox has run.
 */
#include "ui/namedialog.h"

#include "ui/errorreport.h"
#include "ui/typedname.h"
#include "ui/wholetext.h"
#include "ui/windowstyle.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

NameDialog::NameDialog(QWidget* parent) : QDialog(parent) {}

void NameDialog::AddNameBox(const QRect& labelPlace, const QString& label, const QRect& editPlace,
                            const QString& name) {
    NameLabel = Control<QLabel>(this, "NameLabel", labelPlace, label);
    NameEdit = Control<QLineEdit>(this, "NameEdit", editPlace, name);
}

void NameDialog::AddButtons(const QRect& abortPlace, const QRect& savePlace, const QString& save) {
    AbortButton =
        Control<QPushButton>(this, "AbortButton", abortPlace, QStringLiteral(u"Abbrechen"));
    ConnectGuarded(AbortButton, &QPushButton::clicked, this, &NameDialog::reject);
    SaveButton = Control<QPushButton>(this, "SaveButton", savePlace, save);
    // Enter in the name box saves; Enter on a focused button presses that button.
    SaveButton->setDefault(true);
    // The name is not checked on this click; an empty box can be confirmed as well.
    ConnectGuarded(SaveButton, &QPushButton::clicked, this, &NameDialog::accept);
}

void NameDialog::OfferName(const QString& name) {
    SetWholeText(*NameEdit, name, QStringLiteral(u"The offered name"));
}

// Gives the text as it stands, neither trimmed nor checked, so it can be empty.
QString NameDialog::TypedName() const {
    return NameEdit->text();
}

void NameDialog::MarkRefusedName() {
    MarkNameFault(*NameEdit);
}
