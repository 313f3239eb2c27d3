#include "ui/dialogplace.h"

#include <QEvent>
#include <QRect>
#include <QWidget>

namespace {

class CentreOnShow : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A show by the program, not the window system's restoring of a minimised window.
        if (event->type() == QEvent::Show && !event->spontaneous()) {
            CentreOnOwner(static_cast<QWidget*>(watched));
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void CentreOnOwner(QWidget* dialog) {
    const QWidget* owner = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
    if (!owner || !owner->isVisible()) {
        return;
    }
    const QRect ownerFrame = owner->frameGeometry();
    QSize frame = dialog->size();
    QPoint clientInFrame(0, 0);
    if (!(dialog->windowFlags() & Qt::FramelessWindowHint)) {
        // Before its first showing a dialog's frame is not known yet; the window manager draws
        // the same title bar and borders as the owner's.
        frame += ownerFrame.size() - owner->size();
        clientInFrame = owner->geometry().topLeft() - ownerFrame.topLeft();
    }
    QRect placed(QPoint(0, 0), frame);
    placed.moveCenter(ownerFrame.center());
    // The client area is placed, not the frame: a window not yet shown has no frame to place,
    // and a frame position given then lands the client area there instead.
    dialog->setGeometry(QRect(placed.topLeft() + clientInFrame, dialog->size()));
}

void CentreOnOwnerWhenShown(QWidget* dialog) {
    dialog->installEventFilter(new CentreOnShow(dialog));
}
