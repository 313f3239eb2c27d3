#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// Asks for the name under which the points system is saved. Only SaveButton confirms it; every
// other way of closing it cancels.
class PointsNameDialog : public QDialog {
    Q_OBJECT
  public:
    explicit PointsNameDialog(QWidget* parent);

    void OfferName(const QString& name);
    QString TypedName() const; // the name box's text
    // The name that TypedFileName refused, made ready for mending (see MarkNameFault).
    void MarkRefusedName();

  private:
    // The controls, by their object names.
    QLabel* NameLabel = nullptr;
    QLineEdit* NameEdit = nullptr;      // the name, without extension
    QPushButton* AbortButton = nullptr; // cancel
    QPushButton* SaveButton = nullptr;  // save, confirms; the default button
};
