#include "ui/eventhook.h"

#include <QMouseEvent>
#include <QObject>
#include <QWidget>

#include <utility>

namespace {

class EventHook : public QObject {
  public:
    EventHook(QObject* watched, EventHookFn hook) : QObject(watched), hook_(std::move(hook)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override { return hook_(*watched, *event); }

  private:
    EventHookFn hook_;
};

} // namespace

void HookEvents(QObject* watched, EventHookFn hook) {
    watched->installEventFilter(new EventHook(watched, std::move(hook)));
}

void HookInputWhileEnabled(QWidget* control, std::function<bool(QEvent& event)> hook) {
    HookEvents(control, [control, hook = std::move(hook)](QObject& /*watched*/, QEvent& event) {
        return control->isEnabled() && hook(event);
    });
}

bool IsLeftRelease(const QEvent& event) {
    return event.type() == QEvent::MouseButtonRelease &&
           static_cast<const QMouseEvent&>(event).button() == Qt::LeftButton;
}
