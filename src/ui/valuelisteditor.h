#pragma once

#include <QPersistentModelIndex>
#include <QPointer>
#include <QTableWidget>

#include <string>

// A two-column key/value grid edited in place, with the keyboard rules of a key/value editor:
// Insert adds an empty row before the current one and Down on the last row adds one after it
// (both only while the current row's key is not empty); Ctrl+Delete deletes the current row;
// Escape undoes the edit of the current row (an open cell editor is cancelled with it); a row
// whose key and value are both empty is dropped when the cursor leaves it.
// Keys and values are text in the active code page.
class ValueListEditor : public QTableWidget {
    Q_OBJECT
  public:
    explicit ValueListEditor(QWidget* parent = nullptr);
    using QTableWidget::edit;

    int RowCount() const { return rowCount(); }
    std::string Key(int row) const;
    std::string Value(int row) const;
    void AppendRow(const std::string& key, const std::string& value);
    void DeleteRow(int row);
    void Clear();

    // Writes an open cell editor's text into its cell and closes the editor.
    void CommitEdit();
    // The cursor leaves the grid: its row is dropped when key and value are both empty.
    void LeaveCurrentRow();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

  private:
    void CurrentCellChanged(int currentRow, int currentColumn);
    void FitRowHeight();
    void InsertEmptyRow(int row);
    bool CurrentKeyIsEmpty() const;
    void RestoreCurrentRow();
    void TakeSnapshot();
    void SnapshotIfCursorMoved();
    QString CellText(int row, int column) const;

    // The row the cursor is in and its texts as they were when the cursor entered it.
    QPersistentModelIndex enteredRow_;
    QString enteredKey_;
    QString enteredValue_;
    // The cell editor whose Escape restores the row; each editor is hooked once.
    QPointer<QWidget> hookedEditor_;
    // Set while rows change by program rather than by the cursor.
    bool adjusting_ = false;
};
