#pragma once

// Lets another process of the user bring its window to the front, which the system otherwise
// refuses to a process that is not in the foreground. A second start calls it before it hands
// its arguments to the running program. Does nothing where the system has no such rule.
void LetAnotherProcessComeForward();
