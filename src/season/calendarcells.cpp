/*
 * Turns one round into the row of texts that the table formats share, so a column reads alike in
 * each of them. The column titles, the cells and the number columns are tied together only by
 * position, and a change to one order must be made in all three.
 */
#include "season/calendarcells.h"

#include <cstdio>

const std::vector<std::string>& CalendarColumns() {
    static const std::vector<std::string> columns = {"Round",    "Date",   "Time", "Event", "Venue",
                                                     "Location", "Length", "Laps", "Scene"};
    return columns;
}

bool IsNumberColumn(std::size_t column) {
    // Round, Length and Laps.
    return column == 0 || column == 6 || column == 7;
}

std::string LengthText(double km) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", km);
    std::string shown = text;
    // The three decimals lose their trailing zeros, then a bare point: 4.210 becomes "4.21", and
    // 10.000 becomes "10." and then "10".
    while (shown.back() == '0') {
        shown.pop_back();
    }
    if (shown.back() == '.') {
        shown.pop_back();
    }
    // CalendarCsv cuts these last three characters off again.
    return shown + " km";
}

std::vector<std::string> CalendarCells(const CalendarRound& round, std::string_view unknown) {
    const CalendarTrack& track = round.Track;
    return {std::to_string(round.Number),
            DateText(round.Start),
            TimeText(round.Start),
            track.EventName,
            track.VenueName,
            track.Location,
            track.LengthKm ? LengthText(*track.LengthKm) : std::string(unknown),
            round.Laps ? std::to_string(*round.Laps) : std::string(unknown),
            track.Scene};
}

std::string CalendarTitle(const Calendar& calendar) {
    if (calendar.ModName.empty()) {
        return calendar.SeasonName;
    }
    return calendar.SeasonName + " (" + calendar.ModName + ")";
}

std::string ZoneLine(const Calendar& calendar) {
    return "Times in " + calendar.Zone;
}
