#pragma once

// Drags carried onto a widget as the window system delivers them.

#include <QApplication>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPoint>
#include <QPointF>
#include <QWidget>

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
