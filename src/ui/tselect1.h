#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;

// The allowed-mods dialog: one tick box per mod, in the order of the mod list. Its ticks live as
// long as the dialog and are changed only by the user and by the main window's mod change.
class Tselect1 : public QDialog {
    Q_OBJECT
  public:
    explicit Tselect1(QWidget* parent);

    QListWidget* CheckListBox1 = nullptr;
    QPushButton* Button1 = nullptr; // apply: closes the dialog as accepted
    QPushButton* Button2 = nullptr;

  protected:
    // Enter presses the focused button; Enter in the list confirms nothing.
    void keyPressEvent(QKeyEvent* event) override; // abort
};
