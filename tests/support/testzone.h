#pragma once

#include "season/localtime.h"

#include <chrono>
#include <string>

// A zone for tests with one change of its clocks: standardOffset minutes east of UTC before the
// change, summerOffset from it on. The change comes at changeUtc (seconds since 1970).
class TestZone : public ZoneRules {
  public:
    TestZone(std::string name, int standardOffset, int summerOffset, std::int64_t changeUtc)
        : name_(std::move(name)), standard_(standardOffset), summer_(summerOffset),
          change_(changeUtc) {}

    std::string Name() const override { return name_; }

    std::int64_t UtcSeconds(const LocalTime& local) const override {
        using namespace std::chrono;
        const sys_days day(year(local.Year) / month(unsigned(local.Month)) /
                           std::chrono::day(unsigned(local.Day)));
        const std::int64_t wall =
            day.time_since_epoch().count() * 86400 + local.Hour * 3600 + local.Minute * 60;
        const std::int64_t before = wall - standard_ * 60;
        return before < change_ ? before : wall - summer_ * 60;
    }

  private:
    std::string name_;
    int standard_;
    int summer_;
    std::int64_t change_;
};

// Central European time of 2027: UTC+1, and UTC+2 from 28 March 2027 01:00 UTC.
inline TestZone Berlin2027() {
    return TestZone("Europe/Berlin", 60, 120, 1806195600);
}
