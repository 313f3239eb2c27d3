#pragma once

#include "ui/namedialog.h"

// Asks for the name under which the points system is saved (without extension).
class PointsNameDialog : public NameDialog {
    Q_OBJECT
  public:
    explicit PointsNameDialog(QWidget* parent);

    using NameDialog::OfferName;
};
