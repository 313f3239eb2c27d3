#pragma once

#include <cstddef>
#include <string>
#include <vector>

// INI access with the rules of the Windows profile functions: section and key names compared
// ignoring letter case, blanks around keys and values dropped, one enclosing pair of double or
// single quotes removed, the first occurrence of a section and of a key counts, a value is read up
// to 2047 characters, a missing (or unreadable) file, section or key gives the caller's default, a
// present key with an empty value the empty text.

// The most an INI file is read of (settings.ini, a language file, rFactor's Config.ini hold a few
// KiB); a larger one reads like an unreadable one, and IniWriteString refuses to rewrite it.
inline constexpr std::size_t MaxIniFileBytes = std::size_t(4) << 20;

// The file is read once on construction; reads then answer from memory.
class IniFile {
  public:
    explicit IniFile(const std::string& path);
    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& defaultValue) const;
    // The message naming the file and the limit when it was refused for being larger than
    // MaxIniFileBytes (it then reads like a missing file); empty otherwise.
    const std::string& Refused() const { return refused_; }

  private:
    std::vector<std::string> lines_;
    std::string refused_;
};

std::string IniReadString(const std::string& path, const std::string& section,
                          const std::string& key, const std::string& defaultValue);

// Replaces the key's value in place, or adds the key at the end of its section, creating the
// section (at the end of the file) and the file where needed; written as key=value without
// blanks. Every other line of the file stays as it was. The file is rewritten atomically; a failed
// write throws FileCreateError naming the file.
void IniWriteString(const std::string& path, const std::string& section, const std::string& key,
                    const std::string& value);

// One key and its value for IniWriteStrings.
struct IniValue {
    std::string Key;
    std::string Value;
};
// IniWriteString for several keys of one section, in their order, with one write of the file:
// a program killed meanwhile leaves either all of them or none.
void IniWriteStrings(const std::string& path, const std::string& section,
                     const std::vector<IniValue>& values);
