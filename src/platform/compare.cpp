#include "platform/compare.h"

#include <algorithm>

std::string LowerAZ(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), LowerAZChar);
    return out;
}

bool ContainsIgnoreCaseAZ(std::string_view text, std::string_view part) {
    if (part.empty()) {
        return true;
    }
    if (text.size() < part.size()) {
        return false;
    }
    // Compared in place: definition files ask this of every line they hold.
    const char first = LowerAZChar(part[0]);
    const std::size_t last = text.size() - part.size();
    for (std::size_t start = 0; start <= last; ++start) {
        if (LowerAZChar(text[start]) != first) {
            continue;
        }
        std::size_t k = 1;
        while (k < part.size() && LowerAZChar(text[start + k]) == LowerAZChar(part[k])) {
            ++k;
        }
        if (k == part.size()) {
            return true;
        }
    }
    return false;
}

bool EqualsIgnoreCaseLocale(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (UpperAnsi(a[i]) != UpperAnsi(b[i])) {
            return false;
        }
    }
    return true;
}

int FindIgnoreCaseLocale(std::span<const std::string> list, std::string_view text) {
    const auto found = std::find_if(list.begin(), list.end(), [text](const std::string& entry) {
        return EqualsIgnoreCaseLocale(entry, text);
    });
    return found == list.end() ? -1 : int(found - list.begin());
}

std::string UpperLocale(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        c = UpperAnsi(c);
    }
    return upper;
}
