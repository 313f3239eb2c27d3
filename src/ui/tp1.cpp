#include "ui/tp1.h"

#include "ui/windowstyle.h"

#include "ui/errorreport.h"
#include "ui/keyrules.h"
#include "ui/valuelisteditor.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>

#include <string>

Tp1::Tp1(QWidget* parent) : QDialog(parent) {
    SetUpWindow(this, WindowKind::Dialog, "Tp1", QStringLiteral("Punktesystem editieren..."), 273,
                273);

    ValueListEditor1 = new ValueListEditor(this);
    ValueListEditor1->setObjectName(QStringLiteral("ValueListEditor1"));
    ValueListEditor1->setGeometry(0, 0, 273, 228);
    ValueListEditor1->setFont(Tahoma(DesignFont::Small));
    ValueListEditor1->setHorizontalHeaderLabels(
        {QStringLiteral("Platz"), QStringLiteral("Punkte")});
    ValueListEditor1->setColumnWidth(0, 150);
    ValueListEditor1->setColumnWidth(1, 117);
    ValueListEditor1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ValueListEditor1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& position) {
                // Positions of a scroll area's custom menu request are in its viewport.
                ShowPopupMenu(ValueListEditor1->viewport(), position);
            });

    Label3 = new QLabel(QStringLiteral("(rechtsklick für mehr Optionen)"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(0, 229, 273, 13);
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setFont(Tahoma(DesignFont::Tiny));
    Label3->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Label3, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& position) { ShowPopupMenu(Label3, position); });

    Button1 = new QPushButton(QStringLiteral("<< Zurück"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setAutoDefault(false);
    Button1->setGeometry(0, 248, 113, 25);
    connect(Button1, &QPushButton::clicked, this, [this] { Guarded([this] { reject(); }); });

    Button2 = new QPushButton(QStringLiteral("Übernehmen >>"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setAutoDefault(false);
    Button2->setGeometry(130, 248, 143, 25);
    connect(Button2, &QPushButton::clicked, this, [this] {
        Guarded([this] {
            // A cell still being typed in belongs to what is confirmed; an empty row the cursor
            // is in goes, as it would when the cursor left it.
            ValueListEditor1->CommitEdit();
            ValueListEditor1->LeaveCurrentRow();
            accept();
        });
    });

    Label1 = new QLabel(QStringLiteral("Punkt(e) für die Pole-Position"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->hide();
    SpinEdit1 = new QSpinBox(this);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    SpinEdit1->setRange(0, 50);
    SpinEdit1->hide();

    Label2 = new QLabel(QStringLiteral("Punkt(e) für die schnellste Rennrunde"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->hide();
    SpinEdit2 = new QSpinBox(this);
    SpinEdit2->setObjectName(QStringLiteral("SpinEdit2"));
    SpinEdit2->setRange(0, 50);
    SpinEdit2->hide();

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Zeilehinzufgen1 = new QAction(QStringLiteral("Zeile hinzufügen"), this);
    Zeilehinzufgen1->setObjectName(QStringLiteral("Zeilehinzufgen1"));
    connect(Zeilehinzufgen1, &QAction::triggered, this,
            [this] { Guarded([this] { Zeilehinzufgen1Click(); }); });
    N1 = new QAction(this);
    N1->setObjectName(QStringLiteral("N1"));
    N1->setSeparator(true);
    LetzteZeileentfernen1 = new QAction(QStringLiteral("Letzte Zeile entfernen"), this);
    LetzteZeileentfernen1->setObjectName(QStringLiteral("LetzteZeileentfernen1"));
    connect(LetzteZeileentfernen1, &QAction::triggered, this,
            [this] { Guarded([this] { LetzteZeileentfernen1Click(); }); });
    PopupMenu1->addAction(Zeilehinzufgen1);
    PopupMenu1->addAction(N1);
    PopupMenu1->addAction(LetzteZeileentfernen1);
}

void Tp1::Zeilehinzufgen1Click() {
    ValueListEditor1->CommitEdit();
    ValueListEditor1->AppendRow(std::to_string(ValueListEditor1->RowCount() + 1), "");
}

void Tp1::LetzteZeileentfernen1Click() {
    ValueListEditor1->CommitEdit();
    ValueListEditor1->DeleteRow(ValueListEditor1->RowCount() - 1);
}

void Tp1::ShowPopupMenu(QWidget* source, const QPoint& position) {
    PopupMenu1->popup(source->mapToGlobal(position));
}

void Tp1::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The grid is refilled before every showing; the cursor starts in its first row.
    ValueListEditor1->setFocus();
    if (ValueListEditor1->currentRow() < 0 && ValueListEditor1->RowCount() > 0) {
        ValueListEditor1->setCurrentCell(0, 0);
    }
}

void Tp1::keyPressEvent(QKeyEvent* event) {
    // No button is a default button: Enter presses the button that has the focus and nothing
    // else, so that Enter in the grid never closes the dialog unasked.
    if (PressFocusedButton(this, event)) {
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
