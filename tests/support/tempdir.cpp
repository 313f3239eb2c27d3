#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace fs = std::filesystem;

TempDir::TempDir() {
    std::string pattern = (fs::temp_directory_path() / "calendora-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        ADD_FAILURE() << "cannot create a temporary folder";
    }
    path_ = pattern + "/";
}

TempDir::~TempDir() {
    std::error_code ec;
    // Give back write access first, so that read-only fixtures can be removed too.
    for (auto it = fs::recursive_directory_iterator(path_, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    }
    fs::remove_all(path_, ec);
}

std::string TempDir::operator/(std::string_view relative) const {
    return path_ + std::string(relative);
}

std::string TempDir::ProgramPath() const {
    std::string path = path_;
    path.back() = '\\';
    return path;
}

void TempDir::WriteFile(std::string_view relative, std::string_view bytes) const {
    fs::path target = *this / relative;
    fs::create_directories(target.parent_path());
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    if (!out) {
        ADD_FAILURE() << "cannot write " << target;
    }
}

void TempDir::MakeFolder(std::string_view relative) const {
    fs::create_directories(*this / relative);
}

std::string TempDir::ReadFile(std::string_view relative) const {
    std::ifstream in(*this / relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool TempDir::Exists(std::string_view relative) const {
    return fs::exists(*this / relative);
}
