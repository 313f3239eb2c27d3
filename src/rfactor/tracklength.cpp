/*
 * Reads lengths out of free text, writes lengths as text and sums them. ParseTrackLength walks the
 * text once: where a number may start, NumberAt takes it and moves the position on, and UnitNamed
 * judges the word after it. The first metric and the first mile value are kept apart, and a
 * missing one is converted from the other at the end. LengthText and AddUpRounds work on finished
 * values.
 */
#include "rfactor/tracklength.h"

#include "platform/compare.h"

#include <cmath>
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
    // The whole word must match, so "kmh" or "min" is no unit of length.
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

// The number that starts at text[at] ("4.627", ".656", "5,451"), moving at past it. Its digits
// are taken whole and divided once, so "2.875" is the double nearest to it.
double NumberAt(std::string_view text, std::size_t& at) {
    double digits = 0;
    double divisor = 1;
    bool point = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (IsDigit(c)) {
            digits = digits * 10 + (c - '0');
            if (point) {
                // For "4.627" digits ends at 4627 and divisor at 1000.
                divisor *= 10;
            }
        } else if ((c == '.' || c == ',') && !point && at + 1 < text.size() &&
                   IsDigit(text[at + 1])) {
            // A separator counts once and only before a digit, so the full stop in "12." ends the
            // number.
            point = true;
        } else {
            break;
        }
    }
    return digits / divisor;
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
        // Without a known unit the position stays just past the number, and the word after it is
        // scanned as ordinary text.
        if (unit != Unit::None) {
            at = wordEnd;
            if (unit == Unit::Miles) {
                miles = miles.value_or(number);
            } else {
                // Metres and kilometres share one slot and the first value stays: after "4627 m"
                // gave 4.627, a later "5 km" changes nothing.
                kilometres = kilometres.value_or(unit == Unit::Metres ? number / 1000 : number);
            }
        }
    }
    TrackLength length;
    if (kilometres || miles) {
        length.Known = true;
        // At least one of the two is set here, so the inner zero is never used; "2 miles" alone
        // gives 3.218688 km.
        length.Kilometres = kilometres.value_or(miles.value_or(0) * KilometresPerMile);
        length.Miles = miles.value_or(kilometres.value_or(0) / KilometresPerMile);
    }
    return length;
}

namespace {

// The number with the decimals, "4.627", rounded half away from zero; the same on every system
// and in every locale.
std::string Decimal(double value, int decimals) {
    long long scale = 1;
    for (int i = 0; i < decimals; ++i) {
        scale *= 10;
    }
    // 2.875 with two decimals becomes 288, split below into 2 and 88.
    const long long scaled = std::llround(value * double(scale));
    std::string text = std::to_string(scaled / scale);
    if (decimals > 0) {
        std::string fraction = std::to_string(scaled % scale);
        // The remainder loses its leading zeros, so they are put back: 4.05 with two decimals is
        // 405, whose remainder 5 must read "05".
        text += '.' + std::string(std::size_t(decimals) - fraction.size(), '0') + fraction;
    }
    return text;
}

} // namespace

std::string LengthText(double kilometres, double miles, int decimals) {
    return Decimal(kilometres, decimals) + " km / " + Decimal(miles, decimals) + " mi";
}

RoundsLength AddUpRounds(const std::vector<TrackLength>& rounds) {
    RoundsLength total;
    total.Rounds = rounds.size();
    for (const TrackLength& round : rounds) {
        if (round.Known) {
            total.Kilometres += round.Kilometres;
            total.Miles += round.Miles;
        } else {
            // Such a round still counts in Rounds but adds nothing to the sums.
            ++total.Unknown;
        }
    }
    return total;
}
