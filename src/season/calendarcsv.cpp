// The calendar as comma-separated values for spreadsheet programs.
#include "season/calendarcells.h"
#include "season/calendarformats.h"

namespace {

// A field is quoted when it holds a comma, a quote or a line end; a quote inside is doubled.
std::string CsvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        return std::string(text);
    }
    std::string field = "\"";
    for (const char c : text) {
        field += c == '"' ? "\"\"" : std::string(1, c);
    }
    return field + "\"";
}

std::string CsvRecord(const std::vector<std::string>& fields) {
    std::string record;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        record += (i == 0 ? "" : ",") + CsvField(fields[i]);
    }
    return record + "\r\n";
}

} // namespace

std::string CalendarCsv(const Calendar& calendar) {
    // Spreadsheets take the lengths as numbers when the column holds only the number of km.
    std::vector<std::string> titles = CalendarColumns();
    titles[6] = "Length (km)";
    titles.insert(titles.begin() + 3, {"Zone", "UTC"});
    std::string text = "\xEF\xBB\xBF" + CsvRecord(titles);
    for (const CalendarRound& round : calendar.Rounds) {
        std::vector<std::string> fields = CalendarCells(round, "");
        if (round.Track.LengthKm) {
            fields[6].resize(fields[6].size() - 3); // without " km"
        }
        fields.insert(fields.begin() + 3, {calendar.Zone, UtcIsoText(round.StartUtc)});
        text += CsvRecord(fields);
    }
    return text;
}
