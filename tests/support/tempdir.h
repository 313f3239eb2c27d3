#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// A fresh folder below the system's temporary folder, removed with everything in it when the
// object goes. Paths given to its helpers are relative to it and use "/"; native paths are
// UTF-8 with the system's separator ("\" on Windows), as the program's native paths are.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The folder's native path, ending with the separator.
    const std::string& Path() const { return path_; }
    // The same path as the program holds its own folder: ending with "\".
    std::string ProgramPath() const;
    // Path() + relative, with every "/" written as the system's separator.
    std::string operator/(std::string_view relative) const;

    // Writes the bytes exactly as given, creating the folders on the way.
    void WriteFile(std::string_view relative, std::string_view bytes) const;
    void MakeFolder(std::string_view relative) const;
    std::string ReadFile(std::string_view relative) const; // "" when missing
    bool Exists(std::string_view relative) const;

  private:
    std::string path_;
};

// A native path (UTF-8) for the standard library's file calls, and back.
std::filesystem::path FsPath(std::string_view nativePath);
std::string NativeString(const std::filesystem::path& path);
