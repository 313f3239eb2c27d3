#pragma once

#include "points/pointstable.h"

#include <QDialog>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QSpinBox;
class ValueListEditor;

// The points editor: a working copy of the points table in a key/value grid, plus the two
// never-shown fields that carry the pole-position and fastest-lap points through the dialog.
// Only ApplyButton confirms it; every other way of closing it cancels.
class PointsEditor : public QDialog {
    Q_OBJECT
  public:
    explicit PointsEditor(QWidget* parent);

    // Puts the table into the grid and the two hidden fields.
    void ShowTable(const PointsTable& table);
    // The table as edited: the grid's rows in order, a key that repeats an earlier one taking the
    // first one's value, and the two values from the hidden fields.
    PointsTable EditedTable() const;

    // Appends a row keyed with the row count after the addition, with an empty value.
    void AddLine();
    // Removes the last row; nothing happens without rows.
    void DeleteLastLine();
    // Confirms the grid, with a cell still being typed in taken and an empty current row dropped.
    void Apply();

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    // The controls, by their object names.
    ValueListEditor* PointsGrid = nullptr;
    QLabel* PointsMenuHint = nullptr;
    QPushButton* BackButton = nullptr;  // back, cancels
    QPushButton* ApplyButton = nullptr; // apply, confirms
    QLabel* PolePointsLabel = nullptr;
    QSpinBox* PolePointsField = nullptr; // pole-position points, hidden
    QLabel* FastestLapPointsLabel = nullptr;
    QSpinBox* FastestLapPointsField = nullptr; // fastest-lap points, hidden

    QMenu* PointsGridMenu = nullptr;
    QAction* AddLineAction = nullptr;
    QAction* MenuSeparator = nullptr;
    QAction* DeleteLastLineAction = nullptr;

    void ShowPopupMenu(QWidget* source, const QPoint& position);
};
