#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The build puts the sample installation, the shipped language and points files and the kept
// season files beside the test programs: the native path of one of them.
std::string BesideTests(std::string_view relative);

// Copies a folder with everything in it, leaving out the season files saved while trying the
// program in it.
void CopyInstallation(const std::filesystem::path& from, const std::filesystem::path& to);

// The bytes of a file; empty when it cannot be read.
std::string ReadBytes(const std::filesystem::path& path);
