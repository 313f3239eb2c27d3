/*
 * Keeps a pointer to the Prompter in use; the caller keeps ownership.
 */
#include "ui/prompter.h"

#include <cassert>

namespace {
Prompter* current = nullptr;
}

Prompter& Prompts() {
    assert(current && "SetPrompts must be called before any window asks");
    return *current;
}

void SetPrompts(Prompter* prompter) {
    current = prompter;
}
