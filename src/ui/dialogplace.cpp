#include "ui/dialogplace.h"

#include "ui/eventhook.h"

#include <QEvent>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

QPoint CentredIn(const QRect& area, const QSize& box) {
    QRect placed(QPoint(0, 0), box);
    placed.moveCenter(area.center());
    return placed.topLeft();
}

void CentreOnScreen(QWidget* window, const QSize& box, ScreenArea area) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        window->move(CentredIn(
            area == ScreenArea::Whole ? screen->geometry() : screen->availableGeometry(), box));
    }
}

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
    // The client area is placed, not the frame: a window not yet shown has no frame to place,
    // and a frame position given then lands the client area there instead.
    dialog->setGeometry(QRect(CentredIn(ownerFrame, frame) + clientInFrame, dialog->size()));
}

void CentreOnOwnerWhenShown(QWidget* dialog) {
    HookEvents(dialog, [dialog](QObject& /*watched*/, QEvent& event) {
        // A show by the program, not the window system's restoring of a minimised window.
        if (event.type() == QEvent::Show && !event.spontaneous()) {
            CentreOnOwner(dialog);
        }
        return false;
    });
}
