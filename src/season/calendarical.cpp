// The calendar as an iCalendar feed that drivers subscribe to.
#include "season/calendarcells.h"
#include "season/calendarformats.h"

#include <cstdio>

namespace {

constexpr std::size_t kLineOctets = 75;

// "\", ";", "," and line ends written as a text value holds them.
std::string TextValue(std::string_view text) {
    std::string value;
    for (const char c : text) {
        if (c == '\\' || c == ';' || c == ',') {
            value += '\\';
            value += c;
        } else if (c == '\n') {
            value += "\\n";
        } else if (c != '\r') {
            value += c;
        }
    }
    return value;
}

// A content line of at most 75 octets, continued on lines that start with a blank; a UTF-8
// character is never cut.
std::string Folded(std::string_view line) {
    std::string folded;
    std::size_t room = kLineOctets;
    while (line.size() > room) {
        std::size_t cut = room;
        while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) {
            --cut;
        }
        folded += std::string(line.substr(0, cut)) + "\r\n ";
        line.remove_prefix(cut);
        room = kLineOctets - 1; // the blank counts
    }
    return folded + std::string(line) + "\r\n";
}

// The same round of the same season keeps its UID when the calendar is written again, so a
// subscribed calendar moves the event instead of adding another.
std::string EventUid(const Calendar& calendar, int number) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : calendar.ModName + '\n' + calendar.SeasonName) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    char uid[64];
    std::snprintf(uid, sizeof uid, "round-%d-%016llx@calendora", number,
                  static_cast<unsigned long long>(hash));
    return uid;
}

std::string Duration(int minutes) {
    std::string text = "PT";
    if (minutes >= 60) {
        text += std::to_string(minutes / 60) + "H";
    }
    if (minutes % 60 != 0 || minutes == 0) {
        text += std::to_string(minutes % 60) + "M";
    }
    return text;
}

std::string Description(const Calendar& calendar, const CalendarRound& round) {
    std::string text = "Scene: " + round.Track.Scene;
    if (!calendar.ModName.empty()) {
        text += "\nMod: " + calendar.ModName;
    }
    if (round.Laps) {
        text += "\nLaps: " + std::to_string(*round.Laps);
    }
    if (round.Track.LengthKm) {
        text += "\nLength: " + LengthText(*round.Track.LengthKm);
    }
    return text;
}

std::string Place(const CalendarTrack& track) {
    if (track.Location.empty()) {
        return track.VenueName;
    }
    return track.VenueName.empty() ? track.Location : track.VenueName + ", " + track.Location;
}

} // namespace

std::string CalendarICalendar(const Calendar& calendar, std::int64_t stampUtc) {
    std::string text;
    auto add = [&text](std::string_view name, std::string_view value) {
        text += Folded(std::string(name) + ":" + std::string(value));
    };
    add("BEGIN", "VCALENDAR");
    add("VERSION", "2.0");
    add("PRODID", "-//Calendora//Calendar export//EN");
    add("CALSCALE", "GREGORIAN");
    add("METHOD", "PUBLISH");
    add("X-WR-CALNAME", TextValue(calendar.SeasonName));
    const std::string stamp = UtcBasicText(stampUtc);
    for (const CalendarRound& round : calendar.Rounds) {
        add("BEGIN", "VEVENT");
        add("UID", EventUid(calendar, round.Number));
        add("DTSTAMP", stamp);
        add("DTSTART", UtcBasicText(round.StartUtc));
        add("DURATION", Duration(calendar.DurationMinutes));
        add("SUMMARY", TextValue(calendar.SeasonName + " - Round " + std::to_string(round.Number) +
                                 ": " + round.Track.EventName));
        add("LOCATION", TextValue(Place(round.Track)));
        add("DESCRIPTION", TextValue(Description(calendar, round)));
        add("END", "VEVENT");
    }
    add("END", "VCALENDAR");
    return text;
}
