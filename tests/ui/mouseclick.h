#pragma once

// Mouse buttons pressed and released on a widget, and the context menu asked for, as the window
// system delivers them.

#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPoint>
#include <QPointF>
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

// The context menu asked for at a point of the widget: by the right mouse button or, as some
// desktops send the Menu key, by the keyboard.
inline void AskForMenu(QWidget& widget, QPoint at,
                       QContextMenuEvent::Reason reason = QContextMenuEvent::Mouse) {
    QContextMenuEvent event(reason, at, widget.mapToGlobal(at));
    QApplication::sendEvent(&widget, &event);
}
