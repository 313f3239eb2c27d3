/*
 * Sets how widgets answer Enter, the mouse wheel and keyboard focus, through a function for key
 * events, an event hook and a style sheet.
 */
#include "ui/keyrules.h"

#include "ui/eventhook.h"

#include <QString>

#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

bool PressFocusedButton(const QWidget* window, QKeyEvent* event) {
    const int key = event->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) {
        return false;
    }
    // Enter on the keypad carries KeypadModifier, which is masked out; with Shift, Ctrl or Alt
    // held nothing is pressed.
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return false;
    }
    auto* button = qobject_cast<QPushButton*>(window->focusWidget());
    if (!button || !button->isVisible() || !button->isEnabled()) {
        return false;
    }
    event->accept();
    button->click();
    return true;
}

void WheelOnlyWhenFocused(QWidget* widget) {
    // StrongFocus leaves out focus by wheel, which would let the scrolling itself focus the widget
    // and defeat the rule.
    widget->setFocusPolicy(Qt::StrongFocus);
    HookEvents(widget, [widget](QObject& /*watched*/, QEvent& event) {
        if (event.type() != QEvent::Wheel || widget->hasFocus()) {
            return false;
        }
        event.ignore(); // passed on to the parent
        return true;
    });
}

void FrameWhenFocused(QWidget* list) {
    list->setStyleSheet(QStringLiteral(u"%1:focus { border: 2px solid palette(highlight); }")
                            .arg(QLatin1String(list->metaObject()->className())));
}
