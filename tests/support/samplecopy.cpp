/*
 * Locates sample data beside the running test program, copies an installation tree for a test and
 * reads files back unchanged.
 */
#include "support/samplecopy.h"

#include "platform/filesystem.h"

#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

std::string BesideTests(std::string_view relative) {
    return ExecutableNativeFolder() + std::string(relative);
}

void CopyInstallation(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(from)) {
        const fs::path target = to / fs::relative(entry.path(), from);
        // A folder is visited before its contents, so its target exists when its files are copied.
        if (entry.is_directory()) {
            fs::create_directories(target);
        } else if (entry.path().extension() != ".aos") {
            // Without copy options this throws when the target file already exists.
            fs::copy_file(entry.path(), target);
        }
    }
}

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
