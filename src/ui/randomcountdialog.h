#pragma once

#include <QDialog>

class MainWindow;
class QFrame;
class QLabel;
class QPushButton;
class QSpinBox;

// The random-count dialog of the track page. It is shown without a nested event loop while the
// main window is disabled; OK and Cancel both enable the main window again, and every other way
// of closing it (Escape, the window manager) counts as Cancel.
class RandomCountDialog : public QDialog {
    Q_OBJECT
  public:
    explicit RandomCountDialog(MainWindow* main);

    // Shows the dialog and disables the main window until OK or Cancel; the keyboard starts in
    // the number field, its text ready to be typed over.
    void ShowOverMainWindow();
    // Up to one count per catalogue track (at least 1: an empty catalogue takes no count anyway).
    void SetCatalogueSize(int tracks);

    // Handlers.
    void ApplyCount();
    void GoBack();

    void reject() override; // Escape and closing count as Cancel

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    // The controls, by their object names.
    QFrame* CountPanel = nullptr;
    QLabel* CountLabel = nullptr;
    QSpinBox* CountField = nullptr;
    QPushButton* BackButton = nullptr;  // cancel
    QPushButton* ApplyButton = nullptr; // OK

    // The count the user asked for: the field's text as a whole number within its range, the
    // minimum when the text is not a whole number.
    int RequestedCount() const;
    void ReturnToMainWindow(); // enables the main window, hides the dialog
    void FitCountField();
    void ShowLargestCount(); // the field's tooltip names the counts it takes
    MainWindow* main_;
};
