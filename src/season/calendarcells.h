#pragma once

#include "season/calendar.h"

#include <string>
#include <string_view>
#include <vector>

// What the tables of every format show: one column per fact of a round, one text per cell.

// "Round", "Date", "Time", "Event", "Venue", "Location", "Length", "Laps", "Scene".
const std::vector<std::string>& CalendarColumns();

// Whether the column holds numbers (tables align it to the right).
bool IsNumberColumn(std::size_t column);

// The cells of a round, in the order of CalendarColumns; a length or a lap count that is not known
// is shown as `unknown`.
std::vector<std::string> CalendarCells(const CalendarRound& round, std::string_view unknown);

// "4.21 km": the length in km with up to three decimals.
std::string LengthText(double km);

// "Season name (Mod name)", or the season name alone when the mod is not known.
std::string CalendarTitle(const Calendar& calendar);

// "Times in Europe/Berlin".
std::string ZoneLine(const Calendar& calendar);
