#pragma once

#include "platform/errors.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A date and time on a wall clock, without a zone: what a league announces ("21 March, 19:00").
struct LocalTime {
    int Year = 2000;
    int Month = 1; // 1..12
    int Day = 1;   // 1..31
    int Hour = 0;  // 0..23
    int Minute = 0;

    friend bool operator==(const LocalTime&, const LocalTime&) = default;
};

// The same wall-clock time the given number of days later (earlier when negative).
LocalTime AddDays(const LocalTime& time, int days);

// "YYYY-MM-DD" (at 00:00) or "YYYY-MM-DDTHH:MM"; nothing when the text is no such date or the date
// does not exist (30 February).
std::optional<LocalTime> ParseLocalTime(std::string_view text);

// "2027-03-21" and "19:00".
std::string DateText(const LocalTime& time);
std::string TimeText(const LocalTime& time);

// The UTC time as "2027-03-21T18:00:00Z" and in the basic form "20270321T180000Z".
std::string UtcIsoText(std::int64_t utcSeconds);
std::string UtcBasicText(std::int64_t utcSeconds);

// The rules of one time zone: how a wall-clock time there maps to UTC. The season layer takes
// them through this interface; the layers that may use the system's zone data fill it.
class ZoneRules {
  public:
    virtual ~ZoneRules() = default;
    // The zone's name as it is given (an IANA name such as "Europe/Berlin").
    virtual std::string Name() const = 0;
    // The UTC time of the wall-clock time in this zone, in seconds since 1970-01-01 00:00 UTC. A
    // time that the clocks skip when they go forward is taken as the clocks show it once they
    // have gone forward; a time that they show twice, the first time.
    virtual std::int64_t UtcSeconds(const LocalTime& local) const = 0;
};

// A zone name that the zone rules do not know.
class UnknownZoneError : public Error {
  public:
    explicit UnknownZoneError(const std::string& zone)
        : Error("Unknown time zone \"" + zone + "\"") {}
};
