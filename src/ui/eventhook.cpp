/*
 * Runs plain functions as Qt event filters. Each hook becomes a child object of the object it
 * watches, which is how UnhookEvents finds the hooks again to delete them.
 */
#include "ui/eventhook.h"

#include <QMouseEvent>
#include <QObject>
#include <QWidget>

#include <utility>
#include <vector>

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
        // For a disabled control the hook is not even called, and false lets the event go on its
        // usual way.
        return control->isEnabled() && hook(event);
    });
}

void UnhookEvents(QObject* root) {
    // EventHook has no meta-object of its own, so the hooks are told apart by their C++ type.
    std::vector<EventHook*> hooks;
    // The search is recursive, and hooks on the root itself are found too, being its direct
    // children.
    for (QObject* child : root->findChildren<QObject*>()) {
        if (auto* hook = dynamic_cast<EventHook*>(child)) {
            hooks.push_back(hook);
        }
    }
    for (EventHook* hook : hooks) {
        // Destroying a filter object also removes it from the object it watched.
        delete hook;
    }
}

bool IsLeftRelease(const QEvent& event) {
    return event.type() == QEvent::MouseButtonRelease &&
           static_cast<const QMouseEvent&>(event).button() == Qt::LeftButton;
}
