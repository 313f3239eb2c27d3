#pragma once

// Mouse buttons pressed and released on a widget, as the window system delivers them.

#include <QApplication>
#include <QMouseEvent>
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
