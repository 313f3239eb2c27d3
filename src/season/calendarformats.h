#pragma once

#include "season/calendar.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The forms a calendar is published in. Each is written by its own function as UTF-8 text.
enum class CalendarFormat { Text, BBCode, Markdown, Csv, ICalendar, Html };

// The formats in the order they are offered, and each one's name ("text", "bbcode", "markdown",
// "csv", "ics", "html") and file name extension (".txt", ...).
const std::vector<CalendarFormat>& CalendarFormats();
std::string_view FormatName(CalendarFormat format);
std::string_view FormatExtension(CalendarFormat format);
// The format of a name, nothing for an unknown one.
std::optional<CalendarFormat> FormatNamed(std::string_view name);

// A fixed-width table for any forum, lines ending in LF.
std::string CalendarText(const Calendar& calendar);
// A [table] for forums that take BBCode.
std::string CalendarBBCode(const Calendar& calendar);
// A heading and a pipe table.
std::string CalendarMarkdown(const Calendar& calendar);
// Comma-separated values with quotes where needed and CR LF line ends, after a UTF-8 byte-order
// mark so that spreadsheet programs read the names right.
std::string CalendarCsv(const Calendar& calendar);
// An iCalendar feed, one event per round; stampUtc is when it is written (seconds since 1970).
std::string CalendarICalendar(const Calendar& calendar, std::int64_t stampUtc);
// One page that holds everything, the tracks' pictures included.
std::string CalendarHtml(const Calendar& calendar);

// The calendar in the format.
std::string WriteCalendar(const Calendar& calendar, CalendarFormat format, std::int64_t stampUtc);
