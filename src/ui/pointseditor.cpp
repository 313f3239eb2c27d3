/*
 * Shows a points table in an editable grid and gives back a new table built from what the grid
 * then holds. ShowTable fills the controls, the user types in cells or uses the popup menu, and
 * EditedTable reads the same controls back. The controls are the only store of the edited data, so
 * ShowTable has to run before the dialog is shown, and EditedTable belongs after Apply, which
 * takes in the cell still being typed in.
 */
#include "ui/pointseditor.h"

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

PointsEditor::PointsEditor(QWidget* parent) : QDialog(parent) {
    SetUpWindow(this, WindowKind::Dialog, "PointsEditor",
                QStringLiteral(u"Punktesystem editieren..."), 273, 273);

    PointsGrid = Control<ValueListEditor>(this, "PointsGrid", QRect(0, 0, 273, 228));
    PointsGrid->setFont(DesignFont(13));
    PointsGrid->setHorizontalHeaderLabels({QStringLiteral(u"Platz"), QStringLiteral(u"Punkte")});
    // The two columns take 150 + 117 = 267 of the grid's 273 pixels, which leaves 6 to spare.
    PointsGrid->setColumnWidth(0, 150);
    PointsGrid->setColumnWidth(1, 117);
    PointsGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    ConnectGuarded(PointsGrid, &QWidget::customContextMenuRequested, this,
                   [this](const QPoint& position) {
                       // Positions of a scroll area's custom menu request are in its viewport.
                       ShowPopupMenu(PointsGrid->viewport(), position);
                   });

    PointsMenuHint = Control<QLabel>(this, "PointsMenuHint", QRect(0, 229, 273, 13),
                                     QStringLiteral(u"(rechtsklick für mehr Optionen)"));
    PointsMenuHint->setAlignment(Qt::AlignCenter);
    PointsMenuHint->setFont(DesignFont(11));
    PointsMenuHint->setContextMenuPolicy(Qt::CustomContextMenu);
    // A label has no viewport, so the position is already in its own coordinates.
    ConnectGuarded(PointsMenuHint, &QWidget::customContextMenuRequested, this,
                   [this](const QPoint& position) { ShowPopupMenu(PointsMenuHint, position); });

    BackButton = Control<QPushButton>(this, "BackButton", QRect(0, 248, 113, 25),
                                      QStringLiteral(u"<< Zurück"));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter pressed in
    // another control could then click one.
    BackButton->setAutoDefault(false);
    ConnectGuarded(BackButton, &QPushButton::clicked, this, &PointsEditor::reject);

    ApplyButton = Control<QPushButton>(this, "ApplyButton", QRect(130, 248, 143, 25),
                                       QStringLiteral(u"Übernehmen >>"));
    ApplyButton->setAutoDefault(false);
    ConnectGuarded(ApplyButton, &QPushButton::clicked, this, &PointsEditor::Apply);

    PolePointsLabel = Control<QLabel>(this, "PolePointsLabel", Unplaced,
                                      QStringLiteral(u"Punkt(e) für die Pole-Position"));
    PolePointsLabel->hide();
    PolePointsField = Control<QSpinBox>(this, "PolePointsField", Unplaced);
    // A spin box clamps what setValue gives it, so a value of 60 would come back from EditedTable
    // as 50.
    PolePointsField->setRange(0, 50);
    PolePointsField->hide();

    FastestLapPointsLabel =
        Control<QLabel>(this, "FastestLapPointsLabel", Unplaced,
                        QStringLiteral(u"Punkt(e) für die schnellste Rennrunde"));
    FastestLapPointsLabel->hide();
    FastestLapPointsField = Control<QSpinBox>(this, "FastestLapPointsField", Unplaced);
    FastestLapPointsField->setRange(0, 50);
    FastestLapPointsField->hide();

    PointsGridMenu = Control<QMenu>(this, "PointsGridMenu", Unplaced);
    AddLineAction = MenuItem(PointsGridMenu, "AddLineAction", QStringLiteral(u"Zeile hinzufügen"));
    MenuSeparator = Separator(PointsGridMenu, "MenuSeparator");
    DeleteLastLineAction =
        MenuItem(PointsGridMenu, "DeleteLastLineAction", QStringLiteral(u"Letzte Zeile entfernen"));
    ConnectGuarded(AddLineAction, &QAction::triggered, this, &PointsEditor::AddLine);
    ConnectGuarded(DeleteLastLineAction, &QAction::triggered, this, &PointsEditor::DeleteLastLine);
}

