/*
 * Checks LocalTime, a date and time of day that carries no zone, in three ways: read from text,
 * moved by whole days and written out. UTC moments are given as seconds since 1970 and have their
 * own writers, which end the text in Z.
 */
#include "season/localtime.h"

#include <gtest/gtest.h>

namespace {

struct ParseCase {
    const char* Text;
    std::optional<LocalTime> Expected;
};

TEST(LocalTime, ParsesADateWithOrWithoutItsTime) {
    // A date alone means midnight. The form is strict: two-digit months, a "T" before the time, no
    // zone mark, and 23:59 as the last minute of a day.
    const ParseCase cases[] = {
        {"2027-03-21", LocalTime{2027, 3, 21, 0, 0}},
        {"2027-03-21T19:00", LocalTime{2027, 3, 21, 19, 0}},
        {"2024-02-29T23:59", LocalTime{2024, 2, 29, 23, 59}},
        {"2027-02-29", std::nullopt}, // no leap year
        {"2027-13-01", std::nullopt},
        {"2027-04-31", std::nullopt},
        {"2027-03-21T24:00", std::nullopt},
        {"2027-03-21T19:60", std::nullopt},
        {"2027-03-21 19:00", std::nullopt},
        {"2027-3-21", std::nullopt},
        {"21.03.2027", std::nullopt},
        {"", std::nullopt},
        {"2027-03-21T19:00Z", std::nullopt},
    };
    for (const ParseCase& c : cases) {
        EXPECT_EQ(ParseLocalTime(c.Text), c.Expected) << c.Text;
    }
}

TEST(LocalTime, AddsDaysAcrossMonthsYearsAndLeapDays) {
    const LocalTime start{2027, 12, 29, 19, 30};
    EXPECT_EQ(AddDays(start, 3), (LocalTime{2028, 1, 1, 19, 30}));
    // 2028 is a leap year, so 22 + 7 stays in February.
    EXPECT_EQ(AddDays(LocalTime{2028, 2, 22, 8, 0}, 7), (LocalTime{2028, 2, 29, 8, 0}));
    EXPECT_EQ(AddDays(LocalTime{2027, 3, 1, 8, 0}, -1), (LocalTime{2027, 2, 28, 8, 0}));
    EXPECT_EQ(AddDays(start, 0), start);
}

TEST(LocalTime, WritesDatesTimesAndUtcStamps) {
    EXPECT_EQ(DateText(LocalTime{987, 3, 1, 0, 0}), "0987-03-01");
    EXPECT_EQ(TimeText(LocalTime{2027, 3, 1, 7, 5}), "07:05");
    // 28 March 2027 17:00:09 UTC.
    EXPECT_EQ(UtcIsoText(1806253209), "2027-03-28T17:00:09Z");
    EXPECT_EQ(UtcBasicText(1806253209), "20270328T170009Z");
    // The first 16 characters are "2027-03-28T17:00"; the cut drops ":09Z", as a zone mark is
    // refused.
    EXPECT_EQ(ParseLocalTime(UtcIsoText(1806253209).substr(0, 16)),
              (LocalTime{2027, 3, 28, 17, 0}));
    EXPECT_EQ(UtcBasicText(0), "19700101T000000Z");
}

} // namespace
