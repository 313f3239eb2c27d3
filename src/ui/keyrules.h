#pragma once

class QKeyEvent;
class QWidget;

// Enter (either key) presses the focused push button of a window whose buttons do not do so by
// themselves (a plain window, or a dialog whose buttons are not default buttons). True when a
// button was pressed; the event is then accepted.
bool PressFocusedButton(const QWidget* window, QKeyEvent* event);

// The widget takes the mouse wheel only while it has the keyboard focus; over an unfocused one
// the wheel scrolls whatever lies beneath instead of changing its value. Clicking or tabbing
// still gives it the focus.
void WheelOnlyWhenFocused(QWidget* widget);

// A list that has the keyboard shows it with a frame in the highlight colour around it; the
// style's own focus mark on the current line alone is easily missed.
void FrameWhenFocused(QWidget* list);
