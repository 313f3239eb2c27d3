#pragma once

// A button's mnemonic (Alt + its underlined letter) acts at once, as a click does, instead of
// after the toolkit's press animation of a tenth of a second; the button still shows it was
// pressed for that moment.

// For the whole application, once; later calls do nothing.
void ActOnButtonShortcutsAtOnce();
