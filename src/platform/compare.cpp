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
    // Compared in place: definition files ask this of every line they hold.
    return std::search(text.begin(), text.end(), part.begin(), part.end(), [](char a, char b) {
               return LowerAZChar(a) == LowerAZChar(b);
           }) != text.end();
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
