#pragma once

#include <functional>

class QEvent;
class QObject;
class QWidget;

// The one way the program looks at events meant for an object: a small filter owned by the
// watched object, so that it lives exactly as long as that object. The function sees each event
// before the object does, with that object as watched (hooked on the application: every
// object's), and returns true for one it took: the object then never sees it. Filters installed
// later see an event first.
using EventHookFn = std::function<bool(QObject& watched, QEvent& event)>;
void HookEvents(QObject* watched, EventHookFn hook);

// The same for the input of one of a window's controls: hooks see input before a disabled
// control drops it, so the hook acts only while the control is enabled.
void HookInputWhileEnabled(QWidget* control, std::function<bool(QEvent& event)> hook);

// Ends every hook on the object and on the objects below it. A window whose hooks call it does
// so in its destructor, before its controls receive the events of its closing.
void UnhookEvents(QObject* root);

// A release of the left mouse button.
bool IsLeftRelease(const QEvent& event);
