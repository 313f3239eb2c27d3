#include "platform/foreground.h"

void LetAnotherProcessComeForward() {
    // The window manager decides; nothing is to be granted.
}
