#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// Asks for the name under which the points system is saved. Only Button2 confirms it; every
// other way of closing it cancels.
class Tsave2 : public QDialog {
    Q_OBJECT
  public:
    explicit Tsave2(QWidget* parent);

    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr;     // the name, without extension
    QPushButton* Button1 = nullptr; // cancel
    QPushButton* Button2 = nullptr; // save, confirms; the default button

    void OfferName(const QString& name);
    QString TypedName() const; // the name box's text
};
