#include "platform/compare.h"

#include <algorithm>

namespace {

char LowerAZChar(char c) {
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

} // namespace

std::string LowerAZ(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), LowerAZChar);
    return out;
}

bool ContainsIgnoreCaseAZ(std::string_view text, std::string_view part) {
    return LowerAZ(text).find(LowerAZ(part)) != std::string::npos;
}

char UpperCp1252(char c) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 'a' && b <= 'z') {
        return char(b - 0x20);
    }
    // a-grave .. y-acute, except the division sign: capitals are 0x20 lower.
    if (b >= 0xE0 && b <= 0xFE && b != 0xF7) {
        return char(b - 0x20);
    }
    switch (b) {
    case 0x9A: // s-caron
        return char(0x8A);
    case 0x9C: // oe
        return char(0x8C);
    case 0x9E: // z-caron
        return char(0x8E);
    case 0xFF: // y-diaeresis
        return char(0x9F);
    default:
        return c;
    }
}

bool EqualsIgnoreCaseLocale(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (UpperCp1252(a[i]) != UpperCp1252(b[i])) {
            return false;
        }
    }
    return true;
}
