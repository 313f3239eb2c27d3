#pragma once

// Key presses delivered as the window system delivers them: shortcuts first, then the focus
// widget with its parents.

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>
#include <QtGui/qtguiglobal.h>

// The toolkit's own entry for offering a key to the shortcuts before the widget sees it.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k,
                                               Qt::KeyboardModifiers mods,
                                               const QString& text = QString(),
                                               bool autorep = false, ushort count = 1);

inline void PressKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                     const QString& text = QString()) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    if (!qt_sendShortcutOverrideEvent(target, press.timestamp(), key, modifiers, text)) {
        QApplication::sendEvent(target, &press);
    }
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
}

// Makes the window the active one, so that focus and shortcuts behave as on a desktop.
inline bool Activate(QWidget* window) {
    window->show();
    for (int i = 0; i < 50 && QApplication::activeWindow() != window; ++i) {
        window->activateWindow();
        QApplication::processEvents();
    }
    return QApplication::activeWindow() == window;
}
