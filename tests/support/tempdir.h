#pragma once

#include <string>
#include <string_view>

// A fresh folder below the system's temporary folder, removed with everything in it when the
// object goes. Paths given to its helpers are relative to it and use "/".
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The folder's native path, ending with "/".
    const std::string& Path() const { return path_; }
    // The same path as the program holds its own folder: ending with "\".
    std::string ProgramPath() const;
    // Path() + relative.
    std::string operator/(std::string_view relative) const;

    // Writes the bytes exactly as given, creating the folders on the way.
    void WriteFile(std::string_view relative, std::string_view bytes) const;
    void MakeFolder(std::string_view relative) const;
    std::string ReadFile(std::string_view relative) const; // "" when missing
    bool Exists(std::string_view relative) const;

  private:
    std::string path_;
};
