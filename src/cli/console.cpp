/*
 * Collects standard input in blocks of up to 4096 bytes until fread returns nothing.
 */
#include "cli/console.h"

#include <cstdio>

std::string ReadStandardInput() {
    std::string text;
    char buffer[4096];
    std::size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, stdin)) > 0) {
        text.append(buffer, read);
    }
    return text;
}
