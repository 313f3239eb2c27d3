/*
 * Pins how a length written in free text becomes a kilometre and a mile figure, how such a pair is
 * printed, and how the lengths of several rounds add up. The table feeds one text at a time to
 * ParseTrackLength, and a text without a usable length must give zeros along with Known being
 * false. The last test hands parsed lengths to AddUpRounds, so the parser's unknown result is also
 * checked as input to the sums.
 */
#include "rfactor/tracklength.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct LengthCase {
    std::string Text;
    bool Known;
    double Kilometres;
    double Miles;
};

void PrintTo(const LengthCase& c, std::ostream* os) {
    *os << "'" << c.Text << "'";
}

class TrackLengthTest : public ::testing::TestWithParam<LengthCase> {};

TEST_P(TrackLengthTest, KilometresAndMilesWhereTheTextGivesThem) {
    const LengthCase& c = GetParam();
    const TrackLength length = ParseTrackLength(c.Text);
    EXPECT_EQ(length.Known, c.Known);
    // The table gives converted figures to three decimals, so half of the last one is allowed: 2.5
    // miles is 4.02336 km, 0.00036 away from the 4.023 written.
    EXPECT_NEAR(length.Kilometres, c.Kilometres, 0.0005);
    EXPECT_NEAR(length.Miles, c.Miles, 0.0005);
}

// The comma in "4,627 km" is read as a decimal point, giving 4.627 and not 4627.
INSTANTIATE_TEST_SUITE_P(
    Texts, TrackLengthTest,
    ::testing::Values(
        // Both written: both taken as written.
        LengthCase{"4.627 km / 2.875 mi", true, 4.627, 2.875},
        LengthCase{"7.23 KM / 4.49 Miles", true, 7.23, 4.49},
        LengthCase{".656 KM / .41 Miles", true, 0.656, 0.41},
        LengthCase{"2.875 mi (4.627 km)", true, 4.627, 2.875},
        // One written: the other converted.
        LengthCase{"5.451km", true, 5.451, 3.387}, LengthCase{"2.5 miles", true, 4.023, 2.5},
        LengthCase{"1 Mile", true, 1.609, 1}, LengthCase{"3.2 Kilometres", true, 3.2, 1.988},
        LengthCase{"4627 m", true, 4.627, 2.875}, LengthCase{"4627 meters", true, 4.627, 2.875},
        LengthCase{"4,627 km", true, 4.627, 2.875},
        LengthCase{"Length: 12 km approx.", true, 12, 7.456},
        // The first of each unit counts.
        LengthCase{"3 km, 4 km", true, 3, 1.864},
        // Nothing to go by.
        LengthCase{"", false, 0, 0}, LengthCase{"unknown", false, 0, 0},
        LengthCase{"4.627", false, 0, 0}, LengthCase{"4.627 furlongs", false, 0, 0},
        LengthCase{"A1 km", false, 0, 0}, LengthCase{"5 kmh", false, 0, 0},
        LengthCase{"km / mi", false, 0, 0}));

} // namespace

namespace {

TEST(LengthText, KilometresAndMilesWithTheDecimalsAsked) {
    EXPECT_EQ(LengthText(4.627, 2.875, 3), "4.627 km / 2.875 mi");
    EXPECT_EQ(LengthText(58.26, 36.2, 1), "58.3 km / 36.2 mi");
    EXPECT_EQ(LengthText(0.656, 0.41, 3), "0.656 km / 0.410 mi");
    // Rounding carries into the whole part: 9.9996 to three decimals is 10.000.
    EXPECT_EQ(LengthText(9.9996, 0.04, 3), "10.000 km / 0.040 mi");
    EXPECT_EQ(LengthText(0, 0, 1), "0.0 km / 0.0 mi");
}

TEST(AddUpRounds, KnownLengthsAddUpAndUnknownOnesAreCountedApart) {
    const TrackLength mills = ParseTrackLength("4.627 km / 2.875 mi");
    const TrackLength lienz = ParseTrackLength("2.13 Miles");
    const TrackLength unknown = ParseTrackLength("");
    const RoundsLength total = AddUpRounds({mills, lienz, unknown, mills});
    EXPECT_EQ(total.Rounds, 4u);
    // The unknown round is one of the four in Rounds and adds nothing to the sums.
    EXPECT_EQ(total.Unknown, 1u);
    EXPECT_NEAR(total.Kilometres, 4.627 * 2 + 2.13 * KilometresPerMile, 1e-9);
    EXPECT_NEAR(total.Miles, 2.875 * 2 + 2.13, 1e-9);
    EXPECT_EQ(AddUpRounds({}).Rounds, 0u);
}

} // namespace
