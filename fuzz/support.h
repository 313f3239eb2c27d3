#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The fuzz input as text.
inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return std::string_view(reinterpret_cast<const char*>(data), size);
}

// Writes the bytes to this process's scratch file (created once, in the temporary folder) and
// returns its path, for readers that take a file.
const std::string& WriteScratchFile(std::string_view bytes);
