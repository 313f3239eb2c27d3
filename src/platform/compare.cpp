/*
 * Compares 8-bit text without regard to case under two rules. The AZ functions fold only A-Z,
 * whatever the code page; the Locale functions fold through UpperAnsi and so follow the active
 * code page. Both work byte for byte, so texts of different lengths are never equal. A form or
 * hash kept across SetCodePage may no longer match a new one.
 */
#include "platform/compare.h"

#include <algorithm>

std::string LowerAZ(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), LowerAZChar);
    return out;
}

bool EqualsIgnoreCaseAZ(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return LowerAZChar(x) == LowerAZChar(y);
           });
}

bool EndsWithIgnoreCaseAZ(std::string_view text, std::string_view ending) {
    // The size test must come first: with a longer ending the unsigned offset would wrap and
    // substr would throw.
    return text.size() >= ending.size() &&
           EqualsIgnoreCaseAZ(text.substr(text.size() - ending.size()), ending);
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
    // The last place where part still fits: 5 bytes and a part of 2 give 3, and the loop includes
    // it. The size check above keeps the subtraction from wrapping.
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
    return FindIgnoreCaseLocale(
        list, text, [](const std::string& entry) -> const std::string& { return entry; });
}

std::string UpperLocale(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        c = UpperAnsi(c);
    }
    return upper;
}

std::size_t HashIgnoreCaseLocale::operator()(std::string_view text) const {
    std::size_t hash = 14695981039346656037u; // FNV-1a over the upper-case form
    for (const char c : text) {
        // Folding each byte first gives texts that EqualsIgnoreCaseLocale calls equal the same
        // hash.
        hash = (hash ^ static_cast<unsigned char>(UpperAnsi(c))) * 1099511628211u;
    }
    return hash;
}