void PointsEditor::Apply() {
    // A cell still being typed in belongs to what is confirmed; an empty row the cursor is in
    // goes, as it would when the cursor left it.
    PointsGrid->CommitEdit();
    // This has to follow the commit: text just typed into an otherwise empty row must be in the
    // grid before the row is judged empty.
    PointsGrid->LeaveCurrentRow();
    accept();
}

void PointsEditor::ShowTable(const PointsTable& table) {
    // AppendRow adds below what is there, so rows from an earlier showing have to go first.
    PointsGrid->Clear();
    for (const PointsRow& row : table.Rows) {
        PointsGrid->AppendRow(row.PositionLabel, row.PointsText);
    }
    PolePointsField->setValue(table.PolePositionPoints());
    FastestLapPointsField->setValue(table.FastestLapPoints());
}

PointsTable PointsEditor::EditedTable() const {
    PointsTable table;
    table.SetPolePositionPoints(PolePointsField->value());
    table.SetFastestLapPoints(FastestLapPointsField->value());
    std::vector<std::string> keys;
    std::vector<std::string> values;
    keys.reserve(std::size_t(PointsGrid->RowCount()));
    values.reserve(std::size_t(PointsGrid->RowCount()));
    // Both lists grow in step, so keys[i] and values[i] belong to the same grid row.
    for (int i = 0; i < PointsGrid->RowCount(); ++i) {
        keys.push_back(PointsGrid->Key(i));
        values.push_back(PointsGrid->Value(i));
    }
    // Rows 1/10, 2/8, 1/5 come out as 1/10, 2/8, 1/10, since the repeated key takes the first
    // one's value.
    table.Rows = RowsFromEditedGrid(keys, values);
    return table;
}

void PointsEditor::AddLine() {
    PointsGrid->CommitEdit();
    // The key comes from the row count, not from the last key: after three rows it is "4", even if
    // the third was renamed to "10".
    PointsGrid->AppendRow(std::to_string(PointsGrid->RowCount() + 1), "");
}

void PointsEditor::DeleteLastLine() {
    PointsGrid->CommitEdit();
    // Without rows the index is -1, which DeleteRow has to take as nothing to do.
    PointsGrid->DeleteRow(PointsGrid->RowCount() - 1);
}

void PointsEditor::ShowPopupMenu(QWidget* source, const QPoint& position) {
    // popup returns at once; the chosen line arrives later through its action's triggered signal.
    PointsGridMenu->popup(source->mapToGlobal(position));
}

void PointsEditor::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The grid is refilled before every showing; the cursor starts in its first row.
    PointsGrid->setFocus();
    // currentRow is -1 while no cell is current; a cursor already in a row stays there.
    if (PointsGrid->currentRow() < 0 && PointsGrid->RowCount() > 0) {
        PointsGrid->setCurrentCell(0, 0);
    }
}

void PointsEditor::keyPressEvent(QKeyEvent* event) {
    // No button is a default button: Enter presses the button that has the focus and nothing
    // else, so that Enter in the grid never closes the dialog unasked.
    if (PressFocusedButton(this, event)) {
        return;
    }
    // Accepting the key here keeps it from QDialog's own Enter handling and from the parent
    // widget.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    // Other keys keep their usual meaning, so Escape still rejects the dialog.
    QDialog::keyPressEvent(event);
}
