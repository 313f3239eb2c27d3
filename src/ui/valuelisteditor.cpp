#include "ui/valuelisteditor.h"

#include "ui/errorreport.h"
#include "ui/eventhook.h"
#include "ui/qtext.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr Qt::KeyboardModifiers ChordModifiers =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

bool WithoutChord(const QKeyEvent* event) {
    return (event->modifiers() & ChordModifiers) == Qt::NoModifier;
}

} // namespace

ValueListEditor::ValueListEditor(QWidget* parent) : QTableWidget(0, 2, parent) {
    verticalHeader()->hide();
    horizontalHeader()->setHighlightSections(false);
    // The two columns fill the width; a vertical scroll bar covers the end of the value column
    // rather than adding a horizontal one.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Nor does it ever scroll sideways: with the vertical bar shown, a cell scrolled into view
    // would leave the grid shifted with no bar to scroll it back.
    ConnectGuarded(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (value != 0) {
            horizontalScrollBar()->setValue(0);
        }
    });
    setSelectionMode(QAbstractItemView::SingleSelection);
    FitRowHeight();
    ConnectGuarded(this, &QTableWidget::currentCellChanged, this,
                   [this](int currentRow, int currentColumn, int, int) {
                       CurrentCellChanged(currentRow, currentColumn);
                   });
}

void ValueListEditor::changeEvent(QEvent* event) {
    QTableWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        FitRowHeight();
    }
}

void ValueListEditor::FitRowHeight() {
    // One line of text with a little room, as a text grid has it (18 pixels for 13-pixel text).
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(std::max(18, fontMetrics().height() + 4));
}

QString ValueListEditor::CellText(int row, int column) const {
    const QTableWidgetItem* cell = item(row, column);
    return cell ? cell->text() : QString();
}

std::string ValueListEditor::Key(int row) const {
    return AnsiFromQString(CellText(row, 0));
}

std::string ValueListEditor::Value(int row) const {
    return AnsiFromQString(CellText(row, 1));
}

void ValueListEditor::AppendRow(const std::string& key, const std::string& value) {
    adjusting_ = true;
    const int row = rowCount();
    insertRow(row);
    setItem(row, 0, new QTableWidgetItem(QStringFromAnsi(key)));
    setItem(row, 1, new QTableWidgetItem(QStringFromAnsi(value)));
    adjusting_ = false;
    SnapshotIfCursorMoved();
}

void ValueListEditor::DeleteRow(int row) {
    if (row < 0 || row >= rowCount()) {
        return;
    }
    adjusting_ = true;
    removeRow(row);
    adjusting_ = false;
    SnapshotIfCursorMoved();
}

void ValueListEditor::Clear() {
    adjusting_ = true;
    setRowCount(0);
    adjusting_ = false;
    SnapshotIfCursorMoved();
}

void ValueListEditor::CommitEdit() {
    if (state() != QAbstractItemView::EditingState) {
        return;
    }
    if (QWidget* editor = indexWidget(currentIndex())) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void ValueListEditor::LeaveCurrentRow() {
    const int row = currentRow();
    if (row >= 0 && CellText(row, 0).isEmpty() && CellText(row, 1).isEmpty()) {
        DeleteRow(row);
    }
}

void ValueListEditor::InsertEmptyRow(int row) {
    adjusting_ = true;
    insertRow(row);
    setItem(row, 0, new QTableWidgetItem());
    setItem(row, 1, new QTableWidgetItem());
    adjusting_ = false;
}

bool ValueListEditor::CurrentKeyIsEmpty() const {
    return CellText(currentRow(), 0).isEmpty();
}

void ValueListEditor::keyPressEvent(QKeyEvent* event) {
    const int row = currentRow();
    switch (event->key()) {
    case Qt::Key_Insert:
        if (!WithoutChord(event)) {
            break;
        }
        CommitEdit();
        if (row >= 0 && !CurrentKeyIsEmpty()) {
            InsertEmptyRow(row);
            setCurrentCell(row, 0);
        }
        event->accept();
        return;
    case Qt::Key_Down:
        if (!WithoutChord(event) || row < 0 || row != rowCount() - 1) {
            break;
        }
        CommitEdit();
        if (!CurrentKeyIsEmpty()) {
            InsertEmptyRow(row + 1);
            setCurrentCell(row + 1, 0);
        }
        event->accept();
        return;
    case Qt::Key_Delete:
        if (!(event->modifiers() & Qt::ControlModifier)) {
            break;
        }
        CommitEdit();
        DeleteRow(row);
        event->accept();
        return;
    case Qt::Key_Escape:
        // Consumed even when there is nothing to undo, so that Escape in the grid never closes
        // the window it sits in.
        RestoreCurrentRow();
        event->accept();
        return;
    default:
        break;
    }
    QTableWidget::keyPressEvent(event);
}

bool ValueListEditor::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    const bool editing = QTableWidget::edit(index, trigger, event);
    if (editing) {
        // Watches the cell editor for Escape; installed after the delegate's own filter, so it
        // sees the key first and the delegate still cancels the editor as usual.
        QWidget* editor = indexWidget(index);
        if (editor != nullptr && editor != hookedEditor_) {
            hookedEditor_ = editor;
            HookEvents(editor, [this, editor](QObject& /*watched*/, QEvent& event) {
                if (event.type() == QEvent::KeyPress &&
                    static_cast<QKeyEvent&>(event).key() == Qt::Key_Escape &&
                    state() == QAbstractItemView::EditingState &&
                    editor == indexWidget(currentIndex())) {
                    RestoreCurrentRow();
                }
                return false;
            });
        }
    }
    return editing;
}

void ValueListEditor::CurrentCellChanged(int currentRow, int /*currentColumn*/) {
    if (adjusting_ || (enteredRow_.isValid() && enteredRow_.row() == currentRow)) {
        return;
    }
    const QPersistentModelIndex left = enteredRow_;
    TakeSnapshot();
    if (!left.isValid()) {
        return;
    }
    // The row just left is dropped when empty; done after the cursor move has finished, since
    // the view is still working with the rows' positions while it reports the move.
    QMetaObject::invokeMethod(
        this,
        [this, left] {
            if (!left.isValid() || left.row() == this->currentRow()) {
                return;
            }
            if (CellText(left.row(), 0).isEmpty() && CellText(left.row(), 1).isEmpty()) {
                DeleteRow(left.row());
            }
        },
        Qt::QueuedConnection);
}

void ValueListEditor::TakeSnapshot() {
    const int row = currentRow();
    if (row < 0) {
        enteredRow_ = QPersistentModelIndex();
        enteredKey_.clear();
        enteredValue_.clear();
        return;
    }
    enteredRow_ = QPersistentModelIndex(model()->index(row, 0));
    enteredKey_ = CellText(row, 0);
    enteredValue_ = CellText(row, 1);
}

void ValueListEditor::SnapshotIfCursorMoved() {
    if (!enteredRow_.isValid() || enteredRow_.row() != currentRow()) {
        TakeSnapshot();
    }
}

void ValueListEditor::RestoreCurrentRow() {
    const int row = currentRow();
    if (row < 0 || !enteredRow_.isValid() || enteredRow_.row() != row) {
        return;
    }
    for (int column = 0; column < 2; ++column) {
        const QString& text = column == 0 ? enteredKey_ : enteredValue_;
        if (QTableWidgetItem* cell = item(row, column)) {
            cell->setText(text);
        } else {
            setItem(row, column, new QTableWidgetItem(text));
        }
    }
}
