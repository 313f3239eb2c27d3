/*
 * Grants the foreground right to whichever process asks next, unnamed.
 */
#include "platform/foreground.h"

#include "platform/windowsapi.h"

void LetAnotherProcessComeForward() {
    AllowSetForegroundWindow(ASFW_ANY);
}
