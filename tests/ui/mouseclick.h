#pragma once

// Mouse buttons pressed and released on a widget, its wheel turned, the context menu asked for
// and drags carried onto it, as the window system delivers them.

#include <QApplication>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPoint>
#include <QPointF>
#include <QWheelEvent>
#include <QWidget>

// The press or the release of a mouse button at a point of the widget.
inline void SendMouseButton(QWidget& widget, QEvent::Type type, QPointF at,
                            Qt::MouseButton button = Qt::LeftButton) {
    QMouseEvent event(type, at, widget.mapToGlobal(at), button,
                      type == QEvent::MouseButtonPress ? button : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

// A click: the button pressed and released at the point.
inline void Click(QWidget& widget, QPointF at, Qt::MouseButton button = Qt::LeftButton) {
    SendMouseButton(widget, QEvent::MouseButtonPress, at, button);
    SendMouseButton(widget, QEvent::MouseButtonRelease, at, button);
}

// The wheel turned one notch towards the user over a point of the widget.
inline void TurnWheelDown(QWidget& widget, QPointF at) {
    QWheelEvent event(at, widget.mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &event);
}

// The context menu asked for at a point of the widget: by the right mouse button or, as some
// desktops send the Menu key, by the keyboard.
inline void AskForMenu(QWidget& widget, QPoint at,
                       QContextMenuEvent::Reason reason = QContextMenuEvent::Mouse) {
    QContextMenuEvent event(reason, at, widget.mapToGlobal(at));
    QApplication::sendEvent(&widget, &event);
}

// A drag that enters the widget at the point: whether the widget takes it.
inline bool DragEnters(QWidget& widget, QPoint at, const QMimeData& data,
                       Qt::DropAction action = Qt::CopyAction) {
    QDragEnterEvent enter(at, action, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &enter);
    return enter.isAccepted();
}

// The drag leaves the widget again, as every drag that is not dropped ends: until then the
// toolkit holds the widget as the drag's target.
inline void DragLeaves(QWidget& widget) {
    QDragLeaveEvent leave;
    QApplication::sendEvent(&widget, &leave);
}

// What a whole drag came to: whether the widget took it as it entered, and the drop's action.
struct Dropped {
    bool Entered = false;
    Qt::DropAction Action = Qt::IgnoreAction;
};

// A whole drag onto the point: it enters the widget, moves over the point and is dropped there.
inline Dropped DragAndDrop(QWidget& widget, QPoint at, const QMimeData& data,
                           Qt::DropAction action = Qt::CopyAction) {
    Dropped dropped;
    dropped.Entered = DragEnters(widget, at, data, action);
    QDragMoveEvent move(at, action, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &move);
    QDropEvent drop(QPointF(at), action, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &drop);
    dropped.Action = drop.dropAction();
    return dropped;
}
