#pragma once

class QWidget;

// Each showing of the dialog centres it on the window it belongs to, frame included. The toolkit's
// own first placement takes a frame position before the window manager has drawn a frame, and
// the dialog lands a title bar's height above the centre.
void CentreOnOwnerWhenShown(QWidget* dialog);

// Places the dialog so that its frame is centred on its owner's frame. A dialog without a title
// bar has no frame; one with a title bar gets the frame the owner has.
void CentreOnOwner(QWidget* dialog);
