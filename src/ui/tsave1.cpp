/*
 * A dialog that asks for a season name and keeps a fixed set of characters out of it by two
 * routes. The event filter stops a single typed character before the name box sees it, while text
 * that arrives another way is cleaned after the edit. Both routes use the same character test, so
 * they agree on what is dropped. OfferName fills the box beforehand, and TypedName reads it back.
 */
#include "ui/tsave1.h"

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

Tsave1::Tsave1(QWidget* parent) : QDialog(parent) {
    SetUpWindow(this, WindowKind::Dialog, "Tsave1", QStringLiteral(u"Namen wählen"), 392, 83);

    Label1 = Control<QLabel>(this, "Label1", QRect(0, 0, 374, 19),
                             QStringLiteral(u"Bitte geben Sie einen Namen für die Saison/MOD an:"));

    Edit1 = Control<QLineEdit>(this, "Edit1", QRect(0, 25, 392, 27), QStringLiteral(u"Meine"));
    Edit1->installEventFilter(this);

    Button1 =
        Control<QPushButton>(this, "Button1", QRect(0, 58, 145, 25), QStringLiteral(u"Abbrechen"));

    Button2 = Control<QPushButton>(this, "Button2", QRect(151, 58, 241, 25),
                                   QStringLiteral(u"Speichern als Saison für"));
    // Enter in the name box saves; Enter on a focused button presses that button.
    Button2->setDefault(true);

    ConnectGuarded(Button1, &QPushButton::clicked, this, &Tsave1::reject);
    ConnectGuarded(Button2, &QPushButton::clicked, this, &Tsave1::accept);
    // Pasting (keys or context menu), dragging and undo bypass the key filter.
    ConnectGuarded(Edit1, &QLineEdit::textEdited, this, &Tsave1::RemoveDroppedChars);
}

// The dot is in the set, so typing "a.b" leaves "ab".
bool Tsave1::IsDroppedNameChar(QChar c) {
    // The characters a typed name loses; the last three are the section, degree and acute signs.
    static constexpr std::u16string_view dropped = u"!\"#$%'()*+,./:=?^\u00A7\u00B0\u00B4";
    return dropped.find(c.unicode()) != std::u16string_view::npos;
}

void Tsave1::Edit1KeyPress(QChar& key) {
    if (IsDroppedNameChar(key)) {
        key = QChar();
    }
}

bool Tsave1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Edit1 && event->type() == QEvent::KeyPress) {
        // Arrow keys and the like carry no text and pass through. A null key coming back from
        // Edit1KeyPress means the character is to be swallowed.
        const QString text = static_cast<QKeyEvent*>(event)->text();
        if (text.size() == 1) {
            QChar key = text.front();
            Edit1KeyPress(key);
            if (key.isNull()) {
                return true; // dropped
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Tsave1::RemoveDroppedChars() {
    const QString text = Edit1->text();
    QString kept;
    kept.reserve(text.size());
    // Each dropped character left of the old cursor moves the new one back by one: "a/b:c" with
    // the cursor at 5 becomes "abc" with it at 3. The test uses oldCursor because i counts
    // positions in the unshortened text.
    int cursor = Edit1->cursorPosition();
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
    // setText moves the cursor to the end and clears the undo history, so clean text is left
    // alone. It does not emit textEdited, so this slot is not entered again.
    if (kept != text) {
        Edit1->setText(kept);
        Edit1->setCursorPosition(cursor);
    }
}

void Tsave1::OfferName(const QString& name) {
    SetWholeText(*Edit1, name, QStringLiteral("The offered name"));
    Edit1->selectAll();
}

QString Tsave1::TypedName() const {
    return Edit1->text();
}
