#pragma once

class QWidget;

// Each showing of the dialog centres it on the window it belongs to, frame included. The toolkit's
// own first placement guesses the frame before the window manager has drawn one and puts a
// dialog up to 20 pixels above the centre.
void CentreOnOwnerWhenShown(QWidget* dialog);

// Moves the dialog so that its frame is centred on its owner's frame. A dialog without a title
// bar has no frame; one with a title bar gets the frame the owner has.
void CentreOnOwner(QWidget* dialog);
