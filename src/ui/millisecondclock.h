#pragma once

#include <chrono>
#include <functional>

// Milliseconds from a fixed point, for measuring the time between two moments: the system's
// steady clock in the program; a test steps a clock of its own.
using MillisecondClock = std::function<std::chrono::milliseconds()>;

inline std::chrono::milliseconds SteadyMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}
