#include "ui/tsave1.h"

#include "ui/errorreport.h"
#include "ui/windowstyle.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <string_view>

Tsave1::Tsave1(QWidget* parent) : QDialog(parent) {
    SetUpWindow(this, WindowKind::Dialog, "Tsave1", QString::fromUtf8("Namen wählen"), 392, 83);

    Label1 =
        new QLabel(QString::fromUtf8("Bitte geben Sie einen Namen für die Saison/MOD an:"), this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(0, 0, 374, 19);

    Edit1 = new QLineEdit(QStringLiteral("Meine"), this);
    Edit1->setObjectName("Edit1");
    Edit1->setGeometry(0, 25, 392, 27);
    Edit1->installEventFilter(this);

    Button1 = new QPushButton(QStringLiteral("Abbrechen"), this);
    Button1->setObjectName("Button1");
    Button1->setGeometry(0, 58, 145, 25);

    Button2 = new QPushButton(QString::fromUtf8("Speichern als Saison für"), this);
    Button2->setObjectName("Button2");
    Button2->setGeometry(151, 58, 241, 25);
    // Enter in the name box saves; Enter on a focused button presses that button.
    Button2->setDefault(true);

    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button2, &QPushButton::clicked, this, &QDialog::accept);
    // Pasting (keys or context menu), dragging and undo bypass the key filter.
    connect(Edit1, &QLineEdit::textEdited, this,
            [this] { Guarded([this] { RemoveDroppedChars(); }); });
}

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
    if (kept != text) {
        Edit1->setText(kept);
        Edit1->setCursorPosition(cursor);
    }
}
