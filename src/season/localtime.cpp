/*
 * Does the calendar's date arithmetic and turns dates and times into text and back. Wall-clock
 * times are handled without any zone, and the UTC functions start from seconds since 1970. Both go
 * through the day counts of std::chrono, which take care of month lengths and leap years.
 */
#include "season/localtime.h"

#include <chrono>
#include <cstdio>

namespace {

using namespace std::chrono;

sys_days DaysOf(const LocalTime& time) {
    return sys_days(year(time.Year) / month(unsigned(time.Month)) / day(unsigned(time.Day)));
}

// A fixed count of decimal digits at the position; -1 when one of them is no digit.
int Digits(std::string_view text, std::size_t at, std::size_t count) {
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return -1;
        }
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// A form with only two numbers leaves c unused; snprintf ignores surplus arguments.
std::string Printed(const char* form, int a, int b, int c = 0) {
    char text[32];
    std::snprintf(text, sizeof text, form, a, b, c);
    return text;
}

} // namespace

LocalTime AddDays(const LocalTime& time, int days) {
    // Adding to a count of days carries over months and years: 2027-03-28 plus 7 days is
    // 2027-04-04.
    const year_month_day date(DaysOf(time) + std::chrono::days(days));
    LocalTime moved = time;
    moved.Year = int(date.year());
    moved.Month = int(unsigned(date.month()));
    moved.Day = int(unsigned(date.day()));
    return moved;
}

std::optional<LocalTime> ParseLocalTime(std::string_view text) {
    // Only the two full lengths, 10 for a date and 16 with a time, go on, so the fixed positions
    // read below exist.
    if (text.size() != 10 && text.size() != 16) {
        return std::nullopt;
    }
    if (text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    LocalTime time;
    time.Year = Digits(text, 0, 4);
    time.Month = Digits(text, 5, 2);
    time.Day = Digits(text, 8, 2);
    if (text.size() == 16) {
        if (text[10] != 'T' || text[13] != ':') {
            return std::nullopt;
        }
        time.Hour = Digits(text, 11, 2);
        time.Minute = Digits(text, 14, 2);
    }
    // A part with a non-digit is -1 and fails here, before month and day are cast to unsigned. For
    // a date alone, hour and minute are still 0 and pass.
    if (time.Year < 0 || time.Month < 0 || time.Day < 0 || time.Hour < 0 || time.Hour > 23 ||
        time.Minute < 0 || time.Minute > 59) {
        return std::nullopt;
    }
    const year_month_day date(year(time.Year), month(unsigned(time.Month)),
                              day(unsigned(time.Day)));
    // Rejects what the digits alone allow, such as month 13 or day 0.
    if (!date.ok()) {
        return std::nullopt;
    }
    return time;
}

std::string DateText(const LocalTime& time) {
    return Printed("%04d-%02d-%02d", time.Year, time.Month, time.Day);
}

std::string TimeText(const LocalTime& time) {
    return Printed("%02d:%02d", time.Hour, time.Minute);
}

namespace {

struct UtcParts {
    LocalTime Time;
    int Second = 0;
};

UtcParts UtcPartsOf(std::int64_t utcSeconds) {
    const sys_seconds at{seconds(utcSeconds)};
    // floor goes to the earlier midnight also before 1970: -1 falls on 1969-12-31 and leaves
    // 23:59:59, where plain truncation would give a negative clock time.
    const sys_days day = floor<days>(at);
    const year_month_day date(day);
    const hh_mm_ss clock(at - day);
    return {{int(date.year()), int(unsigned(date.month())), int(unsigned(date.day())),
             int(clock.hours().count()), int(clock.minutes().count())},
            int(clock.seconds().count())};
}

} // namespace

std::string UtcIsoText(std::int64_t utcSeconds) {
    const UtcParts utc = UtcPartsOf(utcSeconds);
    // TimeText stops at the minutes, so the seconds and the "Z" are added here.
    return DateText(utc.Time) + "T" + TimeText(utc.Time) + Printed(":%02dZ", utc.Second, 0);
}

std::string UtcBasicText(std::int64_t utcSeconds) {
    const UtcParts utc = UtcPartsOf(utcSeconds);
    // Two calls, since Printed takes at most three numbers.
    return Printed("%04d%02d%02dT", utc.Time.Year, utc.Time.Month, utc.Time.Day) +
           Printed("%02d%02d%02dZ", utc.Time.Hour, utc.Time.Minute, utc.Second);
}
