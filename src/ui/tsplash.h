#pragma once

#include <QWidget>

class QLabel;

// The splash window shown while the program starts: no frame, partly see-through, three
// pictures, no input. Created, shown and painted before any other window exists.
class Tsplash : public QWidget {
    Q_OBJECT
  public:
    Tsplash();

    QLabel* Image1 = nullptr; // left picture
    QLabel* Image2 = nullptr; // right picture
    QLabel* Image3 = nullptr; // the logo in front, its white background transparent

    // Shows the window centred on the screen and paints it at once, before the event loop runs.
    void ShowNow();
};
