/*
 * Gives readers that need a path a file holding the fuzz bytes. Each call replaces the contents of
 * the one before, and the process id in the name keeps parallel runs apart.
 */
#include "support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

const std::string& WriteScratchFile(std::string_view bytes) {
    static const std::string path = [] {
        const std::string name = "calendora-fuzz-" + std::to_string(getpid()) + ".txt";
        return (std::filesystem::temp_directory_path() / name).string();
    }();
    // Registered after path is built: exit work runs in reverse order, so the file is removed
    // while path still exists.
    static const bool removeAtExit = [] {
        std::atexit([] { std::remove(path.c_str()); });
        return true;
    }();
    (void)removeAtExit;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    return path;
}
