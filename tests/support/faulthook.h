#pragma once

#include "platform/faults.h"

#include <string>

// Setting the file layer's fault hook (platform/faults.h) in a test.

// Sets a hook for its lifetime and puts the previous one back afterwards.
class ScopedFaultHook {
  public:
    explicit ScopedFaultHook(FaultHook hook);
    ~ScopedFaultHook();
    ScopedFaultHook(const ScopedFaultHook&) = delete;
    ScopedFaultHook& operator=(const ScopedFaultHook&) = delete;

  private:
    FaultHook previous_;
};

// A hook that fails the one operation with the error for every native path containing pathPart
// (every path when it is empty) and lets everything else proceed.
FaultHook FailOperation(FileOperation operation, int error, std::string pathPart = {});
