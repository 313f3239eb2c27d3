/*
 * Swaps the file layer's shared fault hook for a test's own and builds hooks that return an error
 * for one operation; nested scopes must end in reverse order, since each restores what it found.
 */
#include "support/faulthook.h"

#include <utility>

ScopedFaultHook::ScopedFaultHook(FaultHook hook) : previous_(std::move(faults_detail::hook)) {
    faults_detail::hook = std::move(hook);
}

ScopedFaultHook::~ScopedFaultHook() {
    faults_detail::hook = std::move(previous_);
}

FaultHook FailOperation(FileOperation operation, int error, std::string pathPart) {
    return [operation, error, pathPart = std::move(pathPart)](FileOperation asked,
                                                              const std::string& nativePath) {
        const bool matches = pathPart.empty() || nativePath.find(pathPart) != std::string::npos;
        return asked == operation && matches ? error : 0;
    };
}
