/*
 * Edits a points table in a two-column grid of places and points. ShowTable copies a table into
 * the grid and two hidden spin boxes, the user changes the grid, and EditedTable builds a new
 * PointsTable from the same widgets, so the table passed in is never written to. Confirming,
 * adding a row and removing a row first commit a cell that is still being typed in, so that they
 * work on what the user sees.
 */
#include "ui/tp1.h"

#include "ui/windowstyle.h"

#include "points/editedrows.h"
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
#include <vector>

Tp1::Tp1(QWidget* parent) : QDialog(parent) {
    SetUpWindow(this, WindowKind::Dialog, "Tp1", QStringLiteral(u"Punktesystem editieren..."), 273,
                273);

    ValueListEditor1 = Control<ValueListEditor>(this, "ValueListEditor1", QRect(0, 0, 273, 228));
    ValueListEditor1->setFont(DesignFont(13));
    ValueListEditor1->setHorizontalHeaderLabels(
        {QStringLiteral(u"Platz"), QStringLiteral(u"Punkte")});
    ValueListEditor1->setColumnWidth(0, 150);
    ValueListEditor1->setColumnWidth(1, 117);
    ValueListEditor1->setContextMenuPolicy(Qt::CustomContextMenu);
    ConnectGuarded(ValueListEditor1, &QWidget::customContextMenuRequested, this,
                   [this](const QPoint& position) {
                       // Positions of a scroll area's custom menu request are in its viewport.
                       ShowPopupMenu(ValueListEditor1->viewport(), position);
                   });

    Label3 = Control<QLabel>(this, "Label3", QRect(0, 229, 273, 13),
                             QStringLiteral(u"(rechtsklick für mehr Optionen)"));
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setFont(DesignFont(11));
    Label3->setContextMenuPolicy(Qt::CustomContextMenu);
    ConnectGuarded(Label3, &QWidget::customContextMenuRequested, this,
                   [this](const QPoint& position) { ShowPopupMenu(Label3, position); });

    Button1 =
        Control<QPushButton>(this, "Button1", QRect(0, 248, 113, 25), QStringLiteral(u"<< Zurück"));
    // Buttons inside a QDialog are auto-default unless told otherwise, and QDialog lets Enter
    // press such a button.
    Button1->setAutoDefault(false);
    ConnectGuarded(Button1, &QPushButton::clicked, this, &Tp1::reject);

    Button2 = Control<QPushButton>(this, "Button2", QRect(130, 248, 143, 25),
                                   QStringLiteral(u"Übernehmen >>"));
    Button2->setAutoDefault(false);
    ConnectGuarded(Button2, &QPushButton::clicked, this, &Tp1::Button2Click);

    Label1 = Control<QLabel>(this, "Label1", Unplaced,
                             QStringLiteral(u"Punkt(e) für die Pole-Position"));
    // Hidden explicitly, because a child widget is otherwise shown together with its dialog.
    Label1->hide();
    SpinEdit1 = Control<QSpinBox>(this, "SpinEdit1", Unplaced);
    SpinEdit1->setRange(0, 50);
    SpinEdit1->hide();

    Label2 = Control<QLabel>(this, "Label2", Unplaced,
                             QStringLiteral(u"Punkt(e) für die schnellste Rennrunde"));
    Label2->hide();
    SpinEdit2 = Control<QSpinBox>(this, "SpinEdit2", Unplaced);
    SpinEdit2->setRange(0, 50);
    SpinEdit2->hide();

    PopupMenu1 = Control<QMenu>(this, "PopupMenu1", Unplaced);
    Zeilehinzufgen1 = MenuItem(PopupMenu1, "Zeilehinzufgen1", QStringLiteral(u"Zeile hinzufügen"));
    N1 = Separator(PopupMenu1, "N1");
    LetzteZeileentfernen1 =
        MenuItem(PopupMenu1, "LetzteZeileentfernen1", QStringLiteral(u"Letzte Zeile entfernen"));
    ConnectGuarded(Zeilehinzufgen1, &QAction::triggered, this, &Tp1::Zeilehinzufgen1Click);
    ConnectGuarded(LetzteZeileentfernen1, &QAction::triggered, this,
                   &Tp1::LetzteZeileentfernen1Click);
}

void Tp1::Button2Click() {
    // A cell still being typed in belongs to what is confirmed; an empty row the cursor is in
    // goes, as it would when the cursor left it.
    ValueListEditor1->CommitEdit();
    // Has to follow CommitEdit: a row whose only text is still in the cell editor would otherwise
    // count as empty and be dropped.
    ValueListEditor1->LeaveCurrentRow();
    accept();
}

void Tp1::ShowTable(const PointsTable& table) {
    // AppendRow only adds, so without this the rows of an earlier showing would stay in front of
    // the new ones.
    ValueListEditor1->Clear();
    for (const PointsRow& row : table.Rows) {
        ValueListEditor1->AppendRow(row.PositionLabel, row.PointsText);
    }
    // setValue clamps to the range set in the constructor: a value of 60 goes into the box, and
    // later out of EditedTable, as 50.
    SpinEdit1->setValue(table.PolePositionPoints());
    SpinEdit2->setValue(table.FastestLapPoints());
}

// Commits no open cell editor itself; Button2Click has done that by the time the dialog is
// accepted.
PointsTable Tp1::EditedTable() const {
    PointsTable table;
    table.SetPolePositionPoints(SpinEdit1->value());
    table.SetFastestLapPoints(SpinEdit2->value());
    // The two vectors are filled in step, so keys[i] and values[i] belong to the same grid row.
    std::vector<std::string> keys;
    std::vector<std::string> values;
    keys.reserve(std::size_t(ValueListEditor1->RowCount()));
    values.reserve(std::size_t(ValueListEditor1->RowCount()));
    for (int i = 0; i < ValueListEditor1->RowCount(); ++i) {
        keys.push_back(ValueListEditor1->Key(i));
        values.push_back(ValueListEditor1->Value(i));
    }
    table.Rows = RowsFromEditedGrid(keys, values);
    return table;
}

void Tp1::Zeilehinzufgen1Click() {
    ValueListEditor1->CommitEdit();
    // The count is read before the row is added, hence the + 1: a grid of ten rows gets the key
    // "11", an empty one "1". The keys already in the grid are not looked at.
    ValueListEditor1->AppendRow(std::to_string(ValueListEditor1->RowCount() + 1), "");
}

void Tp1::LetzteZeileentfernen1Click() {
    ValueListEditor1->CommitEdit();
    // In an empty grid the index is -1, and DeleteRow is relied on to ignore it.
    ValueListEditor1->DeleteRow(ValueListEditor1->RowCount() - 1);
}

void Tp1::ShowPopupMenu(QWidget* source, const QPoint& position) {
    // The position is relative to source, so the caller must pass the very widget the request was
    // measured in. popup returns at once; the chosen action arrives later through its triggered
    // signal.
    PopupMenu1->popup(source->mapToGlobal(position));
}

void Tp1::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The grid is refilled before every showing; the cursor starts in its first row.
    ValueListEditor1->setFocus();
    // currentRow is -1 while no cell is current. A current cell is kept, and an empty grid has no
    // cell to go to.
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
    // Reached when no focused button took the key. Returning here keeps Enter away from QDialog,
    // whose own handling looks for a default button to press.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
