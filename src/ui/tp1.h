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
// Only Button2 confirms it; every other way of closing it cancels.
class Tp1 : public QDialog {
    Q_OBJECT
  public:
    explicit Tp1(QWidget* parent);

    ValueListEditor* ValueListEditor1 = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* Button1 = nullptr; // back, cancels
    QPushButton* Button2 = nullptr; // apply, confirms
    QLabel* Label1 = nullptr;
    QSpinBox* SpinEdit1 = nullptr; // pole-position points, hidden
    QLabel* Label2 = nullptr;
    QSpinBox* SpinEdit2 = nullptr; // fastest-lap points, hidden

    QMenu* PopupMenu1 = nullptr;
    QAction* Zeilehinzufgen1 = nullptr;
    QAction* N1 = nullptr;
    QAction* LetzteZeileentfernen1 = nullptr;

    // Puts the table into the grid and the two hidden fields.
    void ShowTable(const PointsTable& table);
    // The table as edited: the grid's rows in order, a key that repeats an earlier one taking the
    // first one's value, and the two values from the hidden fields.
    PointsTable EditedTable() const;

    // Appends a row keyed with the row count after the addition, with an empty value.
    void Zeilehinzufgen1Click();
    // Removes the last row; nothing happens without rows.
    void LetzteZeileentfernen1Click();
    // Confirms the grid, with a cell still being typed in taken and an empty current row dropped.
    void Button2Click();

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void ShowPopupMenu(QWidget* source, const QPoint& position);
};
