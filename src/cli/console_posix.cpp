/*
 * Passes words and text through byte for byte, flushing after each write.
 */
#include "cli/console.h"

#include <cstdio>

std::vector<std::string> CommandWords(int argc, char** argv) {
    // With argc 0 there is no program name to skip and the range is empty.
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

void WriteStandardOutput(std::string_view utf8) {
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
    std::fflush(stdout);
}

void WriteStandardError(std::string_view utf8) {
    std::fwrite(utf8.data(), 1, utf8.size(), stderr);
    std::fflush(stderr);
}
