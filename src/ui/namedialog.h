#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QRect;

// What the two name dialogs share: a label over the name box, the name box, and an abort and a
// save button below. Only SaveButton confirms; it is the default button, so Enter in the name
// box saves. Every other way of closing cancels.
class NameDialog : public QDialog {
    Q_OBJECT
  public:
    QString TypedName() const; // the name box's text
    // The name that TypedFileName refused, made ready for mending (see MarkNameFault).
    void MarkRefusedName();

  protected:
    explicit NameDialog(QWidget* parent);

    // The label and the name box at their design places, with their design texts.
    void AddNameBox(const QRect& labelPlace, const QString& label, const QRect& editPlace,
                    const QString& name);
    // The buttons, made after every other control so that they close the tab order.
    void AddButtons(const QRect& abortPlace, const QRect& savePlace, const QString& save);
    // Puts the name into the name box, whole or not at all.
    void OfferName(const QString& name);

    // The controls, by their object names.
    QLabel* NameLabel = nullptr;
    QLineEdit* NameEdit = nullptr;
    QPushButton* AbortButton = nullptr; // cancels
    QPushButton* SaveButton = nullptr;  // confirms
};
