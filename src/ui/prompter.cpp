#include "ui/prompter.h"

#include <cassert>

namespace {
Prompter* current = nullptr;
}

Prompter& Ui() {
    assert(current && "SetUi must be called before any window asks");
    return *current;
}

void SetUi(Prompter* prompter) {
    current = prompter;
}
