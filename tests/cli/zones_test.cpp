/*
 * Checks that local times in named zones become the right UTC times, singly and as the rounds of a
 * calendar. ZoneNamed hands over the rules of a zone or throws; UtcSeconds applies them to a
 * LocalTime, and UtcIsoText makes the result readable for the comparison.
 */
#include "season/calendar.h"
#include "support/thrown.h"
#include "zones/qtzonerules.h"

#include <gtest/gtest.h>

namespace {

struct ZoneCase {
    const char* Zone;
    LocalTime Local;
    const char* Utc;
};

TEST(ZoneRules, TurnWallClockTimesIntoUtcByTheSystemsRules) {
    // New York's case is the evening of its own change day, already four hours behind UTC.
    // Sydney's lies in the southern summer, eleven hours ahead.
    const ZoneCase cases[] = {
        {"Europe/Berlin", {2027, 3, 21, 19, 0}, "2027-03-21T18:00:00Z"},
        {"Europe/Berlin", {2027, 3, 28, 19, 0}, "2027-03-28T17:00:00Z"},
        // Skipped when the clocks go forward: read as the clocks show it afterwards (03:30).
        {"Europe/Berlin", {2027, 3, 28, 2, 30}, "2027-03-28T01:30:00Z"},
        // Shown twice when they go back: the first time.
        {"Europe/Berlin", {2027, 10, 31, 2, 30}, "2027-10-31T00:30:00Z"},
        {"America/New_York", {2027, 3, 14, 19, 0}, "2027-03-14T23:00:00Z"},
        {"Australia/Sydney", {2027, 1, 10, 20, 0}, "2027-01-10T09:00:00Z"},
        {"UTC", {2027, 6, 1, 12, 0}, "2027-06-01T12:00:00Z"},
    };
    for (const ZoneCase& c : cases) {
        const std::unique_ptr<ZoneRules> zone = ZoneNamed(c.Zone);
        EXPECT_EQ(zone->Name(), c.Zone);
        EXPECT_EQ(UtcIsoText(zone->UtcSeconds(c.Local)), c.Utc)
            << c.Zone << " " << DateText(c.Local) << " " << TimeText(c.Local);
    }
}

TEST(ZoneRules, KeepTheLocalTimeOfWeeklyRoundsAcrossTheChange) {
    CalendarOptions options;
    options.First = LocalTime{2027, 3, 21, 19, 0};
    // Two empty tracks are enough, as only the dates matter, and the spacing left at its default
    // puts the second a week later. The temporary rules live until BuildCalendar returns; the
    // rounds hold their UTC seconds by then.
    const Calendar calendar = BuildCalendar("S", "M", std::vector<CalendarTrack>(2), options,
                                            *ZoneNamed("Europe/Berlin"));
    EXPECT_EQ(TimeText(calendar.Rounds[1].Start), "19:00");
    EXPECT_EQ(UtcIsoText(calendar.Rounds[1].StartUtc), "2027-03-28T17:00:00Z");
}

TEST(ZoneRules, RefuseAnUnknownZone) {
    // A city alone or a trailing blank is refused: the name is neither completed nor trimmed.
    for (const char* name : {"Europe/Atlantis", "", "Berlin", "Europe/Berlin "}) {
        SCOPED_TRACE(name);
        EXPECT_THROW_MSG(ZoneNamed(name), UnknownZoneError,
                         WholeMessage("Unknown time zone \"" + std::string(name) + "\""));
    }
}

TEST(ZoneRules, KnowTheSystemsZone) {
    // The zone differs from machine to machine, so the test asks only that its name is accepted
    // and given back.
    const std::string system = SystemZoneName();
    ASSERT_FALSE(system.empty());
    EXPECT_EQ(ZoneNamed(system)->Name(), system);
    const std::vector<std::string> known = KnownZoneNames();
    EXPECT_NE(std::find(known.begin(), known.end(), "Europe/Berlin"), known.end());
}

} // namespace
