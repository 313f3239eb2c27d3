#include "ui/tcount1.h"

#include "ui/windowstyle.h"

#include "season/trackselection.h"
#include "ui/errorreport.h"
#include "ui/mainwindow.h"

#include <algorithm>

#include <QFontMetrics>
#include <QLineEdit>

#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QSpinBox>

namespace {

constexpr int kLineEditMargin = 2; // the edit box's own space left and right of its text
constexpr int kCursorWidth = 1;
constexpr int kSmallestPixels = 8;

} // namespace

Tcount1::Tcount1(MainWindow* main) : QDialog(main), main_(main) {
    // The caption is never visible (no title bar); it is kept as the window's title.
    SetUpWindow(this, WindowKind::Frameless, "Tcount1",
                QStringLiteral(u"Strecken zufällig auswählen"), 449, 75);

    Panel1 = Control<QFrame>(this, "Panel1", QRect(0, 0, 449, 75));
    DrawFlatFrame(Panel1);
    Panel1->setAutoFillBackground(true);

    Label1 =
        Control<QLabel>(Panel1, "Label1", QRect(8, 13, 373, 19),
                        QStringLiteral(u"Wieviele Strecken sollen zufällig ausgewählt werden?"));
    Label1->setAlignment(Qt::AlignCenter);

    SpinEdit1 = Control<QSpinBox>(Panel1, "SpinEdit1", QRect(387, 10, 52, 29));
    SpinEdit1->setRange(1, 125);
    SpinEdit1->setValue(1);

    Button2 = Control<QPushButton>(Panel1, "Button2", QRect(16, 40, 129, 25),
                                   QStringLiteral(u"Abbrechen"));

    Button1 =
        Control<QPushButton>(Panel1, "Button1", QRect(304, 40, 135, 25), QStringLiteral(u"OK"));
    // Enter in the number field confirms; on a focused button it presses that button.
    Button1->setDefault(true);

    ConnectGuarded(Button1, &QPushButton::clicked, this, &Tcount1::Button1Click);
    ConnectGuarded(Button2, &QPushButton::clicked, this, &Tcount1::Button2Click);
}

void Tcount1::ShowOverMainWindow() {
    show();
    main_->setEnabled(false);
    // Disabling the main window disables its child windows too; the dialog must stay usable.
    setEnabled(true);
    raise();
    activateWindow();
    SpinEdit1->setFocus();
    SpinEdit1->selectAll();
}

void Tcount1::SetCatalogueSize(int tracks) {
    // A spin box cannot hold a maximum below its minimum of 1.
    SpinEdit1->setRange(1, std::max(1, tracks));
}

int Tcount1::RequestedCount() const {
    bool ok = false;
    const int typed = SpinEdit1->cleanText().trimmed().toInt(&ok);
    if (!ok) {
        return SpinEdit1->minimum();
    }
    return std::clamp(typed, SpinEdit1->minimum(), SpinEdit1->maximum());
}

void Tcount1::Button1Click() {
    ChooseRandomTracks(main_->State.AllTracks, main_->State.ChosenTracks, RequestedCount());
    ReturnToMainWindow();
    main_->ShowChosenTracks();
}

void Tcount1::Button2Click() {
    ReturnToMainWindow();
}

void Tcount1::ReturnToMainWindow() {
    main_->setEnabled(true);
    hide();
    // The keyboard goes back to where the command came from.
    main_->activateWindow();
    main_->FocusTrackList();
}

void Tcount1::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FitCountField();
}

void Tcount1::FitCountField() {
    // The field is narrow beside its arrows: its text is drawn as large as the window's font
    // allows while the largest count still shows whole (a wider fallback font than the design's
    // would cut the first digit of "1150").
    const QLineEdit* edit = SpinEdit1->findChild<QLineEdit*>();
    if (!edit) {
        return;
    }
    const QString widest(QString::number(SpinEdit1->maximum()).size(), QLatin1Char('8'));
    const int room = edit->contentsRect().width() - 2 * kLineEditMargin - kCursorWidth;
    QFont font = this->font();
    while (font.pixelSize() > kSmallestPixels &&
           QFontMetrics(font).horizontalAdvance(widest) > room) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    SpinEdit1->setFont(font);
}

void Tcount1::reject() {
    Guarded([this] { Button2Click(); });
}
