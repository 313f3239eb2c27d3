/*
 * Sets up the prompt for a points system's name by passing its texts and positions to the helpers
 * of NameDialog.
 */
#include "ui/pointsnamedialog.h"

#include "ui/windowstyle.h"

#include <QRect>

PointsNameDialog::PointsNameDialog(QWidget* parent) : NameDialog(parent) {
    SetUpWindow(this, WindowKind::Dialog, "PointsNameDialog",
                QStringLiteral(u"Punktesystem speichern"), 387, 83);
    AddNameBox(QRect(0, 0, 387, 19),
               QStringLiteral(u"Bitte geben Sie einen Namen für das Punktesystem an:"),
               QRect(0, 25, 387, 27), QStringLiteral(u"Mein Punktesystem"));
    // The right button ends at 234 + 153 = 387, the window's full width.
    AddButtons(QRect(0, 58, 153, 25), QRect(234, 58, 153, 25), QStringLiteral(u"Speichern"));
}
