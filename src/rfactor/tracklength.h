#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A track's length as its "Length" fact gives it. Track files write it freely: "4.627 km /
// 2.875 mi", "7.23 KM / 4.49 Miles", "5.451km", ".656 KM / .41 Miles", miles only, metres, or
// nothing at all.
struct TrackLength {
    bool Known = false; // false: the text gives no number with a unit of length
    double Kilometres = 0;
    double Miles = 0;
};

constexpr double KilometresPerMile = 1.609344;

// The first length in kilometres (km, kms, kilometer(s), kilometre(s)), in metres (m, meter(s),
// metre(s)) and in miles (mi, mile(s)) that the text names, letter case ignored; a decimal comma
// counts as a point. Where it names both kilometres (or metres) and miles, both are taken as
// written; where only one, the other is converted. A number without a unit, or an unknown unit,
// gives nothing.
TrackLength ParseTrackLength(std::string_view text);

// A distance as shown: kilometres and miles with the given decimals, "4.627 km / 2.875 mi".
std::string LengthText(double kilometres, double miles, int decimals);

// What a list of rounds adds up to: the rounds, the lengths of those of known length, and how
// many are of unknown length.
struct RoundsLength {
    std::size_t Rounds = 0;
    std::size_t Unknown = 0;
    double Kilometres = 0;
    double Miles = 0;
};
RoundsLength AddUpRounds(const std::vector<TrackLength>& rounds);
