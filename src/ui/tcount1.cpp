#include "ui/tcount1.h"

#include "ui/windowstyle.h"

#include "season/trackselection.h"
#include "ui/errorreport.h"
#include "ui/tmain1.h"

#include <algorithm>

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabBar>

namespace {} // namespace

Tcount1::Tcount1(Tmain1* main) : QDialog(main), main_(main) {
    // The caption is never visible (no title bar); it is kept as the window's title.
    SetUpWindow(this, WindowKind::Frameless, "Tcount1",
                QString::fromUtf8("Strecken zufällig auswählen"), 449, 75);

    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setGeometry(0, 0, 449, 75);
    Panel1->setFrameShape(QFrame::NoFrame);
    Panel1->setAutoFillBackground(true);

    Label1 = new QLabel(QString::fromUtf8("Wieviele Strecken sollen zufällig ausgewählt werden?"),
                        Panel1);
    Label1->setObjectName("Label1");
    Label1->setGeometry(8, 13, 373, 19);
    Label1->setAlignment(Qt::AlignCenter);

    SpinEdit1 = new QSpinBox(Panel1);
    SpinEdit1->setObjectName("SpinEdit1");
    SpinEdit1->setGeometry(387, 10, 52, 29);
    SpinEdit1->setRange(1, 125);
    SpinEdit1->setValue(1);

    Button2 = new QPushButton(QString::fromUtf8("Abbrechen"), Panel1);
    Button2->setObjectName("Button2");
    Button2->setGeometry(16, 40, 129, 25);
    Button2->setAutoDefault(false);

    Button1 = new QPushButton(QString::fromUtf8("OK"), Panel1);
    Button1->setObjectName("Button1");
    Button1->setGeometry(304, 40, 135, 25);
    Button1->setAutoDefault(false);

    connect(Button1, &QPushButton::clicked, this, [this] { Guarded([this] { Button1Click(); }); });
    connect(Button2, &QPushButton::clicked, this, [this] { Guarded([this] { Button2Click(); }); });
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
    const int n = RequestedCount();
    ChooseRandomTracks(main_->State.AllTracks, main_->State.ChosenTracks, n);
    main_->setEnabled(true);
    hide();
    if (main_->AdvOfficeTabSet1->currentIndex() == 1) {
        main_->FillTrackList(main_->State.ChosenTracks);
        if (main_->ListBox1->count() > 0) {
            const QSignalBlocker blocker(main_->ListBox1);
            main_->ListBox1->setCurrentRow(0);
        }
    }
    main_->CheckListBox1Click();
}

void Tcount1::Button2Click() {
    main_->setEnabled(true);
    hide();
}

void Tcount1::reject() {
    Guarded([this] { Button2Click(); });
}
