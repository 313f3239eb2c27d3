#include "ui/shortcutpress.h"

#include "ui/eventhook.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QShortcutEvent>
#include <QTimer>

namespace {

// How long the toolkit's own animation shows a button pressed.
constexpr int kShownPressedMs = 100;

bool PressAtOnce(QObject& watched, QEvent& event) {
    if (event.type() != QEvent::Shortcut) {
        return false;
    }
    auto* button = qobject_cast<QAbstractButton*>(&watched);
    // An ambiguous mnemonic only moves the focus, as the toolkit does it.
    if (button == nullptr || static_cast<QShortcutEvent&>(event).isAmbiguous() ||
        !button->isEnabled()) {
        return false;
    }
    QElapsedTimer pressed;
    pressed.start();
    button->setDown(true);
    button->repaint();
    const QPointer<QAbstractButton> guard(button);
    button->click();
    // Pressed until the moment the animation would have ended, unless the action took that.
    const int left = kShownPressedMs - int(pressed.elapsed());
    if (guard && left > 0) {
        guard->setDown(true);
        // The button is the timer's context: the call is dropped if the button goes first.
        QAbstractButton* shown = guard.data();
        QTimer::singleShot(left, shown, [shown] { shown->setDown(false); });
    }
    return true;
}

} // namespace

void ActOnButtonShortcutsAtOnce() {
    static bool installed = false;
    if (!installed) {
        installed = true;
        HookEvents(qApp, PressAtOnce);
    }
}
