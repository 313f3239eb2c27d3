/*
 * Ties each calendar format to its name, its file extension and the function that writes it. One
 * table, kFormats, answers the lookups in both directions and gives the order in which the formats
 * are offered. WriteCalendar chooses the writer with a switch of its own, so a new format needs
 * both a row and a case.
 */
#include "season/calendarformats.h"

#include <algorithm>
#include <array>

namespace {

struct FormatNames {
    CalendarFormat Format;
    std::string_view Name;
    std::string_view Extension;
};

constexpr std::array<FormatNames, 6> kFormats = {{
    {CalendarFormat::Text, "text", ".txt"},
    {CalendarFormat::BBCode, "bbcode", ".bbcode.txt"},
    {CalendarFormat::Markdown, "markdown", ".md"},
    {CalendarFormat::Csv, "csv", ".csv"},
    {CalendarFormat::ICalendar, "ics", ".ics"},
    {CalendarFormat::Html, "html", ".html"},
}};

// The format must have a row in kFormats, as all six enumerators do, because the search result is
// dereferenced directly.
const FormatNames& NamesOf(CalendarFormat format) {
    return *std::find_if(kFormats.begin(), kFormats.end(),
                         [format](const FormatNames& names) { return names.Format == format; });
}

} // namespace

const std::vector<CalendarFormat>& CalendarFormats() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::vector<CalendarFormat> formats = [] {
        std::vector<CalendarFormat> all;
        for (const FormatNames& names : kFormats) {
            all.push_back(names.Format);
        }
        return all;
    }();
    return formats;
}

std::string_view FormatName(CalendarFormat format) {
    return NamesOf(format).Name;
}

std::string_view FormatExtension(CalendarFormat format) {
    return NamesOf(format).Extension;
}

std::optional<CalendarFormat> FormatNamed(std::string_view name) {
    for (const FormatNames& names : kFormats) {
        // The match is exact, case included: "csv" is found, "CSV" is not.
        if (names.Name == name) {
            return names.Format;
        }
    }
    return std::nullopt;
}

std::string WriteCalendar(const Calendar& calendar, CalendarFormat format, std::int64_t stampUtc) {
    switch (format) {
    case CalendarFormat::Text:
        return CalendarText(calendar);
    case CalendarFormat::BBCode:
        return CalendarBBCode(calendar);
    case CalendarFormat::Markdown:
        return CalendarMarkdown(calendar);
    case CalendarFormat::Csv:
        return CalendarCsv(calendar);
    case CalendarFormat::ICalendar:
        // Only the iCalendar writer uses stampUtc.
        return CalendarICalendar(calendar, stampUtc);
    case CalendarFormat::Html:
        break;
    }
    return CalendarHtml(calendar);
}
