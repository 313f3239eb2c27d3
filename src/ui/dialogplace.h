#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// The top left corner at which a box of the given size is centred in the area.
QPoint CentredIn(const QRect& area, const QSize& box);

// Moves the window so that a box of the given size at its position (its client area, or its
// frame) is centred on the primary screen: on all of it, or on what the task bars leave free.
enum class ScreenArea { Whole, Available };
void CentreOnScreen(QWidget* window, const QSize& box, ScreenArea area);

// Each showing of the dialog centres it on the window it belongs to, frame included. The toolkit's
// own first placement takes a frame position before the window manager has drawn a frame, and
// the dialog lands a title bar's height above the centre.
void CentreOnOwnerWhenShown(QWidget* dialog);

// Places the dialog so that its frame is centred on its owner's frame. A dialog without a title
// bar has no frame; one with a title bar gets the frame the owner has.
void CentreOnOwner(QWidget* dialog);
