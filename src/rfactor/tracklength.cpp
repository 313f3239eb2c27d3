#include "rfactor/tracklength.h"

#include "platform/compare.h"

#include <optional>
#include <string>

namespace {

enum class Unit { None, Kilometres, Metres, Miles };

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsLetter(char c) {
    const char lower = LowerAZChar(c);
    return lower >= 'a' && lower <= 'z';
}

Unit UnitNamed(std::string_view word) {
    const std::string lower = LowerAZ(word);
    for (const char* name : {"km", "kms", "kilometer", "kilometers", "kilometre", "kilometres"}) {
        if (lower == name) {
            return Unit::Kilometres;
        }
    }
    for (const char* name : {"m", "meter", "meters", "metre", "metres"}) {
        if (lower == name) {
            return Unit::Metres;
        }
    }
    for (const char* name : {"mi", "mile", "miles"}) {
        if (lower == name) {
            return Unit::Miles;
        }
    }
    return Unit::None;
}

// The number that starts at text[at] ("4.627", ".656", "5,451"), moving at past it.
double NumberAt(std::string_view text, std::size_t& at) {
    double value = 0;
    double scale = 0; // the place of the next digit after the point; 0 before the point
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (IsDigit(c)) {
            if (scale == 0) {
                value = value * 10 + (c - '0');
            } else {
                value += (c - '0') * scale;
                scale /= 10;
            }
        } else if ((c == '.' || c == ',') && scale == 0 && at + 1 < text.size() &&
                   IsDigit(text[at + 1])) {
            scale = 0.1;
        } else {
            break;
        }
    }
    return value;
}

} // namespace

TrackLength ParseTrackLength(std::string_view text) {
    std::optional<double> kilometres;
    std::optional<double> miles;
    std::size_t at = 0;
    while (at < text.size()) {
        const bool startsNumber =
            IsDigit(text[at]) || (text[at] == '.' && at + 1 < text.size() && IsDigit(text[at + 1]));
        // A number glued to letters before it ("A1") is part of a word, not a length.
        if (!startsNumber || (at > 0 && (IsLetter(text[at - 1]) || IsDigit(text[at - 1])))) {
            ++at;
            continue;
        }
        const double number = NumberAt(text, at);
        std::size_t word = at;
        while (word < text.size() && (text[word] == ' ' || text[word] == '\t')) {
            ++word;
        }
        std::size_t wordEnd = word;
        while (wordEnd < text.size() && IsLetter(text[wordEnd])) {
            ++wordEnd;
        }
        const Unit unit = UnitNamed(text.substr(word, wordEnd - word));
        if (unit != Unit::None) {
            at = wordEnd;
            if (unit == Unit::Miles) {
                miles = miles.value_or(number);
            } else {
                kilometres = kilometres.value_or(unit == Unit::Metres ? number / 1000 : number);
            }
        }
    }
    TrackLength length;
    if (kilometres || miles) {
        length.Known = true;
        length.Kilometres = kilometres.value_or(miles.value_or(0) * KilometresPerMile);
        length.Miles = miles.value_or(kilometres.value_or(0) / KilometresPerMile);
    }
    return length;
}
