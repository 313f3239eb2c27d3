#include "ui/seasonnamedialog.h"

#include "ui/errorreport.h"
#include "ui/wholetext.h"
#include "ui/windowstyle.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <string_view>

SeasonNameDialog::SeasonNameDialog(QWidget* parent) : QDialog(parent) {
    SetUpWindow(this, WindowKind::Dialog, "SeasonNameDialog", QStringLiteral(u"Namen wählen"), 392,
                83);

    NameLabel =
        Control<QLabel>(this, "NameLabel", QRect(0, 0, 374, 19),
                        QStringLiteral(u"Bitte geben Sie einen Namen für die Saison/MOD an:"));

    NameEdit =
        Control<QLineEdit>(this, "NameEdit", QRect(0, 25, 392, 27), QStringLiteral(u"Meine"));
    NameEdit->installEventFilter(this);

    AbortButton = Control<QPushButton>(this, "AbortButton", QRect(0, 58, 145, 25),
                                       QStringLiteral(u"Abbrechen"));

    SaveButton = Control<QPushButton>(this, "SaveButton", QRect(151, 58, 241, 25),
                                      QStringLiteral(u"Speichern als Saison für"));
    // Enter in the name box saves; Enter on a focused button presses that button.
    SaveButton->setDefault(true);

    ConnectGuarded(AbortButton, &QPushButton::clicked, this, &SeasonNameDialog::reject);
    ConnectGuarded(SaveButton, &QPushButton::clicked, this, &SeasonNameDialog::accept);
    // Pasting (keys or context menu), dragging and undo bypass the key filter.
    ConnectGuarded(NameEdit, &QLineEdit::textEdited, this, &SeasonNameDialog::RemoveDroppedChars);
}

bool SeasonNameDialog::IsDroppedNameChar(QChar c) {
    // The characters a typed name loses; the last three are the section, degree and acute signs.
    static constexpr std::u16string_view dropped = u"!\"#$%'()*+,./:=?^\u00A7\u00B0\u00B4";
    return dropped.find(c.unicode()) != std::u16string_view::npos;
}

void SeasonNameDialog::FilterNameKey(QChar& key) {
    if (IsDroppedNameChar(key)) {
        key = QChar();
    }
}

bool SeasonNameDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == NameEdit && event->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        if (text.size() == 1) {
            QChar key = text.front();
            FilterNameKey(key);
            if (key.isNull()) {
                return true; // dropped
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void SeasonNameDialog::RemoveDroppedChars() {
    const QString text = NameEdit->text();
    QString kept;
    kept.reserve(text.size());
    int cursor = NameEdit->cursorPosition();
    const int oldCursor = cursor;
    for (int i = 0; i < text.size(); ++i) {
        if (IsDroppedNameChar(text[i])) {
            if (i < oldCursor) {
                --cursor;
            }
        } else {
            kept += text[i];
        }
    }
    if (kept != text) {
        NameEdit->setText(kept);
        NameEdit->setCursorPosition(cursor);
    }
}

void SeasonNameDialog::OfferName(const QString& name) {
    SetWholeText(*NameEdit, name, QStringLiteral("The offered name"));
    NameEdit->selectAll();
}

QString SeasonNameDialog::TypedName() const {
    return NameEdit->text();
}
