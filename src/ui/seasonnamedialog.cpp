/*
 * Links two name boxes and keeps dropped characters out of the short one. A key press meets the
 * event hook first, which swallows a dropped character; text that arrives otherwise is cleaned
 * after the edit. A change of the short name leads to FollowName, which copies it into the long
 * box while longFollows_ holds, and the user's edits of the long box decide that flag anew.
 */
#include "ui/seasonnamedialog.h"

#include "season/seasonrules.h"
#include "ui/errorreport.h"
#include "ui/eventhook.h"
#include "ui/wholetext.h"
#include "ui/windowstyle.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QToolTip>

// The name box's hook calls this dialog: it ends before the closing sends the box its events.
SeasonNameDialog::~SeasonNameDialog() {
    UnhookEvents(this);
}

SeasonNameDialog::SeasonNameDialog(QWidget* parent) : NameDialog(parent) {
    SetUpWindow(this, WindowKind::Dialog, "SeasonNameDialog", QStringLiteral(u"Namen wählen"), 392,
                141);
    AddNameBox(QRect(0, 0, 374, 19),
               QStringLiteral(u"Bitte geben Sie einen Namen für die Saison/MOD an:"),
               QRect(0, 25, 392, 27), QStringLiteral(u"Meine"));
    HookEvents(NameEdit,
               [this](QObject& /*watched*/, QEvent& event) { return DropNameKey(event); });

    // The name the game shows; it follows the short name until the user types one of its own.
    LongNameLabel = Control<QLabel>(this, "LongNameLabel", QRect(0, 58, 392, 19),
                                    QStringLiteral(u"&Langer Name (im Spiel gezeigt):"));
    LongNameEdit = Control<QLineEdit>(this, "LongNameEdit", QRect(0, 83, 392, 27));
    LongNameLabel->setBuddy(LongNameEdit);

    AddButtons(QRect(0, 116, 145, 25), QRect(151, 116, 241, 25),
               QStringLiteral(u"Speichern als Saison für"));
    LeftOutNote = Control<QLabel>(
        this, "LeftOutNote", Unplaced,
        QStringLiteral(u"Ausgelassen, ein Saisonname kann sie nicht enthalten: %1"));
    LeftOutNote->hide();

    // Pasting (keys or context menu), dragging and undo bypass the key filter.
    ConnectGuarded(NameEdit, &QLineEdit::textEdited, this, &SeasonNameDialog::RemoveDroppedChars);
    ConnectGuarded(NameEdit, &QLineEdit::textChanged, this, &SeasonNameDialog::FollowName);
    // textEdited reports only the user's edits, so the setText in FollowName does not touch the
    // flag.
    ConnectGuarded(LongNameEdit, &QLineEdit::textEdited, this,
                   &SeasonNameDialog::TakeTypedLongName);
}

bool SeasonNameDialog::IsDroppedNameChar(QChar c) {
    // The leading :: reaches the global function; without it the name would find this member.
    return ::IsDroppedNameChar(char32_t(c.unicode()));
}

void SeasonNameDialog::FilterNameKey(QChar& key) {
    if (IsDroppedNameChar(key)) {
        key = QChar();
    }
}

bool SeasonNameDialog::DropNameKey(QEvent& event) {
    if (event.type() != QEvent::KeyPress) {
        return false;
    }
    const QString text = static_cast<QKeyEvent&>(event).text();
    // Keys without text, such as the arrows, go on to the box. So does longer text, which
    // RemoveDroppedChars then checks.
    if (text.size() != 1) {
        return false;
    }
    QChar key = text.front();
    FilterNameKey(key);
    if (!key.isNull()) {
        return false;
    }
    SayLeftOut(text);
    return true;
}

void SeasonNameDialog::RemoveDroppedChars() {
    const QString text = NameEdit->text();
    QString kept;
    QString leftOut;
    kept.reserve(text.size());
    // The cursor moves back one place for each character removed before it. If d is dropped,
    // "AddB" with the cursor at 3 becomes "AB" with the cursor at 1.
    int cursor = NameEdit->cursorPosition();
    const int oldCursor = cursor;
    for (int i = 0; i < text.size(); ++i) {
        if (IsDroppedNameChar(text[i])) {
            if (i < oldCursor) {
                --cursor;
            }
            if (!leftOut.contains(text[i])) {
                leftOut += text[i];
            }
        } else {
            kept += text[i];
        }
    }
    if (kept != text) {
        // setText emits textChanged but not textEdited: the long name can follow, and this handler
        // does not call itself. It also moves the cursor to the end, so the position is set
        // afterwards.
        NameEdit->setText(kept);
        NameEdit->setCursorPosition(cursor);
        SayLeftOut(leftOut);
    }
}

void SeasonNameDialog::SayLeftOut(const QString& characters) {
    QToolTip::showText(NameEdit->mapToGlobal(QPoint(0, NameEdit->height())),
                       LeftOutNote->text().arg(characters), NameEdit);
}

void SeasonNameDialog::OfferNames(const QString& name, const QString& longName, bool longFollows) {
    // Off while the boxes are filled, so that a change of the name box does not copy into the long
    // one. With longFollows true, the FollowName call below replaces the offered long name with
    // the short one.
    longFollows_ = false;
    OfferName(name);
    SetWholeText(*LongNameEdit, longName, QStringLiteral(u"The offered long name"));
    longFollows_ = longFollows;
    FollowName();
    NameEdit->selectAll();
    NameEdit->setFocus();
}

QString SeasonNameDialog::TypedLongName() const {
    return LongNameEdit->text();
}

void SeasonNameDialog::FollowName() {
    if (longFollows_) {
        LongNameEdit->setText(NameEdit->text());
    }
}

// An emptied long box stays empty until the short name next changes, since FollowName is not
// called here.
void SeasonNameDialog::TakeTypedLongName() {
    // Emptied or typed back to the short name, it follows again.
    longFollows_ = LongNameEdit->text().isEmpty() || LongNameEdit->text() == NameEdit->text();
}
