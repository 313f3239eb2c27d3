#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// Test parameters printed readably and safely for test names: letters, digits and a few marks
// stay, every other byte is written as %XX.
inline std::string Shown(std::string_view text) {
    static constexpr std::string_view kKept = " .,_-*?:=";
    std::string out;
    for (char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if ((b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') ||
            kKept.find(c) != std::string_view::npos) {
            out += c;
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", b);
            out += hex;
        }
    }
    return out;
}
