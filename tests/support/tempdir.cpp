/*
 * Gives a test a scratch folder and turns names relative to it into paths the standard library can
 * open. The constructor sets path_ once, and the file helpers join their name to it with operator/
 * and pass the result through FsPath. If no folder could be made, path_ stays empty, the test is
 * marked failed, and the destructor removes nothing.
 */
#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <system_error>

namespace fs = std::filesystem;

TempDir::TempDir() {
    // A random name that no folder has yet: create_directory says whether it made the folder,
    // so two tests never share one.
    std::random_device random;
    std::error_code ec;
    const fs::path temp = fs::temp_directory_path(ec);
    for (int attempt = 0; attempt < 100 && !ec; ++attempt) {
        char name[32];
        std::snprintf(name, sizeof name, "calendora-test-%08x", unsigned(random()));
        if (fs::create_directory(temp / name, ec)) {
            // The closing separator lets operator/ append a relative name directly.
            path_ = NativeString(temp / name) + char(fs::path::preferred_separator);
            return;
        }
    }
    ADD_FAILURE() << "cannot create a temporary folder below " << temp << ": " << ec.message();
}

fs::path FsPath(std::string_view nativePath) {
    // char8_t marks the bytes as UTF-8; from plain char, Windows would read them in the active
    // code page.
    return fs::path(
        std::u8string(reinterpret_cast<const char8_t*>(nativePath.data()), nativePath.size()));
}

std::string NativeString(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(reinterpret_cast<const char*>(text.data()), text.size());
}

TempDir::~TempDir() {
    if (path_.empty()) {
        return;
    }
    std::error_code ec;
    // Give back write access first, so that read-only fixtures can be removed too.
    for (auto it = fs::recursive_directory_iterator(FsPath(path_), ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        // Runs before the increment, so a folder gets its rights before the iterator steps into
        // it. An error ends the loop, but the removal below is still tried.
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    }
    fs::remove_all(FsPath(path_), ec);
}

std::string TempDir::operator/(std::string_view relative) const {
    std::string path = path_ + std::string(relative);
    // Starts behind path_, so only the relative part changes: on Windows "a/b.txt" ends as
    // "a\b.txt".
    std::replace(path.begin() + std::ptrdiff_t(path_.size()), path.end(), '/',
                 char(fs::path::preferred_separator));
    return path;
}

std::string TempDir::ProgramPath() const {
    std::string path = path_;
    path.back() = '\\';
    return path;
}

void TempDir::WriteFile(std::string_view relative, std::string_view bytes) const {
    const fs::path target = FsPath(*this / relative);
    // Without an error code argument this throws when a folder cannot be made; folders already
    // there are fine.
    fs::create_directories(target.parent_path());
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    if (!out) {
        ADD_FAILURE() << "cannot write " << target;
    }
}

void TempDir::MakeFolder(std::string_view relative) const {
    fs::create_directories(FsPath(*this / relative));
}

std::string TempDir::ReadFile(std::string_view relative) const {
    // Binary mode keeps "\r\n" as two characters on Windows, so tests compare the stored bytes.
    std::ifstream in(FsPath(*this / relative), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool TempDir::Exists(std::string_view relative) const {
    return fs::exists(FsPath(*this / relative));
}
