#include "ui/keyrules.h"

#include <QString>

#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

namespace {

// Owned by the widget it watches.
class FocusedWheelFilter : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Wheel) {
            const auto* widget = static_cast<QWidget*>(watched);
            if (!widget->hasFocus()) {
                event->ignore(); // passed on to the parent
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

bool PressFocusedButton(const QWidget* window, QKeyEvent* event) {
    const int key = event->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) {
        return false;
    }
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
    widget->setFocusPolicy(Qt::StrongFocus);
    widget->installEventFilter(new FocusedWheelFilter(widget));
}

void FrameWhenFocused(QWidget* list) {
    list->setStyleSheet(QStringLiteral(u"%1:focus { border: 2px solid palette(highlight); }")
                            .arg(QString::fromLatin1(list->metaObject()->className())));
}
